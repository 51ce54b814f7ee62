// FontCache.h -- (platform-internal) fonts for the canvas: family names resolved to font
// files through fontconfig, FreeType faces kept per file and pixel size, and the cell
// metrics and glyph coverage the canvas draws with. Everything lives for the whole run.
#pragma once
#include <cstdint>
#include <string>

struct TFont;

// A glyph's 8-bit coverage, rows top first, placed relative to the pen on the baseline.
struct TGlyphImage {
    const uint8_t* Coverage = nullptr; // Rows x Pitch bytes, valid until the next glyph
    int Width = 0, Rows = 0, Pitch = 0;
    int Left = 0; // from the pen to the image's left edge, pixels
    int Top = 0;  // from the baseline up to the image's top row, pixels
};

// One font at one size. The cell is Ascent + Descent pixels high with the baseline
// Ascent pixels below its top, as the class library's text metrics have it.
class TFontFace {
public:
    virtual ~TFontFace() = default;
    virtual int Ascent() const = 0;
    virtual int Descent() const = 0;
    int CellHeight() const { return Ascent() + Descent(); }
    // Advance of a Windows-1252 code in whole pixels.
    virtual int Advance(uint8_t code) = 0;
    // Renders the code; false when the font has nothing to draw for it.
    virtual bool Render(uint8_t code, TGlyphImage& image) = 0;
};

// The face for a font request. Raises EFileError when no font file can be loaded.
TFontFace& FaceFor(const TFont& font);

// The font file fontconfig chooses for a family name (cached per name).
std::string FontFileFor(const std::string& family);
