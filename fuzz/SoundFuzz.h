// SoundFuzz.h -- what the sound fuzz target does with one input: decode it as a sound
// file through the game's checks (kind and size, the header's channels, rate and declared
// length) and its chunked decoding. A sound that decodes must be one the game can play:
// within the limits, whole frames, samples as many as it says. The corpus replay test in
// tests/audio runs the very same function.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "audio/SoundDecoder.h"

// Returns whether the input decoded.
inline bool FuzzSoundInput(const uint8_t* Data, size_t Size) {
    const TSoundLimits limits;
    TPcm pcm;
    std::string error;
    if (!DecodeSoundBytes(Data, Size, pcm, error, limits)) {
        if (error.empty()) std::abort(); // a refusal always says why
        return false;
    }
    if (pcm.Channels < 1 || pcm.Channels > 2 || pcm.Rate < 1 || pcm.Rate > limits.MaxRate ||
        pcm.Samples.empty() || pcm.Samples.size() % size_t(pcm.Channels) != 0 ||
        pcm.Samples.size() / size_t(pcm.Channels) > size_t(limits.MaxSeconds) * size_t(pcm.Rate))
        std::abort();
    return true;
}
