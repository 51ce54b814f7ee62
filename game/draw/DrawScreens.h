// DrawScreens.h -- the drawing of each screen from the game's state and the GL names of
// what it draws (TGameAssets): play (DrawScene.cpp), menu, intro and high-score table
// (DrawScreens.cpp), and the fade overlay over any of them. Each runs once a frame between
// ClearScreen and SwapScreen with the view's context current and the model-view matrix at identity.
// Drawing reads the state; only the intro's scroll (a drawing-time animation of the intro screen)
// moves it on.
#pragma once
#include <string>

#include "engine/Ombrix.h"
#include "game/draw/DrawOptions.h"
#include "game/draw/GameAssets.h"
#include "game/draw/PlayOverlay.h"
#include "game/rules/GameState.h"
#include "platform/sdl/Canvas.h"

// The play screen; View draws the sky (the objects added to it at loading). Options turn
// the drawing savings off for development runs. Classic off, the additions over it
// follow (DrawPlayOverlay), the captions kept in Captions when given.
void DrawScene(const TGameState& Game, const TGameAssets& Assets, TOmbrix& View,
               const TDrawOptions& Options = {}, TCaptions* Captions = nullptr);
// The play screen's world seen from the current model-view matrix: the light placed,
// the sky at the building's scale, the building. (DrawScene's first part; tools that
// look at the game's world from elsewhere use it too.) The building's opaque faces go
// first and the sky, depth-tested, fills only what they leave; then the building's
// translucent faces over both. Options.SkyAfterOpaque off draws the sky first.
void DrawWorld(const TGameAssets& Assets, TOmbrix& View, const TDrawOptions& Options = {});
// The whole building: its opaque faces, then its translucent ones.
void CallBaseLists(const TGameAssets& Assets);
void DrawMenu(const TGameState& Game, const TGameAssets& Assets);
// Scrolls the intro by Lag milliseconds and ends it after the text. The lines are
// centred by their width in FormCanvas's font (the form's, not the font texture's).
void DrawIntro(TGameState& Game, const TGameAssets& Assets, float Lag, const TCanvas& FormCanvas);
void DrawStats(const TGameState& Game, const TGameAssets& Assets);
// The controls screen over whatever is drawn (the paused play), for the pause menu:
// its rows in the menu's place and style, the matrices and GL state left as they were.
void DrawControlsOverlay(const TGameState& Game, const TGameAssets& Assets);
// Over a replay being watched: its status and keys at the top left, Alpha opaque.
struct TReplayOverlay {
    std::string Status, Keys;
    float Alpha = 1;
};
void DrawReplayOverlay(const TReplayOverlay& Overlay, const TGameAssets& Assets);
// While a fade runs: the black overlay, FadeAlpha opaque.
void DrawFadeOverlay(const TGameState& Game, const TGameAssets& Assets);
// A black quad over the whole view, Alpha opaque.
void DrawDimmed(const TGameAssets& Assets, float Alpha);
// Over the paused play frame: the frame dimmed, "Tauko" and the pause menu (only the
// dimming while the controls screen is open: it draws itself).
void DrawPause(const TGameState& Game, const TGameAssets& Assets);
// Over the play frame while a game whose time ran out fades out: "Aika loppui" and the
// final score (in the game with later additions only).
void DrawTimeUp(const TGameState& Game, const TGameAssets& Assets);
