// AudioTest.cpp -- the audio library through OpenAL Soft's wave backend: what it plays
// is recorded into a WAV file and measured. 2D sounds on both ears, positional ones on
// the side they are, volumes and mute, music and its fades, pausing; a missing file or
// device leaves a silent game and one line on stderr.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <thread>

#include "audio/Audio.h"
#include "support/WaveCapture.h"

namespace {

// Every device this process opens records into one file; the test tones lie beside it.
class TToneEnvironment : public TWaveCaptureEnvironment {
public:
    void SetUp() override {
        TWaveCaptureEnvironment::SetUp();
        WriteToneFile(Folder().File("mono.wav"), 440, 0.5, 1);
        WriteToneFile(Folder().File("stereo.wav"), 330, 0.5, 2);
        WriteToneFile(Folder().File("high.wav"), 1760, 0.5, 2);
    }
};
testing::Environment* const Environment = testing::AddGlobalTestEnvironment(new TToneEnvironment);

struct TSounds {
    TSoundId Mono = NoSound, Stereo = NoSound, High = NoSound;
};

TSounds LoadTestSounds(TAudio& Audio, bool InBackground = false) {
    auto ids = Audio.LoadSounds(TWaveCaptureEnvironment::Folder().Path(),
                                {"mono.wav", "stereo.wav", "high.wav"}, InBackground);
    return TSounds{ids[0], ids[1], ids[2]};
}

// Runs the device for Seconds of real time (the wave backend plays at the real rate),
// updating every 10 ms, then closes it and returns the recording.
void RunFor(TAudio& Audio, double Seconds) {
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(Seconds);
    while (std::chrono::steady_clock::now() < end) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        Audio.Update(0.01f);
    }
}

TCapturedSound Record(const std::function<void(TAudio&, const TSounds&)>& Play,
                      double Seconds = 0.4) {
    {
        std::unique_ptr<TAudio> audio = OpenAudio();
        EXPECT_TRUE(audio->Audible());
        TSounds sounds = LoadTestSounds(*audio);
        audio->SetListener({0, 0, 0}, {0, 0, -1}, {0, 1, 0}, {0, 0, 0});
        Play(*audio, sounds);
        RunFor(*audio, Seconds);
    }
    return ReadSoundFile(TWaveCaptureEnvironment::WavePath());
}

// Loudness of each ear over the whole recording.
double Left(const TCapturedSound& S) {
    return S.Channels.empty() ? 0 : Rms(S.Channels[0], 0, S.Frames());
}
double Right(const TCapturedSound& S) {
    return S.Channels.size() < 2 ? 0 : Rms(S.Channels[1], 0, S.Frames());
}

TEST(Audio, Plays2DSoundsOnBothEars) {
    TCapturedSound s = Record([](TAudio& A, const TSounds& S) { A.PlayOnce(S.Mono, TVoice{}); });
    ASSERT_EQ(s.Channels.size(), 2u);
    ASSERT_GT(s.Frames(), 44100u / 10);
    EXPECT_GT(Left(s), 0.02);
    EXPECT_NEAR(Left(s) / Right(s), 1.0, 0.1);
}

TEST(Audio, PlacesPositionalSoundsOnTheirSide) {
    // The listener looks down -z with +y up, so -x is to its left.
    struct TCase {
        float X;
        bool LeftLouder;
    };
    for (TCase c : {TCase{-3, true}, TCase{3, false}}) {
        SCOPED_TRACE(c.X);
        TCapturedSound s = Record([&](TAudio& A, const TSounds& S) {
            TVoice voice;
            voice.Positional = true;
            voice.Position = {c.X, 0, -0.5f};
            voice.ReferenceDistance = 5;
            A.StartLoop(S.Mono, voice);
        });
        double left = Left(s), right = Right(s);
        EXPECT_GT(std::max(left, right), 0.02);
        if (c.LeftLouder)
            EXPECT_GT(left, 2 * right);
        else
            EXPECT_GT(right, 2 * left);
    }
}

