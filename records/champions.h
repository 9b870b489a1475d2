// The champions table: the best results of won games, best first, and the
// byte format in which it is kept in the data file between runs. Texts are
// Windows-1251 bytes (sys/cp1251.h converts them for display). Only the
// ratings take part in ordering; a row's text is shown, and looked into only
// for the name it is written with.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

constexpr const char* CHAMPIONS_FILE_NAME = "Data.dat";
constexpr std::size_t CHAMPIONS_MAX_ROWS = 15;
constexpr std::size_t CHAMPIONS_TEXT_BYTES = 99; // a name or a row text keeps at most this many
constexpr std::size_t CHAMPIONS_NOTE_BYTES = 96; // the trailer note that closes every file
// How much of the data file is read: a full table takes under 2 KB, and no
// foreign or damaged file of that name costs more than this to look at.
constexpr std::size_t CHAMPIONS_FILE_READ_BYTES = 64 * 1024;

// One row: the text the panel shows and the rating of the game that put it there.
struct ChampionRow {
    std::string text;
    int rating;
    friend bool operator==(const ChampionRow&, const ChampionRow&) = default;
};

using ChampionRows = std::vector<ChampionRow>;

// Adds the row "<name> <rating>" (name cut to CHAMPIONS_TEXT_BYTES) above the
// first row whose rating is not higher, so ties go above older rows. A table
// holds at most CHAMPIONS_MAX_ROWS: the lowest row drops out when one more
// goes in, and a rating below every row of a full table changes nothing. Rows
// that move down keep only the first CHAMPIONS_TEXT_BYTES of their text.
void InsertChampion(ChampionRows& rows, std::string_view name, int rating);

// The name a row was made from: its text without the rating that follows the
// last space (whole, or cut short when the text was cut), at most
// CHAMPIONS_TEXT_BYTES of it, and only up to a 0x0B, which would end it on
// reading. Spaces inside the name are kept.
std::string_view ChampionName(std::string_view text);

// The data file's bytes for rows, in their order: per row its ChampionName,
// 0x0B, the rating's tens and units (0x0D for a zero digit), and 0x0B, or 0x0C
// after the last row; then the trailer note. Ratings outside 0..100 are stored
// as the nearer bound.
std::string EncodeChampions(const ChampionRows& rows);

// The rows held by bytes of the data file, in file order, without sorting or
// limiting them. A row reads back as its name, a space and at least two rating
// digits, cut to its first CHAMPIONS_TEXT_BYTES; a last record without its end
// byte is dropped, and whatever follows the 0x0C end byte is ignored. Ratings
// above 100 read as 100. Any bytes at all make a table of 0..100 ratings.
ChampionRows DecodeChampions(std::string_view bytes);
