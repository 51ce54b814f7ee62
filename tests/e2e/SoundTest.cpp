// SoundTest.cpp -- the real program's sound: OpenAL Soft's wave driver records what the
// game plays (music on the menu); with no usable audio driver a whole scripted game
// plays silently and ends normally, saying so once; a timedemo never opens a device.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "ProgramCopy.h"
#include "support/WaveCapture.h"

namespace {

// Virtual-key codes: 13 Enter, 27 Escape, 32 Space (fire), 77 M.
// Leave the intro at once and stay on the menu; the program closes at the frame limit.
const char* const MenuScript = "frame 3 key 27\n";

// A whole short game: the intro skipped, a game started, the laser fired, M pressed
// (mute and unmute: not game input), the game ended early with Escape, the high-score
// screen left, and the menu's Escape twice to quit.
const char* const ShortGame = R"(frame 5 key 27
frame 40 key 13
frame 80 hold 32
frame 100 key 77
frame 110 key 77
frame 150 release 32
frame 160 key 27
frame 220 key 13
frame 260 key 27
frame 300 key 27
frame 301 key 27
)";

std::string WaveEnvironment(const TProgramCopy& Program) {
    WriteWaveConfig(Program.Folder().File("alsoft.conf"), Program.Folder().File("out.wav"));
    return "ALSOFT_DRIVERS=wave ALSOFT_CONF='" + Program.Folder().File("alsoft.conf") + "'";
}

TEST(Sound, TheMenuPlaysMusic) {
    const TProgramCopy program;
    program.Folder().WriteFile("menu.txt", MenuScript);
    // Real time (the wave driver records at the real rate): 300 frames at 60 a second.
    ASSERT_EQ(program.Run("--windowed --script menu.txt --frames 300 2>err.txt", 120,
                          WaveEnvironment(program)),
              0)
        << program.Folder().ReadFile("err.txt");
    const TCapturedSound s = ReadSoundFile(program.Folder().File("out.wav"));
    ASSERT_EQ(s.Channels.size(), 2u);
    ASSERT_GT(s.Frames(), size_t(s.Rate)) << "at least a second recorded";
    // The last second is the menu, fully faded in: music without a silent moment.
    const size_t end = s.Frames(), tenth = size_t(s.Rate) / 10;
    for (size_t at = end - 10 * tenth; at + tenth <= end; at += tenth)
        EXPECT_GT(Rms(s.Channels[0], at, at + tenth) + Rms(s.Channels[1], at, at + tenth), 0.005)
            << "at " << double(at) / s.Rate << " s of " << double(end) / s.Rate;
}

TEST(Sound, WithoutADriverAWholeGamePlaysSilentlyAndATimedemoOpensNoDevice) {
    const TProgramCopy program;
    program.Folder().WriteFile("game.txt", ShortGame);
    ASSERT_EQ(program.Run("--windowed --script game.txt --clock-step 50 --seed 3 --frames 900 "
                          "--record game.kdm 2>err.txt",
                          300, "ALSOFT_DRIVERS=no-such-driver"),
              0)
        << program.Folder().ReadFile("err.txt");
    const std::string err = program.Folder().ReadFile("err.txt");
    // One line of ours (a sanitizer may add its own notes).
    EXPECT_NE(err.find("kelvaro: no audio device could be opened; playing without sound"),
              std::string::npos)
        << err;
    EXPECT_EQ(err.find("kelvaro:"), err.rfind("kelvaro:")) << err;
    EXPECT_EQ(err.find("ALSA lib"), std::string::npos) << err;
    // It ended by the menu's quit, saving the settings.
    EXPECT_NE(program.Folder().ReadFile("peli.ini").find("Volume=8"), std::string::npos);

    ASSERT_EQ(program.Run("--timedemo game.kdm >timedemo.json 2>timedemo.err", 240,
                          WaveEnvironment(program)),
              0)
        << program.Folder().ReadFile("timedemo.err");
    EXPECT_FALSE(std::filesystem::exists(program.Folder().File("out.wav")));
}

} // namespace
