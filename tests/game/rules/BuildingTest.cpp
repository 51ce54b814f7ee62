// BuildingTest.cpp -- the base building: its loading for play, the base scan, the
// craft's bounce (and its event) and a fly's bounce and landing, on a small floor built
// here.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "game/rules/Building.h"
#include "game/rules/Simulation.h"
#include "platform/core/Errors.h"
#include "support/GameTestSupport.h"
#include "support/TempDir.h"
#include "world/FaceIndex.h"
#include "world/T3DWorld.h"

namespace {

// A floor at world height 0 from -10 to 10 in x and z, as two triangles in model units
// (100 per world unit), after a two-corner face that has no surface.
std::unique_ptr<TWorld3D> MakeFloor() {
    auto world = std::make_unique<TWorld3D>();
    T3DObject floor;
    floor.FVertices = {TVertex(-1000, 0, -1000), TVertex(1000, 0, -1000), TVertex(1000, 0, 1000),
                       TVertex(-1000, 0, 1000)};
    floor.FVertexCount = 4;
    const uint16_t corners[3][3] = {{0, 1, 0}, {0, 2, 1}, {0, 3, 2}};
    for (int f = 0; f < 3; ++f) {
        TFace face;
        face.SetCount(f == 0 ? 2 : 3);
        for (int c = 0; c < face.FCount; ++c)
            face.FVertexIndex[size_t(c)] = corners[f][c];
        floor.FFaces.push_back(face);
    }
    floor.FFaceCount = 3;
    world->FObjects.push_back(floor);
    world->FObjectCount = 1;
    return world;
}

// The first seed whose first two reals fall in the given ranges: the spawn roll of the
// tick (kept above 0.01 so no fly joins) and the landing roll.
uint32_t SeedFor(bool Land) {
    for (uint32_t seed = 1;; ++seed) {
        SetRandSeed(seed);
        const double spawn = Random();
        const double landing = Random();
        if (spawn >= 0.01 && (landing < 0.02) == Land) {
            SetRandSeed(seed);
            return seed;
        }
    }
}

class Building : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        StartPlaying();
        Game.BaseWorld = MakeFloor();
    }
    // The tick's bounces.
    std::vector<TPlayEvent> Bounces() const {
        std::vector<TPlayEvent> bounces;
        for (const TPlayEvent& e : Game.Events)
            if (e.Kind == peCraftBounced) bounces.push_back(e);
        return bounces;
    }
};

TEST_F(Building, ScanFindsTheNearestFloorPointInModelUnits) {
    Game.NearestPoint = {7, 7, 7};
    EXPECT_FLOAT_EQ(BaseScan(Game, {1, 0.05f, 2}), 0.05f);
    EXPECT_FLOAT_EQ(Game.NearestPoint.x, 100);
    EXPECT_FLOAT_EQ(Game.NearestPoint.y, 0);
    EXPECT_FLOAT_EQ(Game.NearestPoint.z, 200);
    EXPECT_FLOAT_EQ(BaseScan(Game, {-3, 4, 5}), 4);
}

TEST_F(Building, ScanFindsNothingFarAwayOrWithoutABuilding) {
    Game.NearestPoint = {7, 7, 7};
    EXPECT_EQ(BaseScan(Game, {0, 150, 0}), 100.0f);
    EXPECT_EQ(Game.NearestPoint.x, 7.0f);
    Game.BaseWorld->FObjects.clear();
    Game.BaseWorld->FObjectCount = 0;
    EXPECT_EQ(BaseScan(Game, {0, 0.01f, 0}), 100.0f);
    Game.BaseWorld.reset();
    EXPECT_EQ(BaseScan(Game, {0, 0.01f, 0}), 100.0f);
    EXPECT_EQ(Game.NearestPoint.x, 7.0f);
}

TEST_F(Building, HeadOnBounceKeepsAFifthOfTheSpeed) {
    TPlayer& p = Game.Player;
    p.Position = {1, 0.1f, 2};
    p.Velocity = {0, -5, 0};
    GameLoop(Game, NoInput, 10);
    EXPECT_EQ(p.Position.y, 0.1f); // back where the tick started
    EXPECT_NEAR(p.Velocity.y, (5 * 0.995 + 0.001) * 0.2, 1e-5);
    EXPECT_NEAR(p.Velocity.x, 0, 1e-6);
    // Told once: where on the floor (world units) and how hard, against turning straight
    // back at the speed limit (2 x 6 units per second).
    const std::vector<TPlayEvent> bounces = Bounces();
    ASSERT_EQ(bounces.size(), 1u);
    EXPECT_FLOAT_EQ(bounces[0].Where.x, 1);
    EXPECT_FLOAT_EQ(bounces[0].Where.y, 0);
    EXPECT_FLOAT_EQ(bounces[0].Where.z, 2);
    const double impact = (5 * 0.995 + 0.001) * 1.2;
    EXPECT_NEAR(bounces[0].Amount, impact, 1e-4);
    EXPECT_NEAR(bounces[0].Strength, impact / 12, 1e-5);
}

