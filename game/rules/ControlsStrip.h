// ControlsStrip.h -- the first game's strip of the essential controls (turn, thrust,
// fire, pause) at the bottom of play, outside the classic game: shown until the player
// has turned, thrust and fired, then it fades and ControlsLearnt is set (saved in
// "peli.ini"), so it never shows again.
#pragma once
#include "game/rules/GameState.h"
#include "platform/core/InputStates.h"

// The fade once everything is learnt, in milliseconds.
constexpr float StripFadeMs = 1000;
// A turn rate (radians a tick) this large is the player turning, not drift.
constexpr float StripTurnRate = 0.01f;

// Whether the strip shows now (its opacity is StripAlpha).
bool StripShown(const TGameState& Game);
// One tick of play: notes what the player did by the polled States and the turn rates,
// sets ControlsLearnt once all three are done, and then fades the strip by Lag.
void StepControlsStrip(TGameState& Game, const TDXInputStates& States, float Lag);
