// PlayCues.cpp -- the sounds of play: the listener on the camera, the laser's hum, the
// engine, the craft's bumps on the building, and the flies' burns and deaths.
#include <algorithm>
#include <cmath>

#include "game/draw/PlayCamera.h"
#include "game/sound/GameSounds.h"

namespace {

constexpr float MaxCraftSpeed = 6; // the simulation's speed limit, units per second
// Thrust adds this much speed per millisecond of Lag along the nose (0.1 / 10).
constexpr float ThrustPerMs = 0.01f;
constexpr float CraftDamping = 0.995f;
// A bump must change the craft's velocity this much (units per second) to be heard.
constexpr float SmallestBump = 0.3f;
// The craft turns back from this far off the wall (the simulation's collision distance).
constexpr float WallDistance = 0.07f;
constexpr float SizzleGap = 0.09f, ThudGap = 0.15f; // seconds between two of a kind
constexpr int PointsPerKill = 100;

float Length(const TVector3& V) {
    return std::sqrt(V.x * V.x + V.y * V.y + V.z * V.z);
}
TVector3 Minus(const TVector3& A, const TVector3& B) {
    return {A.x - B.x, A.y - B.y, A.z - B.z};
}
bool Same(const TVector3& A, const TVector3& B) {
    return A.x == B.x && A.y == B.y && A.z == B.z;
}
// Moves Value towards Target by at most Rate per second.
float Approach(float Value, float Target, float Rate, float Seconds) {
    const float step = Rate * Seconds;
    return Value < Target ? std::min(Target, Value + step) : std::max(Target, Value - step);
}

// How much of the world's sound the black overlay lets through.
float Unfaded(const TGameState& Game) {
    return Game.FadeIn || Game.FadeOut ? 1 - Game.FadeAlpha : 1;
}

} // namespace

// The loops of play start silent; one whose sound is still being decoded (or could not
// be) is asked for again next frame.
void TGameSounds::StartPlayLoops() {
    TVoice quiet;
    quiet.Gain = 0;
    if (FLaser == NoLoop) FLaser = FAudio.StartLoop(FSounds[snLaserHum], quiet);
    if (FEngine == NoLoop) FEngine = FAudio.StartLoop(FSounds[snEngine], quiet);
    quiet.Positional = true;
    for (TBuzz& buzz : FBuzz)
        if (buzz.Loop == NoLoop) buzz.Loop = FAudio.StartLoop(FSounds[snFlyBuzz], quiet);
    FPlayLoops = true;
}

void TGameSounds::StopPlayLoops() {
    FAudio.StopLoop(FLaser);
    FAudio.StopLoop(FEngine);
    for (TBuzz& buzz : FBuzz) {
        FAudio.StopLoop(buzz.Loop);
        buzz = TBuzz{};
    }
    FLaser = FEngine = NoLoop;
    FPlayLoops = false;
}

void TGameSounds::PlayCues(const TGameState& Game, float Lag) {
    StartPlayLoops();
    const TCameraPose eye = PlayCameraPose(Game.Player);
    FListener = eye.Position;
    FAudio.SetListener(eye.Position, eye.Forward, eye.Up, Game.Player.Velocity);
    const float seconds = Lag / 1000;
    FSizzleWait = std::max(0.0f, FSizzleWait - seconds);
    FThudWait = std::max(0.0f, FThudWait - seconds);
    Laser(Game);
    Engine(Game, Lag);
    // Only a tick of this game, seen from the one before, tells what happened in it: a
    // new game replaces every fly, and during a fade the simulation stands still.
    const bool sameGame = FSeen.Valid && FSeen.Screen == gsPlay;
    if (!sameGame) {
        Buzzes(Game, NewFlies(), Lag);
    } else if (Game.FadeIn || Game.FadeOut) {
        Buzzes(Game, SameFlies(Game.FlyCount), Lag);
    } else {
        const TFlyMatch match = MatchFlies(FSeen.Flies, Game);
        Bounce(Game, Lag);
        FlyHitsAndDeaths(Game, match);
        Buzzes(Game, match, Lag);
    }
}

