// A fixture whose every case works on a file of its own in the test's
// directory, named after the case and gone before and after it.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

class OwnFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_path =
            std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + ".dat";
        std::filesystem::remove(m_path);
    }
    void TearDown() override { std::filesystem::remove(m_path); }

    std::string m_path;
};
