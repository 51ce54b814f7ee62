// HighScoresTest.cpp -- the high-score table: default table, entering scores, names,
// and "score.dat" as the exact 240-byte image.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/rules/HighScores.h"
#include "game/rules/Settings.h"
#include "platform/core/Files.h"
#include "support/GameTestSupport.h"
#include "support/TempDir.h"

namespace {

// Keeps table order, so one comparison against a literal list checks both which scores are present
// and which row each stands in.
std::vector<uint32_t> Scores(const TGameState& Game) {
    std::vector<uint32_t> s;
    for (const THighScore& h : Game.HighScores)
        s.push_back(h.Score);
    return s;
}

// Built from the iterator range, not from a C string, so the many zero bytes of an image survive
// the trip into the string that the temporary folder's files are written from and compared with.
std::string Bytes(const std::vector<uint8_t>& v) {
    return std::string(v.begin(), v.end());
}

TEST(HighScores, DefaultTableIsTenBotsFrom4000Down) {
    THighScore table[HighScoreCount];
    DefaultHighScores(table);
    const std::vector<uint8_t> bytes = HighScoresToBytes(table);
    ASSERT_EQ(bytes.size(), 240u);
    // The scores fall by 400 a row: row 0 holds 4000 and row 9 holds 4000 - 3600 = 400.
    for (int i = 0; i < HighScoreCount; ++i) {
        EXPECT_EQ(NameOf(table[i]), "Bot");
        EXPECT_EQ(table[i].Score, 4000u - 400u * uint32_t(i));
        // Length 3, "Bot", zeros, then the score little-endian.
        std::vector<uint8_t> record(24, 0);
        record[0] = 3;
        record[1] = 'B';
        record[2] = 'o';
        record[3] = 't';
        const uint32_t s = 4000u - 400u * uint32_t(i);
        // Two bytes are enough because no default score passes 4000, which is 0x0FA0: row 0 gets
        // 0xA0 then 0x0F, and bytes 22 and 23 stay zero.
        record[20] = uint8_t(s);
        record[21] = uint8_t(s >> 8);
        EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + 24 * i, bytes.begin() + 24 * (i + 1)),
                  record)
            << "record " << i;
    }
}

// One score entered into the default table. EditIndex is the row it must land in, or -1 when it
// must stay out, and Table is the score column afterwards, best first.
struct TEntryCase {
    uint32_t Score;
    int32_t EditIndex;
    std::vector<uint32_t> Table;
};

class EnterScoreCase : public ::testing::TestWithParam<TEntryCase> {};

TEST_P(EnterScoreCase, OverTheDefaultTable) {
    const TEntryCase& c = GetParam();
    TGameState game;
    DefaultHighScores(game.HighScores);
    EnterScore(game, c.Score);
    EXPECT_EQ(game.EditIndex, c.EditIndex);
    EXPECT_EQ(Scores(game), c.Table);
    // With an expected index of -1 no row matches, so the same loop also checks that a refused
    // score leaves ten "Bot" names.
    for (int i = 0; i < HighScoreCount; ++i)
        EXPECT_EQ(NameOf(game.HighScores[i]), i == c.EditIndex ? "Pelaaja" : "Bot");
}

// The limits matter most here. An entry must be strictly above a row to pass it, so 400 stays out
// while 401 replaces the last row, and 4000 stops at row 1. The largest 32-bit value must reach
// row 0, which it would not do if scores were compared as signed numbers, where it would count as
// -1.
INSTANTIATE_TEST_SUITE_P(
    Table, EnterScoreCase,
    ::testing::Values(
        // Climbs past everything it beats; the 400 entry drops out.
        TEntryCase{3700, 1, {4000, 3700, 3600, 3200, 2800, 2400, 2000, 1600, 1200, 800}},
        // Equal to the last entry: not entered.
        TEntryCase{400, -1, {4000, 3600, 3200, 2800, 2400, 2000, 1600, 1200, 800, 400}},
        TEntryCase{401, 9, {4000, 3600, 3200, 2800, 2400, 2000, 1600, 1200, 800, 401}},
        TEntryCase{0, -1, {4000, 3600, 3200, 2800, 2400, 2000, 1600, 1200, 800, 400}},
        // Equal to the best: goes below it.
        TEntryCase{4000, 1, {4000, 4000, 3600, 3200, 2800, 2400, 2000, 1600, 1200, 800}},
        TEntryCase{
            0xFFFFFFFFu, 0, {0xFFFFFFFFu, 4000, 3600, 3200, 2800, 2400, 2000, 1600, 1200, 800}}));

