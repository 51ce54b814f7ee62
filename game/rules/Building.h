// Building.h -- the base building as the play simulation sees it: the flies' spawn
// points taken from its marker objects, and the scan for its nearest point.
//
// The building model (BaseWorld) is in model units, 100 per world unit; object 0 is its
// mesh, and after loading every further object is a marker.
#pragma once
#include <string>

#include "game/rules/GameState.h"

// Model files are in 1/100 world unit.
constexpr float ModelUnitsPerWorldUnit = 100;

// The building and the craft are indispensable: the simulation and the drawing use
// their object 0. A missing model file reads as a world without objects; an EFileError
// names the file and tells which of the two it was.
void CheckModel(const TWorld3D& World, const std::string& FileName);

// The building as play needs it, from its model file: read (GL-free: the drawing loads
// the materials' textures), object 0 scaled by 20, the markers made spawn points
// (TakeSpawnPoints), the faces sorted in the order the display list draws and the scan
// visits them, and the collision index built (IndexBaseWorld). The old building and its
// index go first. EFileError (CheckModel) or the reader's error naming the file when it
// cannot be used.
void LoadBaseWorld(TGameState& Game, const std::string& FileName);

// Turns every object after the first into a spawn point, last object first, at its
// position scaled like the building (x 20 / 100), and deletes it, so only the mesh
// remains. The table has 16 slots: markers beyond them are deleted without a point.
void TakeSpawnPoints(TGameState& Game);

// Distance in world units from P to the nearest point of the building (object 0 of
// BaseWorld), at most 100; that point, in model units, goes to NearestPoint when one is
// nearer than 100. The first face in list order wins a tie. Faces with fewer than three
// corners have no triangle and are passed over; without a building nothing is found.
// It asks the collision index when one is built over the building (IndexBaseWorld),
// which gives the same answer bit for bit, and visits every face otherwise.
float BaseScan(TGameState& Game, const TVector3& P);

// BaseCentre and BaseHalfSize from the building's mesh (object 0 of BaseWorld) as it is
// now: its bounding box placed at the object's origin, in world units (the object's
// rotation is left out: the building's is none). Without a mesh both are 0.
void MeasureBase(TGameState& Game);

// Builds the collision index over the building's faces for BaseScan: once the building
// is loaded, scaled, its markers taken and its faces sorted (compiling its display list
// sorts them), and again whenever they change. Without a building there is no index.
void IndexBaseWorld(TGameState& Game);
