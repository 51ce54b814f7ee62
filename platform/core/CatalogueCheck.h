// CatalogueCheck.h -- what a GNU catalogue ("kelvaro.mo") must be before gettext is
// given it. The C library maps a catalogue and trusts its tables: an offset past the end
// makes the first lookup read outside the file, a hash table without a free slot makes
// a lookup of a missing text search forever, and a translation of megabytes is drawn
// every frame. So a catalogue is handed over only when every table, offset and length
// lies within the file and every translation is one the game can show.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

struct TCatalogueLimits {
    // The game's own catalogue is about 1 KB; even every text with long comments
    // translated into many forms stays far below this.
    uint64_t MaxFileBytes = uint64_t(4) << 20;
    // Any one translation in bytes, the catalogue's header entry included (a full
    // header is some 600 bytes).
    uint32_t MaxTranslationBytes = 1024;
    // Characters of a text the game shows. Each is drawn on one line of the screen; the
    // widest, a hint along the bottom of the view, holds about a hundred glyphs of the
    // game's font, so a longer translation could not be seen whole: it is damage.
    uint32_t MaxShownTextChars = 100;
};

// Throws EFileError "<Name>: not a usable catalogue: <why>" unless Data holds a
// catalogue within Limits: the magic number (either byte order), revision 0 (or 0.1
// without system-dependent strings), tables, hash table and every string within the
// file, each string ending in the NUL the C library reads up to, and each translation
// within the limits.
void CheckCatalogueBytes(const uint8_t* Data, size_t Size, const std::string& Name,
                         const TCatalogueLimits& Limits = TCatalogueLimits());
// The same for the file at Path, after seeing that it is a regular file of at most
// Limits.MaxFileBytes (a FIFO is never waited on, a sparse terabyte never read).
void CheckCatalogueFile(const std::string& Path,
                        const TCatalogueLimits& Limits = TCatalogueLimits());