// 3300 lies between 3600 in row 1 and 3200 in row 2, so it takes row 2 and the old row 2 moves to
// row 3. Marks in bytes that neither the name nor the score uses show that the whole record moved.
TEST(HighScores, EnteringMovesWholeRecordsDown) {
    TGameState game;
    DefaultHighScores(game.HighScores);
    game.HighScores[2].Spare[1] = 0x5A;
    SetName(game.HighScores[2], "Ab"); // "t" of "Bot" stays behind the length
    EnterScore(game, 3300);
    EXPECT_EQ(game.EditIndex, 2);
    EXPECT_EQ(NameOf(game.HighScores[3]), "Ab");
    EXPECT_EQ(game.HighScores[3].Spare[1], 0x5A);
    // Name[0] is the length byte, so Name[3] is the third character. The length is 2 now, which
    // leaves the "t" invisible to NameOf but still part of the record.
    EXPECT_EQ(game.HighScores[3].Name[3], 't');
    // The new entry took row 2's bytes as they were, apart from name and score.
    EXPECT_EQ(game.HighScores[2].Spare[1], 0x5A);
}

// A replay hands back the names its recording noted: the one source asked once per entry.
TEST(HighScores, ANewEntryTakesItsNameFromTheSourceOnce) {
    TGameState game;
    DefaultHighScores(game.HighScores);
    // Counted through a reference, so that an entry which asks at each row it climbs past would
    // show up as more than one.
    int asked = 0;
    SetEntryNameSource([&asked] {
        ++asked;
        return std::string("Jogador");
    });
    EnterScore(game, 3700); // climbs past rows 9 to 1
    EnterScore(game, 10);   // enters nothing
    // The source is set apart from any TGameState, so it would outlive this test. Clearing it
    // brings back the default name and drops the lambda before its reference to the local counter
    // goes stale.
    SetEntryNameSource(nullptr);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(NameOf(game.HighScores[1]), "Jogador");
    EXPECT_EQ(NewEntryName(), DefaultEntryName); // the original language: "Pelaaja"
}

TEST(HighScores, SixteenCharacterNameFillsBytes1To16) {
    THighScore table[HighScoreCount];
    DefaultHighScores(table);
    SetName(table[4], "ABCDEFGHIJKLMNOP");
    // A full name refuses a seventeenth character. Written anyway, it would land in byte 17, the
    // first of the spare bytes.
    EXPECT_FALSE(AppendNameChar(table[4], 'Q'));
    const std::vector<uint8_t> bytes = HighScoresToBytes(table);
    // Row 4 starts at 4 * 24 = 96: its length is byte 96, its characters are bytes 97 to 112, and
    // its spare bytes begin at 113.
    EXPECT_EQ(bytes[4 * 24], 16);
    EXPECT_EQ(std::string(bytes.begin() + 4 * 24 + 1, bytes.begin() + 4 * 24 + 17),
              "ABCDEFGHIJKLMNOP");
    EXPECT_EQ(bytes[4 * 24 + 17], 0); // the spare bytes are untouched
}

TEST(HighScores, ShortenedNameKeepsItsOldCharactersInTheFile) {
    THighScore table[HighScoreCount];
    DefaultHighScores(table);
    SetName(table[0], "Pelaaja");
    // Dropping a character only lowers the length, here from 7 to 3; the characters themselves
    // stay in the record.
    for (int i = 0; i < 4; ++i)
        DropNameChar(table[0]);
    EXPECT_EQ(NameOf(table[0]), "Pel");
    std::vector<uint8_t> bytes = HighScoresToBytes(table);
    EXPECT_EQ(bytes[0], 3);
    EXPECT_EQ(std::string(bytes.begin() + 1, bytes.begin() + 8), "Pelaaja");
    // The new character goes to the place just after the shortened name, over the first old "a",
    // and the "aja" behind it stays: "Pel" + "i" + "aja".
    AppendNameChar(table[0], 'i');
    bytes = HighScoresToBytes(table);
    EXPECT_EQ(std::string(bytes.begin() + 1, bytes.begin() + 8), "Peliaja");
}

TEST(HighScores, AnyImageRoundTripsByteForByte) {
    std::vector<uint8_t> image(240);
    // 37 is odd, so this pattern gives 240 different byte values, and a byte moved or lost in the
    // conversion cannot go unnoticed.
    for (size_t i = 0; i < image.size(); ++i)
        image[i] = uint8_t(i * 37 + 11);
    image[0] = 200; // a damaged length byte is kept too
    image[24] = 16;
    THighScore table[HighScoreCount];
    ASSERT_TRUE(HighScoresFromBytes(image, table));
    EXPECT_EQ(HighScoresToBytes(table), image);
    // The limit of 16 applies when the length is read, not when the record is loaded, which is why
    // the byte 200 can still be written back unchanged.
    EXPECT_EQ(NameLength(table[0]), 16); // and read as a full name
    // Row 1's score starts at byte 24 + 20 = 44. Its top byte is 47 * 37 + 11, which is 0xD6 in
    // eight bits, so each byte is widened to unsigned before shifting.
    EXPECT_EQ(table[1].Score, uint32_t(image[44]) | uint32_t(image[45]) << 8 |
                                  uint32_t(image[46]) << 16 | uint32_t(image[47]) << 24);
}

