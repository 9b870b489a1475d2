// The game's command line. With no option the champions table is kept in
// "Data.dat" in the current directory; --data-dir DIR keeps it in DIR and
// --user-data in the user's data folder. --lang LANGUAGE speaks a language
// Kelvora has in place of the desktop's. --help, --version and mistakes end
// the run before any window opens, told in the language of the run.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <string>

struct StartRequest {
    // Where the table is kept: nothing for the current directory as always,
    // otherwise the folder asked for (empty when it cannot be told, as with
    // --user-data and neither XDG_DATA_HOME nor HOME set).
    std::optional<std::string> tableFolder;
    // The language the game speaks: the one asked for, else the desktop's.
    QString language;
    // Set when the run ends at once with this status, after text is printed:
    // on standard output for status 0, on standard error otherwise.
    std::optional<int> exitStatus;
    QString text;
};

// Reads arguments (the program's own name first) on a desktop that speaks
// desktopLanguage (see i18n/language.h). The application's name and version
// must be set already: --version and the usage show them.
StartRequest ReadCommandLine(const QStringList& arguments, const QString& desktopLanguage);
// The same with any text to print left in English: it needs no application
// object, and tells whether the run goes on to open the window.
StartRequest ReadCommandLineUntold(const QStringList& arguments, const QString& desktopLanguage);
