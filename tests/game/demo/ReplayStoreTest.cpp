// ReplayStoreTest.cpp -- the replays folder: the table's replays follow its entries (a
// score pushed out of the table loses its replay, the 21st game removes the oldest one no
// entry needs), the folder's size cap, a damaged link file, and a game's replay (version
// 2) read back with its start.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "game/demo/DemoFile.h"
#include "game/demo/ReplayStore.h"
#include "game/rules/HighScores.h"
#include "platform/core/Errors.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {

// A game's recording that began on Table and scored Score (entered as EnterScore would).
struct TPlayedGame {
    TDemo Recording;
    int32_t EnteredRow = -1;
};

TPlayedGame PlayGame(THighScore (&Table)[HighScoreCount], uint32_t Score) {
    TPlayedGame g;
    TDemo& d = g.Recording;
    d.Start.AtGame = true;
    d.Start.ProgramVersion = "test";
    d.Start.Play.FadeOut = true;
    d.Start.Play.FadeAlpha = 0.95f;
    std::copy(std::begin(Table), std::end(Table), std::begin(d.Start.HighScores));
    TDemoRecord frame;
    frame.Kind = TDemoRecordKind::Frame;
    frame.Frame.Lag = 16;
    d.Records.push_back(frame);
    TGameState state;
    std::copy(std::begin(Table), std::end(Table), std::begin(state.HighScores));
    EnterScore(state, Score);
    g.EnteredRow = state.EditIndex;
    std::copy(std::begin(state.HighScores), std::end(state.HighScores), std::begin(Table));
    d.FinalScore = Score;
    std::copy(std::begin(Table), std::end(Table), std::begin(d.FinalHighScores));
    return g;
}

// Game N ends N seconds after the first.
std::tm GameTime(int N) {
    std::tm t{};
    t.tm_year = 126;
    t.tm_mon = 11;
    t.tm_mday = 18;
    t.tm_hour = 13;
    t.tm_min = N / 60;
    t.tm_sec = N % 60;
    return t;
}

std::vector<std::string> Kept(const std::string& Folder) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(Folder))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

bool Has(const std::vector<std::string>& Names, const std::string& Name) {
    return std::find(Names.begin(), Names.end(), Name) != Names.end();
}

} // namespace

TEST(ReplayStore, NamesTellDateTimeAndScore) {
    EXPECT_EQ(ReplayFileName(GameTime(65), 1234), "2026-12-18_13-01-05_1234.kdm");
}

TEST(ReplayStore, TheTablesReplaysFollowItsEntries) {
    const TTempDir dir;
    TReplayStore store(dir.Path());
    THighScore table[HighScoreCount];
    DefaultHighScores(table); // 4000 down to 400

    // 500 takes the last row; 21 games that enter nothing follow it.
    TPlayedGame low = PlayGame(table, 500);
    ASSERT_EQ(low.EnteredRow, 9);
    const std::string lowPath = store.Keep(low.Recording, low.EnteredRow, GameTime(0));
    EXPECT_EQ(store.ReplayOfRow(table, 9), lowPath);
    for (int n = 1; n <= 21; ++n) {
        TPlayedGame none = PlayGame(table, 7);
        store.Keep(none.Recording, none.EnteredRow, GameTime(n));
    }
    // The 21st of them: the oldest game no entry needs goes, the linked one stays.
    std::vector<std::string> names = Kept(store.Folder());
    EXPECT_EQ(names.size(), 21u);
    EXPECT_TRUE(Has(names, "2026-12-18_13-00-00_500.kdm"));
    EXPECT_FALSE(Has(names, "2026-12-18_13-00-01_7.kdm"));
    EXPECT_TRUE(Has(names, "2026-12-18_13-00-02_7.kdm"));

    // A better score moves the entry down a row, and its replay with it.
    TPlayedGame high = PlayGame(table, 3400);
    ASSERT_EQ(high.EnteredRow, 2);
    const std::string highPath = store.Keep(high.Recording, high.EnteredRow, GameTime(30));
    EXPECT_EQ(store.ReplayOfRow(table, 2), highPath);
    EXPECT_EQ(store.ReplayOfRow(table, 9), "") << "500 was pushed out of the table";
    EXPECT_EQ(NameOf(table[9]), "Bot");
    // Pushed out and older than the last 20 games: gone.
    EXPECT_FALSE(fs::exists(lowPath));
    EXPECT_EQ(Kept(store.Folder()).size(), 20u);
    EXPECT_EQ(store.LatestReplay(), highPath);

    // Links hold only while the row has the score they were made with (a table reset
    // by hand, another "score.dat"): a stale link is no link.
    THighScore reset[HighScoreCount];
    DefaultHighScores(reset);
    EXPECT_EQ(store.ReplayOfRow(reset, 2), "");
    // And a replay removed by hand is no link either.
    fs::remove(highPath);
    EXPECT_EQ(store.ReplayOfRow(table, 2), "");
}