TEST(HighScoreFile, RoundTripKeepsOddSpareBytes) {
    TTempDir dir;
    std::vector<uint8_t> image(240, 0);
    for (int i = 0; i < 10; ++i) {
        uint8_t* r = image.data() + 24 * i;
        r[0] = 2;
        r[1] = 0xE4; // "ä" in Windows-1252
        r[2] = 'x';
        r[5] = 0x99; // stale name byte
        r[17] = uint8_t(0xA0 + i);
        r[18] = 0xFF;
        r[19] = uint8_t(i);
        // The scores run from 100 down to 91, so they are already in table order.
        r[20] = uint8_t(100 - i);
    }
    const std::string path = dir.WriteFile("score.dat", Bytes(image));
    THighScore table[HighScoreCount];
    EXPECT_EQ(LoadHighScores(path, table), THighScoreLoad::Loaded);
    EXPECT_EQ(NameOf(table[3]), "\xE4x");
    SaveHighScores(path, table);
    EXPECT_EQ(dir.ReadFile("score.dat"), Bytes(image));
}

TEST(HighScoreFile, LongerFileIsReadOnlyTo240Bytes) {
    TTempDir dir;
    THighScore defaults[HighScoreCount];
    DefaultHighScores(defaults);
    std::string image = Bytes(HighScoresToBytes(defaults));
    // The changed byte tells a table read from the file, with 3841 in row 0, from one filled with
    // defaults, with 4000. Without it both would look the same.
    image[20] = 1; // row 0: 4000 is 0x0FA0; its low byte becomes 0x01
    const std::string path = dir.WriteFile("score.dat", image + "trailing junk");
    THighScore table[HighScoreCount];
    EXPECT_EQ(LoadHighScores(path, table), THighScoreLoad::Loaded);
    EXPECT_EQ(table[0].Score, 0x0F01u);
}

TEST(HighScoreFile, MissingFileGivesDefaults) {
    TTempDir dir;
    THighScore table[HighScoreCount];
    // A missing file has a result of its own, and loading must not create the file as a side
    // effect.
    EXPECT_EQ(LoadHighScores(dir.File("score.dat"), table), THighScoreLoad::Missing);
    EXPECT_EQ(table[9].Score, 400u);
    EXPECT_FALSE(FileExists(dir.File("score.dat")));
}

TEST(HighScoreFile, ShortFileGivesDefaultsAndIsKeptAside) {
    TTempDir dir;
    const std::string shortImage(100, '\x07');
    dir.WriteFile("score.dat", shortImage);
    TGameState game;
    TCapturedMessages messages;
    dir.WriteFile("intro.txt", "x\n");
    ReadGameFiles(game, dir.Path());
    EXPECT_EQ(NameOf(game.HighScores[0]), "Bot");
    EXPECT_EQ(game.HighScores[0].Score, 4000u);
    EXPECT_EQ(dir.ReadFile("score.dat.bad"), shortImage);
    EXPECT_FALSE(FileExists(dir.File("score.dat")));
    // The player is told, both files named.
    EXPECT_EQ(messages.Texts,
              std::vector<std::string>{
                  dir.File("score.dat") +
                  " holds 100 bytes, not the 240 of a high-score table.\nIt was "
                  "kept as \"" +
                  dir.File("score.dat.bad") + "\"; the high scores start from the default table."});

    // The save at exit writes a fresh table and leaves the old bytes alone.
    messages.Texts.clear();
    // No folder is passed: the save goes to the one the earlier ReadGameFiles was given, so the
    // read has to come first.
    WriteGameFiles(game);
    EXPECT_EQ(dir.ReadFile("score.dat").size(), 240u);
    EXPECT_EQ(dir.ReadFile("score.dat.bad"), shortImage);
    EXPECT_TRUE(messages.Texts.empty());

    // A second damaged table is kept too, beside the first.
    dir.WriteFile("score.dat", "second");
    // "score.dat.bad" is already taken here, so the second bad file must get a numbered name
    // instead of overwriting the first.
    TGameState next;
    ReadGameFiles(next, dir.Path());
    EXPECT_EQ(dir.ReadFile("score.dat.bad"), shortImage);
    EXPECT_EQ(dir.ReadFile("score.dat.bad.1"), "second");
    // The list was emptied before the save, so this one message comes from the second read alone.
    ASSERT_EQ(messages.Texts.size(), 1u);
    EXPECT_NE(messages.Texts[0].find("holds 6 bytes"), std::string::npos) << messages.Texts[0];
    EXPECT_NE(messages.Texts[0].find(dir.File("score.dat.bad.1")), std::string::npos)
        << messages.Texts[0];
}

} // namespace
