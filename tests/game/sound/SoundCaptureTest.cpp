// SoundCaptureTest.cpp -- the game's sound as a player hears it: the cues of hand-made
// and simulated game states, with the generated sounds, played in real time on OpenAL
// Soft's wave driver and measured in the recording. Music on the menu; the laser
// clearly louder than the moment before it fired; a fly buzzing on the side it is.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "game/rules/Simulation.h"
#include "game/shell/Screens.h"
#include "game/sound/GameSounds.h"
#include "support/GameTestSupport.h"
#include "support/WaveCapture.h"

namespace {

testing::Environment* const Microphone =
    testing::AddGlobalTestEnvironment(new TWaveCaptureEnvironment);

constexpr int FrameMs = 16;
using TClock = std::chrono::steady_clock;

class SoundCapture : public GameTest {
protected:
    // Runs Frames frames in real time: Step changes the state, then the cues follow it.
    // Returns the recording; FrameAt[i] is where frame i's cues begin in it (in samples).
    TCapturedSound Run(int Frames, const std::function<void(int)>& Step) {
        FrameAt.clear();
        {
            std::unique_ptr<TAudio> audio = OpenAudio();
            const TClock::time_point opened = TClock::now();
            EXPECT_TRUE(audio->Audible());
            const std::vector<std::string> names(GameSoundFiles, GameSoundFiles + GameSoundCount);
            const std::vector<TSoundId> loaded =
                audio->LoadSounds(std::string(KELVARO_BIN_DIR) + "/sounds/", names);
            TGameSoundIds ids;
            std::copy(loaded.begin(), loaded.end(), ids.begin());
            for (TSoundId id : ids)
                EXPECT_NE(id, NoSound);
            TGameSounds sounds(*audio, ids, ScreenMusic);
            for (int frame = 0; frame < Frames; ++frame) {
                const double at = std::chrono::duration<double>(TClock::now() - opened).count();
                FrameAt.push_back(size_t(at * 44100));
                Step(frame);
                Clock.Now += FrameMs;
                sounds.Frame(Game, FrameMs);
                Game.Events.clear();
                std::this_thread::sleep_for(std::chrono::milliseconds(FrameMs));
            }
        }
        return ReadSoundFile(TWaveCaptureEnvironment::WavePath());
    }
    // Loudness of both ears between two frames.
    double Loudness(const TCapturedSound& S, int From, int To) const {
        return Rms(S.Channels[0], FrameAt[From], FrameAt[To]) +
               Rms(S.Channels[1], FrameAt[From], FrameAt[To]);
    }

    std::vector<size_t> FrameAt;
};

TEST_F(SoundCapture, TheMenuPlaysMusic) {
    Game.GameScreen = gsMenu;
    TCapturedSound s = Run(70, [](int) {});
    ASSERT_EQ(s.Channels.size(), 2u);
    // Faded in by then (0.7 s); the music is not silent anywhere in its last 0.3 s.
    for (int from = 50; from < 68; from += 6)
        EXPECT_GT(Loudness(s, from, from + 6), 0.005) << "frame " << from;
}

TEST_F(SoundCapture, TheLaserIsClearlyLouderThanJustBefore) {
    StartPlaying();
    TDXInputStates fire;
    fire.set(isButton1);
    TCapturedSound s =
        Run(80, [&](int frame) { GameLoop(Game, frame >= 40 ? fire : NoInput, FrameMs); });
    ASSERT_EQ(s.Channels.size(), 2u);
    const double before = Loudness(s, 20, 38), firing = Loudness(s, 46, 76);
    EXPECT_GT(firing, 1.5 * before) << "before " << before << ", firing " << firing;
}

TEST_F(SoundCapture, AFlyBuzzesOnItsSide) {
    // At the start the craft looks along -x with +y up: its left is +z.
    for (float side : {1.0f, -1.0f}) {
        SCOPED_TRACE(side > 0 ? "fly on the left" : "fly on the right");
        StartPlaying();
        TFly& fly = Game.Flies[Game.FlyCount++];
        fly = TFly();
        fly.Position = fly.PrevPosition = {Game.Player.Position.x, Game.Player.Position.y,
                                           Game.Player.Position.z + side};
        fly.Health = 100;
        fly.Moving = true;
        fly.Target = Game.Player.Position; // chasing the craft: loud
        TCapturedSound s = Run(50, [](int) {});
        ASSERT_EQ(s.Channels.size(), 2u);
        const double left = Rms(s.Channels[0], FrameAt[20], FrameAt[48]);
        const double right = Rms(s.Channels[1], FrameAt[20], FrameAt[48]);
        if (side > 0)
            EXPECT_GT(left, 1.3 * right) << left << " " << right;
        else
            EXPECT_GT(right, 1.3 * left) << left << " " << right;
    }
}

} // namespace
