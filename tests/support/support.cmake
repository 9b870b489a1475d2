# The helpers of the tests, each a target with the headers it owns.
include_guard(GLOBAL)
if(NOT TARGET Qt6::Test)
    find_package(Qt6 REQUIRED COMPONENTS Test)
    set_target_properties(Qt6::Test PROPERTIES IMPORTED_GLOBAL TRUE)
endif()
include(${CMAKE_CURRENT_LIST_DIR}/shared.cmake)

# kelvora_test_support: fixtures and names of cases on GoogleTest alone (a
# fresh directory, an own file, a folder's files, a variable set for a
# scope). No Qt.
add_library(kelvora_test_support INTERFACE)
kelvora_headers(kelvora_test_support tests/support
    case_name.h folder_files.h fresh_directory.h own_file_test.h scoped_variable.h)
target_link_libraries(kelvora_test_support INTERFACE GTest::gtest)

# kelvora_recorded_games: games made up for the tests of the record of games.
add_library(kelvora_recorded_games INTERFACE)
kelvora_headers(kelvora_recorded_games tests/support recorded_games.h)
target_link_libraries(kelvora_recorded_games INTERFACE kelvora_records)

# kelvora_gui_test_main: the main function of GUI test binaries (a
# QApplication on the offscreen platform), with Qt Test and the helpers that
# press keys and the mouse, answer boxes and quit with one open. Link it in
# place of a gtest main.
add_library(kelvora_gui_test_main STATIC ${CMAKE_CURRENT_LIST_DIR}/gui_main.cpp)
kelvora_headers(kelvora_gui_test_main tests/support
    keys.h mouse.h quit_while_open.h scripted_boxes.h)
target_link_libraries(kelvora_gui_test_main PUBLIC
    kelvora_platform kelvora_i18n kelvora_test_support Qt6::Test GTest::gtest)

# kelvora_board_text: boards drawn as text rows, for fixtures and
# expectations of any test that handles a board. No Qt.
add_library(kelvora_board_text STATIC ${CMAKE_CURRENT_LIST_DIR}/boardtext.cpp)
kelvora_headers(kelvora_board_text tests/support boardtext.h)
target_link_libraries(kelvora_board_text PUBLIC kelvora_board_model GTest::gtest)
set_target_properties(kelvora_board_text PROPERTIES AUTOMOC OFF)

# kelvora_main_window_fixture: a real main window under test, on a quiet
# network in a fresh directory, with the end-of-game boxes it shows.
add_library(kelvora_main_window_fixture INTERFACE)
kelvora_headers(kelvora_main_window_fixture tests/support
    end_message_watch.h main_window_fixture.h)
target_link_libraries(kelvora_main_window_fixture INTERFACE
    kelvora_game kelvora_platform kelvora_gui_test_main kelvora_test_support kelvora_run_helpers)
