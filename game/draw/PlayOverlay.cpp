// PlayOverlay.cpp -- the play screen's additions, drawn flat over the frame.
//
// The overlay's own coordinates: the view from -PlayAspect to PlayAspect across and -1
// to 1 up, so a unit is as long across as up whatever the display's shape (the scene's
// projection keeps its aspect in every mode, and so does this).
#include "game/draw/PlayOverlay.h"

#include <GL/gl.h>

#include <algorithm>

#include "game/draw/BaseArrow.h"
#include "game/draw/GameText.h"
#include "game/draw/PlayCamera.h"
#include "game/draw/ScreenTexts.h"
#include "game/draw/TextBands.h"
#include "game/rules/SettingsTable.h"
#include "platform/core/Clock.h"
#include "platform/core/Translation.h"

namespace {

// A line of text at 100 %: a little smaller than the score line.
constexpr float TextHeight = 0.075f;
// The arrow at 100 %: its length along where it points, and its width.
constexpr float ArrowLength = 0.12f, ArrowWidth = 0.085f;
constexpr float ArrowNotch = 0.7f; // the back's notch, of the length from the tip
// The outline: the dart grown by a quarter about a point in its body, its tip ahead.
constexpr float ArrowOutlineScale = 1.25f, ArrowOutlineShift = 0.12f;
constexpr GLfloat ArrowColour[3] = {1, 0.8f, 0.15f};
// The seconds of the last ten, under the time bar.
constexpr float SecondsY = 0.84f;
constexpr GLfloat SecondsColour[3] = {1, 0.55f, 0.5f};
constexpr int ShownSeconds = 10;
// The energy bar at the bottom left, its label before it.
constexpr float EnergyLeft = -1.2f, EnergyY = -0.9f, EnergyWidth = 0.5f, EnergyHalfHeight = 0.02f;
constexpr GLfloat EnergyColour[4] = {0.3f, 0.8f, 1, 0.9f};
constexpr GLfloat EmptyColour[4] = {1, 0.3f, 0.2f, 0.9f};
constexpr float FullEnergy = 100; // the laser's store when full
// Captions: centred, upward from just above the bottom.
constexpr float CaptionsY = -0.72f;
constexpr float LineGap = 1.4f; // lines apart, in lines

constexpr float BandMargin = 0.4f, BandOverhang = 0.65f; // in lines

bool Before(uint32_t A, uint32_t B) {
    return int32_t(A - B) < 0; // wrap-safe: the tick counter may pass 2^32
}

void Rectangle(float Left, float Bottom, float Right, float Top) {
    glBegin(GL_QUADS);
    glVertex2f(Left, Bottom);
    glVertex2f(Right, Bottom);
    glVertex2f(Right, Top);
    glVertex2f(Left, Top);
    glEnd();
}

// Text centred on (X, Y) at Scale times the line height, on a band.
void DrawBandedText(const TGameState& Game, const TGameAssets& Assets, const std::string& Text,
                    float X, float Y, float Scale, const GLfloat (&Colour)[3]) {
    const float width = GameTextWidth(Text);
    glPushMatrix();
    glTranslatef(X, Y, 0);
    glScalef(TextHeight * Scale, TextHeight * Scale, 1);
    glTranslatef(-width / 2, 0, 0);
    DrawTextBand(Game, -BandMargin, -BandOverhang, width + BandMargin, BandOverhang);
    glBindTexture(GL_TEXTURE_2D, Assets.FontTexture);
    TextColour(Game, Colour[0], Colour[1], Colour[2]);
    DrawGameText(Text);
    glPopMatrix();
}

} // namespace

void DrawBaseArrow(const TGameState& Game, float Scale) {
    const TBaseArrow arrow =
        BaseArrowFor(PlayCameraPose(Game.Player), Game.BaseCentre, Game.BaseHalfSize);
    if (!arrow.Shown) return;
    glPushMatrix();
    glTranslatef(arrow.X * PlayAspect, arrow.Y, 0);
    glRotatef(arrow.Angle, 0, 0, 1);
    glScalef(Scale, Scale, 1);
    glBindTexture(GL_TEXTURE_2D, 0);
    // A dart pointing along +x with its tip at the origin, notched at the back: first a
    // dark one a little larger (the outline), then the arrow.
    for (int pass = 0; pass < 2; ++pass) {
        glPushMatrix();
        if (pass == 0) {
            glColor4f(0, 0, 0, arrow.Alpha);
            glTranslatef(ArrowLength * ArrowOutlineShift, 0, 0);
            glScalef(ArrowOutlineScale, ArrowOutlineScale, 1);
        } else if (Game.HighContrast) {
            glColor4f(1, 1, 1, arrow.Alpha);
        } else {
            glColor4f(ArrowColour[0], ArrowColour[1], ArrowColour[2], arrow.Alpha);
        }
        glBegin(GL_TRIANGLES);
        glVertex2f(0, 0);
        glVertex2f(-ArrowLength, ArrowWidth / 2);
        glVertex2f(-ArrowLength * ArrowNotch, 0);
        glVertex2f(0, 0);
        glVertex2f(-ArrowLength * ArrowNotch, 0);
        glVertex2f(-ArrowLength, -ArrowWidth / 2);
        glEnd();
        glPopMatrix();
    }
    glPopMatrix();
}

