// DemoTest.cpp -- the real program records a scripted game and replays it: a replay
// ends with the recording's score and high-score table, a timedemo prints its
// measurements, replays leave "peli.ini" and "score.dat" alone, and a damaged demo is
// an error naming the file.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "ProgramCopy.h"
#include "game/demo/DemoFile.h"
#include "platform/core/Files.h"

namespace {

// Frames are 100 ms of the fake clock, so a two-minute game is 1200 frames. Virtual-key
// codes: 8 Backspace, 13 Enter, 27 Escape, 32 Space (fire), 40 Down; letters and digits
// are their ASCII codes.
const char* const WholeGame = R"(# intro: leave it at once
frame 3 key 27
# menu: "Aloita peli"; the game starts about frame 40
frame 18 move 300 100
frame 20 key 13
# turn the nose left and down (4 x 0.135 radians of yaw, 4 x 0.286 of pitch), then fire
# until the time is up (about frame 1240)
frame 45 move 165 100
frame 75 move 165 290
frame 76 move 165 300
frame 77 move 165 136
frame 100 hold 32
frame 1270 release 32
# high scores: type over "Pelaaja", end the entry, leave; then quit from the menu
frame 1300 key 8
frame 1301 key 8
frame 1302 key 8
frame 1303 key 8
frame 1304 key 8
frame 1305 key 8
frame 1306 key 8
frame 1307 key 84 shift
frame 1308 key 69
frame 1309 key 83
frame 1310 key 84
frame 1311 key 73
frame 1312 key 49 shift
frame 1313 key 13
frame 1314 key 13
frame 1350 key 40
frame 1351 key 13
frame 1354 key 27
frame 1355 key 27
)";

// A game of a few seconds on the real clock (60 frames a second): aimed as above, firing,
// with a switch to full screen and back in it (F11, 122: a new view, a new seed, time
// that is not play time), ended with Escape; then the menu's quit.
const char* const ShortGame = R"(frame 5 key 27
frame 35 move 300 100
frame 40 key 13
frame 90 move 165 100
frame 150 move 165 290
frame 151 move 165 300
frame 152 move 165 136
frame 160 hold 32
frame 170 key 122
frame 200 move 100 100
frame 230 key 122
frame 250 key 27
frame 255 release 32
frame 290 key 13
frame 320 key 27
frame 321 key 27
)";

// The whole game of above, paused for a minute (600 frames) at frame 300 by P (80), its
// menu walked (Down, Up), and resumed from it by Enter on "Jatka"; the rest follows
// 600 frames later.
const char* const PausedGame = R"(frame 3 key 27
frame 18 move 300 100
frame 20 key 13
frame 45 move 165 100
frame 75 move 165 290
frame 100 hold 32
frame 300 key 80
frame 350 key 40
frame 351 key 38
frame 900 key 13
frame 1870 release 32
frame 1900 key 13
frame 1901 key 13
frame 1950 key 40
frame 1951 key 13
frame 1954 key 27
frame 1955 key 27
)";

const char* const Untouched = "untouched by the replay";

// The number after "Key": in a one-line JSON object; NaN when it is not there.
double JsonNumber(const std::string& Json, const std::string& Key) {
    const std::string field = "\"" + Key + "\":";
    const size_t at = Json.find(field);
    if (at == std::string::npos) return std::nan("");
    return std::strtod(Json.c_str() + at + field.size(), nullptr);
}

uint32_t U32At(const std::string& Bytes, size_t At) {
    const auto* p = reinterpret_cast<const unsigned char*>(Bytes.data()) + At;
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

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

} // namespace

