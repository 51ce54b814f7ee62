// DrawScene.cpp -- the play screen: the view from just behind the craft, the sky, the
// building, the flies, the craft with its laser, the time bar, the score and the smoke.
//
// Runs between ClearScreen and SwapScreen with the model-view matrix at identity, on the
// fixed state the view set up (depth test, 2D textures, back-face culling, normal alpha
// blending, lighting with GL_LIGHT0). Angles here are degrees; the turn rates are
// radians per tick, shown exaggerated as a tilt of the whole view.
#include <GL/gl.h>

#include "game/draw/DrawScreens.h"
#include "game/draw/FlyDetail.h"
#include "game/draw/GameText.h"
#include "game/draw/PlayCamera.h"
#include "game/draw/ScreenTexts.h"
#include "game/rules/ControlsStrip.h"
#include "game/rules/Pause.h"
#include "platform/core/Clock.h"
#include "platform/core/Random.h"
#include "renderkit/GLViewVolume.h"
#include "util/Geometry.h"
#include "util/Vectors.h"

namespace {

// A point light fixed in the world (w = 1).
constexpr GLfloat LightPosition[4] = {30, 10, 0, 1};
// The sky model is drawn at the building's scale.
constexpr float SkyScale = 20;
constexpr int FlyFrames = 3;

// The laser: the unit quad laid into the craft's x-z plane as a strip 0.06 wide from
// z = 0 to z = 10 ahead of the nose.
constexpr float LaserHalfWidth = 0.03f;
constexpr float LaserHalfLength = 5;

// The time bar: centred near the top of the view at depth 5, 6 units wide (both halves
// of the quad 3) with a whole game's 120000 ms left.
constexpr float TimeBarY = 2.2f;
constexpr float TimeBarDepth = 5;
constexpr float TimeBarMsPerUnit = 40000;
constexpr float TimeBarHalfHeight = 0.02f;
constexpr GLfloat TimeBarColour[4] = {1, 0, 0, 0.7f};

// The score line at the top left, 20 units deep.
constexpr GLfloat ScorePosition[3] = {-10, 8, -20};

// Smoke puffs: grey, 0.4 units across, each turned about the vertical to face the craft.
constexpr GLfloat SmokeGrey = 0.5f;
constexpr float SmokeScale = 0.2f;
// A puff's quad turns about the vertical through its centre: its corners stay within
// the half diagonal of the scaled square.
constexpr float SmokeRadius = SmokeScale * 1.41422f;
// The quad's side on screen from the radius of that circle.
constexpr double SmokeQuadSidePerRadius = 2 / 1.41422;
// Near puffs go into a layer of 1/SmokeLayerDivisor of the view's width and height.
constexpr int SmokeLayerDivisor = 4;

// What the frame's camera sees, read once after the camera is placed; with culling off
// everything counts as seen.
struct TSceneView {
    TViewVolume Volume;
    TDrawOptions Options;

