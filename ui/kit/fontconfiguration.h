// The system's font configuration and its font caches, read on a worker
// while the application starts. Reading them is the largest share of setting
// up the first text; the window system's font database, set up once the
// application exists, then finds them read. The object waits for its worker
// when it goes.
#pragma once

#include <thread>

namespace platform {

class FontConfigurationReader {
public:
    FontConfigurationReader();
    ~FontConfigurationReader();
    FontConfigurationReader(const FontConfigurationReader&) = delete;
    FontConfigurationReader& operator=(const FontConfigurationReader&) = delete;

private:
    std::thread m_worker;
};

} // namespace platform
