// BaseIndexTest.cpp -- the base scan through the collision index: play on the shipped
// building goes exactly as with every face scanned, and an index left over from another
// building is not asked.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "game/rules/Building.h"
#include "game/rules/Simulation.h"
#include "platform/core/Files.h"
#include "support/GameTestSupport.h"
#include "world/FaceIndex.h"
#include "world/T3DWorld.h"

namespace {

// The building as the game loads it (LoadBaseWorld), with the index that was there
// before kept in place of the one loading builds: each test chooses the scan's index.
void LoadBuilding(TGameState& Game) {
    const std::string FileName = std::string(KELVARO_BIN_DIR) + "/objects/kelvaro.w3d";
    ASSERT_TRUE(FileExists(FileName)) << FileName << " is missing: build the content first";
    std::unique_ptr<TFaceIndex> Before = std::move(Game.BaseIndex);
    LoadBaseWorld(Game, FileName);
    Game.BaseIndex = std::move(Before);
}

bool SameBits(const void* A, const void* B, size_t Size) {
    return std::memcmp(A, B, Size) == 0;
}

// A point 0.1 world units in front of face Face's centre, and the velocity (2 world
// units per second) that takes it into the face.
void InFrontOfFace(const T3DObject& Building, int Face, TVector3& Position, TVector3& Velocity) {
    TVector3 C[3];
    for (int K = 0; K < 3; ++K) {
        const TVertex& V =
            Building.FVertices[Building.FFaces[size_t(Face)].FVertexIndex[size_t(K)]];
        C[K] = {V.FX / 100, V.FY / 100, V.FZ / 100};
    }
    const TVector3 N = PlaneNormal(C[0], C[1], C[2]);
    Position = {(C[0].x + C[1].x + C[2].x) / 3 + 0.1f * N.x,
                (C[0].y + C[1].y + C[2].y) / 3 + 0.1f * N.y,
                (C[0].z + C[1].z + C[2].z) / 3 + 0.1f * N.z};
    Velocity = {-2 * N.x, -2 * N.y, -2 * N.z};
}

class BaseIndex : public GameTest {
protected:
    // Plays Ticks ticks of a fresh game, with or without the index: the craft under
    // thrust and every fly flying into a face of the building, so the first ticks
    // bounce them off it; Game holds the outcome.
    void Play(bool WithIndex, int Ticks) {
        StartPlaying();
        LoadBuilding(Game);
        if (WithIndex) IndexBaseWorld(Game);
        SetRandSeed(Seed);
        const T3DObject& Building = Game.BaseWorld->FObjects[0];
        const int Faces = Building.FFaceCount;
        InFrontOfFace(Building, Faces / 2, Game.Player.Position, Game.Player.Velocity);
        while (Game.FlyCount < MaxFlies)
            SpawnFly(Game);
        for (int I = 0; I < Game.FlyCount; ++I) {
            TFly& Fly = Game.Flies[I];
            InFrontOfFace(Building, I * Faces / MaxFlies, Fly.Position, Fly.Velocity);
            Fly.Moving = true;
            Fly.Target = Game.SpawnPoints[I % Game.SpawnPointCount];
        }
        TDXInputStates Thrust;
        Thrust.set(isUp);
        for (int T = 0; T < Ticks; ++T)
            GameLoop(Game, Thrust, 16);
    }
};

TEST_F(BaseIndex, PlayGoesExactlyAsWithEveryFaceScanned) {
    constexpr int Ticks = 12;
    Play(false, Ticks);
    const TPlayer Player = Game.Player;
    const int32_t FlyCount = Game.FlyCount;
    TFly Flies[FlySlots];
    std::copy(std::begin(Game.Flies), std::end(Game.Flies), Flies);
    const TVector3 Nearest = Game.NearestPoint;

    Game = TGameState();
    Play(true, Ticks);
    ASSERT_TRUE(Game.BaseIndex);
    EXPECT_TRUE(SameBits(&Game.Player.Position, &Player.Position, sizeof(TVector3)));
    EXPECT_TRUE(SameBits(&Game.Player.Velocity, &Player.Velocity, sizeof(TVector3)));
    EXPECT_TRUE(SameBits(&Game.NearestPoint, &Nearest, sizeof(TVector3)));
    ASSERT_EQ(Game.FlyCount, FlyCount);
    for (int I = 0; I < FlyCount; ++I) {
        EXPECT_TRUE(SameBits(&Game.Flies[I].Position, &Flies[I].Position, sizeof(TVector3)))
            << "fly " << I;
        EXPECT_TRUE(SameBits(&Game.Flies[I].Velocity, &Flies[I].Velocity, sizeof(TVector3)))
            << "fly " << I;
        EXPECT_EQ(Game.Flies[I].Moving, Flies[I].Moving) << "fly " << I;
    }
}

TEST_F(BaseIndex, IndexOfAnotherBuildingIsNotAsked) {
    StartPlaying();
    LoadBuilding(Game);
    IndexBaseWorld(Game);
    const TVector3 P = Game.SpawnPoints[0];
    const float Indexed = BaseScan(Game, P);
    const TVector3 IndexedPoint = Game.NearestPoint;
    // A new building in place of the old: the index still points at the old one, so
    // the scan must visit the new building's faces rather than ask it.
    auto Old = std::move(Game.BaseWorld);
    LoadBuilding(Game);
    EXPECT_EQ(BaseScan(Game, P), Indexed);
    EXPECT_TRUE(SameBits(&Game.NearestPoint, &IndexedPoint, sizeof(TVector3)));
    Game.BaseWorld->FObjects[0].Scale(2, 2, 2); // the new building differs from the old
    EXPECT_EQ(BaseScan(Game, P), ScanNearestFace(Game.BaseWorld->FObjects[0], P).Distance);
    // Without a building nothing is found, index or not.
    Game.BaseWorld.reset();
    EXPECT_EQ(BaseScan(Game, P), NearestFaceReach);
}

} // namespace
