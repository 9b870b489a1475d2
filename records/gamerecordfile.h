// The record of games in its file beside the champions table. Every change
// reads the file anew, so games that another running copy added are kept,
// and is written only over a file that was read whole as a record, or where
// none was: a damaged, oversized, linked or unreadable file is left exactly as
// it is, and nothing else is written beside it. No Qt.
#pragma once

#include "gamerecord.h"

#include <string>

enum class RecordState {
    Kept,       // read whole (or there was none yet), and every change written
    Damaged,    // not a record: left as it is
    Oversized,  // larger than any record: left as it is
    Linked,     // a symbolic link: left as it is
    Unreadable, // not a regular file, or not ours to read
    NotWritten, // a change could not be written; the file is as it was
    NotKept,    // no file: the champions table is not kept either
};

struct LoadedRecord {
    RecordState state = RecordState::NotKept;
    GameRecords games; // those the file holds, with Kept
};

// The record's file beside the champions table's file.
std::string GameRecordPath(const std::string& championsPath);

LoadedRecord LoadGameRecord(const std::string& path);
// Adds game as the newest and writes the file. What the file then holds.
LoadedRecord RecordGame(const std::string& path, GameRecord game);
// Empties a kept record.
LoadedRecord ClearGameRecord(const std::string& path);
