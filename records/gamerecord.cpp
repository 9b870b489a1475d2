/*
 * Turns game records into lines of text and back, accepting only text that the encoder could have
 * written, plus the first version's peer field. DecodeGameRecords checks size and header, then
 * hands each line to DecodeLine, which splits it and gives every field to its own parser; one
 * failure anywhere rejects the whole file. Encoding does no checks, so a game has to pass through
 * RecordableTally and RecordablePeer, or already meet their limits, before it is written.
 * AddGameRecord keeps the list short enough to be read again.
 */
#include "gamerecord.h"

#include "fleethistory.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <utility>

namespace {

constexpr std::string_view HEADER = "kelvora games 2\n";
constexpr std::string_view FIRST_HEADER = "kelvora games 1\n";
constexpr std::size_t FIELDS = 13;
constexpr int MOST_SHOTS = BOARD_SIZE * BOARD_SIZE;
constexpr std::string_view NONE = "-";

// The position of each word is the value of its enumerator, in both directions; the order here and
// in the enums must change together, or old files would change meaning.
constexpr std::array<std::string_view, 4> OPPONENT_WORDS = {"easy", "normal", "hard", "network"};
constexpr std::array<std::string_view, 3> OUTCOME_WORDS = {"won", "lost", "abandoned"};
constexpr std::array<std::string_view, 2> FIRST_WORDS = {"opponent", "player"};

template <typename Enum, std::size_t N>
std::optional<Enum> WordValue(std::string_view word, const std::array<std::string_view, N>& words) {
    for (std::size_t i = 0; i < N; ++i) {
        if (words[i] == word) {
            return static_cast<Enum>(i);
        }
    }
    return std::nullopt;
}

// A byte of Windows-1251 that shows a character.
bool IsPeerByte(char byte) {
    const auto value = static_cast<unsigned char>(byte);
    return value >= 0x20 && value != 0x7F && value != 0x98;
}

// The first version kept a peer's bytes as they were: printable ASCII
// without spaces, at most 64.
std::optional<std::string> DecodeFirstVersionPeer(std::string_view field) {
    // Bytes from 0x80 up fail this test whether char is signed or not: they are either negative or
    // above 0x7F.
    const bool printable = std::all_of(field.begin(), field.end(),
                                       [](char byte) { return byte > ' ' && byte < 0x7F; });
    if (field.empty() || field.size() > 64 || !printable) {
        return std::nullopt;
    }
    return field == NONE ? std::string() : std::string(field);
}

bool IsWrittenAsItIs(char byte) {
    return byte > ' ' && byte < 0x7F && byte != '%';
}

constexpr std::string_view HEX_DIGITS = "0123456789ABCDEF";

std::string EncodePeer(std::string_view peer) {
    if (peer.empty()) {
        return std::string(NONE);
    }
    // Written plainly, this name would read back as no peer at all.
    if (peer == NONE) {
        return "%2D";
    }
    std::string field;
    for (const char byte : peer) {
        if (IsWrittenAsItIs(byte)) {
            field += byte;
        } else {
            // Unsigned, so that the shift gives an index of 0 to 15 for high bytes too: 0xC0
            // becomes "%C0", and "Ann B" becomes "Ann%20B".
            const auto value = static_cast<unsigned char>(byte);
            field += '%';
            field += HEX_DIGITS[value >> 4];
            field += HEX_DIGITS[value & 0xF];
        }
    }
    return field;
}

// Only what EncodePeer writes of a peer fit to be kept.
std::optional<std::string> DecodePeer(std::string_view field) {
    if (field == NONE) {
        return std::string();
    }
    std::string peer;
    for (std::size_t i = 0; i < field.size(); ++i) {
        if (field[i] != '%') {
            peer += field[i];
            continue;
        }
        // A digit past the end of the field counts as not found, so a field ending in "%" or "%4"
        // is refused. Small hex letters are not found either.
        const std::size_t high =
            i + 1 < field.size() ? HEX_DIGITS.find(field[i + 1]) : HEX_DIGITS.npos;
        const std::size_t low =
            i + 2 < field.size() ? HEX_DIGITS.find(field[i + 2]) : HEX_DIGITS.npos;
        if (high == HEX_DIGITS.npos || low == HEX_DIGITS.npos) {
            return std::nullopt;
        }
        peer += static_cast<char>(high << 4 | low);
        // Skips the two hex digits; the loop itself steps over the '%'.
        i += 2;
    }
    // Encoding again refuses any second spelling of a peer: "%41" decodes to "A", which would be
    // written as "A". The RecordablePeer comparison refuses names that are too long or hold bytes
    // it would replace.
    if (peer.empty() || RecordablePeer(peer) != peer || EncodePeer(peer) != field) {
        return std::nullopt;
    }
    return peer;
}

// The limits are the ones RecordableTally clamps to, so a tally it returned is accepted on
// reading.
bool IsKeptTally(const SideTally& side) {
    return side.shots >= 0 && side.shots <= MOST_SHOTS && side.hits >= 0 &&
           side.hits <= side.shots && side.sunk >= 0 && side.sunk <= FLEET_SHIPS &&
           side.sunk <= side.hits;
}

// One way to write each number: digits alone, no leading zero.
std::optional<int> Number(std::string_view text) {
    // Three digits at most keep the value below 1000, so the conversion cannot overflow. "0"
    // passes, while "045" and "" do not.
    if (text.empty() || text.size() > 3 || (text.front() == '0' && text.size() > 1) ||
        text.find_first_not_of("0123456789") != std::string_view::npos) {
        return std::nullopt;
    }
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// Exactly the form RecordTime writes, of a real day.
std::optional<std::int64_t> ParseTime(std::string_view text) {
    int year = 0;
    unsigned month = 0, day = 0, hour = 0, minute = 0, second = 0;
    char end = 0;
    const std::string copy(text);
    // The seventh item is the closing letter; without it, text that stops after the seconds could
    // not be told from a full match. sscanf needs the terminated copy, as a string_view need not
    // end in a null byte.
    if (text.size() != 20 ||
        std::sscanf(copy.c_str(), "%4d-%2u-%2uT%2u:%2u:%2u%c", &year, &month, &day, &hour, &minute,
                    &second, &end) != 7 ||
        end != 'Z') {
        return std::nullopt;
    }
    const std::chrono::year_month_day date{std::chrono::year(year), std::chrono::month(month),
                                           std::chrono::day(day)};
    // ok() refuses days the calendar lacks, such as 30 February, before they are turned into a day
    // count.
    if (!date.ok() || hour > 23 || minute > 59 || second > 59) {
        return std::nullopt;
    }
    const auto days = std::chrono::sys_days(date).time_since_epoch();
    // The time of day is added to the midnight of the date: 18:40:05 adds 64800 + 2400 + 5 = 67205
    // seconds.
    const std::int64_t seconds = std::chrono::duration_cast<std::chrono::seconds>(days).count() +
                                 hour * 3600 + minute * 60 + second;
    // Leading signs or blanks that sscanf lets through read back otherwise.
    if (RecordTime(seconds) != text) {
        return std::nullopt;
    }
    return seconds;
}

std::string EncodeShots(const std::vector<CellPos>& shots) {
    if (shots.empty()) {
        return std::string(NONE);
    }
    std::string text;
    // Column and row must each be 0 to 9 to fit one digit; column 3, row 7 gives "37".
    for (const CellPos& shot : shots) {
        text += static_cast<char>('0' + shot.col);
        text += static_cast<char>('0' + shot.row);
    }
    return text;
}

std::optional<std::vector<CellPos>> DecodeShots(std::string_view text) {
    std::vector<CellPos> shots;
    if (text == NONE) {
        return shots;
    }
    // Empty text is refused because no shots are written as "-". The limit is two digits for each
    // of RECORD_FIRST_SHOTS shots, 20 in all.
    if (text.empty() || text.size() % 2 != 0 || text.size() > 2 * RECORD_FIRST_SHOTS) {
        return std::nullopt;
    }
    for (std::size_t i = 0; i < text.size(); i += 2) {
        const char col = text[i];
        const char row = text[i + 1];
        if (col < '0' || col > '9' || row < '0' || row > '9') {
            return std::nullopt;
        }
        shots.push_back({col - '0', row - '0'});
    }
    return shots;
}

std::optional<GameRecord> DecodeLine(std::string_view line, bool firstVersion) {
    std::array<std::string_view, FIELDS> fields;
    std::size_t count = 0;
    std::string_view rest = line;
    // Each pass takes the text up to the next space. Two spaces in a row give an empty field
    // instead of being skipped, and the last field ends the loop because no space follows it.
    for (bool more = true; more; ++count) {
        const std::size_t space = rest.find(' ');
        // Tested before the field is stored, so a fourteenth field is refused rather than written
        // past the array.
        if (count == FIELDS) {
            return std::nullopt;
        }
        fields[count] = rest.substr(0, space);
        more = space != std::string_view::npos;
        rest.remove_prefix(more ? space + 1 : rest.size());
    }
    if (count != FIELDS) {
        return std::nullopt;
    }
    std::array<int, 6> counts{};
    // Fields 4 to 9 are the six counts: shots, hits and sunk of the player, then the same of the
    // opponent.
    for (std::size_t i = 0; i < counts.size(); ++i) {
        const auto number = Number(fields[4 + i]);
        if (!number) {
            return std::nullopt;
        }
        counts[i] = *number;
    }
    const auto endedAt = ParseTime(fields[0]);
    const auto opponent = WordValue<Opponent>(fields[1], OPPONENT_WORDS);
    const auto outcome = WordValue<Outcome>(fields[2], OUTCOME_WORDS);
    const auto first = WordValue<int>(fields[3], FIRST_WORDS);
    const auto fleet = DecodeFleetLine(fields[10]);
    auto shots = DecodeShots(fields[11]);
    const std::optional<std::string> peer =
        firstVersion ? DecodeFirstVersionPeer(fields[12]) : DecodePeer(fields[12]);
    if (!endedAt || !opponent || !outcome || !first || !fleet || !shots || !peer) {
        return std::nullopt;
    }
    // The values are matched to GameRecord's members by position, so a change in the order of the
    // members has to be made here too.
    GameRecord game{*endedAt,
                    *opponent,
                    *peer,
                    *outcome,
                    *first == 1,
                    {counts[0], counts[1], counts[2]},
                    {counts[3], counts[4], counts[5]},
                    *fleet,
                    std::move(*shots)};
    // Each count is a valid number by now; this checks them against each other, such as 20 hits
    // from 17 shots.
    if (!IsKeptTally(game.player) || !IsKeptTally(game.opposing)) {
        return std::nullopt;
    }
    return game;
}

// The order of the fields here is the order of the indexes in DecodeLine. The time goes first
// without a space, and the lambda puts one before each later field.
std::string EncodeLine(const GameRecord& game) {
    std::string line = RecordTime(game.endedAt);
    const auto field = [&line](std::string_view text) {
        line += ' ';
        line += text;
    };
    field(OpponentWord(game.opponent));
    field(OutcomeWord(game.outcome));
    field(FIRST_WORDS[game.playerFirst ? 1 : 0]);
    for (const SideTally& side : {game.player, game.opposing}) {
        for (const int count : {side.shots, side.hits, side.sunk}) {
            field(std::to_string(count));
        }
    }
    field(EncodeFleetLine(game.fleet));
    field(EncodeShots(game.firstShots));
    field(EncodePeer(game.peer));
    line += '\n';
    return line;
}

} // namespace

std::string_view OpponentWord(Opponent opponent) {
    return OPPONENT_WORDS[static_cast<std::size_t>(opponent)];
}

std::string_view OutcomeWord(Outcome outcome) {
    return OUTCOME_WORDS[static_cast<std::size_t>(outcome)];
}

std::string RecordTime(std::int64_t secondsSinceEpoch) {
    using namespace std::chrono;
    const sys_seconds moment{seconds(secondsSinceEpoch)};
    // floor goes to the earlier day even before 1970, so the time of day is never negative: -1
    // gives 1969-12-31T23:59:59Z.
    const sys_days day = floor<days>(moment);
    const year_month_day date(day);
    const hh_mm_ss time(moment - day);
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02dZ",
                  static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                  static_cast<unsigned>(date.day()), static_cast<int>(time.hours().count()),
                  static_cast<int>(time.minutes().count()),
                  static_cast<int>(time.seconds().count()));
    return text;
}

