// The record of every finished game: what the statistics page counts and
// draws, kept as a versioned text file of its own beside the champions table.
//
// The file is a first line "kelvora games 2", then one line a game, oldest
// first, of thirteen fields apart by single spaces:
//   2027-01-03T18:40:05Z hard won player 45 20 10 38 17 6 <fleet> <shots> -
// the moment the game ended (UTC); the opponent (easy, normal, hard or
// network); won, lost or abandoned; who fired first (player or opponent);
// the player's shots, hits and sunk ships, then the opponent's; the player's
// fleet as the 100 digits of a line of Fleets.txt; the player's first shots
// as pairs of digits, column then row ("-" for none); the network peer ("-"
// for none): its name in Windows-1251 as its hello said it, else its
// address, each byte other than 0x21-0x7E or '%' written as '%' and two
// capital hex digits, and a peer named "-" as "%2D". Every line ends with a
// line feed. A file that breaks any of this, or holds more than
// RECORD_MOST_GAMES games, is no record. Files of the first version, whose
// peer field is its bytes as they are (printable ASCII without spaces, at
// most 64), are read too, and written again in the second. No Qt.
#pragma once

#include "boardtypes.h"
#include "cellset.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

inline constexpr const char* RECORD_FILE_NAME = "Games.txt";
// The newest games kept; the oldest drop out beyond.
inline constexpr std::size_t RECORD_MOST_GAMES = 1000;
// The first shots of each game that the record keeps.
inline constexpr std::size_t RECORD_FIRST_SHOTS = 10;
// A peer's name or address: bytes that show a character, at most this many
// (as many as a hello's name holds).
inline constexpr std::size_t RECORD_PEER_BYTES = 99;
// No game's line is longer, its line feed included: a peer of
// RECORD_PEER_BYTES bytes that are all written escaped takes 297 of them.
inline constexpr std::size_t RECORD_LINE_BYTES = 512;
inline constexpr std::size_t RECORD_FILE_MOST_BYTES = 16 + RECORD_MOST_GAMES * RECORD_LINE_BYTES;

enum class Opponent { Easy, Normal, Hard, Network };
enum class Outcome { Won, Lost, Abandoned };

// What one side did in a game.
struct SideTally {
    int shots = 0;
    int hits = 0; // sinking shots included
    int sunk = 0; // ships
    friend bool operator==(const SideTally&, const SideTally&) = default;
};

struct GameRecord {
    std::int64_t endedAt = 0; // seconds since 1970-01-01 UTC
    Opponent opponent = Opponent::Normal;
    std::string peer; // the network peer's name or address; empty for the computer
    Outcome outcome = Outcome::Abandoned;
    bool playerFirst = true;
    SideTally player;
    SideTally opposing;
    CellSet fleet;                   // a whole fleet
    std::vector<CellPos> firstShots; // at most RECORD_FIRST_SHOTS, in order
    friend bool operator==(const GameRecord&, const GameRecord&) = default;
};

using GameRecords = std::vector<GameRecord>;

// The words the record and its export write for an opponent and an outcome.
std::string_view OpponentWord(Opponent opponent);
std::string_view OutcomeWord(Outcome outcome);

// The moment as the record and its export write it: 2027-01-03T18:40:05Z.
std::string RecordTime(std::int64_t secondsSinceEpoch);

// A tally made fit to be kept, whatever a peer made the boards count: shots
// at most 100, hits at most the shots, sunk ships at most 10 and the hits.
SideTally RecordableTally(SideTally side);

// A peer made fit to be kept: a control byte, or the byte that Windows-1251
// leaves unassigned, becomes '?', and it is cut to RECORD_PEER_BYTES.
std::string RecordablePeer(std::string_view name);

// The games as the file's bytes; each must be recordable (see above: a whole
// fleet, counts of 0..100 with hits no more than shots and sunk ships no more
// than 10 or than hits, a kept peer name).
std::string EncodeGameRecords(const GameRecords& games);
// The games the bytes hold, or nothing when they are not a record.
std::optional<GameRecords> DecodeGameRecords(std::string_view bytes);

// Adds a game as the newest, dropping the oldest beyond RECORD_MOST_GAMES.
void AddGameRecord(GameRecords& games, GameRecord game);
