// Simulation.cpp -- GameLoop and the fly and smoke tables.
//
// Arithmetic runs in double and every stored value is rounded to float, as the game's
// single-precision fields demand; the constants below are the game's own tuning.
#include "game/rules/Simulation.h"

#include <algorithm>
#include <cmath>

#include "game/rules/Building.h"
#include "game/rules/HighScores.h"
#include "platform/core/Clock.h"
#include "platform/core/Random.h"
#include "util/Collision.h"

namespace {

// Per-tick constants (not scaled by Lag).
constexpr double SpawnChance = 0.01;
constexpr double CraftDamping = 0.995;
constexpr double Gravity = 0.001; // world units per second, per tick
constexpr double TurnDamping = 0.8;
constexpr double EnergyRefill = 0.3;
constexpr double EnergyCost = 1.0;
constexpr float FullEnergy = 100.0f;
constexpr double FlyDamping = 0.98;
constexpr double FlySteering = 0.05;
constexpr double LandingChance = 0.02;
constexpr double ChaseChance = 0.3; // a new target is the craft's position

// Thrust (scaled by Lag): the velocity grows by Thrust / 10 world units per second for
// every millisecond, so forward thrust gives 10 units per second per second.
constexpr double ForwardThrust = 0.1;
constexpr double BackwardThrust = -0.05;

// The laser: a beam of 100 world units along the craft's nose that hits every fly
// nearer to it than 0.2.
constexpr double BeamLength = 100;
constexpr double BeamRadius = 0.2;
constexpr double DamagePerDepth = 70;
constexpr double SmokePerDepth = 3;
constexpr double PointsPerDepth = 50;
constexpr uint32_t KillPoints = 100;

constexpr float CraftHitDistance = 0.07f; // world units from the building
constexpr float FlyHitDistance = 0.09f;
constexpr double MinBounceKeep = 0.2; // a head-on bounce keeps 20 % of the speed
constexpr double DegreesToRadians = 0.0174532925199432;

constexpr float ArrivalDistance = 0.2f;
// WaitTicks on arrival: one tick counts it down, the next picks a target: two ticks' rest.
constexpr uint32_t ArrivalRest = 1;
constexpr uint32_t LandingRestMin = 2000; // ticks
constexpr int32_t LandingRestRange = 5000;

constexpr int32_t FlyHealthMin = 80; // a new fly's health: 80 to 119, whole numbers
constexpr int32_t FlyHealthRange = 40;
constexpr double FullTurn = 360; // degrees

constexpr double SmokeRise = 0.0004; // per millisecond of Lag
constexpr double SmokeFade = 0.0002; // per millisecond of Lag
constexpr double SmokeAlphaSpread = 0.2;

constexpr int32_t LastSeconds = 10; // each of the game's last ten seconds is an event
constexpr int64_t MsPerSecond = 1000;

float Length(const TVector3& V) {
    return VectorLength(V.x, V.y, V.z);
}

TVector3 Difference(const TVector3& A, const TVector3& B) {
    return {float(double(A.x) - B.x), float(double(A.y) - B.y), float(double(A.z) - B.z)};
}

// Craft damping and gravity, and the turn rates decaying.
void DampCraft(TPlayer& P) {
    P.PrevPosition = P.Position;
    P.Velocity.x = float(P.Velocity.x * CraftDamping);
    P.Velocity.y = float(P.Velocity.y * CraftDamping - Gravity);
    P.Velocity.z = float(P.Velocity.z * CraftDamping);
    P.YawRate = float(P.YawRate * TurnDamping);
    P.PitchRate = float(P.PitchRate * TurnDamping);
    P.RollRate = float(P.RollRate * TurnDamping);
}

// Thrust along the nose and roll from the held states; returns the thrust.
double Steer(TPlayer& P, const TVector3& Forward, const TDXInputStates& States, float Lag) {
    const bool up = States.test(isUp);
    const bool down = States.test(isDown);
    const double thrust = up ? ForwardThrust : down ? BackwardThrust : 0;
    if (States.test(isLeft)) P.RollRate = float(P.RollRate + Lag / 1000.0);
    if (States.test(isRight)) P.RollRate = float(P.RollRate - Lag / 1000.0);
    if (thrust != 0) {
        const double k = thrust / 10 * Lag;
        P.Velocity.x = float(P.Velocity.x + Forward.x * k);
        P.Velocity.y = float(P.Velocity.y + Forward.y * k);
        P.Velocity.z = float(P.Velocity.z + Forward.z * k);
    }
    return thrust;
}

// The beam hits every fly within BeamRadius of the segment, the nearest or not.
void FireLaser(TGameState& Game, const TVector3& Forward) {
    TPlayer& p = Game.Player;
    p.Energy = float(p.Energy - EnergyCost);
    p.Firing = true;
    const TVector3 beamEnd = {float(p.Position.x + BeamLength * Forward.x),
                              float(p.Position.y + BeamLength * Forward.y),
                              float(p.Position.z + BeamLength * Forward.z)};
    for (int i = Game.FlyCount - 1; i >= 0; --i) {
        TFly& fly = Game.Flies[i];
        TVector3 c;
        ClosestPointOnSegment(p.Position, beamEnd, fly.Position, c);
        const float depth = float(BeamRadius - Length(Difference(fly.Position, c)));
        if (!(depth > 0)) continue;
        fly.Health = float(fly.Health - DamagePerDepth * depth);
        AddSmoke(Game, c.x, c.y, c.z, float(SmokePerDepth * depth));
        fly.WaitTicks = 0;
        if (fly.Health <= 0) {
            Game.Events.push_back(FlyEvent(peFlyDestroyed, i, fly.Position, Game.FlyCount - 1));
            RemoveFly(Game, i);
            Game.Score += KillPoints;
        } else {
            Game.Events.push_back(FlyEvent(peFlyBurnt, i, fly.Position));
            // Halves round to even, as the game's number conversions always do.
            Game.Score += uint32_t(std::nearbyint(PointsPerDepth * depth));
        }
    }
}

void LimitSpeed(TPlayer& P) {
    const float s = Length(P.Velocity);
    if (s > MaxCraftSpeed) {
        const double k = MaxCraftSpeed / s;
        P.Velocity = {float(P.Velocity.x * k), float(P.Velocity.y * k), float(P.Velocity.z * k)};
    }
}

// Turning about the craft's own axes: the rotation multiplies from the left.
void TurnCraft(TPlayer& P) {
    TMatrix4 r;
    RotationMatrix(r, P.PitchRate, P.YawRate, P.RollRate);
    P.Orientation = MultiplyMatrix(r, P.Orientation);
}

void Advance(TVector3& Position, const TVector3& Velocity, float Lag) {
    Position.x = float(Position.x + Velocity.x / 1000.0 * Lag);
    Position.y = float(Position.y + Velocity.y / 1000.0 * Lag);
    Position.z = float(Position.z + Velocity.z / 1000.0 * Lag);
}

// Unit direction from Position to the building point of the last scan.
TVector3 WallNormal(const TGameState& Game, const TVector3& Position) {
    TVector3 n = {float(Game.NearestPoint.x / double(ModelUnitsPerWorldUnit) - Position.x),
                  float(Game.NearestPoint.y / double(ModelUnitsPerWorldUnit) - Position.y),
                  float(Game.NearestPoint.z / double(ModelUnitsPerWorldUnit) - Position.z)};
    Normalize(n);
    return n;
}

// The building point of the last scan in world units.
TVector3 NearestWorldPoint(const TGameState& Game) {
    return {float(Game.NearestPoint.x / double(ModelUnitsPerWorldUnit)),
            float(Game.NearestPoint.y / double(ModelUnitsPerWorldUnit)),
            float(Game.NearestPoint.z / double(ModelUnitsPerWorldUnit))};
}

// A bounce's event: how much the velocity changed, and that against the most a bounce
// can change it (turning straight back at full speed).
void TellBounce(TGameState& Game, const TVector3& Before) {
    const float impact = Length(Difference(Game.Player.Velocity, Before));
    const float strength = float(std::min(impact / (2 * MaxCraftSpeed), 1.0));
    Game.Events.push_back(BounceEvent(NearestWorldPoint(Game), impact, strength));
}

TVector3 Scaled(const TVector3& V, double K) {
    return {float(V.x * K), float(V.y * K), float(V.z * K)};
}

void MoveCraft(TGameState& Game, float Lag) {
    TPlayer& p = Game.Player;
    Advance(p.Position, p.Velocity, Lag);
    if (!(BaseScan(Game, p.Position) < CraftHitDistance)) return;
    const TVector3 before = p.Velocity;
    float speed = Length(p.Velocity);
    const TVector3 n = WallNormal(Game, p.Position);
    TVector3 r;
    Reflect(p.Velocity, n, r);
    p.Position = p.PrevPosition;
    Normalize(r);
    // A grazing bounce keeps all of the speed, a head-on one (180 degrees) a fifth.
    const double a = AngleBetweenVectors(p.Velocity.x, p.Velocity.y, p.Velocity.z, r.x, r.y, r.z);
    speed = float(speed * (MinBounceKeep + (1 - MinBounceKeep) *
                                               std::fabs(std::cos(a * DegreesToRadians) + 1) / 2));
    p.Velocity = Scaled(r, speed);
    TellBounce(Game, before);
}

// A resting fly counts its rest down, then picks a target: the craft now and then,
// otherwise a spawn point.
void WakeFly(TGameState& Game, TFly& F) {
    if (F.WaitTicks < 1) {
        F.WaitTicks = ArrivalRest;
        F.Moving = true;
        F.Target = Random() < ChaseChance ? Game.Player.Position
                                          : Game.SpawnPoints[Random(Game.SpawnPointCount)];
    } else {
        F.WaitTicks -= 1;
    }
}

float SteerAxis(float Velocity, float Position, float Target) {
    if (Position < Target) return float(Velocity + FlySteering);
    if (Position > Target) return float(Velocity - FlySteering);
    return Velocity;
}

void FlyOn(TGameState& Game, TFly& F, float Lag) {
    F.Velocity = Scaled(F.Velocity, FlyDamping);
    F.Velocity.x = SteerAxis(F.Velocity.x, F.Position.x, F.Target.x);
    F.Velocity.y = SteerAxis(F.Velocity.y, F.Position.y, F.Target.y);
    F.Velocity.z = SteerAxis(F.Velocity.z, F.Position.z, F.Target.z);
    // Arrival is measured before this tick's move; the fly still moves this tick.
    if (Length(Difference(F.Position, F.Target)) < ArrivalDistance) {
        F.WaitTicks = ArrivalRest;
        F.Moving = false;
    }
    Advance(F.Position, F.Velocity, Lag);
    if (BaseScan(Game, F.Position) < FlyHitDistance) {
        const float speed = Length(F.Velocity);
        const TVector3 n = WallNormal(Game, F.Position);
        TVector3 r;
        Reflect(F.Velocity, n, r);
        F.Position = F.PrevPosition;
        Normalize(r);
        F.Velocity = Scaled(r, speed);
        if (F.Moving && Random() < LandingChance) {
            F.Velocity = TVector3();
            F.WaitTicks = LandingRestMin + uint32_t(Random(LandingRestRange));
            F.Moving = false;
        }
    }
    // atan2(0, 0) is 0: a fly that has landed faces heading 0 while it rests.
    F.Heading = float(AngleFromPoints(0, 0, F.Velocity.x, F.Velocity.z));
}

void MoveFlies(TGameState& Game, float Lag) {
    for (int i = Game.FlyCount - 1; i >= 0; --i) {
        TFly& f = Game.Flies[i];
        f.PrevPosition = f.Position;
        if (!f.Moving)
            WakeFly(Game, f); // a fly that starts moving here moves from the next tick
        else
            FlyOn(Game, f, Lag);
    }
}

void MoveSmoke(TGameState& Game, float Lag) {
    for (int i = Game.SmokeCount - 1; i >= 0; --i) {
        TSmoke& s = Game.Smokes[i];
        s.RiseSpeed = float(s.RiseSpeed + SmokeRise * Lag);
        s.Position.y = float(s.Position.y + s.RiseSpeed / 1000.0 * Lag);
        s.Alpha = float(s.Alpha - SmokeFade * Lag);
        if (s.Alpha <= 0) {
            Game.Smokes[i] = Game.Smokes[Game.SmokeCount - 1];
            Game.SmokeCount -= 1;
        }
    }
}

// Whole seconds left, rounded up, told once each among the last ten. The difference is
// taken wrap-safe (modulo 2^32) and in 64 bits, so no counter value overflows it.
void CountLastSeconds(TGameState& Game, uint32_t Now) {
    const int64_t remaining = int32_t(Game.EndTime - Now);
    const int32_t left = remaining > 0 ? int32_t((remaining + MsPerSecond - 1) / MsPerSecond) : 0;
    if (left > 0 && left <= LastSeconds && left != Game.SecondsLeft)
        Game.Events.push_back(PlayEvent(peLastSeconds, left));
    Game.SecondsLeft = left;
}

void CheckEndOfTime(TGameState& Game) {
    Game.EditIndex = -1;
    const uint32_t now = GetTickCount();
    CountLastSeconds(Game, now);
    // A plain unsigned comparison with the counter, as the game has always done.
    if (now >= Game.EndTime) {
        Game.FadeIn = false;
        Game.FadeOut = true; // stops GameLoop from the next tick on
        Game.Events.push_back(PlayEvent(peTimeUp));
        EnterScore(Game, Game.Score);
        Game.GameEnded = true;
        Game.ScoreEntered = Game.EditIndex >= 0;
    }
}

} // namespace

