/*
 * Tests the champion table in memory and as bytes. Insertion keeps at most fifteen rows, best
 * first, and is checked by joining the row texts into one string. The codec tests compare encoded
 * bytes exactly, then decode them and compare rows, and a separate table feeds the decoder damaged
 * or unusual input. A row holds its rating twice, in the text and as a number, and many cases turn
 * on the two differing after a cut or a clamp.
 */
#include "champions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Rows labelled a, b, c, ... with the given ratings.
ChampionRows LabelledRows(const std::vector<int>& ratings) {
    ChampionRows rows;
    for (const int rating : ratings) {
        // The size is read before the row is added, so the first label is 'a'.
        rows.push_back({std::string(1, static_cast<char>('a' + rows.size())), rating});
    }
    return rows;
}

std::string Texts(const ChampionRows& rows) {
    std::string joined;
    for (const ChampionRow& row : rows) {
        // The separator goes before a row only when something is already joined.
        joined += (joined.empty() ? "" : "|") + row.text;
    }
    return joined;
}

// The encoder puts this note behind the records, so the expected bytes below are built as records
// plus note.
const std::string NOTE_OF_EMPTY_TABLE = EncodeChampions({});

// --- inserting -----------------------------------------------------------

struct Insertion {
    std::string name;
    int rating;
};

struct InsertCase {
    const char* what;
    std::vector<int> ratingsBefore;
    std::vector<Insertion> insertions;
    // The row texts from top to bottom, joined by Texts.
    const char* textsAfter;
};

const std::vector<int> FIFTEEN = {100, 95, 90, 85, 80, 75, 70, 65, 60, 55, 50, 45, 40, 35, 30};
const std::vector<int> FOURTEEN(FIFTEEN.begin(), FIFTEEN.end() - 1);

// In the full table the row o is rated 30. A new 30 goes above it to index 14, which pushes o to
// index 15 and out; a new 29 would land at index 15 itself, so nothing changes.
const InsertCase INSERT_CASES[] = {
    {"into an empty table, even rating 0", {}, {{"Ann", 0}}, "Ann 0"},
    {"ties go above the older row", {}, {{"A", 80}, {"B", 60}, {"C", 60}}, "A 80|C 60|B 60"},
    {"a new best goes on top", {50, 40}, {{"N", 90}}, "N 90|a|b"},
    {"a full table and the lowest rating: in at 14, the old lowest out",
     FIFTEEN,
     {{"N", 30}},
     "a|b|c|d|e|f|g|h|i|j|k|l|m|n|N 30"},
    {"a full table and a new best: the lowest drops out",
     FIFTEEN,
     {{"N", 100}},
     "N 100|a|b|c|d|e|f|g|h|i|j|k|l|m|n"},
    {"a full table and a rating below all: unchanged",
     FIFTEEN,
     {{"N", 29}},
     "a|b|c|d|e|f|g|h|i|j|k|l|m|n|o"},
    {"fourteen rows and a rating below all: appended as the 15th",
     FOURTEEN,
     {{"N", 1}},
     "a|b|c|d|e|f|g|h|i|j|k|l|m|n|N 1"},
    {"a name with spaces is kept whole in the row", {}, {{"Анна Мария", 57}}, "Анна Мария 57"},
};

TEST(ChampionsInsertTest, KeepsBestFirstNewerAboveOlderAtMostFifteen) {
    for (const InsertCase& c : INSERT_CASES) {
        ChampionRows rows = LabelledRows(c.ratingsBefore);
        for (const Insertion& insertion : c.insertions) {
            InsertChampion(rows, insertion.name, insertion.rating);
        }
        EXPECT_EQ(Texts(rows), c.textsAfter) << c.what;
        // Starts at 1 because each row is compared with the one above it.
        for (std::size_t i = 1; i < rows.size(); ++i) {
            EXPECT_GE(rows[i - 1].rating, rows[i].rating) << c.what << ", row " << i;
        }
    }
}

TEST(ChampionsInsertTest, TextsAreCutTo99BytesWhenTheyMoveDown) {
    const std::string longName(120, 'x');
    ChampionRows rows;
    InsertChampion(rows, longName, 57);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].text, std::string(99, 'x') + " 57") << "the name is cut, the row is not";

    // The first row has 99 + 3 = 102 bytes. Moving down cuts its text to 99, which removes " 57",
    // but the number 57 stays in the rating field.
    InsertChampion(rows, "top", 90);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0], (ChampionRow{"top 90", 90}));
    EXPECT_EQ(rows[1], (ChampionRow{std::string(99, 'x'), 57}));
}

// --- the file format -----------------------------------------------------

TEST(ChampionsCodecTest, TwoRowsAreTheKnown109Bytes) {
    const ChampionRows rows = {{"ab 57", 57}, {"xyz 7", 7}};
    const std::string bytes = EncodeChampions(rows);
    // A record is the name, 0x0B and the digit bytes. Another 0x0B separates it from the next
    // record and 0x0C ends the last one. Digit zero is stored as 0x0D. Here that makes 6 + 7 = 13
    // bytes, and the note adds 96.
    EXPECT_EQ(bytes, "ab\x0B\x05\x07\x0Bxyz\x0B\x0D\x07\x0C" + NOTE_OF_EMPTY_TABLE);
    EXPECT_EQ(bytes.size(), 109u);
    EXPECT_EQ(DecodeChampions(bytes), (ChampionRows{{"ab 57", 57}, {"xyz 07", 7}}));
}

