// SoundDecoder.cpp -- whole-file decoding through libsndfile.
#include "audio/SoundDecoder.h"

#include <sndfile.h>

bool DecodeSoundFile(const std::string& Path, TPcm& Pcm, std::string& Error) {
    SF_INFO info{};
    SNDFILE* file = sf_open(Path.c_str(), SFM_READ, &info);
    if (!file) {
        Error = sf_strerror(nullptr);
        return false;
    }
    bool ok = false;
    if (info.channels < 1 || info.channels > 2) {
        Error = "has " + std::to_string(info.channels) + " channels (1 or 2 play)";
    } else if (info.frames <= 0 || info.samplerate <= 0) {
        Error = "holds no sound";
    } else {
        Pcm.Rate = info.samplerate;
        Pcm.Channels = info.channels;
        Pcm.Samples.resize(size_t(info.frames) * size_t(info.channels));
        sf_count_t got = sf_readf_short(file, Pcm.Samples.data(), info.frames);
        Pcm.Samples.resize(size_t(got > 0 ? got : 0) * size_t(info.channels));
        ok = got > 0;
        if (!ok) Error = sf_strerror(file);
    }
    sf_close(file);
    return ok;
}
