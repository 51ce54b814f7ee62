// SimulationTest.cpp -- one tick of play at a time: energy and the laser, thrust and
// gravity, the fly and smoke tables, the end of the game.
#include <gtest/gtest.h>

#include <cmath>

#include "game/rules/HighScores.h"
#include "game/rules/Simulation.h"
#include "support/GameTestSupport.h"

namespace {

class Simulation : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        DefaultHighScores(Game.HighScores);
        StartPlaying();
    }
    void Tick(float Lag, const TDXInputStates& States) { GameLoop(Game, States, Lag); }
    void Tick(float Lag = 16) { GameLoop(Game, NoInput, Lag); }

    // A resting fly at P that stays where it is.
    TFly& PlaceFly(const TVector3& P, float Health = 100) {
        TFly& f = Game.Flies[Game.FlyCount++];
        f = TFly();
        f.Position = P;
        f.Target = P;
        f.Health = Health;
        f.WaitTicks = 5;
        return f;
    }

    static TDXInputStates Held(std::initializer_list<TDXInputState> States) {
        TDXInputStates s;
        for (TDXInputState state : States)
            s.set(state);
        return s;
    }
};

TEST_F(Simulation, HoldingFireDrainsEnergyThenTheLaserFlickers) {
    const TDXInputStates fire = Held({isButton1});
    Tick(16, fire);
    EXPECT_FLOAT_EQ(Game.Player.Energy, 99.0f); // full energy gets no refill
    EXPECT_TRUE(Game.Player.Firing);
    float last = Game.Player.Energy;
    int ticks = 1;
    while (Game.Player.Energy > 0) {
        Tick(16, fire);
        ++ticks;
        EXPECT_NEAR(last - Game.Player.Energy, 0.7f, 1e-3f);
        EXPECT_TRUE(Game.Player.Firing);
        last = Game.Player.Energy;
    }
    EXPECT_EQ(ticks, 143); // 99 - 0.7 * 142 is the first value at or below 0

    // From now on the laser fires only when the refill has lifted the energy above 0.
    int fired = 0;
    bool firedBefore = false;
    for (int i = 0; i < 1000; ++i) {
        Tick(16, fire);
        EXPECT_LE(Game.Player.Energy, 0.3f);
        if (Game.Player.Firing) {
            ++fired;
            EXPECT_FALSE(firedBefore) << "fired twice in a row at tick " << i;
        }
        firedBefore = Game.Player.Firing;
    }
    EXPECT_NEAR(fired, 300, 40);
}

TEST_F(Simulation, MouseButtonFiresLikeButtonOne) {
    Game.MouseFire = true;
    Tick();
    EXPECT_TRUE(Game.Player.Firing);
    Game.MouseFire = false;
    Tick();
    EXPECT_FALSE(Game.Player.Firing);
}

// The craft is at (10, 26, -6) looking along -x: the beam runs to (-90, 26, -6).
TEST_F(Simulation, BeamHitsEveryNearFlyEvenBehindTheCraft) {
    TFly& behind = PlaceFly({10.1f, 26, -6});  // 0.1 behind the craft's position
    TFly& along = PlaceFly({-40, 26.02f, -6}); // 0.02 beside the beam
    TFly& clear = PlaceFly({-40, 26.25f, -6}); // 0.25 beside: missed
    Tick(0, Held({isButton1}));
    EXPECT_NEAR(behind.Health, 100 - 7, 1e-3); // depth 0.1
    EXPECT_NEAR(along.Health, 100 - 70 * 0.18, 1e-3);
    EXPECT_EQ(clear.Health, 100.0f);
    EXPECT_EQ(Game.Score, 5u + 9u); // 50 x depth, rounded
    EXPECT_EQ(Game.SmokeCount, 2);
    // A hit ends the rest: both hit flies picked a target in the same tick.
    EXPECT_TRUE(behind.Moving);
    EXPECT_TRUE(along.Moving);
    EXPECT_FALSE(clear.Moving);
    EXPECT_EQ(clear.WaitTicks, 4u);
}

TEST_F(Simulation, FlyOnTheBeamDiesOnTheSixthTick) {
    PlaceFly({5, 26, -6}, 80);
    const TDXInputStates fire = Held({isButton1});
    for (int tick = 1; tick <= 5; ++tick) {
        Tick(0, fire); // Lag 0: nothing moves off the beam
        ASSERT_EQ(Game.FlyCount, 1) << "tick " << tick;
        EXPECT_NEAR(Game.Flies[0].Health, 80 - 14 * tick, 1e-3);
        EXPECT_EQ(Game.Score, 10u * uint32_t(tick));
    }
    Tick(0, fire);
    EXPECT_EQ(Game.FlyCount, 0);
    EXPECT_EQ(Game.Score, 150u);
    EXPECT_EQ(Game.SmokeCount, 6);
}