TEST(Demo, TimedemoOfAWholeGameEndsWithTheRecordedScoresAndMeasuresIt) {
    const TProgramCopy program;
    const TTempDir& folder = program.Folder();
    folder.WriteFile("game.txt", WholeGame);
    folder.WriteFile("score.dat", TableWithLastRowZero());
    ASSERT_EQ(program.Run("--windowed --script game.txt --clock-step 100 --record game.kdm", 240),
              0);
    const std::string recorded = folder.ReadFile("score.dat");
    ASSERT_EQ(recorded.size(), 240u);
    // The demo's end record: the final score, then the table and the checksum.
    const std::string demo = folder.ReadFile("game.kdm");
    ASSERT_GT(demo.size(), 248u);
    const uint32_t recordedScore = U32At(demo, demo.size() - 248);
    EXPECT_EQ(demo.substr(demo.size() - 244, 240), recorded);
    if (recordedScore > 0) {
        EXPECT_NE(recorded, TableWithLastRowZero()) << "the score entered the table";
    }

    // A replay that wrote its files back would overwrite these.
    folder.WriteFile("score.dat", Untouched);
    folder.WriteFile("peli.ini", Untouched);
    ASSERT_EQ(program.Run("--timedemo game.kdm --dump-scores replayed.dat >timedemo.json "
                          "2>timedemo.err",
                          240),
              0)
        << folder.ReadFile("timedemo.err");
    EXPECT_EQ(folder.ReadFile("replayed.dat"), recorded);
    // No departure from the recording (a sanitizer may add its own notes).
    EXPECT_EQ(folder.ReadFile("timedemo.err").find("kelvaro:"), std::string::npos);
    EXPECT_EQ(folder.ReadFile("score.dat"), Untouched);
    EXPECT_EQ(folder.ReadFile("peli.ini"), Untouched);

    const std::string json = folder.ReadFile("timedemo.json");
    ASSERT_EQ(json.rfind("{\"demo\":\"game.kdm\",", 0), 0u) << json;
    EXPECT_EQ(json.find('\n'), json.size() - 1) << "one line";
    EXPECT_NE(json.find("\"matches_recording\":true}"), std::string::npos) << json;
    EXPECT_EQ(JsonNumber(json, "score"), double(recordedScore));
    EXPECT_GT(JsonNumber(json, "frames"), 1350);
    EXPECT_GT(JsonNumber(json, "seconds"), 0);
    const double average = JsonNumber(json, "fps_average");
    EXPECT_NEAR(average, JsonNumber(json, "frames") / JsonNumber(json, "seconds"), average * 0.01);
    EXPECT_GT(JsonNumber(json, "fps_1pct_low"), 0);
    EXPECT_LE(JsonNumber(json, "fps_1pct_low"), average);
    EXPECT_GT(JsonNumber(json, "first_frame_ms"), 0);
    EXPECT_LE(JsonNumber(json, "sim_ms_median"), JsonNumber(json, "sim_ms_p99"));
    EXPECT_LE(JsonNumber(json, "draw_ms_median"), JsonNumber(json, "draw_ms_p99"));
    EXPECT_GT(JsonNumber(json, "peak_rss_kib"), 1000);
}

// Under English a new high score is named "Player", and the script rubs out only its last
// letter: the recording notes the name, so a replay under the original Finnish types over
// "Player" too and ends with the recorded table, byte for byte.
TEST(Demo, ANameTypedOverTheTranslatedDefaultReplaysInAnyLanguage) {
    const TProgramCopy program;
    const TTempDir& folder = program.Folder();
    std::string script = WholeGame;
    const size_t rubOut = script.find("frame 1301 key 8");
    const size_t typing = script.find("frame 1307 ");
    ASSERT_NE(rubOut, std::string::npos);
    script.erase(rubOut, typing - rubOut); // one Backspace instead of seven
    folder.WriteFile("game.txt", script);
    folder.WriteFile("score.dat", TableWithLastRowZero());
    ASSERT_EQ(program.Run("--windowed --script game.txt --clock-step 100 --record game.kdm", 240,
                          "ALSOFT_DRIVERS=null LANGUAGE=en"),
              0);
    const std::string recorded = folder.ReadFile("score.dat");
    ASSERT_NE(recorded.find("PlayeTesti!"), std::string::npos) << "the score entered the table";
    EXPECT_NE(folder.ReadFile("game.kdm").find(std::string("N\x06Player")), std::string::npos);

    ASSERT_EQ(program.Run("--timedemo game.kdm --dump-scores replayed.dat >timedemo.json "
                          "2>timedemo.err",
                          240),
              0)
        << folder.ReadFile("timedemo.err");
    EXPECT_EQ(folder.ReadFile("replayed.dat"), recorded);
    EXPECT_EQ(folder.ReadFile("timedemo.err").find("kelvaro:"), std::string::npos)
        << folder.ReadFile("timedemo.err");
}

