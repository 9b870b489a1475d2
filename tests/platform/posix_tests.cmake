# The code page and the exclusively held file.
kelvora_add_test(posix_test
    SOURCES cp1251_test.cpp lockedfile_test.cpp
    LIBS kelvora_platform_posix GTest::gtest_main)