void SpawnFly(TGameState& Game) {
    if (Game.FlyCount >= MaxFlies) return;
    Game.FlyCount += 1;
    TFly& f = Game.Flies[Game.FlyCount - 1];
    // Velocity, PrevPosition and Target stay as the slot holds them; the first tick
    // only picks a target.
    f.Position = Game.SpawnPoints[Random(Game.SpawnPointCount)];
    f.Frame = 0;
    f.Health = float(FlyHealthMin + Random(FlyHealthRange));
    f.Moving = false;
    f.WaitTicks = 0;
    f.Heading = float(Random() * FullTurn);
}

void RemoveFly(TGameState& Game, int32_t I) {
    if (I < 0 || I >= Game.FlyCount) return;
    Game.Flies[I] = Game.Flies[Game.FlyCount - 1];
    Game.FlyCount -= 1;
}

void AddSmoke(TGameState& Game, float X, float Y, float Z, float A) {
    if (Game.SmokeCount >= SmokeSlots) return;
    Game.SmokeCount += 1;
    TSmoke& s = Game.Smokes[Game.SmokeCount - 1];
    s.Position = {X, Y, Z};
    s.RiseSpeed = 0;
    s.Alpha = float(A - Random() * SmokeAlphaSpread);
}

TVector3 MatrixAxis(const TMatrix4& M, int Row) {
    return {M[4 * Row], M[4 * Row + 1], M[4 * Row + 2]};
}

