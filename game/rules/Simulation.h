// Simulation.h -- the play simulation: one tick of the craft, the laser, the flies and
// the smoke puffs, and the tables they live in.
//
// Units: world units (OpenGL units); speeds in world units per second; Lag in
// milliseconds, so a position moves by speed / 1000 * Lag. Turn rates are radians per
// tick. The building's collision geometry is in model units, 100 per world unit.
// Damping, gravity, energy, steering and the spawn and landing chances are applied
// once per tick, not scaled by Lag: the game is tuned for its fixed frame rate.
#pragma once
#include <cstdint>

#include "game/rules/GameState.h"
#include "platform/core/InputStates.h"

// The craft's speed limit, world units per second.
constexpr double MaxCraftSpeed = 6;

// Adds a fly at a random spawn point, unless 49 are alive already.
void SpawnFly(TGameState& Game);
// Removes fly I by moving the last fly into its slot; an index out of range is ignored.
void RemoveFly(TGameState& Game, int32_t I);
// Adds a smoke puff at (X, Y, Z) with opacity A less up to 0.2, unless 100 are alive.
void AddSmoke(TGameState& Game, float X, float Y, float Z, float A);
// Row Row (0, 1 or 2) of a row-major matrix as a vector: the craft's own x, y or z axis.
TVector3 MatrixAxis(const TMatrix4& M, int Row);

// One tick of play on the polled input States (does nothing while a fade runs or the
// play is paused). At the
// end of the game's time it starts the fade to the high-score screen and enters the
// score. What happened goes to Game.Events (PlayEvents.h).
void GameLoop(TGameState& Game, const TDXInputStates& States, float Lag);
// Whether this frame's tick runs: always at full speed; at an assisted speed (PlaySpeed
// 0.75 or 0.5) that share of the frames, the play's clock (EndTime) standing still by
// Lag in the others, so an assisted game is the full game's ticks, slower.
bool SimulationTurn(TGameState& Game, float Lag);
// The laser's fire this tick from the fire key's state and the mouse: held while held,
// or by toggle (FireToggle) on from one press to the next.
bool FireHeld(TGameState& Game, bool FireKey);