    bool Shows(const TVector3& Centre, float Radius) const {
        return !Options.CullUnseen || SphereInView(Volume, Centre, Radius);
    }
};

void DrawFlies(const TGameState& Game, const TGameAssets& Assets, const TSceneView& View) {
    for (int i = 0; i < Game.FlyCount; ++i) {
        const TFly& fly = Game.Flies[i];
        // A moving fly beats its wings: a random frame in every frame drawn. This draws
        // from the game's one generator, so drawing is part of what a replay repeats:
        // the draw comes first, for flies out of view too. A paused fly holds still.
        const int frame = fly.Moving && !Game.Paused ? fly.Frame + Random(FlyFrames) : fly.Frame;
        if (!View.Shows(fly.Position, Assets.FlyRadius)) continue;
        const int level =
            View.Options.FlyDetailLevels
                ? FlyDetailLevel(ProjectedRadiusPixels(View.Volume, fly.Position, Assets.FlyRadius))
                : 0;
        glPushMatrix();
        glTranslatef(fly.Position.x, fly.Position.y, fly.Position.z);
        glRotatef(-fly.Heading - 90, 0, 1, 0);
        glCallList(FlyDetailList(Assets, level, frame));
        glPopMatrix();
    }
}

// Inside the craft's matrix (laser) and with the view undone (time bar); additive.
void DrawLaserAndTimeBar(const TGameState& Game, const TGameAssets& Assets) {
    if (Game.Player.Firing) {
        glBindTexture(GL_TEXTURE_2D, Assets.LaserTexture);
        glTranslatef(0, 0, LaserHalfLength);
        glScalef(LaserHalfWidth, 0, LaserHalfLength);
        glRotatef(90, 1, 0, 0);
        glColor3f(1, 1, 1);
        glCallList(Assets.QuadList);
    }
    glBindTexture(GL_TEXTURE_2D, 0);

    glPushMatrix();
    glLoadIdentity();
    glTranslatef(0, TimeBarY, -TimeBarDepth);
    glColor4fv(TimeBarColour);
    glDisable(GL_DEPTH_TEST);
    // Wrap-safe: the tick counter may pass 2^32 during a game.
    // The clock stands while paused.
    const int32_t remaining = int32_t(Game.EndTime - PlayClock(Game));
    if (remaining > 0) {
        glScalef(float(remaining) / TimeBarMsPerUnit, TimeBarHalfHeight, 0);
        glCallList(Assets.QuadList);
    }
    glPopMatrix();
}

void DrawScore(const TGameState& Game, const TGameAssets& Assets) {
    glPushMatrix();
    glLoadIdentity();
    glTranslatef(ScorePosition[0], ScorePosition[1], ScorePosition[2]);
    glColor3f(1, 1, 1);
    glBindTexture(GL_TEXTURE_2D, Assets.FontTexture);
    DrawGameText(ScoreText(Game.Score));
    glPopMatrix();
}

void DrawPuff(const TSmoke& Puff, const TVector3& P, const TGameAssets& Assets) {
    glPushMatrix();
    glTranslatef(Puff.Position.x, Puff.Position.y, Puff.Position.z);
    glColor4f(SmokeGrey, SmokeGrey, SmokeGrey, Puff.Alpha);
    glRotatef(float(-AngleFromPoints(Puff.Position.x, Puff.Position.z, P.x, P.z) - 90), 0, 1, 0);
    glScalef(SmokeScale, SmokeScale, SmokeScale);
    glCallList(Assets.QuadList);
    glPopMatrix();
}

// Whether a puff shows its texture magnified at least SmokeLayerDivisor times: drawn at
// that fraction of the resolution it still samples every texel, and the layer's linear
// scaling gives it back as smooth as the texture's own magnification would have.
bool NearPuff(const TSmoke& Puff, const TGameAssets& Assets, const TSceneView& View) {
    if (!View.Options.SmokeLayer || Assets.SmokeTextureSide <= 0) return false;
    const double side =
        ProjectedRadiusPixels(View.Volume, Puff.Position, SmokeRadius) * SmokeQuadSidePerRadius;
    return side >= double(SmokeLayerDivisor * Assets.SmokeTextureSide);
}

// Into the layer's depth: what stands before the smoke and hides it where it stands
// nearer, as the view's depth buffer has it: the building, the craft, the flies (their
// resting frame: the wing beat's frame is drawn once, in DrawFlies).
void DrawSmokeOccluders(const TGameState& Game, const TGameAssets& Assets, const TSceneView& View) {
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glDepthMask(GL_TRUE);
    glDisable(GL_TEXTURE_2D);
    CallBaseLists(Assets);
    const TPlayer& player = Game.Player;
    glPushMatrix();
    glTranslatef(player.Position.x, player.Position.y, player.Position.z);
    glMultMatrixf(player.Orientation.m);
    glCallList(Assets.CraftList);
    glPopMatrix();
    for (int i = 0; i < Game.FlyCount; ++i) {
        const TFly& fly = Game.Flies[i];
        if (!View.Shows(fly.Position, Assets.FlyRadius)) continue;
        glPushMatrix();
        glTranslatef(fly.Position.x, fly.Position.y, fly.Position.z);
        glRotatef(-fly.Heading - 90, 0, 1, 0);
        glCallList(Assets.FlyLists[fly.Frame]);
        glPopMatrix();
    }
    glEnable(GL_TEXTURE_2D);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_FALSE);
}

// The near puffs into the low-resolution layer, blended onto the view once. False when
// the layer cannot be made; nothing was drawn then.
bool DrawNearSmokeLayer(const TGameState& Game, const TGameAssets& Assets, const TSceneView& View) {
    if (!Assets.SmokeLayer.Begin(SmokeLayerDivisor)) return false;
    DrawSmokeOccluders(Game, Assets, View);
    glBindTexture(GL_TEXTURE_2D, Assets.SmokeTexture);
    Assets.SmokeLayer.BlendInto();
    for (int i = 0; i < Game.SmokeCount; ++i) {
        const TSmoke& puff = Game.Smokes[i];
        if (View.Shows(puff.Position, SmokeRadius) && NearPuff(puff, Assets, View))
            DrawPuff(puff, Game.Player.Position, Assets);
    }
    Assets.SmokeLayer.End();
    glBindTexture(GL_TEXTURE_2D, Assets.SmokeTexture);
    return true;
}

// The first game's strip of the essentials, bottom left, over everything.
constexpr GLfloat StripPosition[3] = {-17.5f, -11.8f, -33};
constexpr float StripScale = 1.1f;
constexpr GLfloat StripColour[3] = {1, 0.95f, 0.4f};
// On a dark band across the view, so that it reads over the clouds.
constexpr float StripBandAlpha = 0.55f;
constexpr float StripBandLeft = -2, StripBandRight = 40, StripBandHalfHeight = 0.75f;

