# kelvora_gui_test_main: the main function of GUI test binaries (a
# QApplication on the offscreen platform), with Qt Test for the helpers of
# tests/support. Link it in place of a gtest main.
#
# kelvora_board_text: boards drawn as text rows, for fixtures and
# expectations of any test that handles a board. No Qt.
include_guard(GLOBAL)
if(NOT TARGET Qt6::Test)
    find_package(Qt6 REQUIRED COMPONENTS Test)
    set_target_properties(Qt6::Test PROPERTIES IMPORTED_GLOBAL TRUE)
endif()
add_library(kelvora_gui_test_main STATIC ${CMAKE_CURRENT_LIST_DIR}/gui_main.cpp)
target_link_libraries(kelvora_gui_test_main PUBLIC kelvora_platform kelvora_i18n Qt6::Test GTest::gtest)

add_library(kelvora_board_text STATIC ${CMAKE_CURRENT_LIST_DIR}/boardtext.cpp)
target_link_libraries(kelvora_board_text PUBLIC kelvora_board_model GTest::gtest)
set_target_properties(kelvora_board_text PROPERTIES AUTOMOC OFF)