TEST(ChampionsCodecTest, AnEmptyTableIsTheBareNote) {
    ASSERT_EQ(NOTE_OF_EMPTY_TABLE.size(), 96u);
    EXPECT_EQ(NOTE_OF_EMPTY_TABLE.substr(0, 3), "  <");
    EXPECT_EQ(NOTE_OF_EMPTY_TABLE.back(), '>');
    EXPECT_NE(NOTE_OF_EMPTY_TABLE.find("Kelvora"), std::string::npos);
    // Without control bytes the note can hold no 0x0B, the mark that a record needs after its
    // name.
    for (const char c : NOTE_OF_EMPTY_TABLE) {
        EXPECT_TRUE(c >= 0x20 && c < 0x7F) << "not printable ASCII: " << int(c);
    }
    EXPECT_TRUE(DecodeChampions(NOTE_OF_EMPTY_TABLE).empty());
}

struct RatingCase {
    int rating;
    std::string digitBytes;
    const char* textReadBack;
};

// The rating is clamped to 0..100 and split into tens and units: 57 gives 5 and 7, while 100 gives
// a tens byte of ten, 0x0A, and a zero, 0x0D. So -3 is stored like 0 and 250 like 100.
const RatingCase RATING_CASES[] = {
    {0, "\x0D\x0D", "n 00"},  {7, "\x0D\x07", "n 07"},    {40, "\x04\x0D", "n 40"},
    {57, "\x05\x07", "n 57"}, {99, "\x09\x09", "n 99"},   {100, "\x0A\x0D", "n 100"},
    {-3, "\x0D\x0D", "n 00"}, {250, "\x0A\x0D", "n 100"},
};

TEST(ChampionsCodecTest, RatingsAreStoredAsDigitBytesAndReadBack) {
    for (const RatingCase& c : RATING_CASES) {
        // The text carries the rating before clamping, such as "n -3", and the name must still
        // come out as "n".
        const std::string bytes = EncodeChampions({{"n " + std::to_string(c.rating), c.rating}});
        EXPECT_EQ(bytes, "n\x0B" + c.digitBytes + "\x0C" + NOTE_OF_EMPTY_TABLE) << c.rating;
        const ChampionRows back = DecodeChampions(bytes);
        ASSERT_EQ(back.size(), 1u) << c.rating;
        EXPECT_EQ(back[0].text, c.textReadBack) << c.rating;
        EXPECT_EQ(back[0].rating, std::clamp(c.rating, 0, 100)) << c.rating;
    }
}

struct NameCase {
    const char* what;
    ChampionRow row;
    // The bytes expected in front of the note.
    std::string record;
    std::string textReadBack;
};

const std::string NAME_OF_99_BYTES = "Captain " + std::string(83, 'N') + " the 2nd";
// Each sizeof counts the closing NUL, hence the two subtractions: 8 + 83 + 8 = 99.
static_assert(sizeof("Captain ") - 1 + 83 + sizeof(" the 2nd") - 1 == 99);

// The encoder drops the final space and rating from the text. A cut may have left only part of
// them: 97 letters and " 5" with rating 57 count as such a remainder, but "a b" with rating 3 does
// not. Reading back appends the stored digits and cuts at 99 bytes, so a name of 99 bytes returns
// without its rating.
const NameCase NAME_CASES[] = {
    {"a name with spaces is kept whole", {"ab cd 7", 7}, "ab cd\x0B\x0D\x07\x0C", "ab cd 07"},
    {"a Windows-1251 name with a space",
     {"\xCA\xE0\xEF\xE8\xF2\xE0\xED \xCD\xE5\xEC\xEE 57", 57},
     "\xCA\xE0\xEF\xE8\xF2\xE0\xED \xCD\xE5\xEC\xEE\x0B\x05\x07\x0C",
     "\xCA\xE0\xEF\xE8\xF2\xE0\xED \xCD\xE5\xEC\xEE 57"},
    {"a name that ends in a number keeps it",
     {"Agent 007 57", 57},
     "Agent 007\x0B\x05\x07\x0C",
     "Agent 007 57"},
    {"a name with a space at its end keeps it", {"ab  57", 57}, "ab \x0B\x05\x07\x0C", "ab  57"},
    {"an empty name is a record of four bytes", {" 7", 7}, "\x0B\x0D\x07\x0C", " 07"},
    {"a Windows-1251 name",
     {"\xC8\xE2\xE0\xED 57", 57},
     "\xC8\xE2\xE0\xED\x0B\x05\x07\x0C",
     "\xC8\xE2\xE0\xED 57"},
    {"99 bytes without a space are all the name",
     {std::string(120, 'q'), 57},
     std::string(99, 'q') + "\x0B\x05\x07\x0C",
     std::string(99, 'q')},
    {"a name of 99 bytes with spaces, as the dialog gives it, is kept whole",
     {NAME_OF_99_BYTES + " 57", 57},
     NAME_OF_99_BYTES + "\x0B\x05\x07\x0C",
     NAME_OF_99_BYTES},
    {"a row cut inside its rating when it moved down keeps its whole name",
     {std::string(97, 'w') + " 5", 57},
     std::string(97, 'w') + "\x0B\x05\x07\x0C",
     std::string(97, 'w') + " 5"},
    {"a row cut right after the name's space",
     {std::string(98, 'v') + " ", 57},
     std::string(98, 'v') + "\x0B\x05\x07\x0C",
     std::string(98, 'v') + " "},
    {"a text that does not end in a rating is all the name",
     {"a b", 3},
     "a b\x0B\x0D\x03\x0C",
     "a b 03"},
    {"a 0x0B in the name ends it",
     {"a\x0B"
      "b 5",
      5},
     "a\x0B\x0D\x05\x0C",
     "a 05"},
};