namespace {

// The last ten seconds as a number, not by the bar's length and colour alone.
void DrawSeconds(const TGameState& Game, const TGameAssets& Assets, float Scale) {
    const int32_t remaining = int32_t(Game.EndTime - GetTickCount());
    if (remaining <= 0) return;
    const int seconds = int((remaining + 999) / 1000);
    if (seconds > ShownSeconds) return;
    DrawBandedText(Game, Assets, std::to_string(seconds), 0, SecondsY, Scale, SecondsColour);
}

void DrawEnergy(const TGameState& Game, const TGameAssets& Assets, float Scale) {
    const float full = std::clamp(Game.Player.Energy / FullEnergy, 0.0f, 1.0f);
    const float h = TextHeight * Scale;
    const std::string label = Tr1252(LaserLabel);
    const float labelWidth = GameTextWidth(label) * h;
    const float barLeft = EnergyLeft + labelWidth + h / 2;
    const float halfHeight = EnergyHalfHeight * Scale;
    const float width = EnergyWidth * Scale;
    glPushMatrix();
    glTranslatef(0, EnergyY, 0);
    // The label and the bar share one band.
    glPushMatrix();
    glTranslatef(EnergyLeft, 0, 0);
    glScalef(h, h, 1);
    DrawTextBand(Game, -BandMargin, -BandOverhang, (barLeft - EnergyLeft + width) / h + BandMargin,
                 BandOverhang);
    glBindTexture(GL_TEXTURE_2D, Assets.FontTexture);
    const GLfloat white[3] = {1, 1, 1};
    TextColour(Game, white[0], white[1], white[2]);
    DrawGameText(label);
    glPopMatrix();
    glBindTexture(GL_TEXTURE_2D, 0);
    const GLfloat(&colour)[4] = full > 0.01f ? EnergyColour : EmptyColour;
    glColor4f(colour[0], colour[1], colour[2], 0.35f); // the empty part
    Rectangle(barLeft, -halfHeight, barLeft + width, halfHeight);
    glColor4fv(colour);
    Rectangle(barLeft, -halfHeight, barLeft + width * full, halfHeight);
    glPopMatrix();
}

void DrawCaptions(const TGameState& Game, const TGameAssets& Assets, const TCaptions& Captions,
                  float Scale) {
    const std::vector<TCaptionKind> showing = Captions.Showing(GetTickCount());
    const GLfloat white[3] = {1, 1, 1};
    float y = CaptionsY;
    // The newest lowest, nearest the bottom.
    for (auto kind = showing.rbegin(); kind != showing.rend(); ++kind) {
        DrawBandedText(Game, Assets, CaptionText(*kind), 0, y, Scale, white);
        y += TextHeight * Scale * LineGap;
    }
}

} // namespace

std::string CaptionText(TCaptionKind Kind) {
    switch (Kind) {
    case ckLaserEmpty:
        return Tr1252(LaserEmptyCaption);
    case ckTimeRunningOut:
        return Tr1252(TimeRunningOutCaption);
    case ckCraftHit:
        return Tr1252(CraftHitCaption);
    }
    return std::string();
}

void TCaptions::Hear(const TPlayEvents& Events, uint32_t Now) {
    for (const TPlayEvent& event : Events) {
        int kind = -1;
        switch (event.Kind) {
        case peLaserEmpty:
            kind = ckLaserEmpty;
            break;
        case peLastSeconds:
            kind = ckTimeRunningOut;
            break;
        case peCraftBounced:
            kind = ckCraftHit;
            break;
        case peFlyBurnt:
        case peFlyDestroyed:
        case peThrust:
        case peTimeUp:
        case peScoreEntered:
        case peScreenChanged:
        case peMenuMoved:
        case peMenuChosen:
        case peSettingsMoved:
        case peSettingChanged:
        case peLetterTyped:
        case peLetterErased:
        case peNameDone:
        case peIntroTyped:
        case pePaused:
        case peResumed:
            break; // no caption: seen on screen, or no cue of play
        }
        if (kind < 0) continue;
        FHeard[kind] = Now;
        FAny[kind] = true;
    }
}

std::vector<TCaptionKind> TCaptions::Showing(uint32_t Now) const {
    std::vector<TCaptionKind> showing;
    for (int kind = 0; kind < CaptionKindCount; ++kind)
        if (FAny[kind] && !Before(FHeard[kind] + CaptionMs, Now) && !Before(Now, FHeard[kind]))
            showing.push_back(TCaptionKind(kind));
    std::stable_sort(showing.begin(), showing.end(),
                     [&](TCaptionKind A, TCaptionKind B) { return Before(FHeard[A], FHeard[B]); });
    return showing;
}

void BeginPlayOverlay() {
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    glOrtho(-PlayAspect, PlayAspect, -1, 1, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_LIGHTING);
}

void EndPlayOverlay() {
    glBindTexture(GL_TEXTURE_2D, 0);
    glEnable(GL_LIGHTING);
    glEnable(GL_DEPTH_TEST);
    glPopMatrix();
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
}

void DrawPlayOverlay(const TGameState& Game, const TGameAssets& Assets, TCaptions* Captions) {
    if (Game.Classic) return;
    if (Captions && Game.Captions) Captions->Hear(Game.Events, GetTickCount());
    const float scale = TextScale(Game);

    BeginPlayOverlay();
    DrawBaseArrow(Game, scale);
    DrawSeconds(Game, Assets, scale);
    DrawEnergy(Game, Assets, scale);
    if (Captions && Game.Captions) DrawCaptions(Game, Assets, *Captions, scale);

    EndPlayOverlay();
}
