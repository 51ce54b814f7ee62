// CollisionBench.cpp -- the base scan on the shipped building, every face in list order
// against the face index, and one tick of play with 49 flies on the wing.
#include <benchmark/benchmark.h>

#include <cstring>
#include <exception>
#include <stdexcept>

#include "bench/BenchBuilding.h"
#include "bench/BenchSupport.h"
#include "game/rules/Building.h"
#include "game/rules/GameState.h"
#include "game/rules/ScreenFlow.h"
#include "game/rules/Simulation.h"
#include "platform/core/Clock.h"
#include "platform/core/InputStates.h"
#include "platform/core/Random.h"
#include "world/FaceIndex.h"

namespace {

constexpr int QueryCount = 4096; // a power of two: the loops cycle with a mask
constexpr double FrameSeconds = 1.0 / 60;
constexpr float TickLag = 16; // milliseconds, about a 60 Hz frame
// Every so many ticks the play state goes back to its start, so the craft and the
// flies stay around the building however long the case runs.
constexpr int TicksPerRound = 120;

const TBenchBuilding& Building() {
    static const TBenchBuilding B = LoadBenchBuilding();
    return B;
}

const std::vector<TVector3>& QueryPoints() {
    static const std::vector<TVector3> Points =
        BuildingQueryPoints(Building().World->FObjects[0], QueryCount);
    return Points;
}

void BM_BaseScan_Exhaustive(benchmark::State& State) {
    try {
        const T3DObject& Object = Building().World->FObjects[0];
        const std::vector<TVector3>& Points = QueryPoints();
        size_t K = 0;
        for (auto _ : State)
            benchmark::DoNotOptimize(ScanNearestFace(Object, Points[K++ & (QueryCount - 1)]));
        State.counters["faces"] = Object.FFaceCount;
    } catch (const std::exception& E) {
        State.SkipWithError(E.what());
    }
}
BENCHMARK(BM_BaseScan_Exhaustive);

void BM_BaseScan_Index(benchmark::State& State) {
    try {
        const T3DObject& Object = Building().World->FObjects[0];
        const TFaceIndex Index(Object);
        const std::vector<TVector3>& Points = QueryPoints();
        // The index must answer as the scan does; a benchmark of a wrong answer is worthless.
        for (const TVector3& P : Points) {
            const TNearestFace A = ScanNearestFace(Object, P), B = Index.Nearest(P);
            if (A.Face != B.Face || std::memcmp(&A.Distance, &B.Distance, sizeof A.Distance) != 0)
                throw std::runtime_error("the index and the scan disagree");
        }
        size_t K = 0;
        for (auto _ : State)
            benchmark::DoNotOptimize(Index.Nearest(Points[K++ & (QueryCount - 1)]));
        State.counters["faces"] = Object.FFaceCount;
        State.counters["nodes"] = Index.NodeCount();
        State.counters["always_tested"] = Index.AlwaysTestedCount();
    } catch (const std::exception& E) {
        State.SkipWithError(E.what());
    }
}
BENCHMARK(BM_BaseScan_Index);

void BM_FaceIndex_Build(benchmark::State& State) {
    try {
        const T3DObject& Object = Building().World->FObjects[0];
        for (auto _ : State) {
            TFaceIndex Index(Object);
            benchmark::DoNotOptimize(Index.NodeCount());
        }
    } catch (const std::exception& E) {
        State.SkipWithError(E.what());
    }
}
BENCHMARK(BM_FaceIndex_Build)->Unit(benchmark::kMillisecond);

class TNoHost : public TGameHost {
public:
    void ChangeDisplayMode(int, int) override {}
    void CloseMainForm() override {}
};

// A fly off to a spawn point.
void Launch(TGameState& Game, TFly& Fly) {
    Fly.Moving = true;
    Fly.WaitTicks = 1;
    Fly.Target = Game.SpawnPoints[Random(Game.SpawnPointCount)];
}

// One GameLoop tick of a game with the craft under thrust and all 49 flies moving (a
// fly that arrives or lands is sent off again before the next tick).
void BM_GameTick49Flies(benchmark::State& State, bool WithIndex) {
    try {
        SetTickCountSource([] { return 50000u; }); // the game's two minutes never run out
        TBenchBuilding B = LoadBenchBuilding();
        TGameState Game;
        TNoHost Host;
        Game.BaseWorld = std::move(B.World);
        Game.SpawnPointCount = std::min<int>(SpawnPointSlots, int(B.SpawnPoints.size()));
        for (int I = 0; I < Game.SpawnPointCount; ++I)
            Game.SpawnPoints[I] = B.SpawnPoints[size_t(I)];
        if (WithIndex) IndexBaseWorld(Game);
        Game.GameScreen = gsMenu;
        NewGame(Game, Host);
        SetRandSeed(7);
        Game.FadeIn = Game.FadeOut = false;
        while (Game.FlyCount < MaxFlies)
            SpawnFly(Game);
        for (int I = 0; I < Game.FlyCount; ++I)
            Launch(Game, Game.Flies[I]);
        TDXInputStates States;
        States.set(isUp);

        const TPlayer StartPlayer = Game.Player;
        TFly StartFlies[FlySlots];
        std::copy(std::begin(Game.Flies), std::end(Game.Flies), StartFlies);
        int Tick = 0;
        for (auto _ : State) {
            GameLoop(Game, States, TickLag);
            Game.Events.clear(); // as each frame does once sound has heard them
            for (int I = 0; I < Game.FlyCount; ++I)
                if (!Game.Flies[I].Moving) Launch(Game, Game.Flies[I]);
            if (++Tick % TicksPerRound == 0) {
                Game.Player = StartPlayer;
                std::copy(std::begin(StartFlies), std::end(StartFlies), Game.Flies);
                Game.FlyCount = MaxFlies;
                Game.SmokeCount = 0;
            }
        }
        State.counters["flies"] = Game.FlyCount;
        SetTickCountSource(nullptr);
    } catch (const std::exception& E) {
        SetTickCountSource(nullptr);
        State.SkipWithError(E.what());
    }
}
BENCHMARK_CAPTURE(BM_GameTick49Flies, Index, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_GameTick49Flies, Exhaustive, false)->Unit(benchmark::kMicrosecond);

const bool Registered = AddRatio("Base scan on the shipped building, index speed-up",
                                 "BM_BaseScan_Exhaustive", "BM_BaseScan_Index", 20) &&
                        AddShare("GameLoop tick, 49 moving flies, with the index",
                                 "BM_GameTick49Flies/Index", FrameSeconds, 2) &&
                        AddShare("GameLoop tick, 49 moving flies, every face scanned",
                                 "BM_GameTick49Flies/Exhaustive", FrameSeconds, 0) &&
                        AddRatio("GameLoop tick, index speed-up", "BM_GameTick49Flies/Exhaustive",
                                 "BM_GameTick49Flies/Index", 0);

} // namespace