TEST(Demo, RealTimeRecordingPlaysBackAtItsPaceToTheSameEnd) {
    // On the real clock: the frames' ticks and Lag vary, and the events come between
    // them at times of their own.
    const TProgramCopy program;
    const TTempDir& folder = program.Folder();
    folder.WriteFile("short.txt", ShortGame);
    ASSERT_EQ(program.Run("--windowed --script short.txt --record short.kdm"), 0);
    const std::string recorded = folder.ReadFile("score.dat");
    ASSERT_EQ(recorded.size(), 240u);

    std::remove(folder.File("score.dat").c_str());
    std::remove(folder.File("peli.ini").c_str());
    ASSERT_EQ(program.Run("--play short.kdm --dump-scores played.dat 2>play.err"), 0)
        << folder.ReadFile("play.err");
    EXPECT_EQ(folder.ReadFile("played.dat"), recorded);
    EXPECT_EQ(folder.ReadFile("play.err").find("kelvaro:"), std::string::npos);
    // Nor are they made.
    EXPECT_EQ(folder.ReadFile("score.dat"), "");
    EXPECT_EQ(folder.ReadFile("peli.ini"), "");
}

// The pause is the player's input: it is recorded, and a replay pauses and resumes
// where the recording did. While paused the game's clock stands: the end of the game
// moves on by exactly the pause.
TEST(Demo, ARecordedPauseReplaysExactlyAndItsClockStands) {
    const TProgramCopy program;
    const TTempDir& folder = program.Folder();
    folder.WriteFile("paused.txt", PausedGame);
    folder.WriteFile("score.dat", TableWithLastRowZero());
    ASSERT_EQ(
        program.Run("--windowed --script paused.txt --clock-step 100 --record paused.kdm", 240), 0);
    const std::string recorded = folder.ReadFile("score.dat");
    const TDemo demo = LoadDemo(folder.File("paused.kdm"));

    // The ticks of the pause key and of the Enter that resumed, and the game's end as
    // the frames before and after saw it.
    uint32_t pausedAt = 0, resumedAt = 0, endBefore = 0, endAfter = 0;
    for (const TDemoRecord& r : demo.Records) {
        if (r.Kind == TDemoRecordKind::Input && r.Input.Kind == TInputKind::KeyDown) {
            if (r.Input.Key == 'P') pausedAt = r.Tick;
            if (r.Input.Key == VK_RETURN && pausedAt && !resumedAt) resumedAt = r.Tick;
        }
        if (r.Kind != TDemoRecordKind::Frame) continue;
        if (!pausedAt) endBefore = r.Frame.EndTime;
        if (resumedAt && !endAfter) endAfter = r.Frame.EndTime;
    }
    ASSERT_GT(pausedAt, 0u);
    ASSERT_GT(resumedAt, pausedAt);
    EXPECT_EQ(resumedAt - pausedAt, 60000u);
    EXPECT_EQ(endAfter, endBefore + (resumedAt - pausedAt));
    EXPECT_GT(demo.FinalScore, 0u);

    folder.WriteFile("score.dat", Untouched);
    ASSERT_EQ(program.Run("--timedemo paused.kdm --dump-scores replayed.dat >timedemo.json "
                          "2>timedemo.err",
                          240),
              0)
        << folder.ReadFile("timedemo.err");
    EXPECT_EQ(folder.ReadFile("replayed.dat"), recorded);
    EXPECT_EQ(folder.ReadFile("timedemo.err").find("kelvaro:"), std::string::npos);
    EXPECT_NE(folder.ReadFile("timedemo.json").find("\"matches_recording\":true}"),
              std::string::npos);
}

// A whole game played with the player's own keys, aimed as WholeGame is: F2 opens the
// controls screen (Escape closes it), K fires. Its replay under the default keys, where F2 does
// nothing and its Escape would select "Lopeta", must still go the same way: the demo keeps its
// keys.
const char* const RemappedGame = R"(frame 3 key 27
frame 10 key 113
frame 14 key 27
frame 18 move 300 100
frame 20 key 13
frame 45 move 165 100
frame 75 move 165 290
frame 76 move 165 300
frame 77 move 165 136
frame 100 hold 75
frame 1270 release 75
frame 1300 key 13
frame 1301 key 13
frame 1340 key 27
frame 1341 key 27
)";

