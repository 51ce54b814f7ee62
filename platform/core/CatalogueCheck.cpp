// CatalogueCheck.cpp -- the GNU catalogue layout: a header of 32-bit words (magic,
// revision, string count N, offsets of the originals' and the translations' tables, hash
// table size and offset) in the byte order the magic shows, two tables of N (length,
// offset) pairs, the hash table of 1-based string numbers (0 is a free slot), and the
// strings, each followed by a NUL. The C library's lookup walks the hash table from a
// slot and a step both taken modulo its size, and stops at a free slot: with a prime size
// the walk visits every slot, so one free slot ends every lookup.
#include "platform/core/CatalogueCheck.h"

#include <vector>

#include "platform/core/CheckedFile.h"
#include "platform/core/Errors.h"

namespace {

constexpr uint32_t Magic = 0x950412de;
constexpr uint32_t SwappedMagic = 0xde120495;
// Revision 0: seven words. Revision 0.1 adds five, for system-dependent strings.
constexpr uint64_t HeaderBytes = 28;
constexpr uint64_t SystemDependentHeaderBytes = 48;
constexpr uint64_t DescriptorBytes = 8; // a string's length and offset

// The header's words, by byte offset.
enum : uint64_t {
    RevisionAt = 4,
    CountAt = 8,
    OriginalsAt = 12,
    TranslationsAt = 16,
    HashSizeAt = 20,
    HashAt = 24,
    SystemDependentStringsAt = 36,
};

bool IsPrime(uint32_t N) {
    if (N < 2) return false;
    for (uint32_t d = 2; uint64_t(d) * d <= N; ++d)
        if (N % d == 0) return false;
    return true;
}

// Characters of UTF-8 Text (the bytes that begin one); a catalogue in another code set
// counts a byte a character, which is never fewer than it shows.
uint64_t Characters(const uint8_t* Text, uint64_t Bytes) {
    uint64_t n = 0;
    for (uint64_t i = 0; i < Bytes; ++i)
        n += (Text[i] & 0xC0) != 0x80;
    return n;
}

class TCatalogueCheck {
public:
    TCatalogueCheck(const uint8_t* Data, uint64_t Size, const std::string& Name,
                    const TCatalogueLimits& Limits)
        : FData(Data), FSize(Size), FName(Name), FLimits(Limits) {}

    void Run() {
        if (FSize == 0) Refuse("the file is empty");
        if (FSize < HeaderBytes)
            Refuse("only " + std::to_string(FSize) + " bytes, fewer than a catalogue's header");
        const uint32_t magic = ReadWord(0, false);
        if (magic != Magic && magic != SwappedMagic)
            Refuse("it does not begin with a catalogue's magic number");
        FBigEndian = magic == SwappedMagic;
        CheckRevision();
        FCount = Word(CountAt);
        CheckTable(Word(OriginalsAt), "originals");
        CheckTable(Word(TranslationsAt), "translations");
        for (uint32_t i = 0; i < FCount; ++i) {
            const TString original = CheckString(Word(OriginalsAt), i, "original");
            const TString translation = CheckString(Word(TranslationsAt), i, "translation");
            CheckTranslation(i, translation, original.Length > 0);
        }
        CheckHashTable();
    }

private:
    struct TString {
        uint64_t Offset, Length; // the NUL after it not counted
    };

    [[noreturn]] void Refuse(const std::string& Why) const {
        throw EFileError(FName + ": not a usable catalogue: " + Why);
    }

    uint32_t ReadWord(uint64_t At, bool BigEndian) const {
        const uint8_t* p = FData + At;
        return BigEndian ? uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3]
                         : uint32_t(p[3]) << 24 | uint32_t(p[2]) << 16 | uint32_t(p[1]) << 8 | p[0];
    }
    // The word at At, which the caller has seen lies within the file.
    uint32_t Word(uint64_t At) const { return ReadWord(At, FBigEndian); }

    void CheckRevision() const {
        const uint32_t revision = Word(RevisionAt);
        const uint32_t major = revision >> 16, minor = revision & 0xFFFF;
        if (major != 0 || minor > 1)
            Refuse("revision " + std::to_string(major) + "." + std::to_string(minor) +
                   ", which is not read");
        if (minor == 0) return;
        if (FSize < SystemDependentHeaderBytes) Refuse("its revision 0.1 header is cut short");
        // The game's texts hold no system-dependent parts, so their tables are not read.
        if (Word(SystemDependentStringsAt) != 0)
            Refuse("it holds system-dependent strings, which are not read");
    }

