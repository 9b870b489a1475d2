#include "commandline.h"

#include "datafolder.h"
#include "identity.h"
#include "language.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>

#include <cstdlib>

namespace {

constexpr int EXIT_USAGE = 2;

struct CommandLineText {
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
};

// The texts QCommandLineParser itself puts into the usage and into a mistake's
// message, listed so that the game's translations carry them as well: Qt has
// no translation of its own in Belarusian or Kazakh, and where it has one the
// game's stands in for it, in the words of the rest of the help.
[[maybe_unused]] constexpr const char* QT_COMMAND_LINE_TEXTS[] = {
    QT_TRANSLATE_NOOP("QCommandLineParser", "Usage: %1"),
    QT_TRANSLATE_NOOP("QCommandLineParser", "[options]"),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Options:"),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Unknown option '%1'."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Unknown options: %1."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Missing value after '%1'."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Unexpected value after '%1'."),
};

StartRequest EndWith(int status, const QString& text) {
    StartRequest request;
    request.exitStatus = status;
    request.text = text;
    return request;
}

// The options, described in the language of the translation installed now.
struct Options {
    Options() {
        parser.setApplicationDescription(
            CommandLineText::tr("Sea battle against the computer or another "
                                "copy of Kelvora on the local network."));
        parser.addOptions({help, version, dataDir, userData, language});
    }

    QCommandLineParser parser;
    // Help and version of our own: Qt's help option would also offer Qt's own options.
    const QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")},
                                  CommandLineText::tr("Print this help and exit.")};
    const QCommandLineOption version{{QStringLiteral("v"), QStringLiteral("version")},
                                     CommandLineText::tr("Print the version and exit.")};
    const QCommandLineOption dataDir{
        QStringLiteral("data-dir"),
        CommandLineText::tr("Keep the champions table Data.dat in <dir>, created when missing."),
        CommandLineText::tr("dir")};
    const QCommandLineOption userData{
        QStringLiteral("user-data"),
        CommandLineText::tr("Keep the champions table in $XDG_DATA_HOME/kelvora "
                            "(~/.local/share/kelvora when unset).")};
    const QCommandLineOption language{
        QStringLiteral("lang"),
        CommandLineText::tr("Speak <language>, one of %1; by default the desktop's language.")
            .arg(i18n::AvailableLanguages().join(QStringLiteral(", "))),
        CommandLineText::tr("language")};
};

// What the arguments ask for, told in the language of the translation
// installed now.
StartRequest Read(const QStringList& arguments, const QString& language) {
    Options options;
    QCommandLineParser& parser = options.parser;
    const auto mistake = [&parser](const QString& what) {
        return EndWith(EXIT_USAGE, what + QLatin1Char('\n') + parser.helpText());
    };
    if (!parser.parse(arguments)) {
        return mistake(parser.errorText());
    }
    if (parser.isSet(options.help)) {
        return EndWith(EXIT_SUCCESS, parser.helpText());
    }
    if (parser.isSet(options.version)) {
        return EndWith(EXIT_SUCCESS, QCoreApplication::applicationName() + QLatin1Char(' ') +
                                         QCoreApplication::applicationVersion() +
                                         QLatin1Char('\n'));
    }
    if (!parser.positionalArguments().isEmpty()) {
        return mistake(CommandLineText::tr("Unexpected argument '%1'.")
                           .arg(parser.positionalArguments().constFirst()));
    }
    if (parser.isSet(options.dataDir) && parser.isSet(options.userData)) {
        return mistake(CommandLineText::tr("--data-dir and --user-data exclude each other."));
    }
    if (parser.isSet(options.language) && language != parser.value(options.language)) {
        return mistake(CommandLineText::tr("Kelvora does not speak '%1'; it speaks %2.")
                           .arg(parser.value(options.language),
                                i18n::AvailableLanguages().join(QStringLiteral(", "))));
    }

    StartRequest request;
    request.language = language;
    if (parser.isSet(options.dataDir)) {
        request.tableFolder = QFile::encodeName(parser.value(options.dataDir)).toStdString();
    } else if (parser.isSet(options.userData)) {
        request.tableFolder = platform::UserDataFolder(APPLICATION_NAME);
    }
    return request;
}

// The language asked for with --lang when Kelvora speaks it, else the desktop's.
QString LanguageAskedFor(const QStringList& arguments, const QString& desktopLanguage) {
    Options options;
    options.parser.parse(arguments);
    const QString asked = options.parser.value(options.language);
    return i18n::AvailableLanguages().contains(asked) ? asked : desktopLanguage;
}

} // namespace

StartRequest ReadCommandLineUntold(const QStringList& arguments, const QString& desktopLanguage) {
    return Read(arguments, LanguageAskedFor(arguments, desktopLanguage));
}

StartRequest ReadCommandLine(const QStringList& arguments, const QString& desktopLanguage) {
    const QString language = LanguageAskedFor(arguments, desktopLanguage);
    const i18n::Translation translation(language);
    return Read(arguments, language);
}
