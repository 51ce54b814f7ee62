// GLText.h -- text drawn as textured quads from one font texture that holds the 256
// Windows-1252 codes of a font on a 16 x 16 grid (code k in column k mod 16, row k div 16,
// row 0 at the top, which is t = 0).
#pragma once
#include <array>
#include <cstdint>
#include <future>
#include <string>

#include "renderkit/TextureImage.h"
#include "util/WorkerPool.h"

// Renders the 256 codes of FontName at FontSize points, white on black, into a square
// texture whose side is the power of two nearest to max(64, TextureSize), under a newly
// generated name stored in Texture (the old name is not deleted). With Alpha the texture
// is RGBA and exactly black texels are transparent. Needs a current GL context.
void BuildFontTexture(uint32_t& Texture, const std::string& FontName, int TextureSize, int FontSize,
                      bool Alpha);

// Advance widths in pixels of the 256 one-character strings of a font. Measured once
// per font name and size, then kept for the rest of the run.
using TGlyphWidths = std::array<int, 256>;
const TGlyphWidths& GlyphWidths(const std::string& FontName, int FontSize);

// What BuildFontTexture uploads, and the glyph widths of the same font and size: no GL,
// any thread (each thread opens the font for itself).
struct TFontTextureImage {
    TTextureImage Image;
    TGlyphWidths Widths{};
};
TFontTextureImage BuildFontTextureImage(const std::string& FontName, int TextureSize, int FontSize,
                                        bool Alpha);

// The font texture built ahead on a worker while the window and the GL context are made
// (fontconfig's start and the glyphs' rendering are most of its cost). Installed on the
// thread that loads (SetFontReadAhead), BuildFontTexture with the same arguments takes it
// once, waiting for it if it is not done, and its widths become GlyphWidths' for that
// font and size. An error in building it is raised where it is taken. The pool must end
// before the read-ahead goes.
class TFontReadAhead {
public:
    void Request(TWorkerPool& Pool, const std::string& FontName, int TextureSize, int FontSize,
                 bool Alpha);
    // False when nothing was asked for with these arguments, or it was taken already.
    bool Take(const std::string& FontName, int TextureSize, int FontSize, bool Alpha,
              TFontTextureImage& Image);

private:
    std::string FFontName;
    int FTextureSize = 0, FFontSize = 0;
    bool FAlpha = false;
    std::future<TFontTextureImage> FBuilt;
};

// The read-ahead BuildFontTexture consults on the calling thread (null: none). The caller
// keeps it alive until it installs null again.
void SetFontReadAhead(TFontReadAhead* ReadAhead);

// Sends one quad per byte of Text inside one glBegin/glEnd, starting at x = 0 along +x of
// the current modelview matrix; each quad is 1 unit high, centred on y = 0. Binds no
// texture and sets no state: the caller binds the font texture built with the same
// FontName, TextureSize and FontSize. Needs a current GL context.
void DrawGLText(const std::string& Text, const std::string& FontName, int TextureSize,
                int FontSize);

// One corner of a glyph quad: texture coordinate (S, T) at vertex (X, Y, 0).
struct TGLTextVertex {
    float S, T, X, Y;
};

// Height of the texture strip one glyph quad shows: 2/35 of the texture, a little less
// than a cell (1/16), so the quad stops short of the next row's glyphs.
constexpr float GLTextStripHeight = 0.05714285714285714f;

// The corners DrawGLText sends for Text, four per byte in quad order, handed to Emit.
// A glyph of measured width w is (w + 1) / TextureSize of the texture wide; its quad is
// 16 times that in units (one unit per cell at 16 cells across) and the pen moves 15
// times that, so neighbouring quads overlap by a sixteenth.
template <class TEmit>
void EmitGLTextQuads(const std::string& Text, const TGlyphWidths& Widths, int TextureSize,
                     TEmit&& Emit) {
    const float Texel = 1.0f / float(TextureSize);
    float X = 0;
    for (unsigned char K : Text) {
        const float F = float(Widths[K] + 1) * Texel;
        const float S = float(K % 16) / 16;
        const float T = float(K / 16) / 16;
        Emit(TGLTextVertex{S, T, X, 0.5f});
        Emit(TGLTextVertex{S, T + GLTextStripHeight, X, -0.5f});
        Emit(TGLTextVertex{S + F, T + GLTextStripHeight, X + 16 * F, -0.5f});
        Emit(TGLTextVertex{S + F, T, X + 16 * F, 0.5f});
        X += 15 * F;
    }
}
