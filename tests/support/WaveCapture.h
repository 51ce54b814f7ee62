// WaveCapture.h -- OpenAL Soft's wave backend as the tests' microphone: a config file
// that sends everything a device plays into a WAV file, and the reading of that file
// (and of small test tones) through libsndfile.
#pragma once
#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "support/TempDir.h"

struct TCapturedSound {
    int Rate = 0;
    std::vector<std::vector<float>> Channels; // [channel][frame]
    size_t Frames() const { return Channels.empty() ? 0 : Channels[0].size(); }
};

// Writes ConfPath: the wave driver, its output at WavePath. Point ALSOFT_CONF at it and
// set ALSOFT_DRIVERS=wave before the process first touches OpenAL.
void WriteWaveConfig(const std::string& ConfPath, const std::string& WavePath);
// The whole file (empty when it cannot be read, e.g. the device was never closed).
TCapturedSound ReadSoundFile(const std::string& Path);
// Root mean square of frames [From, To) of one channel (clamped to its length).
double Rms(const std::vector<float>& Channel, size_t From, size_t To);
// A sine tone of Seconds at Hz, at 0.5 of full scale, as a 16-bit WAV.
void WriteToneFile(const std::string& Path, double Hz, double Seconds, int Channels);

// A test program's microphone: before any test, points OpenAL Soft at the wave driver
// writing into a temporary WavePath(), for every device the program opens. (OpenAL Soft
// reads its configuration once per process, so it must be the first thing it sees.)
// Register with testing::AddGlobalTestEnvironment.
class TWaveCaptureEnvironment : public testing::Environment {
public:
    void SetUp() override;
    void TearDown() override;
    static const TTempDir& Folder() { return *FFolder; }
    static const std::string& WavePath() { return FWavePath; }

private:
    static inline std::unique_ptr<TTempDir> FFolder;
    static inline std::string FWavePath;
};
