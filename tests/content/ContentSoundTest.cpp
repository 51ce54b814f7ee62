// ContentSoundTest.cpp -- the generated sounds, decoded through libsndfile as the game
// decodes them: the expected files, rates, channels and lengths; every sound audible
// and below full scale; loops that run from their last sample into their first without
// a click; the whole folder small.
#include <gtest/gtest.h>

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <ostream>
#include <vector>

#include "content/GeneratedContent.h"

namespace {

struct TSoundCase {
    const char* Name;
    int Channels;
    double MinSeconds, MaxSeconds; // equal for loops: their length is exact
    bool Loop;
};

const TSoundCase Sounds[] = {
    {"type_tick.ogg", 1, 0.01, 0.06, false}, {"menu_move.ogg", 1, 0.04, 0.15, false},
    {"menu_choose.ogg", 1, 0.1, 0.4, false}, {"key_click.ogg", 1, 0.02, 0.08, false},
    {"fanfare.ogg", 1, 1.0, 4.0, false},     {"fly_buzz.ogg", 1, 1.0, 1.0, true},
    {"laser_hum.ogg", 1, 1.0, 1.0, true},    {"sizzle.ogg", 1, 0.2, 0.6, false},
    {"splat.ogg", 1, 0.2, 0.6, false},       {"thud.ogg", 1, 0.3, 0.8, false},
    {"engine.ogg", 1, 1.0, 1.0, true},       {"warning_tick.ogg", 1, 0.05, 0.2, false},
    {"time_up.ogg", 1, 0.8, 3.0, false},     {"music_menu.ogg", 2, 13.3, 13.4, true},
    {"music_play.ogg", 2, 14.9, 15.1, true},
};

// Shown by name in test reports.
void PrintTo(const TSoundCase& Case, std::ostream* Out) {
    *Out << Case.Name;
}

std::vector<TSoundCase> Loops() {
    std::vector<TSoundCase> loops;
    for (const TSoundCase& s : Sounds)
        if (s.Loop) loops.push_back(s);
    return loops;
}

struct TDecoded {
    int Rate = 0;
    int Channels = 0;
    std::vector<std::vector<float>> Samples; // per channel
};

TDecoded Decode(const std::string& Path) {
    TDecoded d;
    SF_INFO info{};
    SNDFILE* sf = sf_open(Path.c_str(), SFM_READ, &info);
    if (!sf) return d;
    d.Rate = info.samplerate;
    d.Channels = info.channels;
    std::vector<float> frames(size_t(info.frames) * info.channels);
    sf_count_t got = sf_readf_float(sf, frames.data(), info.frames);
    sf_close(sf);
    d.Samples.assign(info.channels, std::vector<float>(size_t(got)));
    for (sf_count_t i = 0; i < got; ++i)
        for (int c = 0; c < info.channels; ++c)
            d.Samples[c][i] = frames[size_t(i) * info.channels + c];
    return d;
}

std::string SoundPath(const char* Name) {
    return GameFolder() + "sounds/" + Name;
}

class GeneratedSound : public testing::TestWithParam<TSoundCase> {};

TEST_P(GeneratedSound, HasItsFormatAndLength) {
    const TSoundCase& s = GetParam();
    TDecoded d = Decode(SoundPath(s.Name));
    ASSERT_EQ(d.Rate, 44100);
    ASSERT_EQ(d.Channels, s.Channels);
    double seconds = double(d.Samples[0].size()) / d.Rate;
    if (s.Loop && s.Channels == 1) {
        EXPECT_EQ(d.Samples[0].size(), 44100u) << "a one-second loop, to the sample";
    } else {
        EXPECT_GE(seconds, s.MinSeconds);
        EXPECT_LE(seconds, s.MaxSeconds);
    }
}

TEST_P(GeneratedSound, IsAudibleAndBelowFullScale) {
    TDecoded d = Decode(SoundPath(GetParam().Name));
    ASSERT_FALSE(d.Samples.empty());
    for (const auto& channel : d.Samples) {
        float peak = 0;
        double energy = 0;
        for (float v : channel) {
            peak = std::max(peak, std::fabs(v));
            energy += double(v) * v;
        }
        double rms = std::sqrt(energy / channel.size());
        // Made at -1 dBFS (0.89); the codec may overshoot a little but never clips.
        EXPECT_LT(peak, 0.98f);
        EXPECT_GT(peak, 0.7f);
        EXPECT_GT(rms, 0.01);
    }
}

// A loop's seam: the jump from its last sample to its first is no bigger than the
// jumps the sound makes anyway (a click would stand far above them).
class GeneratedLoop : public testing::TestWithParam<TSoundCase> {};

TEST_P(GeneratedLoop, RunsOnWithoutAClick) {
    const TSoundCase& s = GetParam();
    TDecoded d = Decode(SoundPath(s.Name));
    for (const auto& x : d.Samples) {
        ASSERT_GT(x.size(), 1000u);
        std::vector<float> steps;
        for (size_t i = 1; i < x.size(); ++i)
            steps.push_back(std::fabs(x[i] - x[i - 1]));
        std::sort(steps.begin(), steps.end());
        float typical = steps[steps.size() * 99 / 100];
        float seam = std::fabs(x.front() - x.back());
        EXPECT_LE(seam, typical) << "seam " << seam << ", 99th percentile step " << typical;
        // And the signal a few samples either side of the seam carries on as it went.
        float before = std::fabs(x[x.size() - 2] - x[x.size() - 1]);
        EXPECT_LE(std::fabs(seam - before), typical);
    }
}

std::string CaseName(const testing::TestParamInfo<TSoundCase>& Info) {
    std::string name = Info.param.Name;
    name = name.substr(0, name.find('.'));
    name.erase(std::remove(name.begin(), name.end(), '_'), name.end());
    return name;
}

INSTANTIATE_TEST_SUITE_P(Sounds, GeneratedSound, testing::ValuesIn(Sounds), CaseName);
INSTANTIATE_TEST_SUITE_P(Sounds, GeneratedLoop, testing::ValuesIn(Loops()), CaseName);

TEST(GeneratedSounds, AreAllThereAndSmall) {
    uintmax_t total = 0;
    size_t files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(GameFolder() + "sounds")) {
        total += entry.file_size();
        ++files;
    }
    EXPECT_EQ(files, std::size(Sounds));
    EXPECT_LT(total, 3u * 1024 * 1024);
}

} // namespace