TEST_F(Building, GrazingBounceKeepsAlmostAllOfIt) {
    TPlayer& p = Game.Player;
    p.Position = {1, 0.1f, 2};
    p.Velocity = {5, -0.5f, 0};
    const double vx = 5 * 0.995, vy = -0.5 * 0.995 - 0.001;
    GameLoop(Game, NoInput, 100);
    EXPECT_EQ(p.Position.x, 1.0f);
    EXPECT_EQ(p.Position.y, 0.1f);
    // Mirrored on the floor; the speed kept is 0.2 + 0.8 (cos A + 1) / 2 of it, A being
    // the angle between the old and the new direction.
    const double a = 2 * std::atan2(-vy, vx);
    const double speed = std::hypot(vx, vy) * (0.2 + 0.4 * (std::cos(a) + 1));
    EXPECT_NEAR(p.Velocity.x, vx / std::hypot(vx, vy) * speed, 1e-4);
    EXPECT_NEAR(p.Velocity.y, -vy / std::hypot(vx, vy) * speed, 1e-4);
    EXPECT_GT(std::hypot(p.Velocity.x, p.Velocity.y), 0.95 * std::hypot(vx, vy));
    // Only the small downward part turned: a light bump.
    ASSERT_EQ(Bounces().size(), 1u);
    EXPECT_LT(Bounces()[0].Strength, 0.1f);
}

TEST_F(Building, CraftFarFromTheFloorFliesFree) {
    TPlayer& p = Game.Player;
    p.Position = {1, 1, 2};
    p.Velocity = {0, -5, 0};
    GameLoop(Game, NoInput, 10);
    EXPECT_LT(p.Position.y, 1.0f);
    EXPECT_LT(p.Velocity.y, 0.0f);
    EXPECT_TRUE(Bounces().empty());
}

class FlyBounce : public Building, public ::testing::WithParamInterface<bool> {};

TEST_P(FlyBounce, OffTheFloorAndSometimesLands) {
    const bool land = GetParam();
    TFly& f = Game.Flies[Game.FlyCount++];
    f = TFly();
    f.Position = {1, 0.1f, 2};
    f.Target = {1, -5, 2}; // inside the floor: it keeps running into it
    f.Velocity = {0, -5, 3};
    f.Moving = true;
    SeedFor(land);
    GameLoop(Game, NoInput, 10);
    EXPECT_EQ(Game.FlyCount, 1);
    EXPECT_EQ(f.Position.y, 0.1f);
    EXPECT_EQ(f.Moving, !land);
    if (land) {
        EXPECT_EQ(f.Velocity.x, 0.0f);
        EXPECT_EQ(f.Velocity.y, 0.0f);
        EXPECT_GE(f.WaitTicks, 2000u);
        EXPECT_LT(f.WaitTicks, 7000u);
        EXPECT_EQ(f.Heading, 0.0f); // atan2(0, 0): a landed fly faces heading 0
    } else {
        // Mirrored, same speed: up and still along +z.
        const double speed = std::hypot(5 * 0.98 + 0.05, 3 * 0.98);
        EXPECT_NEAR(std::hypot(f.Velocity.y, f.Velocity.z), speed, 1e-4);
        EXPECT_GT(f.Velocity.y, 0.0f);
        EXPECT_NEAR(f.Heading, 90.0f, 1e-3);
    }
}

INSTANTIATE_TEST_SUITE_P(LandOrNot, FlyBounce, ::testing::Bool());

// Markers after the mesh, at file positions (100 k, 200 k, -300 k) for k = 1 .. Count.
void AddMarkers(TWorld3D& World, int Count) {
    for (int k = 1; k <= Count; ++k) {
        T3DObject marker;
        marker.FX = 100.0f * float(k);
        marker.FY = 200.0f * float(k);
        marker.FZ = -300.0f * float(k);
        World.FObjects.push_back(marker);
    }
    World.FObjectCount = uint16_t(World.FObjects.size());
}

TEST_F(Building, MarkersBecomeSpawnPointsLastFirstAndGo) {
    AddMarkers(*Game.BaseWorld, 3);
    TakeSpawnPoints(Game);
    ASSERT_EQ(Game.SpawnPointCount, 3);
    for (int i = 0; i < 3; ++i) {
        const float k = float(3 - i); // the last marker first
        EXPECT_FLOAT_EQ(Game.SpawnPoints[i].x, 20 * k);
        EXPECT_FLOAT_EQ(Game.SpawnPoints[i].y, 40 * k);
        EXPECT_FLOAT_EQ(Game.SpawnPoints[i].z, -60 * k);
    }
    EXPECT_EQ(Game.BaseWorld->FObjectCount, 1);
    EXPECT_EQ(Game.BaseWorld->FObjects[0].FFaceCount, 3); // the mesh stays
}

