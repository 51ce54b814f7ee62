// Models.h -- the game's models, each built in code and returned ready for the w3d writer.
// Positions are in file units (1/100 world unit before the game's own scaling).
#pragma once
#include "content/W3dWriter.h"

// The base building: object 0 is the mesh, the objects after it are markers where flies
// rest and wander. The game multiplies the mesh by 20 and draws it at 1/100, so one file
// unit here is 0.2 world units.
TW3dModel MakeBuildingModel();
// The player's craft: nose along +z, up along +y; the game fits it to 0.1 world units.
TW3dModel MakeCraftModel();
// The sky sphere, faces turned inwards; drawn at 0.2 world units per file unit.
TW3dModel MakeSkyModel();
// A fly in wing position Frame (0, 1 or 2): head along -z, up along +y; fitted to 0.2.
// Level 0 is the full model; levels 1 and 2 are coarser copies (about 200 and 60 faces)
// with the same outline, materials and wings, which the game draws for small flies.
constexpr int FlyDetailLevelCount = 3;
TW3dModel MakeFlyModel(int Frame, int Level = 0);

// World units per building file unit: the game's Scale(20) and its 1/100 when drawing.
constexpr double BuildingWorldPerFileUnit = 20.0 / 100.0;
