// FpsOverlay.h -- F3's frame-rate read-out: the frame timer's ticks per second in the
// lower left corner of the view, in the game's own font.
#pragma once
#include <cstdint>
#include <string>

// "60 fps".
std::string FramesPerSecondText(int32_t FramesPerSecond);

// Draws the read-out over whatever the frame holds, with FontTexture (the game's glyph
// atlas, GameText.h) and leaves the GL state as it found it. Needs the view's context
// current.
void DrawFramesPerSecond(uint32_t FontTexture, int32_t FramesPerSecond);
