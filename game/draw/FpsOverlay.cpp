// FpsOverlay.cpp -- the frame-rate read-out.
#include "game/draw/FpsOverlay.h"

#include <GL/gl.h>

#include "game/draw/GameText.h"

namespace {
// Where the text starts, world units in front of the eye: at this depth a glyph is one
// unit high, and the corner is inside the view at either of the projections the view
// uses (50 degrees full screen, 45 in a window).
constexpr float TextX = -10.0f, TextY = -7.5f, TextZ = -20.0f;
} // namespace

std::string FramesPerSecondText(int32_t FramesPerSecond) {
    return std::to_string(FramesPerSecond) + " fps";
}

void DrawFramesPerSecond(uint32_t FontTexture, int32_t FramesPerSecond) {
    glPushAttrib(GL_ENABLE_BIT | GL_CURRENT_BIT | GL_COLOR_BUFFER_BIT | GL_TEXTURE_BIT);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    glTranslatef(TextX, TextY, TextZ);
    // Drawn as the score is: additive, unlit, over everything.
    glDisable(GL_LIGHTING);
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    glColor3f(1, 1, 1);
    glBindTexture(GL_TEXTURE_2D, FontTexture);
    DrawGameText(FramesPerSecondText(FramesPerSecond));
    glPopMatrix();
    glPopAttrib();
}
