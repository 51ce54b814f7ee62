// GameText.cpp -- the game's font.
#include "game/draw/GameText.h"

#include <algorithm>

#include "renderkit/GLText.h"

const char* const GameFontName = "Arial";

void DrawGameText(const std::string& Text) {
    DrawGLText(Text, GameFontName, GameFontTextureSize, GameFontSize);
}

float GameTextWidth(const std::string& Text) {
    const TGlyphWidths& widths = GlyphWidths(GameFontName, GameFontSize);
    float x = 0;
    // The right edge of the last glyph's quad, as EmitGLTextQuads places it.
    EmitGLTextQuads(Text, widths, GameFontTextureSize,
                    [&x](const TGLTextVertex& V) { x = std::max(x, V.X); });
    return x;
}