TEST_F(Simulation, ThrustAlongTheNoseUpToTheSpeedLimit) {
    const struct {
        std::initializer_list<TDXInputState> Keys;
        float Vx;
    } cases[] = {
        {{isUp}, -0.2f},         // 0.1 / 10 x Lag 20 along the nose (-x)
        {{isDown}, 0.1f},        // backward at half the rate
        {{isUp, isDown}, -0.2f}, // up wins
        {{}, 0.0f},
    };
    for (const auto& c : cases) {
        StartPlaying();
        Tick(20, Held(c.Keys));
        EXPECT_NEAR(Game.Player.Velocity.x, c.Vx, 1e-6);
        EXPECT_NEAR(Game.Player.Velocity.y, -0.001f, 1e-7); // gravity, once per tick
    }
    StartPlaying();
    for (int i = 0; i < 400; ++i)
        Tick(20, Held({isUp}));
    const TVector3& v = Game.Player.Velocity;
    const float speed = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    EXPECT_LE(speed, 6.0001f);
    EXPECT_GT(speed, 5.99f);
}

TEST_F(Simulation, WithoutInputTheCraftSinksAtAFifthOfAUnitPerSecond) {
    for (int i = 0; i < 3000; ++i)
        Tick(16);
    EXPECT_NEAR(Game.Player.Velocity.y, -0.2f, 1e-4);
    EXPECT_EQ(Game.Player.Velocity.x, 0.0f);
    EXPECT_EQ(Game.Player.Velocity.z, 0.0f);
    EXPECT_LT(Game.Player.Position.y, 26.0f);
}

TEST_F(Simulation, RollKeysAreScaledByLagAndTurnRatesDecay) {
    Tick(30, Held({isLeft}));
    EXPECT_NEAR(Game.Player.RollRate, 0.03f, 1e-7);
    Tick(30, Held({isRight}));
    EXPECT_NEAR(Game.Player.RollRate, 0.03f * 0.8f - 0.03f, 1e-7);
    Game.Player.YawRate = 1;
    Game.Player.PitchRate = -1;
    Tick(30);
    EXPECT_FLOAT_EQ(Game.Player.YawRate, 0.8f);
    EXPECT_FLOAT_EQ(Game.Player.PitchRate, -0.8f);
}

TEST_F(Simulation, FlyTableHoldsAtMost49) {
    for (int i = 0; i < 60; ++i)
        SpawnFly(Game);
    EXPECT_EQ(Game.FlyCount, 49);
    Game.Flies[48].Health = 111;
    RemoveFly(Game, 3);
    EXPECT_EQ(Game.FlyCount, 48);
    EXPECT_EQ(Game.Flies[3].Health, 111.0f); // the last fly moved into the gap
    RemoveFly(Game, 48);
    RemoveFly(Game, -1);
    EXPECT_EQ(Game.FlyCount, 48);
}

TEST_F(Simulation, SpawnedFliesStartAtASpawnPointResting) {
    Game.SpawnPoints[0] = {1, 2, 3};
    Game.SpawnPoints[1] = {4, 5, 6};
    Game.SpawnPointCount = 2;
    for (int i = 0; i < 40; ++i)
        SpawnFly(Game);
    for (int i = 0; i < Game.FlyCount; ++i) {
        const TFly& f = Game.Flies[i];
        EXPECT_TRUE(f.Position.x == 1.0f || f.Position.x == 4.0f);
        EXPECT_EQ(f.Health, std::floor(f.Health));
        EXPECT_GE(f.Health, 80.0f);
        EXPECT_LT(f.Health, 120.0f);
        EXPECT_GE(f.Heading, 0.0f);
        EXPECT_LT(f.Heading, 360.0f);
        EXPECT_FALSE(f.Moving);
        EXPECT_EQ(f.WaitTicks, 0u);
    }
}

TEST_F(Simulation, ArrivingFlyRestsTwoTicks) {
    TFly& f = PlaceFly({0, 0, 0});
    f.WaitTicks = 0;
    Game.SpawnPointCount = 0; // every wander point is SpawnPoints[0], where it sits
    Game.Player.Position = {0, 0, 0};
    Tick(16); // picks its target
    EXPECT_TRUE(f.Moving);
    EXPECT_EQ(f.WaitTicks, 1u);
    Tick(16); // already there: arrives
    EXPECT_FALSE(f.Moving);
    Tick(16);
    EXPECT_FALSE(f.Moving);
    EXPECT_EQ(f.WaitTicks, 0u);
    Tick(16);
    EXPECT_TRUE(f.Moving);
}

