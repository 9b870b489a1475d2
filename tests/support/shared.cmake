# kelvora_run_helpers: what the scripted driver and the benchmarks share with
# the tests to run a main window: a network that stays on loopback and a
# heartbeat that measures stalls of the user-interface thread and a look at
# whether that thread answers at all. Header-only
# and free of GoogleTest, so it builds where the tests are left out.
include_guard(GLOBAL)
add_library(kelvora_run_helpers INTERFACE)
target_sources(kelvora_run_helpers INTERFACE FILE_SET HEADERS
    BASE_DIRS ${CMAKE_CURRENT_LIST_DIR}/runhelpers
    FILES ${CMAKE_CURRENT_LIST_DIR}/runhelpers/heartbeat.h
        ${CMAKE_CURRENT_LIST_DIR}/runhelpers/quiet_network.h
        ${CMAKE_CURRENT_LIST_DIR}/runhelpers/ui_answers.h)
target_link_libraries(kelvora_run_helpers INTERFACE kelvora_net_session Qt6::Core)

# kelvora_board_host: a board's host without a window, whose random fleets
# come from a seed set, for the tests and the benchmarks alike. Qt-free.
add_library(kelvora_board_host INTERFACE)
target_sources(kelvora_board_host INTERFACE FILE_SET HEADERS
    BASE_DIRS ${CMAKE_CURRENT_LIST_DIR}/boardhost
    FILES ${CMAKE_CURRENT_LIST_DIR}/boardhost/seeded_host.h)
target_link_libraries(kelvora_board_host INTERFACE kelvora_board)
