#include "usersettings.h"

namespace platform {

std::unique_ptr<QSettings> UserSettings() {
    return std::make_unique<QSettings>(QSettings::UserScope, QStringLiteral("kelvora"),
                                       QStringLiteral("kelvora"));
}

} // namespace platform