    // A table of FCount descriptors at Offset, word-aligned and within the file.
    void CheckTable(uint32_t Offset, const char* What) const {
        if (Offset % 4 != 0)
            Refuse(std::string("the table of ") + What + " at " + std::to_string(Offset) +
                   " is not word-aligned");
        if (Offset + FCount * DescriptorBytes > FSize)
            Refuse(std::string("the table of ") + std::to_string(FCount) + " " + What + " at " +
                   std::to_string(Offset) + " runs past the end (" + std::to_string(FSize) +
                   " bytes)");
    }

    // String Index of the table at Table: within the file and ending in a NUL.
    TString CheckString(uint32_t Table, uint32_t Index, const char* What) const {
        const uint64_t at = Table + uint64_t(Index) * DescriptorBytes;
        const uint64_t length = Word(at), offset = Word(at + 4);
        if (offset + length >= FSize)
            Refuse(std::string(What) + " " + std::to_string(Index) + " (" + std::to_string(length) +
                   " bytes at " + std::to_string(offset) + ") runs past the end (" +
                   std::to_string(FSize) + " bytes)");
        if (FData[offset + length] != 0)
            Refuse(std::string(What) + " " + std::to_string(Index) + " does not end in a NUL");
        return TString{offset, length};
    }

    // Translation Index: within the limits. A text with plural forms holds them one
    // after another, NUL between.
    void CheckTranslation(uint32_t Index, const TString& Translation, bool Shown) const {
        const uint64_t length = Translation.Length;
        if (length > FLimits.MaxTranslationBytes)
            Refuse("translation " + std::to_string(Index) + " is " + std::to_string(length) +
                   " bytes long (at most " + std::to_string(FLimits.MaxTranslationBytes) + ")");
        if (!Shown) return; // the header entry: the catalogue's own facts, never drawn
        const uint8_t* text = FData + Translation.Offset;
        uint64_t formStart = 0;
        for (uint64_t i = 0; i <= length; ++i) {
            if (i < length && text[i] != 0) continue;
            const uint64_t chars = Characters(text + formStart, i - formStart);
            if (chars > FLimits.MaxShownTextChars)
                Refuse("translation " + std::to_string(Index) + " is " + std::to_string(chars) +
                       " characters long, more than a line on the screen holds (" +
                       std::to_string(FLimits.MaxShownTextChars) + ")");
            formStart = i + 1;
        }
    }

    // The C library uses the hash table only when it has more than two slots.
    void CheckHashTable() const {
        const uint32_t size = Word(HashSizeAt), offset = Word(HashAt);
        if (size <= 2) return;
        if (offset % 4 != 0)
            Refuse("the hash table at " + std::to_string(offset) + " is not word-aligned");
        if (offset + uint64_t(size) * 4 > FSize)
            Refuse("the hash table of " + std::to_string(size) + " slots at " +
                   std::to_string(offset) + " runs past the end (" + std::to_string(FSize) +
                   " bytes)");
        if (!IsPrime(size))
            Refuse("the hash table's size " + std::to_string(size) + " is not a prime");
        bool free = false;
        for (uint32_t slot = 0; slot < size; ++slot) {
            const uint32_t entry = Word(offset + uint64_t(slot) * 4);
            if (entry > FCount)
                Refuse("hash slot " + std::to_string(slot) + " names string " +
                       std::to_string(entry) + " of " + std::to_string(FCount));
            free = free || entry == 0;
        }
        if (!free) Refuse("the hash table has no free slot");
    }

    const uint8_t* FData;
    uint64_t FSize;
    const std::string& FName;
    const TCatalogueLimits& FLimits;
    bool FBigEndian = false;
    uint32_t FCount = 0;
};

} // namespace

void CheckCatalogueBytes(const uint8_t* Data, size_t Size, const std::string& Name,
                         const TCatalogueLimits& Limits) {
    if (Size > Limits.MaxFileBytes)
        throw EFileError(Name + ": not a usable catalogue: it holds " + std::to_string(Size) +
                         " bytes, more than " + std::to_string(Limits.MaxFileBytes));
    TCatalogueCheck(Data, Size, Name, Limits).Run();
}

void CheckCatalogueFile(const std::string& Path, const TCatalogueLimits& Limits) {
    TCheckedFile file(Path, Limits.MaxFileBytes);
    std::vector<uint8_t> bytes;
    if (!file.ReadAll(bytes)) throw EFileError(Path + ": not a usable catalogue: " + file.Fault());
    CheckCatalogueBytes(bytes.data(), bytes.size(), Path, Limits);
}
