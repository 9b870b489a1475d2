kelvora_add_test(socket_test
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/socket_test.cpp
    LIBS kelvora_platform_posix GTest::gtest_main)

kelvora_add_test(hostaddress_test
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/hostaddress_test.cpp
    LIBS kelvora_platform_posix GTest::gtest_main)

# The router's HTTP, SSDP, IGD descriptions and NAT-PMP, against routers on
# loopback that drip, flood or send junk.
kelvora_add_test(router_test
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/routerhttp_test.cpp ${CMAKE_CURRENT_LIST_DIR}/routerparse_test.cpp
    LIBS kelvora_platform_router GTest::gtest_main)
