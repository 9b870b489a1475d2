# kelvora_run_helpers: what the scripted driver and the benchmarks share with
# the tests to run a main window: a network that stays on loopback and a
# heartbeat that measures stalls of the user-interface thread. Header-only
# and free of GoogleTest, so it builds where the tests are left out.
include_guard(GLOBAL)
add_library(kelvora_run_helpers INTERFACE)
kelvora_headers(kelvora_run_helpers tests/support heartbeat.h quiet_network.h)
target_link_libraries(kelvora_run_helpers INTERFACE kelvora_net Qt6::Core)
