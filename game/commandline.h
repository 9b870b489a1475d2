// The game's command line. With no option the champions table is kept in
// "Data.dat" in the current directory; --data-dir DIR keeps it in DIR and
// --user-data in the user's data folder. --help, --version and mistakes end
// the run before any window opens.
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
    // Set when the run ends at once with this status, after text is printed:
    // on standard output for status 0, on standard error otherwise.
    std::optional<int> exitStatus;
    QString text;
};

// Reads arguments (the program's own name first). The application's name and
// version must be set already: --version and the usage show them.
StartRequest ReadCommandLine(const QStringList& arguments);
