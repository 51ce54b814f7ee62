// GameAssets.h -- the GL names of what the screens draw: display lists and textures,
// 0 until made. The form keeps them beside the game's state (which holds no GL names);
// they die with the view (its GL context), so a new view starts from a fresh
// TGameAssets while the play goes on.
#pragma once
#include <cstdint>

#include "renderkit/LowResLayer.h"

struct TGameAssets {
    // The building in two parts: its opaque faces, then, after the sky that shows
    // through them, its translucent ones (glass, railings, lattice). Drawn one after the
    // other they are the whole building. (Loaded for the sky drawn first, BaseList is
    // the whole building and BaseTranslucentList 0.)
    uint32_t BaseList = 0;
    uint32_t BaseTranslucentList = 0;
    uint32_t QuadList = 0;
    uint32_t FlyLists[3] = {};
    // The lower levels of detail of the three frames (see FlyDetail.h): [level - 1][frame],
    // 0 where a level's file is missing, which then draws at full detail.
    uint32_t FlyDetailLists[2][3] = {};
    // Radius of a sphere about a fly's position that holds every frame at every level,
    // world units: a fly whose sphere lies outside the view cannot show.
    float FlyRadius = 0;
    uint32_t CraftList = 0;
    uint32_t FontTexture = 0;
    uint32_t LaserTexture = 0;
    uint32_t SmokeTexture = 0;
    int SmokeTextureSide = 0; // texels, 0 without a texture
    // Smoke puffs close to the eye are drawn into this layer at a fraction of the view's
    // resolution (DrawScene). Made on first use at the view's size, so drawing changes
    // it: GL names that live with the view, like the rest.
    mutable TLowResLayer SmokeLayer;
};
