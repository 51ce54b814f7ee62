// GameText.cpp -- the game's font.
#include "game/draw/GameText.h"

#include "renderkit/GLText.h"

const char* const GameFontName = "Arial";

void DrawGameText(const std::string& Text) {
    DrawGLText(Text, GameFontName, GameFontTextureSize, GameFontSize);
}