SideTally RecordableTally(SideTally side) {
    // The order matters, as each limit uses the count already clamped before it. Shots 120, hits
    // 110 and sunk 12 become 100, 100 and 10; negative shots bring all three to 0.
    side.shots = std::clamp(side.shots, 0, MOST_SHOTS);
    side.hits = std::clamp(side.hits, 0, side.shots);
    side.sunk = std::clamp(side.sunk, 0, std::min(FLEET_SHIPS, side.hits));
    return side;
}

std::string RecordablePeer(std::string_view name) {
    // The cut comes first and each replacement is one byte for one, so the length stays within the
    // limit. '?' is itself kept, so a second pass changes nothing, which DecodePeer relies on.
    std::string kept(name.substr(0, RECORD_PEER_BYTES));
    for (char& byte : kept) {
        if (!IsPeerByte(byte)) {
            byte = '?';
        }
    }
    return kept;
}

std::string EncodeGameRecords(const GameRecords& games) {
    std::string bytes(HEADER);
    for (const GameRecord& game : games) {
        bytes += EncodeLine(game);
    }
    return bytes;
}

std::optional<GameRecords> DecodeGameRecords(std::string_view bytes) {
    const bool firstVersion = bytes.starts_with(FIRST_HEADER);
    if (bytes.size() > RECORD_FILE_MOST_BYTES || !(firstVersion || bytes.starts_with(HEADER))) {
        return std::nullopt;
    }
    GameRecords games;
    // Both headers are 16 bytes long, so the size of the current one skips either.
    for (std::string_view rest = bytes.substr(HEADER.size()); !rest.empty();) {
        const std::size_t end = rest.find('\n');
        // A last line without its line feed is refused, as a file cut short would leave. The count
        // is tested before decoding, so a line after the thousandth game rejects the file.
        if (end == std::string_view::npos || end + 1 > RECORD_LINE_BYTES ||
            games.size() == RECORD_MOST_GAMES) {
            return std::nullopt;
        }
        std::optional<GameRecord> game = DecodeLine(rest.substr(0, end), firstVersion);
        if (!game) {
            return std::nullopt;
        }
        games.push_back(std::move(*game));
        rest.remove_prefix(end + 1);
    }
    return games;
}

void AddGameRecord(GameRecords& games, GameRecord game) {
    games.push_back(std::move(game));
    if (games.size() > RECORD_MOST_GAMES) {
        // Removes as many from the front as are too many, one after a usual addition, so a list
        // that was already too long is brought back to the limit as well.
        games.erase(games.begin(), games.end() - static_cast<std::ptrdiff_t>(RECORD_MOST_GAMES));
    }
}
