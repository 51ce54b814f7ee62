// TextBands.cpp -- bands, the selection's bar and the high contrast look.
#include "game/draw/TextBands.h"

#include <GL/gl.h>

#include <cmath>

#include "game/draw/GameText.h"
#include "renderkit/GLText.h"

namespace {

// Draws flat untextured shapes behind text with immediate-mode OpenGL and picks the text's own
// colour. The drawing functions share the colour constants below with DecorationColour, so a
// recoloured shape is still recognised. Blending is never enabled here, so the alphas only show if
// the caller has it on.
constexpr float BandAlpha = 0.55f;
constexpr float BandGrey = 0.02f;
constexpr GLfloat BarColour[4] = {0.2f, 0.45f, 0.35f, 0.85f};
constexpr GLfloat ContrastBarColour[4] = {0.1f, 0.1f, 0.8f, 1};
constexpr GLfloat MarkColour[4] = {1, 0.9f, 0.2f, 1};
// The bar is a little lower than a line (1 unit); the mark half a line wide.
constexpr float BarHalfHeight = 0.46f;
constexpr float MarkWidth = 0.55f, MarkHalfHeight = 0.3f, MarkGap = 0.15f;

// Takes the current colour and texture, so callers set both first.
void Rectangle(float Left, float Bottom, float Right, float Top) {
    glBegin(GL_QUADS);
    glVertex3f(Left, Bottom, 0);
    glVertex3f(Right, Bottom, 0);
    glVertex3f(Right, Top, 0);
    glVertex3f(Left, Top, 0);
    glEnd();
}

} // namespace

void DrawTextBand(const TGameSettings& Settings, float Left, float Bottom, float Right, float Top) {
    // With a font texture still bound, its texels would tint the fill.
    glBindTexture(GL_TEXTURE_2D, 0);
    glColor4f(BandGrey, BandGrey, BandGrey, Settings.HighContrast ? 1 : BandAlpha);
    Rectangle(Left, Bottom, Right, Top);
}

void DrawSelectionBar(const TGameSettings& Settings, float Left, float Right) {
    glBindTexture(GL_TEXTURE_2D, 0);
    glColor4fv(Settings.HighContrast ? ContrastBarColour : BarColour);
    Rectangle(Left, -BarHalfHeight, Right, BarHalfHeight);
    glColor4fv(MarkColour);
    glBegin(GL_TRIANGLES);
    // With Left = 0 the base stands at x = -0.7 and the tip at -0.15.
    glVertex3f(Left - MarkGap - MarkWidth, -MarkHalfHeight, 0);
    glVertex3f(Left - MarkGap, 0, 0);
    glVertex3f(Left - MarkGap - MarkWidth, MarkHalfHeight, 0);
    glEnd();
}

bool DecorationColour(float R, float G, float B) {
    const auto near = [&](const GLfloat* C) {
        // One 8-bit level: 0.45 stored as 115/255 is about 0.451 and still matches. Alpha is not
        // compared.
        constexpr float Step = 1.0f / 255;
        return std::fabs(R - C[0]) < Step && std::fabs(G - C[1]) < Step &&
               std::fabs(B - C[2]) < Step;
    };
    const GLfloat band[3] = {BandGrey, BandGrey, BandGrey};
    return near(band) || near(BarColour) || near(ContrastBarColour) || near(MarkColour);
}

void TextColour(const TGameSettings& Settings, float R, float G, float B, float A) {
    // A is ignored here, so a fade passed through it has no effect.
    if (Settings.HighContrast)
        glColor4f(1, 1, 1, 1);
    else
        glColor4f(R, G, B, A);
}
