kelvora_add_test(socket_test
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/socket_test.cpp
    LIBS kelvora_platform_posix GTest::gtest_main)
