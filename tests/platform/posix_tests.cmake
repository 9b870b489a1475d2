# The code page, the data folder, the exclusively held file and the small
# files kept beside it.
include(${PROJECT_SOURCE_DIR}/tests/support/support.cmake)
kelvora_add_test(posix_test
    SOURCES cp1251_test.cpp datafolder_test.cpp lockedfile_test.cpp storedfile_test.cpp
    LIBS kelvora_platform_posix kelvora_test_support GTest::gtest_main)