TEST(ReplayStore, TheFolderStaysUnderItsCapOldestUnneededFirst) {
    const TTempDir dir;
    TReplayStore store(dir.Path());
    THighScore table[HighScoreCount];
    DefaultHighScores(table);
    TPlayedGame linked = PlayGame(table, 5000);
    const std::string linkedPath = store.Keep(linked.Recording, linked.EnteredRow, GameTime(0));
    // Five 12 MB replays (sparse: no disk spent) newer than it, oldest first.
    const fs::file_time_type base = fs::last_write_time(linkedPath);
    for (int n = 1; n <= 5; ++n) {
        const std::string path = store.Folder() + ReplayFileName(GameTime(n), 0);
        ASSERT_EQ(truncate(dir.WriteFile("replays/" + ReplayFileName(GameTime(n), 0), "").c_str(),
                           12 << 20),
                  0);
        fs::last_write_time(path, base + std::chrono::seconds(n));
    }
    // Not ours: never counted, never removed.
    dir.WriteFile("replays/notes.txt", "mine");
    store.Prune(table);
    // 60 MB and a bit: the oldest unneeded (game 1) goes, and 48 MB and a bit are left.
    const std::vector<std::string> names = Kept(store.Folder());
    EXPECT_TRUE(Has(names, "notes.txt"));
    EXPECT_TRUE(fs::exists(linkedPath)) << "the table needs it";
    EXPECT_FALSE(Has(names, ReplayFileName(GameTime(1), 0)));
    for (int n = 2; n <= 5; ++n)
        EXPECT_TRUE(Has(names, ReplayFileName(GameTime(n), 0))) << n;
    uint64_t total = 0;
    for (const std::string& name : names)
        if (name != "notes.txt") total += fs::file_size(store.Folder() + name);
    EXPECT_LE(total, ReplayFolderCap);

    // Linked replays alone above the cap: the oldest of them goes too.
    TReplayStore tiny(dir.Path(), 1);
    tiny.Prune(table);
    EXPECT_TRUE(Kept(store.Folder()) == std::vector<std::string>{"notes.txt"});
}

TEST(ReplayStore, ABadLinkFileOrFolderIsNoCrash) {
    const TTempDir dir;
    THighScore table[HighScoreCount];
    DefaultHighScores(table);
    // Lines of rubbish, a name reaching out of the folder, a huge file, a folder.
    const std::string bad[] = {"4000 ../score.dat\n3600 /etc/passwd\nxx yy\n",
                               std::string(100000, '7'), ""};
    for (const std::string& text : bad) {
        dir.WriteFile(ReplayIndexFileName, text);
        TReplayStore store(dir.Path());
        for (int row = 0; row < HighScoreCount; ++row)
            EXPECT_EQ(store.ReplayOfRow(table, row), "");
    }
    std::remove(dir.File(ReplayIndexFileName).c_str());
    dir.MakeFolder(ReplayIndexFileName);
    TReplayStore store(dir.Path());
    EXPECT_EQ(store.ReplayOfRow(table, 0), "");

    // The replays folder is a file: the replay is not saved, and the error names it.
    const TTempDir other;
    other.WriteFile("replays", "a file");
    TReplayStore blocked(other.Path());
    TPlayedGame game = PlayGame(table, 100);
    try {
        blocked.Keep(game.Recording, game.EnteredRow, GameTime(0));
        FAIL() << "saved into a file";
    } catch (const EFileError& e) {
        EXPECT_NE(std::string(e.what()).find(other.File("replays")), std::string::npos) << e.what();
    }
}

TEST(ReplayStore, AGamesReplayCarriesItsStartAndVersion) {
    THighScore table[HighScoreCount];
    DefaultHighScores(table);
    TDemo demo = PlayGame(table, 100).Recording;
    demo.Start.ProgramVersion = "9.8.7";
    demo.Start.Play.SmokeCount = 3;
    demo.Start.Play.Smokes[2].Alpha = 0.25f;
    demo.Start.Play.Flies[49].Target.y = -7.5f;
    demo.Start.Play.LastMouseX = 311;
    const std::vector<uint8_t> bytes = DemoToBytes(demo);
    EXPECT_EQ(bytes[8], 3) << "version 3";
    const TDemo read = DemoFromBytes(bytes, "game.kdm");
    EXPECT_TRUE(read.Start.AtGame);
    EXPECT_EQ(read.Start.ProgramVersion, "9.8.7");
    EXPECT_EQ(read.Start.Play.SmokeCount, 3);
    EXPECT_EQ(read.Start.Play.Smokes[2].Alpha, 0.25f);
    EXPECT_EQ(read.Start.Play.Flies[49].Target.y, -7.5f);
    EXPECT_EQ(read.Start.Play.LastMouseX, 311);
    EXPECT_EQ(DemoToBytes(read), bytes);

    // A later format is refused by name; a damaged start is an error, never a crash.
    std::vector<uint8_t> later = bytes;
    later[8] = 4;
    try {
        DemoFromBytes(later, "game.kdm");
        FAIL();
    } catch (const EFileError& e) {
        EXPECT_STREQ(e.what(), "game.kdm: demo version 4; this program plays versions 1 to 3");
    }
    for (size_t cut = 0; cut < bytes.size(); cut += 97) {
        std::vector<uint8_t> part(bytes.begin(), bytes.begin() + std::ptrdiff_t(cut));
        EXPECT_THROW(DemoFromBytes(part, "game.kdm"), EFileError) << cut;
    }
}
