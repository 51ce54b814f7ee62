// ReplayTest.cpp -- every game the real program plays is kept as a replay that plays to
// its end as it was recorded: a game ended by its time, one ended with Escape, and one
// cut short by SIGTERM; the table's entry links its game's replay.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "ProgramCopy.h"

namespace fs = std::filesystem;

namespace {

// Frames of 100 ms on the fake clock: the intro left at once, a game started (it begins
// about frame 40), the nose turned onto the building and the laser fired. What ends the
// game and the run is each test's.
const char* const GameStart = R"(frame 3 key 27
frame 18 move 300 100
frame 20 key 13
frame 45 move 165 100
frame 75 move 165 290
frame 76 move 165 300
frame 77 move 165 136
frame 100 hold 32
)";

// The default table with its last row at 0: any score above 0 enters it.
std::string TableWithLastRowZero() {
    std::string table;
    for (int row = 0; row < 10; ++row) {
        std::string record = std::string("\x03"
                                         "Bot") +
                             std::string(16, '\0');
        const uint32_t score = row < 9 ? uint32_t(4000 - 400 * row) : 0;
        for (int b = 0; b < 4; ++b)
            record += char(uint8_t(score >> (8 * b)));
        table += record;
    }
    return table;
}

std::vector<std::string> Replays(const TTempDir& Folder) {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(Folder.File("replays"), ec))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Replays the kept game as fast as it goes; the timedemo's JSON line.
std::string Timedemo(const TProgramCopy& Program, const std::string& Replay) {
    const TTempDir& folder = Program.Folder();
    const int status =
        Program.Run("--timedemo 'replays/" + Replay + "' >timedemo.json 2>timedemo.err", 240);
    EXPECT_EQ(status, 0) << folder.ReadFile("timedemo.err");
    EXPECT_EQ(folder.ReadFile("timedemo.err").find("kelvaro:"), std::string::npos)
        << folder.ReadFile("timedemo.err");
    return folder.ReadFile("timedemo.json");
}

double JsonNumber(const std::string& Json, const std::string& Key) {
    const std::string field = "\"" + Key + "\":";
    const size_t at = Json.find(field);
    if (at == std::string::npos) return std::nan("");
    return std::strtod(Json.c_str() + at + field.size(), nullptr);
}

// The score a replay's name ends with ("2026-12-18_13-05-09_1234.kdm").
long ScoreInName(const std::string& Name) {
    const size_t cut = Name.rfind('_');
    return std::strtol(Name.c_str() + cut + 1, nullptr, 10);
}

} // namespace

TEST(Replay, AGameEndedByItsTimeIsKeptLinkedFromTheTableAndPlaysToItsEnd) {
    const TProgramCopy program;
    const TTempDir& folder = program.Folder();
    folder.WriteFile("score.dat", TableWithLastRowZero());
    // Time up at about frame 1240; the name entry ended, the table left, the menu's quit.
    folder.WriteFile("game.txt", std::string(GameStart) + R"(frame 1270 release 32
frame 1300 key 13
frame 1301 key 13
frame 1340 key 27
frame 1341 key 27
)");
    ASSERT_EQ(program.Run("--windowed --script game.txt --clock-step 100 --seed 3 "
                          "--messages-to-stderr",
                          240),
              0);
    const std::vector<std::string> kept = Replays(folder);
    ASSERT_EQ(kept.size(), 1u);
    const std::string json = Timedemo(program, kept[0]);
    EXPECT_NE(json.find("\"matches_recording\":true"), std::string::npos) << json;
    const double score = JsonNumber(json, "score");
    EXPECT_GT(score, 0);
    EXPECT_EQ(double(ScoreInName(kept[0])), score);
    // Two minutes of 100 ms frames, the fades around them.
    EXPECT_GT(JsonNumber(json, "frames"), 1200);
    EXPECT_LT(JsonNumber(json, "frames"), 1260);
    // The score entered the table; its row links the replay.
    const std::string links = folder.ReadFile("score-replays.txt");
    EXPECT_NE(links.find(std::to_string(long(score)) + " " + kept[0] + "\n"), std::string::npos)
        << links;
}

TEST(Replay, AGameEndedWithEscapeIsKeptAndPlaysToItsEnd) {
    const TProgramCopy program;
    const TTempDir& folder = program.Folder();
    folder.WriteFile("game.txt", std::string(GameStart) + R"(frame 300 key 27
frame 330 release 32
frame 360 key 13
frame 361 key 13
frame 400 key 27
frame 401 key 27
)");
    ASSERT_EQ(program.Run("--windowed --script game.txt --clock-step 100 --seed 4 "
                          "--messages-to-stderr",
                          240),
              0);
    const std::vector<std::string> kept = Replays(folder);
    ASSERT_EQ(kept.size(), 1u);
    const std::string json = Timedemo(program, kept[0]);
    EXPECT_NE(json.find("\"matches_recording\":true"), std::string::npos) << json;
    EXPECT_EQ(double(ScoreInName(kept[0])), JsonNumber(json, "score"));
    EXPECT_GT(JsonNumber(json, "frames"), 250);
    EXPECT_LT(JsonNumber(json, "frames"), 320);
}

TEST(Replay, AGameCutShortBySigtermIsKeptAndPlaysToWhereItStopped) {
    const TProgramCopy program;
    const TTempDir& folder = program.Folder();
    // On the real clock: the game runs for two minutes, and the signal comes in them.
    folder.WriteFile("game.txt", R"(frame 5 key 27
frame 35 move 300 100
frame 40 key 13
frame 90 move 165 100
frame 150 move 165 290
frame 151 move 165 300
frame 152 move 165 136
frame 160 hold 32
)");
    const int status = program.RunWhile("--windowed --script game.txt --messages-to-stderr",
                                        "sleep 8; kill -TERM $game", 120);
    EXPECT_EQ(status, 0);
    const std::vector<std::string> kept = Replays(folder);
    ASSERT_EQ(kept.size(), 1u);
    const std::string json = Timedemo(program, kept[0]);
    EXPECT_NE(json.find("\"matches_recording\":true"), std::string::npos) << json;
    EXPECT_EQ(double(ScoreInName(kept[0])), JsonNumber(json, "score"));
    EXPECT_GT(JsonNumber(json, "frames"), 60);
}
