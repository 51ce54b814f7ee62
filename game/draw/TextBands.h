// TextBands.h -- what makes the texts drawn over the scene readable (Classic off): a
// dark band behind them, the selected row drawn solid with a bar and a mark, the high
// contrast look (opaque bands, white text) and the player's text size. In the current
// model-view matrix's units, where a line of the game's text is 1 unit high. Each needs
// the view's context current.
#pragma once
#include <string>

#include "game/draw/GameText.h" // GameTextWidth, to size a band to its texts
#include "game/rules/GameState.h"

// A band from (Left, Bottom) to (Right, Top) at z = 0, translucent black (opaque with
// high contrast). Unbinds the texture: bind the font again before drawing text.
void DrawTextBand(const TGameSettings& Settings, float Left, float Bottom, float Right, float Top);
// The selected row's bar across the band, from Left to Right about y = 0, and a mark
// (a small triangle pointing right) just left of Left. Unbinds the texture.
void DrawSelectionBar(const TGameSettings& Settings, float Left, float Right);

// glColor4f of a text, white and opaque instead with high contrast.
void TextColour(const TGameSettings& Settings, float R, float G, float B, float A = 1);

// Whether a colour is one of the bands', the selection bar's or its mark's (not a text's):
// tests that count the glyphs a screen draws tell them apart by it.
bool DecorationColour(float R, float G, float B);
