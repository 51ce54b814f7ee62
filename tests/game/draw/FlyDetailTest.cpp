// FlyDetailTest.cpp -- choosing a fly's level of detail by its size on screen, and the
// names of the level files.
#include <gtest/gtest.h>

#include "game/draw/FlyDetail.h"
#include "game/draw/GameAssets.h"

TEST(FlyDetail, LevelBySizeOnScreen) {
    const struct {
        double RadiusPixels;
        int Level;
    } cases[] = {
        {1e9, 0}, // the centre at or behind the eye: as near as it gets
        {300, 0},
        {FlyFullDetailPixels, 0},
        {FlyFullDetailPixels - 0.01, 1},
        {FlyCoarseDetailPixels, 1},
        {FlyCoarseDetailPixels - 0.01, 2},
        {0.5, 2},
        {0, 2},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FlyDetailLevel(c.RadiusPixels), c.Level) << c.RadiusPixels;
    EXPECT_GT(FlyFullDetailPixels, FlyCoarseDetailPixels);
}

TEST(FlyDetail, ListsFallBackToFullDetailWhereALevelIsMissing) {
    TGameAssets assets;
    assets.FlyLists[0] = 10, assets.FlyLists[1] = 11, assets.FlyLists[2] = 12;
    assets.FlyDetailLists[0][0] = 20, assets.FlyDetailLists[0][1] = 21; // level 1, frame 3 missing
    assets.FlyDetailLists[1][2] = 32;                                   // level 2: frame 3 only
    const struct {
        int Level, Frame;
        uint32_t List;
    } cases[] = {{0, 0, 10}, {0, 2, 12}, {1, 0, 20}, {1, 1, 21}, {1, 2, 12},
                 {2, 0, 10}, {2, 1, 11}, {2, 2, 32}, {3, 1, 11}};
    for (const auto& c : cases)
        EXPECT_EQ(FlyDetailList(assets, c.Level, c.Frame), c.List)
            << "level " << c.Level << " frame " << c.Frame;
}

TEST(FlyDetail, LevelFileNames) {
    EXPECT_EQ(FlyDetailFileName(1, 1), "objects\\Fly1.lod1.w3d");
    EXPECT_EQ(FlyDetailFileName(3, 2), "objects\\Fly3.lod2.w3d");
}