TEST(Demo, ARecordingWithRemappedKeysReplaysTheSameUnderOtherKeys) {
    const TProgramCopy program;
    const TTempDir& folder = program.Folder();
    folder.WriteFile("remapped.txt", RemappedGame);
    folder.WriteFile("score.dat", TableWithLastRowZero());
    folder.WriteFile("peli.ini", "[Controls]\r\nFire=K\r\nControls=F2\r\n");
    ASSERT_EQ(
        program.Run("--windowed --script remapped.txt --clock-step 100 --record remapped.kdm", 240),
        0);
    const std::string recorded = folder.ReadFile("score.dat");
    ASSERT_EQ(recorded.size(), 240u);
    const std::string demo = folder.ReadFile("remapped.kdm");
    ASSERT_GT(demo.size(), 248u);
    EXPECT_EQ(U32At(demo, 8), 2u); // the version that keeps the keys
    EXPECT_GT(U32At(demo, demo.size() - 248), 0u) << "K fired, so the game scored";

    folder.WriteFile("peli.ini", "[Controls]\r\nFire=E\r\nControls=F1\r\nPause=K\r\n");
    ASSERT_EQ(program.Run("--timedemo remapped.kdm --dump-scores replayed.dat >remapped.json "
                          "2>remapped.err",
                          240),
              0)
        << folder.ReadFile("remapped.err");
    EXPECT_EQ(folder.ReadFile("replayed.dat"), recorded);
    EXPECT_EQ(folder.ReadFile("remapped.err").find("kelvaro:"), std::string::npos)
        << folder.ReadFile("remapped.err");
    EXPECT_NE(folder.ReadFile("remapped.json").find("\"matches_recording\":true}"),
              std::string::npos);
}

TEST(Demo, DamagedDemosAreErrorsNamingTheFile) {
    const TProgramCopy program;
    const TTempDir& folder = program.Folder();
    ASSERT_EQ(program.Run("--windowed --frames 40 --clock-step 50 --record good.kdm"), 0);
    const std::string good = folder.ReadFile("good.kdm");
    ASSERT_GT(good.size(), 300u);

    std::string flipped = good;
    flipped[flipped.size() / 2] ^= 0x20;
    const struct {
        const char* File;
        std::string Bytes;
    } cases[] = {
        {"cut.kdm", good.substr(0, good.size() / 2)},
        {"flipped.kdm", flipped},
        {"empty.kdm", ""},
        {"text.kdm", "frame 5 key 27\n"},
    };
    for (const auto& c : cases)
        folder.WriteFile(c.File, c.Bytes);
    // Read no further than its header, a frame time no timer gives, what is no file.
    ASSERT_EQ(truncate(folder.WriteFile("huge.kdm", "").c_str(), off_t(2) << 30), 0);
    const std::vector<uint8_t> lag = ReadFileBytes(
        std::string(KELVARO_TEST_DATA) + "/../../fuzz/corpus/fuzz_demo/lag_float_max.kdm");
    folder.WriteFile("lag.kdm", std::string(lag.begin(), lag.end()));
    ASSERT_EQ(mkfifo(folder.File("fifo.kdm").c_str(), 0600), 0);
    // A private /dev/zero: only root may make one.
    const bool root = geteuid() == 0;
    if (root) {
        ASSERT_EQ(mknod(folder.File("zero.kdm").c_str(), S_IFCHR | 0600, makedev(1, 5)), 0);
    }
    const struct {
        const char* Mode;
        const char* File;
        const char* Says; // besides the file's name
    } files[] = {
        {"--timedemo", "cut.kdm", "truncated"},
        {"--timedemo", "flipped.kdm", ""},
        {"--timedemo", "empty.kdm", "not a Kelvaro demo"},
        {"--timedemo", "text.kdm", "not a Kelvaro demo"},
        {"--timedemo", "missing.kdm", "No such file"},
        {"--play", "huge.kdm", "not a Kelvaro demo"},
        {"--play", "lag.kdm", "bad frame time (Lag 3.40282e+38 ms"},
        {"--timedemo", "fifo.kdm", "a FIFO (named pipe), not a regular file"},
        {"--timedemo", "zero.kdm", "a character device, not a regular file"},
    };
    for (const auto& f : files) {
        if (!root && std::string(f.File) == "zero.kdm") continue;
        const std::string options = f.Mode + (" " + std::string(f.File)) + " >out.txt 2>err.txt";
        EXPECT_EQ(program.Run(options), 1) << f.File;
        const std::string err = folder.ReadFile("err.txt");
        EXPECT_NE(err.find(f.File), std::string::npos) << f.File << ": " << err;
        EXPECT_NE(err.find(f.Says), std::string::npos) << f.File << ": " << err;
        EXPECT_EQ(folder.ReadFile("out.txt"), "") << f.File;
    }
    if (!root) GTEST_SKIP() << "the character device case needs root (mknod)";
}

TEST(Demo, CommandLinesThatMixAReplayWithOtherInputAreRefused) {
    const TProgramCopy program;
    for (const char* options :
         {"--play a.kdm --script s.txt", "--timedemo a.kdm --clock-step 5",
          "--play a.kdm --frames 10", "--record a.kdm --play b.kdm", "--timedemo"})
        EXPECT_EQ(program.Run(std::string(options) + " 2>/dev/null"), 2) << options;
}