TEST_F(Simulation, MovingFlySteersTowardItsTarget) {
    TFly& f = PlaceFly({0, 0, 0});
    f.Moving = true;
    f.Target = {5, -5, 0};
    f.Velocity = {1, 1, 1};
    Tick(100);
    EXPECT_FLOAT_EQ(f.Velocity.x, 0.98f + 0.05f);
    EXPECT_FLOAT_EQ(f.Velocity.y, 0.98f - 0.05f);
    EXPECT_FLOAT_EQ(f.Velocity.z, 0.98f); // on target on this axis
    EXPECT_FLOAT_EQ(f.Position.x, 1.03f / 1000 * 100);
    EXPECT_FLOAT_EQ(f.Heading, float(std::atan2(0.98, 1.03) * 57.29577951308232));
}

TEST_F(Simulation, SmokeRisesFadesAndGoes) {
    for (int i = 0; i < 120; ++i)
        AddSmoke(Game, 1, 2, 3, 0.6f);
    EXPECT_EQ(Game.SmokeCount, 100);
    for (int i = 0; i < Game.SmokeCount; ++i) {
        EXPECT_LE(Game.Smokes[i].Alpha, 0.6f);
        EXPECT_GT(Game.Smokes[i].Alpha, 0.4f);
        Game.Smokes[i].Alpha = 0.6f;
    }
    Tick(100);
    EXPECT_FLOAT_EQ(Game.Smokes[0].RiseSpeed, 0.04f);
    EXPECT_FLOAT_EQ(Game.Smokes[0].Position.y, 2.004f);
    EXPECT_FLOAT_EQ(Game.Smokes[0].Alpha, 0.58f);
    for (int i = 0; i < 28; ++i)
        Tick(100);
    EXPECT_EQ(Game.SmokeCount, 100); // 2900 ms: still there
    Tick(100);
    Tick(100);
    EXPECT_EQ(Game.SmokeCount, 0); // gone by 3100 ms
}

TEST_F(Simulation, TimeUpStartsTheFadeAndEntersTheScoreOnce) {
    Game.Score = 3700;
    Game.EndTime = Clock.Now + 1;
    Tick();
    EXPECT_FALSE(Game.FadeOut);
    EXPECT_EQ(Game.EditIndex, -1);
    Clock.Now += 1;
    Tick();
    EXPECT_TRUE(Game.FadeOut);
    EXPECT_FALSE(Game.FadeIn);
    EXPECT_EQ(Game.EditIndex, 1);
    EXPECT_EQ(NameOf(Game.HighScores[1]), "Pelaaja");
    // The fade stops the simulation: nothing is entered twice, nothing moves.
    const TVector3 at = Game.Player.Position;
    Tick();
    EXPECT_EQ(Game.HighScores[2].Score, 3600u);
    EXPECT_EQ(Game.Player.Position.y, at.y);
    EXPECT_EQ(Game.EditIndex, 1);
}

TEST_F(Simulation, EndTimeIsComparedAsAnUnsignedNumber) {
    Game.EndTime = 0xFFFFFF00u; // a game started just before the counter wraps
    Tick();
    EXPECT_FALSE(Game.FadeOut);
    Clock.Now = 0xFFFFFF00u;
    Tick();
    EXPECT_TRUE(Game.FadeOut);
}

TEST_F(Simulation, NothingMovesDuringAFade) {
    Game.FadeIn = true;
    Game.Player.Velocity = {1, 1, 1};
    Tick(16, Held({isUp, isButton1}));
    EXPECT_EQ(Game.Player.Position.x, 10.0f);
    EXPECT_EQ(Game.Player.Energy, 100.0f);
    EXPECT_EQ(Game.Player.Velocity.x, 1.0f);
}

TEST(MatrixAxisTest, RowsAreTheCraftsAxes) {
    TMatrix4 m;
    for (int i = 0; i < 16; ++i)
        m[i] = float(i);
    for (int row = 0; row < 3; ++row) {
        const TVector3 v = MatrixAxis(m, row);
        EXPECT_EQ(v.x, float(4 * row));
        EXPECT_EQ(v.y, float(4 * row + 1));
        EXPECT_EQ(v.z, float(4 * row + 2));
    }
}

} // namespace
