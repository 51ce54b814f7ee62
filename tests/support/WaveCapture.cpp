// WaveCapture.cpp -- capture config, WAV reading and test tones for the sound tests.
#include "support/WaveCapture.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>

// Sends OpenAL Soft's output to a WAV file and turns sound files into samples per channel that a
// test can measure. The environment writes the config and sets the variables before the tests run;
// once a device has played and been closed, its file can be read back and the loudness of a
// stretch of frames taken. Folder and path are static, so the whole test program shares one
// capture file.
void WriteWaveConfig(const std::string& ConfPath, const std::string& WavePath) {
    std::ofstream conf(ConfPath, std::ios::trunc);
    conf << "[general]\ndrivers = wave\nchannels = stereo\nfrequency = 44100\n"
         << "hrtf = false\n\n[wave]\nfile = " << WavePath << "\n";
}

TCapturedSound ReadSoundFile(const std::string& Path) {
    TCapturedSound sound;
    SF_INFO info{};
    SNDFILE* file = sf_open(Path.c_str(), SFM_READ, &info);
    if (!file) return sound;
    // The samples arrive interleaved: in stereo, frame 3 of channel 1 is at 3 * 2 + 1 = 7.
    std::vector<float> frames(size_t(info.frames) * size_t(info.channels));
    sf_count_t got = sf_readf_float(file, frames.data(), info.frames);
    sf_close(file);
    sound.Rate = info.samplerate;
    // Sized by the frames actually read, which may be fewer than the header announces.
    sound.Channels.assign(size_t(info.channels),
                          std::vector<float>(size_t(std::max<sf_count_t>(got, 0))));
    for (sf_count_t i = 0; i < got; ++i)
        for (int c = 0; c < info.channels; ++c)
            sound.Channels[c][size_t(i)] = frames[size_t(i) * info.channels + c];
    return sound;
}

double Rms(const std::vector<float>& Channel, size_t From, size_t To) {
    // Clamping comes first, so a From beyond the end also counts as an empty range and gives 0
    // rather than a division by zero.
    To = std::min(To, Channel.size());
    if (From >= To) return 0;
    double energy = 0;
    for (size_t i = From; i < To; ++i)
        energy += double(Channel[i]) * Channel[i];
    return std::sqrt(energy / double(To - From));
}

void WriteToneFile(const std::string& Path, double Hz, double Seconds, int Channels) {
    SF_INFO info{};
    info.samplerate = 44100;
    info.channels = Channels;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* file = sf_open(Path.c_str(), SFM_WRITE, &info);
    if (!file) return;
    const int frames = int(Seconds * 44100);
    std::vector<float> samples(size_t(frames) * Channels);
    // Each channel gets the same samples; over whole periods their root mean square is about
    // 0.354.
    for (int i = 0; i < frames; ++i)
        for (int c = 0; c < Channels; ++c)
            samples[size_t(i) * Channels + c] =
                float(0.5 * std::sin(2 * 3.14159265358979 * Hz * i / 44100.0));
    sf_writef_float(file, samples.data(), frames);
    sf_close(file);
}

void TWaveCaptureEnvironment::SetUp() {
    FFolder = std::make_unique<TTempDir>();
    FWavePath = FFolder->File("out.wav");
    WriteWaveConfig(FFolder->File("alsoft.conf"), FWavePath);
    setenv("ALSOFT_CONF", FFolder->File("alsoft.conf").c_str(), 1);
    setenv("ALSOFT_DRIVERS", "wave", 1);
}

void TWaveCaptureEnvironment::TearDown() {
    // Folder() must not be called after this, as it dereferences the pointer.
    FFolder.reset();
}
