// SoundDecoder.cpp -- checked, chunked decoding through libsndfile. The header's frame
// count is only a claim (an Ogg's comes from its last page's granule position, which a
// damaged file may set to anything), so nothing is ever sized from it: samples are read
// a chunk at a time and the decoding stops at the length limit.
#include "audio/SoundDecoder.h"

#include <sndfile.h>

#include <algorithm>
#include <climits>
#include <cstring>

#include "platform/core/CheckedFile.h"

namespace {

// Frames asked of libsndfile at a time: a third of a second at 48 kHz.
constexpr sf_count_t ChunkFrames = 16384;
// Samples reserved before the first chunk; beyond this the vector grows as it fills.
constexpr size_t FirstReserveFrames = size_t(1) << 20;

static_assert(int64_t(TSoundLimits().MaxSeconds) * TSoundLimits().MaxRate * 2 *
                      int64_t(sizeof(int16_t)) <=
                  INT_MAX,
              "the longest sound must fit one OpenAL buffer");

// Why the header in Info is no game sound; "" when it may be decoded.
std::string HeaderFault(const SF_INFO& Info, const TSoundLimits& Limits) {
    if (Info.channels < 1 || Info.channels > 2)
        return "has " + std::to_string(Info.channels) + " channels (1 or 2 play)";
    if (Info.frames <= 0 || Info.samplerate <= 0) return "holds no sound";
    if (Info.samplerate > Limits.MaxRate)
        return "has a rate of " + std::to_string(Info.samplerate) + " Hz (at most " +
               std::to_string(Limits.MaxRate) + ")";
    // SF_COUNT_MAX says the length is unknown (a stream cut short, say): the decoding
    // finds it out, within the limit.
    if (Info.frames != SF_COUNT_MAX &&
        Info.frames > sf_count_t(Limits.MaxSeconds) * Info.samplerate)
        return "declares " + std::to_string(Info.frames) + " frames at " +
               std::to_string(Info.samplerate) + " Hz, longer than " +
               std::to_string(Limits.MaxSeconds) + " seconds";
    return "";
}

// Checks the header of the open File and decodes it into Pcm; closes File.
bool Decode(SNDFILE* File, const SF_INFO& Info, TPcm& Pcm, std::string& Error,
            const std::atomic<bool>* Stop, const TSoundLimits& Limits) {
    Error = HeaderFault(Info, Limits);
    if (!Error.empty()) {
        sf_close(File);
        return false;
    }
    const sf_count_t maxFrames = sf_count_t(Limits.MaxSeconds) * Info.samplerate;
    const size_t channels = size_t(Info.channels);
    std::vector<int16_t> samples;
    samples.reserve(size_t(std::min<sf_count_t>(Info.frames, FirstReserveFrames)) * channels);
    std::vector<int16_t> chunk(size_t(ChunkFrames) * channels);
    sf_count_t decoded = 0;
    for (;;) {
        if (Stop && Stop->load()) {
            Error = "not read to its end: the game is closing";
            break;
        }
        const sf_count_t got = sf_readf_short(File, chunk.data(), ChunkFrames);
        if (got <= 0) break;
        if (got > maxFrames - decoded) {
            Error = "lasts longer than " + std::to_string(Limits.MaxSeconds) + " seconds";
            break;
        }
        samples.insert(samples.end(), chunk.begin(), chunk.begin() + got * sf_count_t(channels));
        decoded += got;
    }
    if (Error.empty() && decoded == 0) {
        Error = sf_error(File) != SF_ERR_NO_ERROR ? sf_strerror(File) : "holds no sound";
    }
    sf_close(File);
    if (!Error.empty()) return false;
    Pcm.Rate = Info.samplerate;
    Pcm.Channels = Info.channels;
    Pcm.Samples = std::move(samples);
    return true;
}

// libsndfile reading from memory.
struct TMemoryFile {
    const uint8_t* Data;
    sf_count_t Size;
    sf_count_t Position;
};

sf_count_t MemoryLength(void* User) {
    return static_cast<TMemoryFile*>(User)->Size;
}

sf_count_t MemorySeek(sf_count_t Offset, int Whence, void* User) {
    auto& file = *static_cast<TMemoryFile*>(User);
    const sf_count_t base = Whence == SEEK_CUR ? file.Position : Whence == SEEK_END ? file.Size : 0;
    // Offsets from a hostile header may be anything; a sum that would overflow is an
    // error, as is a place outside the bytes.
    if ((Offset > 0 && base > file.Size - Offset) || base + Offset < 0) return -1;
    file.Position = base + Offset;
    return file.Position;
}

sf_count_t MemoryRead(void* Buffer, sf_count_t Count, void* User) {
    auto& file = *static_cast<TMemoryFile*>(User);
    const sf_count_t n =
        std::clamp<sf_count_t>(file.Size - file.Position, 0, std::max<sf_count_t>(Count, 0));
    if (n > 0) std::memcpy(Buffer, file.Data + file.Position, size_t(n));
    file.Position += n;
    return n;
}

sf_count_t MemoryWrite(const void*, sf_count_t, void*) {
    return 0;
}

sf_count_t MemoryTell(void* User) {
    return static_cast<TMemoryFile*>(User)->Position;
}

} // namespace

bool DecodeSoundFile(const std::string& Path, TPcm& Pcm, std::string& Error,
                     const std::atomic<bool>* Stop, const TSoundLimits& Limits) {
    TCheckedFile checked(Path, Limits.MaxFileBytes);
    if (!checked.IsOpen()) {
        Error = checked.Fault();
        return false;
    }
    SF_INFO info{};
    // libsndfile closes the descriptor when an open fails, whatever it was told (so
    // closing it here as well could close another thread's newly opened file): it is
    // handed over for good, and sf_close closes it after a successful open.
    SNDFILE* file = sf_open_fd(checked.Release(), SFM_READ, &info, SF_TRUE);
    if (!file) {
        Error = sf_strerror(nullptr);
        return false;
    }
    return Decode(file, info, Pcm, Error, Stop, Limits);
}

bool DecodeSoundBytes(const uint8_t* Data, size_t Size, TPcm& Pcm, std::string& Error,
                      const TSoundLimits& Limits) {
    if (Size > Limits.MaxFileBytes) {
        Error = std::to_string(Size) + " bytes, more than " + std::to_string(Limits.MaxFileBytes);
        return false;
    }
    TMemoryFile memory{Data, sf_count_t(Size), 0};
    SF_VIRTUAL_IO io{MemoryLength, MemorySeek, MemoryRead, MemoryWrite, MemoryTell};
    SF_INFO info{};
    SNDFILE* file = sf_open_virtual(&io, SFM_READ, &info, &memory);
    if (!file) {
        Error = sf_strerror(nullptr);
        return false;
    }
    return Decode(file, info, Pcm, Error, nullptr, Limits);
}
