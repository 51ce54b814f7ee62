// LoadAssets.h -- what the screens draw, loaded into the game's state and the view when
// the view is made (OmbrixInitialize).
#pragma once
#include "engine/Ombrix.h"
#include "game/rules/GameState.h"

// The font, laser and smoke textures, the unit quad, the building (with the flies'
// spawn points and its collision index), the craft, the sky (added to View) and the
// three fly frames, from Game.ExeDir. Needs View's context current. EFileError (or the
// loaders' exceptions) naming the file when a part cannot be loaded: nothing can be
// played with a part of it missing.
void LoadAssetFiles(TGameState& Game, TOmbrix& View);
