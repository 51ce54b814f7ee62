// GameText.h -- the one font of every screen: "Arial" rendered at 20 points into a
// 512-pixel font texture (FontTexture), and the call that draws a line of it.
#pragma once
#include <string>

extern const char* const GameFontName;   // "Arial"
constexpr int GameFontTextureSize = 512; // pixels; 32-pixel cells
constexpr int GameFontSize = 20;         // points

// One line of text, 1 unit high and centred on y = 0, from x = 0 along +x of the current
// model-view matrix, with the font texture already bound and the colour set. Needs the
// view's context current.
void DrawGameText(const std::string& Text);

// The width of Text as DrawGameText draws it, in the same units (the pen's advance), for
// centring. Needs no GL context.
float GameTextWidth(const std::string& Text);
