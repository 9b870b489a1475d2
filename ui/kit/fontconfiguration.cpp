#include "fontconfiguration.h"

#include <fontconfig/fontconfig.h>

namespace platform {

// Fontconfig keeps the configuration it reads for the whole process, and a
// thread that asks for it while it is being read reads one of its own.
FontConfigurationReader::FontConfigurationReader() : m_worker([] { FcInit(); }) {}

FontConfigurationReader::~FontConfigurationReader() {
    m_worker.join();
}

} // namespace platform
