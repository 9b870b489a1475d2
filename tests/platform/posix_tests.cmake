# The code page, the data folder and the exclusively held file.
include(${PROJECT_SOURCE_DIR}/tests/support/support.cmake)
kelvora_add_test(posix_test
    SOURCES cp1251_test.cpp datafolder_test.cpp lockedfile_test.cpp
    LIBS kelvora_platform_posix kelvora_test_support GTest::gtest_main)
