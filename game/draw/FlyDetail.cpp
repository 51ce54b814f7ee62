// FlyDetail.cpp -- choosing a fly's level of detail and its display list.
#include "game/draw/FlyDetail.h"

#include "game/draw/GameAssets.h"

// Grades a fly by its on-screen radius, then maps level and wing frame to a display list, or to a
// file name.
const double FlyFullDetailPixels = 20;
const double FlyCoarseDetailPixels = 6;

int FlyDetailLevel(double RadiusPixels) {
    if (RadiusPixels >= FlyFullDetailPixels) return 0;
    // Bounds are inclusive: 6 gives level 1, 5.9 gives 2.
    if (RadiusPixels >= FlyCoarseDetailPixels) return 1;
    return 2;
}

uint32_t FlyDetailList(const TGameAssets& Assets, int Level, int Frame) {
    if (Level > 0 && Level < FlyDetailLevels) {
        // Level 0 has no entry here, so level 1 sits at index 0; a zero entry falls through to the
        // full model.
        const uint32_t list = Assets.FlyDetailLists[Level - 1][Frame];
        if (list != 0) return list;
    }
    return Assets.FlyLists[Frame];
}

std::string FlyDetailFileName(int Frame, int Level) {
    return "objects\\Fly" + std::to_string(Frame) + ".lod" + std::to_string(Level) + ".w3d";
}
