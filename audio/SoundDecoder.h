// SoundDecoder.h -- reading a whole sound file (Ogg Vorbis, WAV, anything libsndfile
// reads) into 16-bit samples in memory, within what a game sound can be: the file's
// kind and size are checked before it is opened for decoding, its declared length
// before a sample is decoded, and the decoding itself stops at the same limit, whatever
// the header said.
#pragma once
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct TPcm {
    int Rate = 0;
    int Channels = 0;
    std::vector<int16_t> Samples; // interleaved, Channels per frame
};

// What a game sound can be. The game's own are a few seconds, its music a minute or
// two; ten minutes is far beyond any of them and still, at the highest rate in stereo,
// 460 MB of samples, which OpenAL takes in one buffer (its size is a 32-bit int).
struct TSoundLimits {
    int MaxSeconds = 600;
    int MaxRate = 192000;
    // Ten minutes of 16-bit stereo WAV at 96 kHz is 230 MB; a compressed sound far less.
    uint64_t MaxFileBytes = uint64_t(256) << 20;
};

// False, with Error saying why (without the file's name), when the file is missing,
// no regular file, larger than a sound file can be, unreadable, empty, has more than
// two channels, a rate beyond the limit, or declares or decodes to a sound longer than
// the limit. A FIFO is never waited on. Stop (when given) is looked at between chunks:
// once it is set the decoding gives up, so closing never waits for a long sound.
bool DecodeSoundFile(const std::string& Path, TPcm& Pcm, std::string& Error,
                     const std::atomic<bool>* Stop = nullptr,
                     const TSoundLimits& Limits = TSoundLimits());
// The same checks and decoding for a sound file's bytes in memory (the fuzz target's
// road; the game reads files).
bool DecodeSoundBytes(const uint8_t* Data, size_t Size, TPcm& Pcm, std::string& Error,
                      const TSoundLimits& Limits = TSoundLimits());