TEST(ChampionsCodecTest, TheNameIsTheRowTextWithoutItsRating) {
    for (const NameCase& c : NAME_CASES) {
        const std::string bytes = EncodeChampions({c.row});
        EXPECT_EQ(bytes, c.record + NOTE_OF_EMPTY_TABLE) << c.what;
        // The rating must survive even where the text has no room left for it.
        EXPECT_EQ(DecodeChampions(bytes), (ChampionRows{{c.textReadBack, c.row.rating}})) << c.what;
    }
}

TEST(ChampionsCodecTest, ATableReadWrittenAndReadAgainIsUnchanged) {
    // The names of 97 and 300 bytes are cut on the first read, so the second pass starts from rows
    // that are already shortened.
    const std::string files[] = {
        "ab\x0B\x05\x07\x0Bxyz\x0B\x0D\x07\x0C" + NOTE_OF_EMPTY_TABLE,
        "\xCA\xE0\xEF\xE8\xF2\xE0\xED \xCD\xE5\xEC\xEE\x0B\x0A\x0D\x0B"
        "Agent 007\x0B\x05\x07\x0B \x0B\x0D\x0D\x0C",
        std::string(97, 'w') + "\x0B\x05\x07\x0C",
        std::string(300, 'x') + "\x0B\x05\x07\x0C",
    };
    for (const std::string& file : files) {
        const ChampionRows rows = DecodeChampions(file);
        // Rows are compared and not bytes, since the encoder adds the note that some of these
        // files lack.
        EXPECT_EQ(DecodeChampions(EncodeChampions(rows)), rows) << Texts(rows);
    }
}

struct DecodeCase {
    const char* what;
    std::string bytes;
    ChampionRows rows;
};

// A record counts only once its digits are closed by 0x0B or 0x0C, and 0x0C ends the table only
// there, not inside a name. Text and number are built apart: three nines give the text 999 but the
// rating 100, and digits cut from the text still count. Thirty nines would overflow an int if they
// were simply added up, yet must also read as 100.
const DecodeCase DECODE_CASES[] = {
    {"no bytes", "", {}},
    {"three bytes", "\x0B\x05\x0C", {}},
    {"a last record without its end byte is dropped",
     "ab\x0B\x05\x07\x0Bxy\x0B\x01\x02",
     {{"ab 57", 57}}},
    {"a name without its rating is dropped", "ab\x0B\x05\x07\x0Bxyz", {{"ab 57", 57}}},
    {"everything after 0x0C is ignored",
     "a\x0B\x05\x0C"
     "b\x0B\x01\x0B\x0C",
     {{"a 5", 5}}},
    {"0x0C and 0x0D in the name are kept", "a\x0C\x0D\x0B\x01\x02\x0C", {{"a\x0C\x0D 12", 12}}},
    {"a digit byte of ten", "t\x0B\x0A\x0D\x0C", {{"t 100", 100}}},
    {"a row without digits", "ab\x0B\x0C", {{"ab ", 0}}},
    {"ratings beyond 100 read as 100", "x\x0B\x09\x09\x09\x0C", {{"x 999", 100}}},
    {"a long run of digits",
     "x\x0B" + std::string(30, '\x09') + "\x0C",
     {{"x " + std::string(30, '9'), 100}}},
    {"a name longer than a row is cut to 99 bytes",
     std::string(1 << 20, 'x') + "\x0B\x05\x07\x0C",
     {{std::string(99, 'x'), 57}}},
    {"a name of 98 bytes keeps its space and loses its digits",
     std::string(98, 'x') + "\x0B\x05\x07\x0C",
     {{std::string(98, 'x') + " ", 57}}},
    {"digits beyond 99 bytes still count",
     "x\x0B" + std::string(200, '\x01') + "\x0C",
     {{"x " + std::string(97, '1'), 100}}},
};

TEST(ChampionsCodecTest, TheReaderTakesWholeRecordsOnly) {
    for (const DecodeCase& c : DECODE_CASES) {
        EXPECT_EQ(DecodeChampions(c.bytes), c.rows) << c.what;
    }
}

} // namespace