TEST_F(Building, MoreThanSixteenMarkersGiveSixteenPoints) {
    AddMarkers(*Game.BaseWorld, 20);
    TakeSpawnPoints(Game);
    EXPECT_EQ(Game.SpawnPointCount, 16);
    EXPECT_FLOAT_EQ(Game.SpawnPoints[0].x, 400);  // marker 20
    EXPECT_FLOAT_EQ(Game.SpawnPoints[15].x, 100); // marker 5; 1 to 4 give none
    EXPECT_EQ(Game.BaseWorld->FObjectCount, 1);
}

TEST_F(Building, NoBuildingNoSpawnPoints) {
    Game.SpawnPointCount = 5;
    Game.BaseWorld.reset();
    TakeSpawnPoints(Game);
    EXPECT_EQ(Game.SpawnPointCount, 0);
}

} // namespace

// The plate of tests/data/w3d (one quad, corners at +-50 file units) followed by
// Markers marker objects, as a w3d file's text.
std::string PlateWithMarkers(int Markers) {
    std::string text = "Version:1\n" + std::to_string(1 + Markers) + "\n1\n" +
                       "Plate\n4 1 1\n0 0 0 0 0 0\n-50 -50 0 -1\n50 -50 0 -1\n50 50 0 -1\n"
                       "-50 50 0 -1\n0 0 1\n0 4 0 0 1 2 3\n0 0 0 0\n0 0 1 0 1 1 0 1\n";
    for (int k = 1; k <= Markers; ++k)
        text += "Marker\n0 0 0\n" + std::to_string(100 * k) + " 200 -300 0 0 0\n";
    return text + "Grey\nplate.png\n1 5\n0 0 0\n0.8 0.8 0.8\n0.3 0.3 0.3\n";
}

TEST_F(Building, LoadingSetsUpTheBuildingForPlay) {
    TTempDir dir;
    LoadBaseWorld(Game, dir.WriteFile("kelvaro.w3d", PlateWithMarkers(2)));
    ASSERT_EQ(Game.BaseWorld->FObjectCount, 1);
    const T3DObject& mesh = Game.BaseWorld->FObjects[0];
    EXPECT_EQ(mesh.FVertices[0].FX, -1000.0f); // scaled by 20
    ASSERT_EQ(Game.SpawnPointCount, 2);        // the last marker first
    EXPECT_FLOAT_EQ(Game.SpawnPoints[0].x, 40);
    EXPECT_FLOAT_EQ(Game.SpawnPoints[1].x, 20);
    ASSERT_TRUE(Game.BaseIndex);
    EXPECT_EQ(&Game.BaseIndex->Object(), &mesh);
    EXPECT_EQ(Game.BaseWorld->FMaterials[0].FTexture, 0u); // no GL: the drawing loads them
    // Its box, in world units, for the arrow to the base.
    EXPECT_FLOAT_EQ(Game.BaseHalfSize.x, 10);
    EXPECT_FLOAT_EQ(Game.BaseHalfSize.y, 10);
    EXPECT_FLOAT_EQ(Game.BaseHalfSize.z, 0);
    EXPECT_FLOAT_EQ(Game.BaseCentre.x, 0);
}

TEST_F(Building, ItsBoxIsPlacedAtTheMeshOrigin) {
    Game.BaseWorld->FObjects[0].FX = 500; // model units: 5 world units along x
    Game.BaseWorld->FObjects[0].FVertices[0].FY = 400;
    MeasureBase(Game);
    EXPECT_FLOAT_EQ(Game.BaseCentre.x, 5);
    EXPECT_FLOAT_EQ(Game.BaseCentre.y, 2);
    EXPECT_FLOAT_EQ(Game.BaseCentre.z, 0);
    EXPECT_FLOAT_EQ(Game.BaseHalfSize.x, 10);
    EXPECT_FLOAT_EQ(Game.BaseHalfSize.y, 2);
    EXPECT_FLOAT_EQ(Game.BaseHalfSize.z, 10);
    Game.BaseWorld.reset();
    MeasureBase(Game);
    EXPECT_EQ(Game.BaseHalfSize.x, 0);
}

TEST_F(Building, LoadingAnUnusableBuildingNamesTheFile) {
    TTempDir dir;
    const std::string empty = dir.WriteFile("empty.w3d", "Version:1\n0\n1\n"
                                                         "Grey\n\n1 5\n0 0 0\n0.8 0.8 0.8\n"
                                                         "0.3 0.3 0.3\n");
    const struct {
        std::string File, Message;
    } cases[] = {{dir.File("missing.w3d"), dir.File("missing.w3d") + " not found!"},
                 {empty, empty + ": no object in this model"}};
    for (const auto& c : cases) {
        IndexBaseWorld(Game);
        try {
            LoadBaseWorld(Game, c.File);
            ADD_FAILURE() << c.File << " loaded";
        } catch (const EFileError& e) {
            EXPECT_EQ(std::string(e.what()), c.Message);
        }
        EXPECT_FALSE(Game.BaseIndex) << "an index over the old building is left";
    }
}
