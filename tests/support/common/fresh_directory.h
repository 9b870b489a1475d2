// A fresh directory under $TMPDIR (or /tmp) that the test process works in
// for as long as this lives; it is removed with everything in it at the end.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace testsupport {

class FreshDirectory {
public:
    explicit FreshDirectory(std::string pattern = TemporaryRoot() + "/kelvora-test-XXXXXX") {
        if (mkdtemp(pattern.data()) == nullptr || chdir(pattern.c_str()) != 0) {
            ADD_FAILURE() << "no fresh directory " << pattern;
        }
        m_path = pattern;
    }
    FreshDirectory(const FreshDirectory&) = delete;
    FreshDirectory& operator=(const FreshDirectory&) = delete;
    ~FreshDirectory() { std::filesystem::remove_all(m_path); }

    const std::filesystem::path& Path() const { return m_path; }

    static std::string TemporaryRoot() {
        const char* root = std::getenv("TMPDIR");
        return root != nullptr && *root != '\0' ? root : "/tmp";
    }

private:
    std::filesystem::path m_path;
};

} // namespace testsupport
