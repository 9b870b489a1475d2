// An environment variable set, or unset, for the life of the object.
#pragma once

#include <cstdlib>
#include <optional>
#include <string>

// Remembers the variable's former value on construction and puts it back on destruction, unsetting
// it if there was none.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const std::optional<std::string>& value) : m_name(name) {
        if (const char* old = std::getenv(name)) {
            // Copied before Set runs, since setenv may invalidate the pointer that getenv
            // returned.
            m_old = old;
        }
        Set(value);
    }
    ~ScopedVariable() { Set(m_old); }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    void Set(const std::optional<std::string>& value) const {
        if (value) {
            ::setenv(m_name, value->c_str(), 1);
        } else {
            ::unsetenv(m_name);
        }
    }

    // Not a copy: the name must outlive the object.
    const char* m_name;
    std::optional<std::string> m_old;
};
