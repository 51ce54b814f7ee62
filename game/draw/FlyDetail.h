// FlyDetail.h -- the flies' levels of detail: level 0 is the full model of the three
// wing frames ("Fly1.w3d" to "Fly3.w3d"), levels 1 and 2 the generator's coarser copies
// ("Fly1.lod1.w3d", ...: about 200 and 60 faces, the same outline, materials and wing
// beat). A fly is drawn at the level its size on screen calls for.
#pragma once
#include <cstdint>
#include <string>

struct TGameAssets;
struct TGameState;
class TWorld3D;

constexpr int FlyDetailLevels = 3;

// The level for a fly whose bounding sphere shows RadiusPixels pixels in radius on
// screen: the full model down to FlyFullDetailPixels, level 1 down to
// FlyCoarseDetailPixels, level 2 below. At each switch point the two levels differ in
// fewer pixels than the fly's own picture changes when it moves by half a pixel, which
// flies in view do all the time: the switch cannot be told from the motion.
extern const double FlyFullDetailPixels;
extern const double FlyCoarseDetailPixels;
int FlyDetailLevel(double RadiusPixels);

// The display list that draws Frame (0 to 2) at Level; full detail where that level is
// missing.
uint32_t FlyDetailList(const TGameAssets& Assets, int Level, int Frame);

// "objects\Fly1.lod1.w3d" for Frame 1 (1 to 3), Level 1: the data name of a level's file.
std::string FlyDetailFileName(int Frame, int Level);

// Loads the lower levels of wing frame Frame (1 to 3) from Game.ExeDir, if their files
// are there, into Assets.FlyDetailLists: each is scaled by Scale, the factor that fitted
// the full-detail frame, and takes its textures from FullFrame's materials that name the
// same images rather than loading them again. Widens Assets.FlyRadius to hold them. Needs
// the GL context; a level file that cannot be read is an EFileError naming it.
void LoadFlyDetail(const TGameState& Game, TGameAssets& Assets, const TWorld3D& FullFrame,
                   int Frame, float Scale);
