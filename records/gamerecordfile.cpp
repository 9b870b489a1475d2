/*
 * Turns the stored file into a list of games and back, giving each way a read can fail its own
 * state. Both changes run through one helper that loads, changes and replaces, and it goes on to
 * the write only when the load ended in Kept.
 */
#include "gamerecordfile.h"

#include "storedfile.h"

#include <functional>
#include <utility>

namespace {

LoadedRecord Changed(const std::string& path, const std::function<void(GameRecords&)>& change) {
    LoadedRecord record = LoadGameRecord(path);
    if (record.state != RecordState::Kept) {
        return record;
    }
    change(record.games);
    if (!platform::ReplaceStoredFile(path, EncodeGameRecords(record.games))) {
        // The changed list is dropped here, as the file does not hold it.
        return {RecordState::NotWritten, {}};
    }
    return record;
}

} // namespace

std::string GameRecordPath(const std::string& championsPath) {
    return platform::FileBeside(championsPath, RECORD_FILE_NAME);
}

LoadedRecord LoadGameRecord(const std::string& path) {
    if (path.empty()) {
        // The default state is NotKept, so Changed stops before it writes.
        return {};
    }
    platform::StoredBytes file = platform::ReadStoredFile(path, RECORD_FILE_MOST_BYTES);
    switch (file.state) {
    case platform::StoredState::Missing:
        // No file yet counts as an empty kept record, which lets the first RecordGame pass the
        // check in Changed and write one.
        return {RecordState::Kept, {}};
    case platform::StoredState::Oversized:
        return {RecordState::Oversized, {}};
    case platform::StoredState::Linked:
        return {RecordState::Linked, {}};
    case platform::StoredState::Unreadable:
        return {RecordState::Unreadable, {}};
    case platform::StoredState::Read:
        break;
    }
    std::optional<GameRecords> games = DecodeGameRecords(file.bytes);
    if (!games) {
        return {RecordState::Damaged, {}};
    }
    return {RecordState::Kept, std::move(*games)};
}

LoadedRecord RecordGame(const std::string& path, GameRecord game) {
    return Changed(path, [&game](GameRecords& games) { AddGameRecord(games, std::move(game)); });
}

LoadedRecord ClearGameRecord(const std::string& path) {
    return Changed(path, [](GameRecords& games) { games.clear(); });
}
