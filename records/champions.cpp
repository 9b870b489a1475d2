/*
 * Keeps the table ordered as rows go in, and turns it to and from file bytes. InsertChampion
 * relies on rows already being in falling order and does not sort. EncodeChampions takes each name
 * back out of the row's text through ChampionName and writes the rating from its number;
 * DecodeChampions rebuilds the text from both.
 */
#include "champions.h"

#include <algorithm>
#include <cstdint>

namespace {

constexpr char BYTE_SEPARATOR = 0x0B; // ends a name, and every record but the last
constexpr char BYTE_LAST = 0x0C;      // ends the last record
constexpr char BYTE_ZERO = 0x0D;      // the digit 0
constexpr std::size_t MIN_FILE_BYTES = 4;
constexpr int MAX_RATING = 100;

constexpr std::string_view TRAILER_NOTE =
    "  <Kelvora data file: the table of champions of the Kelvora sea battle game; please do not "
    "edit>";
static_assert(TRAILER_NOTE.size() == CHAMPIONS_NOTE_BYTES);

std::string_view FirstTextBytes(std::string_view text) {
    return text.substr(0, CHAMPIONS_TEXT_BYTES);
}

// What "%d" makes of a rating, or the start of it: an optional minus and digits.
bool IsRatingOrItsStart(std::string_view text) {
    if (!text.empty() && text.front() == '-') {
        text.remove_prefix(1);
    }
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A row read from a file grows no longer than a row the table keeps.
void AppendToRowText(std::string& text, std::string_view more) {
    text.append(more.substr(0, CHAMPIONS_TEXT_BYTES - std::min(text.size(), CHAMPIONS_TEXT_BYTES)));
}

// A digit is stored as its own value, which stays below the three marker bytes; zero gets a byte
// of its own.
char DigitByte(int digit) {
    return digit == 0 ? BYTE_ZERO : static_cast<char>(digit);
}

} // namespace

void InsertChampion(ChampionRows& rows, std::string_view name, int rating) {
    // Only the name is cut here, so a new row may be longer than the limit: 99 bytes of name and "
    // 87" make 102.
    ChampionRow row{std::string(FirstTextBytes(name)) + ' ' + std::to_string(rating), rating};
    // With ratings 90, 80, 70, a new 80 goes in at index 1, above the old 80.
    const auto place = std::find_if(rows.begin(), rows.end(), [rating](const ChampionRow& old) {
        return old.rating <= rating;
    });
    if (place == rows.end()) {
        if (rows.size() < CHAMPIONS_MAX_ROWS) {
            rows.push_back(std::move(row));
        }
        return;
    }
    for (auto moved = place; moved != rows.end(); ++moved) {
        moved->text.resize(std::min(moved->text.size(), CHAMPIONS_TEXT_BYTES));
    }
    rows.insert(place, std::move(row));
    if (rows.size() > CHAMPIONS_MAX_ROWS) {
        rows.pop_back();
    }
}

std::string_view ChampionName(std::string_view text) {
    const std::size_t lastSpace = text.rfind(' ');
    // "Ann 87" gives "Ann", and so does "Ann 8" or "Ann " left by a cut, since an empty rest also
    // counts as the start of a rating.
    if (lastSpace != std::string_view::npos && IsRatingOrItsStart(text.substr(lastSpace + 1))) {
        text = text.substr(0, lastSpace);
    }
    text = FirstTextBytes(text);
    return text.substr(0, text.find(BYTE_SEPARATOR));
}

std::string EncodeChampions(const ChampionRows& rows) {
    std::string bytes;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int rating = std::clamp(rows[i].rating, 0, MAX_RATING);
        bytes += ChampionName(rows[i].text);
        bytes += BYTE_SEPARATOR;
        // A rating of 70 is written as 0x07 0x0D. For 100 the tens are 10, written as 0x0A, which
        // is still no marker; reading gives 10 * 10 + 0 and the text "100".
        bytes += DigitByte(rating / 10);
        bytes += DigitByte(rating % 10);
        bytes += i + 1 == rows.size() ? BYTE_LAST : BYTE_SEPARATOR;
    }
    // An empty table is the note alone; it holds no separator, so it reads back as no rows.
    bytes += TRAILER_NOTE;
    return bytes;
}

ChampionRows DecodeChampions(std::string_view bytes) {
    ChampionRows rows;
    // Even a record with an empty name takes four bytes: separator, tens, units and end byte.
    if (bytes.size() < MIN_FILE_BYTES) {
        return rows;
    }
    enum class State { Name, Rating };
    State state = State::Name;
    ChampionRow row{{}, 0};
    for (const char c : bytes) {
        if (state == State::Name) {
            if (c == BYTE_SEPARATOR) {
                AppendToRowText(row.text, " ");
                state = State::Rating;
            } else {
                AppendToRowText(row.text, std::string_view(&c, 1));
            }
            continue;
        }
        if (c == BYTE_SEPARATOR || c == BYTE_LAST) {
            rows.push_back(std::move(row));
            if (c == BYTE_LAST) {
                break;
            }
            row = {{}, 0};
            state = State::Name;
            continue;
        }
        // The unsigned cast keeps bytes from 0x80 up from becoming negative digits.
        const int digit = c == BYTE_ZERO ? 0 : static_cast<std::uint8_t>(c);
        // Clamping at each step keeps a long run of digits from overflowing.
        row.rating = std::min(row.rating * 10 + digit, MAX_RATING);
        AppendToRowText(row.text, std::to_string(digit));
    }
    return rows;
}
