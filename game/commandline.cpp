/*
 * Turns the arguments into a StartRequest that either ends the run with a status and text or says
 * where the champions table goes. The checks run in a fixed order and the first that applies
 * returns. Nothing here prints or exits; that is left to whoever receives the request.
 */
#include "game/commandline.h"

#include "game/identity.h"
#include "platform/datafolder.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>

#include <cstdlib>

namespace {

// Nonzero, so the text that goes with it counts as an error.
constexpr int EXIT_USAGE = 2;

StartRequest EndWith(int status, const QString& text) {
    StartRequest request;
    request.exitStatus = status;
    request.text = text;
    return request;
}

} // namespace

StartRequest ReadCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Sea battle against the computer or another "
                                                    "copy of Kelvora on the local network."));
    // Help and version of our own: Qt's help option would also offer Qt's own options.
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Print this help and exit."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Print the version and exit."));
    const QCommandLineOption dataDir(
        QStringLiteral("data-dir"),
        QStringLiteral("Keep the champions table Data.dat in <dir>, created when missing."),
        QStringLiteral("dir"));
    const QCommandLineOption userData(
        QStringLiteral("user-data"),
        QStringLiteral("Keep the champions table in $XDG_DATA_HOME/kelvora "
                       "(~/.local/share/kelvora when unset)."));
    parser.addOptions({help, version, dataDir, userData});

    // The message comes first, then the full help text, which lists the options registered above.
    const auto mistake = [&parser](const QString& what) {
        return EndWith(EXIT_USAGE, what + QLatin1Char('\n') + parser.helpText());
    };
    // Unlike process(), parse() only reports failure, so an unknown option or a --data-dir without
    // its value comes back as a request instead of ending the process here.
    if (!parser.parse(arguments)) {
        return mistake(parser.errorText());
    }
    // Tested before the remaining checks, so --help wins over --version, and a stray argument
    // beside it still ends with status 0.
    if (parser.isSet(help)) {
        return EndWith(EXIT_SUCCESS, parser.helpText());
    }
    if (parser.isSet(version)) {
        return EndWith(EXIT_SUCCESS, QCoreApplication::applicationName() + QLatin1Char(' ') +
                                         QCoreApplication::applicationVersion() +
                                         QLatin1Char('\n'));
    }
    if (!parser.positionalArguments().isEmpty()) {
        return mistake(QStringLiteral("Unexpected argument '%1'.")
                           .arg(parser.positionalArguments().constFirst()));
    }
    if (parser.isSet(dataDir) && parser.isSet(userData)) {
        return mistake(QStringLiteral("--data-dir and --user-data exclude each other."));
    }

    StartRequest request;
    if (parser.isSet(dataDir)) {
        // encodeName gives the folder as bytes in the encoding the system uses for file names.
        request.tableFolder = QFile::encodeName(parser.value(dataDir)).toStdString();
    } else if (parser.isSet(userData)) {
        request.tableFolder = platform::UserDataFolder(APPLICATION_NAME);
    }
    // exitStatus is still unset here, which marks a run that goes on.
    return request;
}
