# The helpers of the tests, each a target with the headers it owns in a
# folder of its own.
include_guard(GLOBAL)
if(NOT TARGET Qt6::Test)
    find_package(Qt6 REQUIRED COMPONENTS Test)
    set_target_properties(Qt6::Test PROPERTIES IMPORTED_GLOBAL TRUE)
endif()
include(${CMAKE_CURRENT_LIST_DIR}/shared.cmake)

# kelvora_support_headers(<target> <scope> <folder> <header>...): the
# target's headers, from tests/support/<folder>.
function(kelvora_support_headers target scope folder)
    set(base ${PROJECT_SOURCE_DIR}/tests/support/${folder})
    list(TRANSFORM ARGN PREPEND ${base}/)
    target_sources(${target} ${scope} FILE_SET HEADERS BASE_DIRS ${base} FILES ${ARGN})
endfunction()

# kelvora_test_support: fixtures and names of cases on GoogleTest alone (a
# fresh directory, an own file, a folder's files, a variable set for a
# scope). No Qt.
add_library(kelvora_test_support INTERFACE)
kelvora_support_headers(kelvora_test_support INTERFACE common
    case_name.h folder_files.h fresh_directory.h own_file_test.h scoped_variable.h)
target_link_libraries(kelvora_test_support INTERFACE GTest::gtest)

# kelvora_recorded_games: games made up for the tests of the record of games.
add_library(kelvora_recorded_games INTERFACE)
kelvora_support_headers(kelvora_recorded_games INTERFACE recordedgames recorded_games.h)
target_link_libraries(kelvora_recorded_games INTERFACE kelvora_records)

# kelvora_gui_test_main: the main function of GUI test binaries (a
# QApplication on the offscreen platform), with Qt Test and the helpers that
# press keys and the mouse, answer boxes and quit with one open. Link it in
# place of a gtest main.
add_library(kelvora_gui_test_main STATIC ${CMAKE_CURRENT_LIST_DIR}/gui/gui_main.cpp)
kelvora_support_headers(kelvora_gui_test_main PUBLIC gui
    keys.h mouse.h quit_while_open.h scripted_boxes.h)
target_link_libraries(kelvora_gui_test_main PUBLIC
    kelvora_ui_kit kelvora_i18n kelvora_test_support Qt6::Test GTest::gtest)

# kelvora_board_text: boards drawn as text rows, for fixtures and
# expectations of any test that handles a board. No Qt.
add_library(kelvora_board_text STATIC ${CMAKE_CURRENT_LIST_DIR}/boardtext/boardtext.cpp)
kelvora_support_headers(kelvora_board_text PUBLIC boardtext boardtext.h)
target_link_libraries(kelvora_board_text PUBLIC kelvora_board GTest::gtest)
set_target_properties(kelvora_board_text PROPERTIES AUTOMOC OFF)

# kelvora_recorder: a board's window and input as one log of lines, and the
# computer's turn played on a board as the game plays it. No Qt.
add_library(kelvora_recorder STATIC ${CMAKE_CURRENT_LIST_DIR}/recorder/recorder.cpp)
kelvora_support_headers(kelvora_recorder PUBLIC recorder recorder.h)
target_link_libraries(kelvora_recorder PUBLIC kelvora_board kelvora_computer PRIVATE kelvora_records)
set_target_properties(kelvora_recorder PROPERTIES AUTOMOC OFF)

# kelvora_game_ends: a game against the computer in the main window brought
# to its win or loss by its last shots.
add_library(kelvora_game_ends INTERFACE)
kelvora_support_headers(kelvora_game_ends INTERFACE gameends game_ends.h)
target_link_libraries(kelvora_game_ends INTERFACE kelvora_ui_main kelvora_board_text)

# kelvora_main_window_fixture: a real main window under test, on a quiet
# network in a fresh directory, with the end-of-game boxes it shows.
add_library(kelvora_main_window_fixture INTERFACE)
kelvora_support_headers(kelvora_main_window_fixture INTERFACE mainwindow
    end_message_watch.h main_window_fixture.h)
target_link_libraries(kelvora_main_window_fixture INTERFACE
    kelvora_ui_main kelvora_ui_kit kelvora_gui_test_main kelvora_test_support kelvora_run_helpers
    kelvora_game_ends)

# kelvora_loopback: waits driven from the event loop, ports of loopback held
# for a test, and the network dialog's control ids: how the net tests and the
# session fuzz target play against the game.
add_library(kelvora_loopback INTERFACE)
kelvora_support_headers(kelvora_loopback INTERFACE loopback loopback.h)
target_link_libraries(kelvora_loopback INTERFACE kelvora_sys Qt6::Core)

# kelvora_loopback_peer: a peer on loopback that a test writes the game's
# bytes through and reads the game's answers from.
add_library(kelvora_loopback_peer INTERFACE)
kelvora_support_headers(kelvora_loopback_peer INTERFACE loopbackpeer loopback_peer.h)
target_link_libraries(kelvora_loopback_peer INTERFACE kelvora_loopback kelvora_net_session
    kelvora_sys GTest::gtest)
