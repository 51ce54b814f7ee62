// WorldReadAheadTest.cpp -- worlds read ahead on worker threads are what reading the
// file gives, are taken once, carry their read's version and errors, and are used only
// on the thread that installed the read-ahead.
#include <gtest/gtest.h>

#include <filesystem>
#include <thread>

#include "support/TempDir.h"
#include "util/WorkerPool.h"
#include "world/T3DWorld.h"
#include "world/WorldReadAhead.h"

namespace {

const std::string DataFolder = std::string(KELVARO_TEST_DATA) + "/w3d/";

// Installs a read-ahead on this thread for as long as it lives.
struct TInstalled {
    explicit TInstalled(TWorldReadAhead& R) { SetWorldReadAhead(&R); }
    ~TInstalled() { SetWorldReadAhead(nullptr); }
};

} // namespace

TEST(WorldReadAhead, TakesWhatReadingTheFileGivesOnce) {
    TTempDir dir;
    const std::string file = dir.File("plate.w3d");
    std::filesystem::copy_file(DataFolder + "plate_v0.w3d", file);
    TWorld3D direct;
    direct.ReadFromFile(file);

    TWorkerPool pool(2);
    TWorldReadAhead readAhead;
    readAhead.Request(pool, file);
    readAhead.Request(pool, dir.File("missing.w3d")); // nothing to read
    const TInstalled installed(readAhead);
    TWorld3D first;
    const int32_t firstVersion = first.ReadFromFile(file);
    ASSERT_EQ(first.FObjectCount, direct.FObjectCount);
    EXPECT_EQ(first.FObjects[0].FFaceCount, direct.FObjects[0].FFaceCount);
    EXPECT_EQ(first.FObjects[0].FNormalCount, direct.FObjects[0].FNormalCount);
    EXPECT_EQ(first.FMaterials[0].FName, direct.FMaterials[0].FName);
    EXPECT_EQ(firstVersion, 0); // as the worker's read gave it

    // Taken once: a second load reads the file again (changed meanwhile).
    dir.WriteFile("plate.w3d", "Version:1\n0\n1\nOnly a material\n\n1 5\n0 0 0\n1 1 1\n0 0 0\n");
    TWorld3D second;
    const int32_t secondVersion = second.ReadFromFile(file);
    EXPECT_EQ(second.FObjectCount, 0);
    EXPECT_EQ(second.FMaterials[0].FName, "Only a material");
    EXPECT_EQ(secondVersion, 1);

    TWorld3D missing;
    int32_t version = 0;
    EXPECT_FALSE(readAhead.Take(dir.File("missing.w3d"), missing, version));
}

TEST(WorldReadAhead, AReadsErrorIsRaisedWhereTheFileIsTaken) {
    TTempDir dir;
    const std::string file = dir.WriteFile("bad.w3d", "Version:1\n1\n1\nA\nx 0 0\n");
    std::string direct;
    try {
        TWorld3D world;
        world.ReadFromFile(file);
    } catch (const std::exception& e) {
        direct = e.what();
    }
    ASSERT_NE(direct, "");

    TWorkerPool pool(1);
    TWorldReadAhead readAhead;
    readAhead.Request(pool, file);
    const TInstalled installed(readAhead);
    TWorld3D world;
    world.ReadFromFile(DataFolder + "plate_v1.w3d");
    try {
        world.ReadFromFile(file);
        ADD_FAILURE() << "no error";
    } catch (const std::exception& e) {
        EXPECT_EQ(std::string(e.what()), direct);
    }
    EXPECT_EQ(world.FObjectCount, 0) << "left as after Clear";
}

TEST(WorldReadAhead, OnlyTheInstallingThreadTakes) {
    TTempDir dir;
    const std::string file = dir.File("plate.w3d");
    std::filesystem::copy_file(DataFolder + "plate_v1.w3d", file);
    TWorkerPool pool(1);
    TWorldReadAhead readAhead;
    readAhead.Request(pool, file);
    const TInstalled installed(readAhead);
    std::thread([&] {
        TWorld3D other;
        other.ReadFromFile(file); // from the file: nothing taken
        EXPECT_EQ(other.FObjectCount, 1);
    }).join();
    TWorld3D world;
    int32_t version = 0;
    EXPECT_TRUE(readAhead.Take(file, world, version));
    EXPECT_EQ(world.FObjectCount, 1);
}
