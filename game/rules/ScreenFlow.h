// ScreenFlow.h -- the black fades between the screens, the screen changes when a
// fade-out completes, and the start of a new game.
#pragma once
#include "game/rules/GameState.h"

// Each fade moves the overlay's opacity by this much per frame, whatever the frame's
// length: a fade takes 20 frames.
constexpr float FadeStepPerFrame = 0.05f;
// A game lasts two minutes of the tick counter.
constexpr uint32_t GameDurationMs = 120000;
constexpr int StartFlyCount = 21;

// The menu entries, by MenuIndex.
enum : int32_t {
    miStartGame = 0,
    miInvertMouse = 1,
    miResolution = 2,
    miHighScores = 3,
    miQuit = 4,
    MenuItemCount = 5,
};

// The program opens on the intro, fading in from black (the screen part of
// OmbrixInitialize); a screen change.
void EnterIntro(TGameState& Game);

// One frame's fade step. When a fade-out completes the overlay starts fading in again
// and the screen changes by the transition table (which may start a game or close the
// main form through Host). Returns true when the screen work of this frame belongs to
// a new screen.
bool FadeStep(TGameState& Game, TGameHost& Host);

// Where a fade-out completing now leads (the transition table), by the screen and
// MenuIndex now: the next screen (the same one for the menu's two settings entries),
// with a new game for the menu's first entry, or the end of the program for its last.
struct TFadeEnd {
    TGameScreen Screen = gsMenu;
    bool NewGame = false;
    bool Quit = false;
};
TFadeEnd FadeLeadsTo(const TGameState& Game);

// The screen change at the end of a fade-out, by FadeLeadsTo; a change of screen is an
// event (peScreenChanged).
void ApplyTransition(TGameState& Game, TGameHost& Host);

// Starts a game: the display mode if another resolution was picked, a fresh random
// seed, the craft at its start, 21 flies, two minutes on the clock, score 0. Smoke puffs
// of the previous game stay and keep fading.
void NewGame(TGameState& Game, TGameHost& Host);
