#include "usersettings.h"

#include "storedfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>

#include <chrono>
#include <fcntl.h>
#include <map>
#include <mutex>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace platform {
namespace {

using Choices = std::map<QString, QString>; // "group/key" to its text

// A configuration is a few lines; a larger file is not one of the game's.
constexpr std::size_t FILE_LIMIT = 64 * 1024;
// How long a writer waits for another's lock, in short steps.
constexpr auto LOCK_WAIT = std::chrono::milliseconds(200);
constexpr auto LOCK_STEP = std::chrono::milliseconds(10);

QString ConfigurationPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/kelvora/kelvora.conf");
}

// [group] lines, then key=value lines; what is not one is skipped.
Choices Parse(const QString& text) {
    Choices choices;
    QString group;
    for (const QString& rawLine : text.split(QLatin1Char('\n'))) {
        const QString line = rawLine.trimmed();
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            group = line.mid(1, line.size() - 2);
        } else if (const auto equals = line.indexOf(QLatin1Char('=')); equals > 0) {
            const QString key = line.left(equals).trimmed();
            choices[group.isEmpty() || group == QLatin1String("General")
                        ? key
                        : group + QLatin1Char('/') + key] = line.mid(equals + 1).trimmed();
        }
    }
    return choices;
}

QByteArray Format(const Choices& choices) {
    std::map<QString, QStringList> groups;
    for (const auto& [key, text] : choices) {
        const auto slash = key.indexOf(QLatin1Char('/'));
        const QString group = slash < 0 ? QStringLiteral("General") : key.left(slash);
        groups[group] << key.mid(slash + 1) + QLatin1Char('=') + text;
    }
    QString text;
    for (const auto& [group, lines] : groups) {
        text += QLatin1Char('[') + group + QStringLiteral("]\n") + lines.join(QLatin1Char('\n')) +
                QStringLiteral("\n\n");
    }
    return text.toUtf8();
}

// None when the file is there but is not a readable regular file of the
// game's size.
std::optional<Choices> ReadChoices(const QString& path) {
    const StoredBytes file = ReadStoredFile(QFile::encodeName(path).toStdString(), FILE_LIMIT);
    if (file.state == StoredState::Missing) {
        return Choices{};
    }
    if (file.state != StoredState::Read) {
        return std::nullopt;
    }
    return Parse(QString::fromUtf8(file.bytes.data(), static_cast<qsizetype>(file.bytes.size())));
}

// The writers' lock beside the file, held while the descriptor is open;
// -1 when it is not to be had within LOCK_WAIT or is not a regular file.
int LockWriters(const QString& path) {
    const QByteArray lockPath = QFile::encodeName(path + QStringLiteral(".lock"));
    const int fd =
        open(lockPath.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    struct stat status {};
    if (fd < 0 || fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        if (fd >= 0) {
            close(fd);
        }
        return -1;
    }
    const auto deadline = std::chrono::steady_clock::now() + LOCK_WAIT;
    while (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (std::chrono::steady_clock::now() >= deadline) {
            close(fd);
            return -1;
        }
        std::this_thread::sleep_for(LOCK_STEP);
    }
    return fd;
}

// What this run knows: the file's choices as first read, with this run's
// own on top of them. Guarded by its mutex.
struct Known {
    std::mutex mutex;
    QString path;
    Choices choices;
};

Known& TheKnown() {
    static Known known;
    return known;
}

// With known's mutex held.
Choices& ChoicesAt(Known& known, const QString& path) {
    if (known.path != path) {
        known.path = path;
        known.choices = ReadChoices(path).value_or(Choices{});
    }
    return known.choices;
}

// The file's own choices, read again under the lock, with this one set;
// false when the file is something else, or is locked for too long.
bool WriteChoice(const QString& path, const QString& key, const QString& text) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    const int lock = LockWriters(path);
    if (lock < 0) {
        return false;
    }
    auto choices = ReadChoices(path);
    bool written = false;
    if (choices) {
        (*choices)[key] = text;
        written = ReplaceStoredFile(QFile::encodeName(path).toStdString(),
                                    Format(*choices).toStdString());
    }
    close(lock);
    return written;
}

} // namespace

QVariant UserChoices::value(const QString& key, const QVariant& fallback) const {
    Known& known = TheKnown();
    const std::lock_guard lock(known.mutex);
    const Choices& choices = ChoicesAt(known, ConfigurationPath());
    const auto found = choices.find(key);
    return found == choices.end() ? fallback : QVariant(found->second);
}

void UserChoices::setValue(const QString& key, const QVariant& value) {
    const QString path = ConfigurationPath();
    const QString text = value.toString();
    Known& known = TheKnown();
    {
        const std::lock_guard lock(known.mutex);
        ChoicesAt(known, path)[key] = text;
    }
    WriteChoice(path, key, text);
}

QString UserChoices::fileName() const {
    return ConfigurationPath();
}

std::unique_ptr<UserChoices> UserSettings() {
    return std::make_unique<UserChoices>();
}

} // namespace platform
