// HostileSoundTest.cpp -- damaged and hostile sound files through the real decoder,
// made from the bytes of the sounds the content generator writes: each is refused with
// the reason before it costs more than its header (nothing sized from a declared
// length, no FIFO waited on, no sparse terabyte read), and a valid sound still decodes.
// Through the audio library, a refused sound is one line on stderr and a silent cue.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "audio/Audio.h"
#include "audio/SoundDecoder.h"
#include "fuzz/SoundFuzz.h"
#include "platform/core/Files.h"
#include "support/TempDir.h"

namespace {

std::string GeneratedSound(const std::string& Name) {
    return std::string(KELVARO_BIN_DIR) + "/sounds/" + Name;
}

std::string Bytes(const std::string& Path) {
    const std::vector<uint8_t> bytes = ReadFileBytes(Path);
    return std::string(bytes.begin(), bytes.end());
}

void Write(const std::string& Path, const std::string& Bytes) {
    SaveFileAtomic(Path, std::vector<uint8_t>(Bytes.begin(), Bytes.end()));
}

// Ogg's page checksum: CRC-32 with polynomial 0x04C11DB7, not reflected, from 0.
uint32_t OggCrc(const std::string& Page) {
    uint32_t crc = 0;
    for (unsigned char byte : Page) {
        crc ^= uint32_t(byte) << 24;
        for (int bit = 0; bit < 8; ++bit)
            crc = crc & 0x80000000u ? crc << 1 ^ 0x04C11DB7u : crc << 1;
    }
    return crc;
}

// The Ogg stream Ogg with its last page's granule position (the sound's length in
// frames, as a reader learns it) set to Granule, the page's checksum mended.
std::string WithLastGranule(std::string Ogg, uint64_t Granule) {
    size_t last = 0;
    for (size_t at = 0; at + 27 <= Ogg.size() && Ogg.compare(at, 4, "OggS") == 0;) {
        last = at;
        const size_t segments = uint8_t(Ogg[at + 26]);
        size_t body = 0;
        for (size_t i = 0; i < segments; ++i)
            body += uint8_t(Ogg[at + 27 + i]);
        at += 27 + segments + body;
    }
    for (int i = 0; i < 8; ++i)
        Ogg[last + 6 + size_t(i)] = char(Granule >> (8 * i));
    size_t end = last + 27 + uint8_t(Ogg[last + 26]);
    for (size_t i = 0; i < size_t(uint8_t(Ogg[last + 26])); ++i)
        end += uint8_t(Ogg[last + 27 + i]);
    std::string page = Ogg.substr(last, end - last);
    page.replace(22, 4, 4, '\0');
    const uint32_t crc = OggCrc(page);
    for (int i = 0; i < 4; ++i)
        Ogg[last + 22 + size_t(i)] = char(crc >> (8 * i));
    return Ogg;
}

// A PCM WAV header whose data chunk declares DataBytes; the file is made that long
// (sparse: zeros that take no disk).
void WriteSparseWav(const std::string& Path, int Rate, int Channels, int Bits, uint32_t DataBytes) {
    const auto word = [](uint32_t v) {
        return std::string{char(v), char(v >> 8), char(v >> 16), char(v >> 24)};
    };
    const auto half = [](uint32_t v) { return std::string{char(v), char(v >> 8)}; };
    const int frameBytes = Channels * Bits / 8;
    Write(Path, "RIFF" + word(36 + DataBytes) + "WAVEfmt " + word(16) + half(1) + half(Channels) +
                    word(Rate) + word(Rate * frameBytes) + half(frameBytes) + half(Bits) + "data" +
                    word(DataBytes));
    ASSERT_EQ(truncate(Path.c_str(), off_t(44) + off_t(DataBytes)), 0);
}

struct THostileSound {
    const char* Name;
    std::function<void(const std::string& Path)> Make;
    const char* Why; // in the error; nullptr for a sound that must decode
};

class HostileSound : public ::testing::TestWithParam<THostileSound> {};

TEST_P(HostileSound, IsRefusedWithTheReasonOrDecodes) {
    const THostileSound& c = GetParam();
    TTempDir folder;
    const std::string path = folder.File("sound.ogg");
    c.Make(path);
    TPcm pcm;
    std::string error;
    const bool decoded = DecodeSoundFile(path, pcm, error);
    if (!c.Why) {
        EXPECT_TRUE(decoded) << error;
        EXPECT_GE(pcm.Channels, 1);
        EXPECT_GT(pcm.Rate, 0);
        EXPECT_GT(pcm.Samples.size(), size_t(pcm.Rate) / 20 * size_t(pcm.Channels));
        return;
    }
    EXPECT_FALSE(decoded);
    EXPECT_TRUE(pcm.Samples.empty());
    EXPECT_NE(error.find(c.Why), std::string::npos) << error;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HostileSound,
    ::testing::Values(
        THostileSound{
            "ValidShortSound",
            [](const std::string& Path) { Write(Path, Bytes(GeneratedSound("thud.ogg"))); },
            nullptr},
        THostileSound{"TruncatedOgg",
                      [](const std::string& Path) {
                          Write(Path, Bytes(GeneratedSound("engine.ogg")).substr(0, 5000));
                      },
                      "holds no sound"},
        THostileSound{"OggWhoseLastGranuleSays2To62",
                      [](const std::string& Path) {
                          Write(Path, WithLastGranule(Bytes(GeneratedSound("engine.ogg")),
                                                      uint64_t(1) << 62));
                      },
                      "longer than 600 seconds"},
        THostileSound{
            "WavHeaderOver2GBOfZeros",
            [](const std::string& Path) { WriteSparseWav(Path, 44100, 2, 16, uint32_t(1) << 31); },
            "2147483692 bytes, more than 268435456"},
        THostileSound{"WavDeclaring33MinutesWithinTheSizeLimit",
                      [](const std::string& Path) { WriteSparseWav(Path, 8000, 1, 8, 16000000); },
                      "declares 16000000 frames at 8000 Hz, longer than 600 seconds"},
        THostileSound{"SparseTerabyte",
                      [](const std::string& Path) {
                          Write(Path, Bytes(GeneratedSound("thud.ogg")));
                          ASSERT_EQ(truncate(Path.c_str(), off_t(1) << 40), 0);
                      },
                      "1099511627776 bytes, more than 268435456"},
        THostileSound{"Fifo",
                      [](const std::string& Path) { ASSERT_EQ(mkfifo(Path.c_str(), 0644), 0); },
                      "a FIFO (named pipe), not a regular file"},
        THostileSound{"Folder",
                      [](const std::string& Path) { ASSERT_EQ(mkdir(Path.c_str(), 0755), 0); },
                      "a folder, not a regular file"}),
    [](const auto& Info) { return std::string(Info.param.Name); });

// An Ogg cut short (its length unknown, so the header declares none) decodes as far as
// it goes, and no further than the limit: the decoding, not the header, stops it.
TEST(HostileSounds, AStreamOfUnknownLengthStopsAtTheLimit) {
    TTempDir folder;
    const std::string music = Bytes(GeneratedSound("music_menu.ogg"));
    const std::string path = folder.WriteFile("cut.ogg", music.substr(0, music.size() / 2));
    TPcm pcm;
    std::string error;
    ASSERT_TRUE(DecodeSoundFile(path, pcm, error)) << error;
    const double seconds = double(pcm.Samples.size()) / pcm.Channels / pcm.Rate;
    EXPECT_GT(seconds, 4);
    TSoundLimits limits;
    limits.MaxSeconds = 3;
    EXPECT_FALSE(DecodeSoundFile(path, pcm, error, nullptr, limits));
    EXPECT_EQ(error, "lasts longer than 3 seconds");
}

// As the game loads its sounds: the refused ones are named in one line, their cues are
// NoSound (which every call takes and plays nothing), and the good one loads.
TEST(HostileSounds, AreNamedInOneLineAndTheirCuesStaySilent) {
    TTempDir folder;
    ASSERT_EQ(mkfifo(folder.File("thud.ogg").c_str(), 0644), 0);
    Write(folder.File("engine.ogg"),
          WithLastGranule(Bytes(GeneratedSound("engine.ogg")), uint64_t(1) << 62));
    Write(folder.File("splat.ogg"), Bytes(GeneratedSound("splat.ogg")));
    std::unique_ptr<TAudio> audio = OpenAudio();
    testing::internal::CaptureStderr();
    const std::vector<TSoundId> ids =
        audio->LoadSounds(folder.Path(), {"thud.ogg", "engine.ogg", "splat.ogg"});
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(ids[0], NoSound);
    EXPECT_EQ(ids[1], NoSound);
    EXPECT_NE(ids[2], NoSound);
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_NE(err.find(folder.File("thud.ogg") + ": a FIFO"), std::string::npos) << err;
    EXPECT_EQ(audio->StartLoop(ids[1], TVoice{}), NoLoop);
}

// The sound fuzz target's seeds, through the very function the fuzzer runs: the good
// ones decode, the damaged ones ("bad_...") are refused.
TEST(SoundCorpus, EverySeedReplaysThroughTheDecoder) {
    const std::string folder = std::string(KELVARO_TEST_DATA) + "/../../fuzz/corpus/fuzz_sound/";
    int seeds = 0;
    for (const TDirEntry& entry : ListDirectory(folder, "*.*")) {
        if (entry.IsFolder) continue;
        const std::vector<uint8_t> bytes = ReadFileBytes(folder + entry.Name);
        EXPECT_EQ(FuzzSoundInput(bytes.data(), bytes.size()), entry.Name.rfind("bad_", 0) != 0)
            << entry.Name;
        ++seeds;
    }
    EXPECT_GT(seeds, 0) << "no seeds in " << folder;
}

} // namespace
