// GLText.cpp -- the font texture and the glyph quads of the text drawing.
#include "renderkit/GLText.h"

#include <GL/gl.h>

#include <algorithm>
#include <map>
#include <memory>
#include <utility>

#include "platform/sdl/Canvas.h"
#include "renderkit/Textures.h"
#include "util/Strings.h"

namespace {

constexpr int GridCells = 16;      // cells across and down the font texture
constexpr int MinFontTexture = 64; // smallest font texture side, 4-pixel cells

// Glyphs are drawn one pixel right of their cell's left edge and one pixel above its top
// edge. The quads of DrawGLText show a strip starting at the cell's top, so these offsets
// fix which pixel rows of a glyph appear on screen.
constexpr int GlyphOffsetX = 1;
constexpr int GlyphOffsetY = -1;

// The glyph widths measured so far, by font name and size. The game draws every string
// in one font and size, so this holds one entry there. Main thread only.
std::map<std::pair<std::string, int>, TGlyphWidths>& GlyphWidthCache() {
    static std::map<std::pair<std::string, int>, TGlyphWidths> Cache;
    return Cache;
}

TGlyphWidths MeasureGlyphs(TCanvas& Canvas) {
    TGlyphWidths Widths;
    for (int K = 0; K < 256; ++K)
        Widths[K] = Canvas.TextWidth(std::string(1, char(K)));
    return Widths;
}

thread_local TFontReadAhead* InstalledFontReadAhead = nullptr;

} // namespace

void BuildFontTexture(uint32_t& Texture, const std::string& FontName, int TextureSize, int FontSize,
                      bool Alpha) {
    glGenTextures(1, &Texture);
    glBindTexture(GL_TEXTURE_2D, Texture);

    TFontTextureImage Built;
    if (!InstalledFontReadAhead ||
        !InstalledFontReadAhead->Take(FontName, TextureSize, FontSize, Alpha, Built))
        Built = BuildFontTextureImage(FontName, TextureSize, FontSize, Alpha);
    GlyphWidthCache().emplace(std::make_pair(FontName, FontSize), Built.Widths);
    TextureFromBitmapImage(Built.Image, Texture, true);
}

TFontTextureImage BuildFontTextureImage(const std::string& FontName, int TextureSize, int FontSize,
                                        bool Alpha) {
    const int Side = NearestPowerOfTwo(uint16_t(std::max(MinFontTexture, TextureSize)));
    const int Cell = Side / GridCells;

    TBitmap Bitmap(Side, Side);
    TCanvas& Canvas = Bitmap.Canvas();
    Canvas.Font.Name = FontName;
    Canvas.Font.Size = FontSize;
    Canvas.Font.Color = clWhite;
    Canvas.Brush.Color = clBlack;
    Canvas.Brush.Style = TBrushStyle::bsSolid;
    Canvas.FillRect(TRect{0, 0, Side + 1, Side + 1});
    Canvas.Brush.Style = TBrushStyle::bsClear;
    for (int K = 0; K < 256; ++K)
        Canvas.TextOut((K % GridCells) * Cell + GlyphOffsetX, (K / GridCells) * Cell + GlyphOffsetY,
                       std::string(1, char(K)));

    TFontTextureImage Built;
    Built.Image = BitmapTextureImage(Bitmap, Alpha ? TBitmapAlpha::Keyed : TBitmapAlpha::None);
    Built.Widths = MeasureGlyphs(Canvas); // the colours do not change a width
    return Built;
}

void TFontReadAhead::Request(TWorkerPool& Pool, const std::string& FontName, int TextureSize,
                             int FontSize, bool Alpha) {
    FFontName = FontName;
    FTextureSize = TextureSize;
    FFontSize = FontSize;
    FAlpha = Alpha;
    auto task = std::make_shared<std::packaged_task<TFontTextureImage()>>(
        [=] { return BuildFontTextureImage(FontName, TextureSize, FontSize, Alpha); });
    FBuilt = task->get_future();
    Pool.Submit([task] { (*task)(); });
}

bool TFontReadAhead::Take(const std::string& FontName, int TextureSize, int FontSize, bool Alpha,
                          TFontTextureImage& Image) {
    if (!FBuilt.valid() || FontName != FFontName || TextureSize != FTextureSize ||
        FontSize != FFontSize || Alpha != FAlpha)
        return false;
    Image = FBuilt.get(); // leaves the future empty: taken once
    return true;
}

void SetFontReadAhead(TFontReadAhead* ReadAhead) {
    InstalledFontReadAhead = ReadAhead;
}

const TGlyphWidths& GlyphWidths(const std::string& FontName, int FontSize) {
    auto& Cache = GlyphWidthCache();
    auto Key = std::make_pair(FontName, FontSize);
    auto Found = Cache.find(Key);
    if (Found != Cache.end()) return Found->second;

    TBitmap Scratch(1, 1);
    TCanvas& Canvas = Scratch.Canvas();
    Canvas.Font.Name = FontName;
    Canvas.Font.Size = FontSize;
    return Cache.emplace(std::move(Key), MeasureGlyphs(Canvas)).first->second;
}

void DrawGLText(const std::string& Text, const std::string& FontName, int TextureSize,
                int FontSize) {
    const TGlyphWidths& Widths = GlyphWidths(FontName, FontSize);
    glBegin(GL_QUADS);
    EmitGLTextQuads(Text, Widths, TextureSize, [](const TGLTextVertex& V) {
        glTexCoord2f(V.S, V.T);
        glVertex2f(V.X, V.Y);
    });
    glEnd();
}
