kelvora_add_test(socket_test
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/socket_test.cpp
    LIBS kelvora_platform_posix GTest::gtest_main)

kelvora_add_test(hostaddress_test
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/hostaddress_test.cpp
    LIBS kelvora_platform_posix GTest::gtest_main)