TEST(Audio, MuteAndMasterVolumeSilenceEverything) {
    for (int way = 0; way < 2; ++way) {
        TCapturedSound s = Record([&](TAudio& A, const TSounds& S) {
            if (way == 0) A.SetMuted(true);
            if (way == 1) A.SetMasterVolume(0);
            A.StartLoop(S.Mono, TVoice{});
            A.PlayMusic(S.Stereo, 0);
        });
        EXPECT_LT(Left(s) + Right(s), 1e-4) << way;
    }
}

TEST(Audio, MusicPlaysAtTheMusicVolumeAndFadesOut) {
    TCapturedSound loud = Record([](TAudio& A, const TSounds& S) { A.PlayMusic(S.Stereo, 0); });
    TCapturedSound none = Record([](TAudio& A, const TSounds& S) {
        A.SetMusicVolume(0);
        A.PlayMusic(S.Stereo, 0);
    });
    EXPECT_GT(Left(loud), 0.05);
    EXPECT_LT(Left(none), 1e-4);

    // Faded out over 0.1 s: the last part of the recording is silent.
    TCapturedSound faded = Record(
        [](TAudio& A, const TSounds& S) {
            A.PlayMusic(S.Stereo, 0);
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            A.PlayMusic(NoSound, 0.1f);
        },
        0.6);
    size_t n = faded.Frames();
    ASSERT_GT(n, 44100u / 4);
    EXPECT_GT(Rms(faded.Channels[0], 0, n / 2), 0.05);
    EXPECT_LT(Rms(faded.Channels[0], n - n / 5, n), 1e-4);
}

TEST(Audio, CrossFadesToOtherMusic) {
    // From a low tone to a high one: by the end only the high one is heard, and on the
    // way both overlap rather than a gap of silence.
    TCapturedSound s = Record(
        [](TAudio& A, const TSounds& S) {
            A.PlayMusic(S.Stereo, 0);
            A.PlayMusic(S.Stereo, 0.2f); // the same music again changes nothing
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            A.PlayMusic(S.High, 0.2f);
        },
        0.7);
    const auto& x = s.Channels[0];
    ASSERT_GT(x.size(), 44100u / 2);
    // No stretch of 20 ms is silent once the music started.
    size_t start = 0;
    while (start < x.size() && std::fabs(x[start]) < 1e-3)
        ++start;
    for (size_t at = start; at + 882 < x.size() - 4410; at += 441)
        EXPECT_GT(Rms(x, at, at + 882), 0.01) << at;
    // The end is the high tone: in 0.1 s (away from the last, cut-off moment) far more
    // zero crossings than the low tone's 66, near the high one's 352.
    size_t crossings = 0;
    const size_t end = x.size() - 2205;
    for (size_t i = end - 4410; i < end; ++i)
        crossings += (x[i - 1] < 0) != (x[i] < 0);
    EXPECT_GT(crossings, 200u);
}

TEST(Audio, PausedSoundsStopAndResume) {
    TCapturedSound s = Record(
        [](TAudio& A, const TSounds& S) {
            A.StartLoop(S.Mono, TVoice{});
            A.PauseAll();
            A.PlayOnce(S.High, TVoice{}); // nothing new plays while paused
        },
        0.3);
    EXPECT_LT(Left(s), 1e-4);
    TCapturedSound resumed = Record([](TAudio& A, const TSounds& S) {
        A.StartLoop(S.Mono, TVoice{});
        A.PauseAll();
        A.ResumeAll();
    });
    EXPECT_GT(Left(resumed), 0.02);
}

TEST(Audio, StoppedLoopsAndStaleIdsAreQuiet) {
    TCapturedSound s = Record([](TAudio& A, const TSounds& S) {
        TLoopId first = A.StartLoop(S.Mono, TVoice{});
        A.StopLoop(first);
        TLoopId second = A.StartLoop(S.Mono, TVoice{});
        A.StopLoop(second);
        A.StopLoop(first); // stale: ignored
        A.MoveLoop(second, TVoice{});
        A.StopLoop(NoLoop);
    });
    EXPECT_LT(Left(s), 1e-4);
}

