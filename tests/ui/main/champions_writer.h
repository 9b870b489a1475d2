// What a test and the champions writer (champions_writer.cpp) agree on. The
// writer is the real main window in a process of its own, in the directory it
// is started in: it wins a game with the rating WRITER_RATING and then adds
// the rows WriterRowName(1), WriterRowName(2), ... one by one as the name
// dialog adds them, up to the count given as its first argument. After each row
// is in the table (and on the disk, when the window holds Data.dat) it writes
// the row's number and a newline to its standard output; a message box shown
// while the row is added comes first, as WRITER_BOX_PREFIX and its text. With the
// second argument WRITER_PACED it waits for a line on its standard input
// before each row. It ends normally after the last row; tests kill it or run
// it beside another copy.
#pragma once

#include <string>

constexpr int WRITER_RATING = 50;
constexpr const char* WRITER_PACED = "paced";
constexpr const char* WRITER_BOX_PREFIX = "box: ";

inline std::string WriterRowName(long number) {
    return "n" + std::to_string(number);
}