bool FireHeld(TGameState& Game, bool FireKey) {
    if (!Game.FireToggle) return Game.MouseFire || FireKey;
    // A press of either starts the laser or stops it: a key's from one tick to the next,
    // a mouse button's whenever it went down, however short the click.
    const bool keyPressed = FireKey && !Game.FireKeyHeld;
    Game.FireKeyHeld = FireKey;
    if (keyPressed || Game.FirePressed) Game.FireLatched = !Game.FireLatched;
    Game.FirePressed = false;
    return Game.FireLatched;
}

bool SimulationTurn(TGameState& Game, float Lag) {
    if (Game.PlaySpeed >= 1) return true;
    // A slower game is the same ticks, fewer of them a second: each frame earns a part
    // of a tick, and a whole one runs. The play's clock stands still in the frames
    // between, so the game lasts as many ticks as at full speed.
    Game.SimulationCredit += Game.PlaySpeed;
    if (Game.SimulationCredit >= 1) {
        Game.SimulationCredit -= 1;
        return true;
    }
    Game.EndTime += uint32_t(Lag); // whole milliseconds; wraps like the counter
    return false;
}

void GameLoop(TGameState& Game, const TDXInputStates& States, float Lag) {
    // Nothing moves during fades, nor while paused.
    if (Game.FadeIn || Game.FadeOut || Game.Paused) return;
    if (Random() < SpawnChance) SpawnFly(Game);
    TPlayer& p = Game.Player;
    DampCraft(p);
    const TVector3 forward = MatrixAxis(p.Orientation, 2);
    const bool fire = FireHeld(Game, States.test(isButton1));
    const double thrust = Steer(p, forward, States, Lag);
    if (thrust != 0) {
        TPlayEvent pushed = PlayEvent(peThrust);
        pushed.Amount = float(thrust / ForwardThrust);
        Game.Events.push_back(pushed);
    }
    if (p.Energy < FullEnergy) p.Energy = float(p.Energy + EnergyRefill);
    p.Firing = false;
    if (fire && p.Energy > 0)
        FireLaser(Game, forward);
    else if (fire)
        Game.Events.push_back(PlayEvent(peLaserEmpty));
    LimitSpeed(p);
    TurnCraft(p);
    MoveCraft(Game, Lag);
    MoveFlies(Game, Lag);
    MoveSmoke(Game, Lag);
    CheckEndOfTime(Game);
}