TEST(Audio, BackgroundLoadingPlaysMusicOnceDecoded) {
    TCapturedSound s = Record([](TAudio& A, const TSounds&) {
        TSounds late = LoadTestSounds(A, true);
        A.PlayMusic(late.Stereo, 0.05f);
    });
    EXPECT_GT(Left(s), 0.05);
}

TEST(Audio, MissingFilesAreReportedOnceAndIgnored) {
    std::unique_ptr<TAudio> audio = OpenAudio();
    testing::internal::CaptureStderr();
    auto ids = audio->LoadSounds(TWaveCaptureEnvironment::Folder().Path(),
                                 {"none1.ogg", "mono.wav", "none2.ogg"});
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(ids[0], NoSound);
    EXPECT_NE(ids[1], NoSound);
    EXPECT_EQ(ids[2], NoSound);
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_NE(err.find("none1.ogg"), std::string::npos) << err;
    // Calls with them do nothing (and nothing breaks).
    audio->PlayOnce(ids[0], TVoice{});
    EXPECT_EQ(audio->StartLoop(ids[2], TVoice{}), NoLoop);
    audio->PlayMusic(ids[0], 0.1f);
    audio->Update(0.1f);
}

TEST(SilentAudio, AcceptsEveryCall) {
    std::unique_ptr<TAudio> audio = MakeSilentAudio();
    EXPECT_FALSE(audio->Audible());
    auto ids = audio->LoadSounds("/nowhere/", {"a.ogg", "b.ogg"});
    EXPECT_EQ(ids, (std::vector<TSoundId>{NoSound, NoSound}));
    EXPECT_EQ(audio->StartLoop(ids[0], TVoice{}), NoLoop);
    audio->PlayMusic(ids[1], 1);
    audio->Update(0.016f);
}

// A fresh process whose OpenAL finds no driver by that name.
TEST(AudioDeathTest, NoDeviceGivesSilentAudioAndOneLine) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            setenv("ALSOFT_DRIVERS", "no-such-driver", 1);
            std::unique_ptr<TAudio> audio = OpenAudio();
            audio->PlayMusic(audio->LoadSounds("/nowhere/", {"a.ogg"})[0], 1);
            audio->Update(0.1f);
            std::exit(audio->Audible() ? 1 : 0);
        },
        testing::ExitedWithCode(0), "playing without sound");
}

} // namespace

namespace {

// A device that stops taking sound mid-game (the wave driver writing to a full disk
// reports itself disconnected, as an unplugged headset does): sound stops, the program
// goes on without stalling, and says so once.
TEST(AudioDeathTest, ADeviceThatGoesAwayLeavesTheGameSilentAndRunning) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            const std::string conf = TWaveCaptureEnvironment::Folder().File("full.conf");
            WriteWaveConfig(conf, "/dev/full");
            setenv("ALSOFT_CONF", conf.c_str(), 1);
            std::unique_ptr<TAudio> audio = OpenAudio();
            TSounds sounds = LoadTestSounds(*audio);
            audio->PlayMusic(sounds.Stereo, 0);
            const auto start = std::chrono::steady_clock::now();
            while (audio->Audible() &&
                   std::chrono::steady_clock::now() - start < std::chrono::seconds(5)) {
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
                audio->Update(0.01f);
            }
            // Everything still answers, at once.
            audio->PlayOnce(sounds.Mono, TVoice{});
            audio->StopLoop(audio->StartLoop(sounds.Mono, TVoice{}));
            audio->Update(0.01f);
            const bool silent = !audio->Audible();
            audio.reset(); // and it closes
            std::exit(silent ? 0 : 1);
        },
        testing::ExitedWithCode(0), "went away");
}

} // namespace
