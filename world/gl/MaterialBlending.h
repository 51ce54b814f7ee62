// MaterialBlending.h -- which of a world's materials draw blended in its display lists.
// Private to the world's drawing.
#pragma once
#include <vector>

#include "world/T3DWorld.h"

// One entry per material, in order: true when the material is translucent (its alpha at
// most 0.99, or its texture has an alpha channel). Needs the GL context, outside any
// list compilation.
std::vector<bool> TranslucentMaterials(const TWorld3D& World);
