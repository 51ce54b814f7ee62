// GameReplays.h -- where the game's own replays go when a game ends: the replays folder
// beside "score.dat" (ReplayStore.h), a replay that cannot be saved named in a message
// while the game goes on.
#pragma once
#include "game/demo/DemoFile.h"
#include "game/rules/GameState.h"

// Saves Recording, the game that just ended in Game (its score entered at
// Game.EditIndex, or not), and prunes the folder.
void KeepGameReplay(const TDemo& Recording, const TGameState& Game);