void DrawStrip(const TGameState& Game, const TGameAssets& Assets) {
    glPushMatrix();
    glLoadIdentity();
    glDisable(GL_LIGHTING);
    glDisable(GL_DEPTH_TEST);
    glTranslatef(StripPosition[0], StripPosition[1], StripPosition[2]);
    glScalef(StripScale, StripScale, 1);
    glBindTexture(GL_TEXTURE_2D, 0);
    glColor4f(0, 0, 0, StripBandAlpha * Game.StripAlpha);
    glBegin(GL_QUADS);
    glVertex2f(StripBandLeft, StripBandHalfHeight);
    glVertex2f(StripBandLeft, -StripBandHalfHeight);
    glVertex2f(StripBandRight, -StripBandHalfHeight);
    glVertex2f(StripBandRight, StripBandHalfHeight);
    glEnd();
    glColor4f(StripColour[0], StripColour[1], StripColour[2], Game.StripAlpha);
    glBindTexture(GL_TEXTURE_2D, Assets.FontTexture);
    DrawGameText(StripText(Game));
    glEnable(GL_DEPTH_TEST);
    glPopMatrix();
}

// After everything opaque: depth-tested but not written, so puffs never hide each other.
// Every puff has the same grey, so the order they blend in hardly matters: the puffs
// close to the eye, which cover much of the view, go last, together, through the layer.
void DrawSmoke(const TGameState& Game, const TGameAssets& Assets, const TSceneView& View) {
    const TVector3& P = Game.Player.Position;
    glBindTexture(GL_TEXTURE_2D, Assets.SmokeTexture);
    glDepthMask(GL_FALSE);
    bool anyNear = false;
    for (int i = 0; i < Game.SmokeCount; ++i) {
        const TSmoke& puff = Game.Smokes[i];
        if (!View.Shows(puff.Position, SmokeRadius)) continue;
        if (NearPuff(puff, Assets, View)) {
            anyNear = true;
            continue;
        }
        DrawPuff(puff, P, Assets);
    }
    if (anyNear && !DrawNearSmokeLayer(Game, Assets, View))
        for (int i = 0; i < Game.SmokeCount; ++i) {
            const TSmoke& puff = Game.Smokes[i];
            if (View.Shows(puff.Position, SmokeRadius) && NearPuff(puff, Assets, View))
                DrawPuff(puff, P, Assets);
        }
    glDepthMask(GL_TRUE);
}

// The engine's object pass (the sky) at the building's scale.
void DrawSky(TOmbrix& View) {
    glPushMatrix();
    glScalef(SkyScale, SkyScale, SkyScale);
    View.RenderObjects();
    glPopMatrix();
}

} // namespace

void DrawWorld(const TGameAssets& Assets, TOmbrix& View, const TDrawOptions& Options) {
    glLightfv(GL_LIGHT0, GL_POSITION, LightPosition);

    // The building stands inside the sky dome: drawn first, its opaque faces leave the
    // sky only what shows between them, and the rasteriser's early depth test skips the
    // rest of the dome. The translucent faces blend over whatever is behind them, the sky
    // included, so they come after it.
    if (Options.SkyAfterOpaque) glCallList(Assets.BaseList);
    DrawSky(View);
    if (!Options.SkyAfterOpaque) glCallList(Assets.BaseList);
    if (Assets.BaseTranslucentList != 0) glCallList(Assets.BaseTranslucentList);
}

void CallBaseLists(const TGameAssets& Assets) {
    glCallList(Assets.BaseList);
    if (Assets.BaseTranslucentList != 0) glCallList(Assets.BaseTranslucentList);
}

// Leaves normal blending, depth test and writes and lighting on, the smoke texture bound
// (the classic game; the additions unbind it).
void DrawScene(const TGameState& Game, const TGameAssets& Assets, TOmbrix& View,
               const TDrawOptions& Options, TCaptions* Captions) {
    const TGameState& game = Game;
    const TPlayer& player = game.Player;
    const TVector3& P = player.Position;

    MultPlayCameraView(player);

    DrawWorld(Assets, View, Options);
    const TSceneView seen{CurrentViewVolume(), Options};
    DrawFlies(game, Assets, seen);

    glPushMatrix(); // the craft's matrix, until the time bar is drawn
    glTranslatef(P.x, P.y, P.z);
    glMultMatrixf(player.Orientation.m);
    glCallList(Assets.CraftList);

    // Additive pass: the blend function changes here and back once a frame.
    glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    glDisable(GL_LIGHTING);
    DrawLaserAndTimeBar(game, Assets);
    glPopMatrix();
    DrawScore(game, Assets);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_DEPTH_TEST);

    DrawSmoke(game, Assets, seen);
    if (StripShown(game)) DrawStrip(game, Assets);
    glEnable(GL_LIGHTING);
    DrawPlayOverlay(game, Assets, Captions);
}