void TGameSounds::Laser(const TGameState& Game) {
    const TPlayer& player = Game.Player;
    const float open = Unfaded(Game);
    // The hum follows Firing tick by tick: at empty energy the laser fires on about three
    // ticks in ten, and the hum sputters with it. Its pitch sinks as the energy drains.
    const float energy = std::clamp(player.Energy / 100, 0.0f, 1.0f);
    FLaserGain = player.Firing && !Game.FadeOut ? 0.55f * open : 0;
    TVoice laser;
    laser.Gain = FLaserGain;
    laser.Pitch = 0.7f + 0.4f * energy;
    FAudio.MoveLoop(FLaser, laser);
}

void TGameSounds::Engine(const TGameState& Game, float Lag) {
    const TPlayer& player = Game.Player;
    // Thrust shows as speed gained along the nose beyond the damping.
    const TVector3 forward = {player.Orientation.m[8], player.Orientation.m[9],
                              player.Orientation.m[10]};
    float thrust = 0;
    if (Lag > 0 && FSeen.Valid && FSeen.Screen == gsPlay) {
        const TVector3 gained = Minus(player.Velocity, {FSeen.Velocity.x * CraftDamping,
                                                        FSeen.Velocity.y * CraftDamping,
                                                        FSeen.Velocity.z * CraftDamping});
        const float along = gained.x * forward.x + gained.y * forward.y + gained.z * forward.z;
        thrust = std::clamp(along / (ThrustPerMs * Lag), -1.0f, 1.0f);
    }
    const float speed = std::min(Length(player.Velocity) / MaxCraftSpeed, 1.0f);
    const float seconds = Lag / 1000;
    FEnginePitch =
        Approach(FEnginePitch, 0.75f + 0.5f * speed + 0.15f * std::max(thrust, 0.0f), 2, seconds);
    FEngineGain =
        Approach(FEngineGain, 0.22f + 0.2f * speed + 0.12f * std::fabs(thrust), 2, seconds);
    TVoice engine;
    engine.Gain = FEngineGain * Unfaded(Game);
    engine.Pitch = FEnginePitch;
    FAudio.MoveLoop(FEngine, engine);
}

// The simulation puts a craft that hit the building back where the tick began and turns
// its velocity: Position equals PrevPosition and the velocity jumped.
void TGameSounds::Bounce(const TGameState& Game, float Lag) {
    const TPlayer& player = Game.Player;
    if (Lag <= 0 || !Same(player.Position, player.PrevPosition) || FThudWait > 0) return;
    const float impact = Length(Minus(player.Velocity, FSeen.Velocity));
    const float before = Length(FSeen.Velocity);
    if (impact < SmallestBump || before <= 0) return;
    const TVector3 toWall = {FSeen.Velocity.x / before * WallDistance,
                             FSeen.Velocity.y / before * WallDistance,
                             FSeen.Velocity.z / before * WallDistance};
    const float strength = std::min(impact / (2 * MaxCraftSpeed), 1.0f);
    const TVector3 contact = {player.Position.x + toWall.x, player.Position.y + toWall.y,
                              player.Position.z + toWall.z};
    PlayAt(snThud, contact, 0.25f + 0.75f * strength, 1.0f, 1.1f - 0.2f * strength);
    FThudWait = ThudGap;
}

void TGameSounds::FlyHitsAndDeaths(const TGameState& Game, const TFlyMatch& Match) {
    // Deaths: recorded flies nothing continues. Only the laser removes flies, for 100
    // points each, which bounds how many can have died.
    int mayHaveDied = int((Game.Score - FSeen.Score) / PointsPerKill);
    for (int j = 0; j < FSeen.Flies.Count && mayHaveDied > 0; ++j)
        if (!Match.Lives[j]) {
            PlayAt(snSplat, FSeen.Flies.Position[j], 1.0f, 1.5f);
            --mayHaveDied;
        }
    // Burns: a fly that lost health this tick, the nearest to the ears if several.
    if (!Game.Player.Firing || FSizzleWait > 0) return;
    int burnt = -1;
    float nearest = 0;
    for (int i = 0; i < Game.FlyCount; ++i) {
        const int j = Match.From[i];
        if (j < 0 || !(Game.Flies[i].Health < FSeen.Flies.Health[j])) continue;
        const float d = Length(Minus(Game.Flies[i].Position, FListener));
        if (burnt < 0 || d < nearest) burnt = i, nearest = d;
    }
    if (burnt >= 0) {
        PlayAt(snSizzle, Game.Flies[burnt].Position, 0.7f, 1.0f);
        FSizzleWait = SizzleGap;
    }
}
