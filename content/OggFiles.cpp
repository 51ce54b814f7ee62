// OggFiles.cpp -- Ogg Vorbis encoding of the generated sounds: libsndfile encodes into
// memory, libogg re-stamps every page with a fixed serial number and its checksum.
#include "content/OggFiles.h"

#include "content/OutputFiles.h"

#include <ogg/ogg.h>
#include <sndfile.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <vector>

namespace {

// A growing byte buffer that libsndfile writes to as if it were a file.
struct TMemoryFile {
    std::string Bytes;
    // One cursor serves reads, writes and seeks. It may stand beyond the end of Bytes: a read
    // there returns 0, and a write fills the gap with zeros.
    sf_count_t Position = 0;
};

sf_count_t MemoryLength(void* User) {
    return static_cast<sf_count_t>(static_cast<TMemoryFile*>(User)->Bytes.size());
}

sf_count_t MemorySeek(sf_count_t Offset, int Whence, void* User) {
    auto* file = static_cast<TMemoryFile*>(User);
    sf_count_t base = Whence == SEEK_CUR   ? file->Position
                      : Whence == SEEK_END ? sf_count_t(file->Bytes.size())
                                           : 0;
    // A seek before the start lands on 0, so the callbacks below do not index Bytes with a
    // negative position.
    file->Position = std::max<sf_count_t>(0, base + Offset);
    return file->Position;
}

sf_count_t MemoryRead(void* Target, sf_count_t Count, void* User) {
    auto* file = static_cast<TMemoryFile*>(User);
    sf_count_t available = std::max<sf_count_t>(0, sf_count_t(file->Bytes.size()) - file->Position);
    sf_count_t n = std::min(Count, available);
    if (n > 0) std::memcpy(Target, file->Bytes.data() + file->Position, size_t(n));
    file->Position += n;
    return n;
}

sf_count_t MemoryWrite(const void* Source, sf_count_t Count, void* User) {
    auto* file = static_cast<TMemoryFile*>(User);
    size_t end = size_t(file->Position + Count);
    // The buffer grows but does not shrink, so rewriting earlier bytes leaves what follows in
    // place. With 100 bytes held, writing 20 at position 90 makes it 110.
    if (end > file->Bytes.size()) file->Bytes.resize(end);
    std::memcpy(file->Bytes.data() + file->Position, Source, size_t(Count));
    file->Position += Count;
    return Count;
}

sf_count_t MemoryTell(void* User) {
    return static_cast<TMemoryFile*>(User)->Position;
}

// A stable serial number per file name (FNV-1a).
uint32_t SerialOf(const std::string& Name) {
    uint32_t h = 2166136261u;
    // Reading the characters as unsigned keeps a byte above 127 from being sign-extended into the
    // upper bits of the hash.
    for (unsigned char c : Name)
        h = (h ^ c) * 16777619u;
    return h;
}

// Every page of the stream again, with Serial in place of the encoder's random one.
std::string WithSerial(const std::string& Ogg, uint32_t Serial, const std::string& Name) {
    ogg_sync_state sync;
    ogg_sync_init(&sync);
    // libogg owns this buffer. The whole stream goes in at once, so a later result of 0 from
    // ogg_sync_pageout means that no complete page is left, not that more input is due.
    char* buffer = ogg_sync_buffer(&sync, long(Ogg.size()));
    std::memcpy(buffer, Ogg.data(), Ogg.size());
    ogg_sync_wrote(&sync, long(Ogg.size()));
    std::string out;
    ogg_page page;
    int result;
    while ((result = ogg_sync_pageout(&sync, &page)) != 0) {
        // A negative result means libogg had to skip bytes to find the next page. The sync state
        // is cleared by hand before the throw, as nothing else releases it.
        if (result < 0) {
            ogg_sync_clear(&sync);
            throw std::runtime_error(Name + ": the encoder wrote a damaged Ogg page");
        }
        // Bytes 14-17 of a page header: the stream serial number, little-endian.
        for (int i = 0; i < 4; ++i)
            page.header[14 + i] = static_cast<unsigned char>(Serial >> (8 * i));
        // The checksum covers the header, serial number included, so it must be set after the four
        // bytes are replaced and before the page is copied out.
        ogg_page_checksum_set(&page);
        out.append(reinterpret_cast<const char*>(page.header), size_t(page.header_len));
        out.append(reinterpret_cast<const char*>(page.body), size_t(page.body_len));
    }
    ogg_sync_clear(&sync);
    // Restamping changes bytes in place and adds none, so a difference in size means that trailing
    // bytes did not form a whole page.
    if (out.size() != Ogg.size()) throw std::runtime_error(Name + ": Ogg stream cut short");
    return out;
}

// Interleaves the channels as floats, lets libsndfile encode them into a TMemoryFile and restamps
// the result. Channels must not be empty, and its first entry sets the frame count for the rest.
std::string Encode(const std::vector<const TWave*>& Channels, double Quality,
                   const std::string& Name) {
    const int channels = int(Channels.size());
    const size_t frames = Channels[0]->size();
    TMemoryFile file;
    SF_VIRTUAL_IO io{MemoryLength, MemorySeek, MemoryRead, MemoryWrite, MemoryTell};
    SF_INFO info{};
    info.samplerate = SoundRate;
    info.channels = channels;
    info.format = SF_FORMAT_OGG | SF_FORMAT_VORBIS;
    // libsndfile hands &file back to the callbacks as User, so file has to outlive sf.
    SNDFILE* sf = sf_open_virtual(&io, SFM_WRITE, &info, &file);
    if (!sf) throw std::runtime_error(Name + ": " + sf_strerror(nullptr));
    double quality = Quality;
    sf_command(sf, SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof quality);
    std::vector<float> interleaved(frames * size_t(channels));
    // Samples are grouped by frame: in stereo, frame 3 takes places 6 and 7.
    for (size_t i = 0; i < frames; ++i)
        for (int c = 0; c < channels; ++c)
            interleaved[i * channels + c] = static_cast<float>((*Channels[c])[i]);
    sf_count_t written = sf_writef_float(sf, interleaved.data(), sf_count_t(frames));
    // The error text is copied now because sf is gone after sf_close.
    std::string error = written == sf_count_t(frames) ? "" : sf_strerror(sf);
    // Closing writes out the last pages, so file.Bytes is complete only after this. It also comes
    // before the throw, so that a failed write still releases sf.
    sf_close(sf);
    if (!error.empty()) throw std::runtime_error(Name + ": " + error);
    return WithSerial(file.Bytes, SerialOf(Name), Name);
}

} // namespace

std::string EncodeOggVorbis(const TWave& Mono, double Quality, const std::string& Name) {
    return Encode({&Mono}, Quality, Name);
}

std::string EncodeOggVorbis(const TStereo& Stereo, double Quality, const std::string& Name) {
    // Encode takes its frame count from Left, so a shorter Right would be read past its end.
    if (Stereo.Left.size() != Stereo.Right.size())
        throw std::runtime_error(Name + ": stereo channels differ in length");
    return Encode({&Stereo.Left, &Stereo.Right}, Quality, Name);
}

void WriteOggVorbis(const std::string& Folder, const std::string& Name, const TWave& Mono,
                    double Quality) {
    // Encoding finishes before the file is touched, so a sound that fails to encode leaves an
    // existing file as it was. The serial depends on Name, not on Folder.
    WriteFileBytes(Folder + Name, EncodeOggVorbis(Mono, Quality, Name));
}

void WriteOggVorbis(const std::string& Folder, const std::string& Name, const TStereo& Stereo,
                    double Quality) {
    WriteFileBytes(Folder + Name, EncodeOggVorbis(Stereo, Quality, Name));
}
