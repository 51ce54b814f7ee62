// SoundDecoder.h -- reading a whole sound file (Ogg Vorbis, WAV, anything libsndfile
// reads) into 16-bit samples in memory.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct TPcm {
    int Rate = 0;
    int Channels = 0;
    std::vector<int16_t> Samples; // interleaved, Channels per frame
};

// False (with Error saying why) when the file is missing, unreadable, empty or has
// more than two channels.
bool DecodeSoundFile(const std::string& Path, TPcm& Pcm, std::string& Error);
