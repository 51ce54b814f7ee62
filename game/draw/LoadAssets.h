// LoadAssets.h -- what the screens draw, loaded into the form's TGameAssets and the view:
// what the intro's first frame draws when the view is made (OmbrixInitialize), the rest
// right after that frame is presented, so the window shows something as soon as it can.
#pragma once
#include "engine/Ombrix.h"
#include "game/draw/DrawOptions.h"
#include "game/draw/GameAssets.h"
#include "game/rules/GameState.h"

// What the intro and the fade draw: the font texture and the unit quad. Needs a current
// context; throws as LoadPlayAssetFiles does when the font cannot be found.
void LoadFirstFrameAssets(TGameAssets& Assets);

// The laser and smoke textures, the building (the rules' loading into Game, with the
// flies' spawn points and its collision index, then its list), the craft, the sky (added
// to View) and the three fly frames, from Game.ExeDir; the GL names go to Assets. Needs
// View's context current. EFileError (or the loaders' exceptions) naming the file when a
// part cannot be loaded: nothing can be played with a part of it missing. The building's
// lists are made for the order Options draws in.
void LoadPlayAssetFiles(TGameState& Game, TGameAssets& Assets, TOmbrix& View,
                        const TDrawOptions& Options = {});

// Both of the above, in that order.
void LoadAssetFiles(TGameState& Game, TGameAssets& Assets, TOmbrix& View,
                    const TDrawOptions& Options = {});
