// PlayCues.cpp -- the sounds of play: the listener on the camera, the laser's hum, the
// engine, the craft's bumps on the building, and the flies' burns and deaths.
#include <algorithm>
#include <cmath>

#include "game/draw/PlayCamera.h"
#include "game/rules/Simulation.h"
#include "game/sound/GameSounds.h"

namespace {

// A bump must change the craft's velocity this much (units per second) to be heard.
constexpr float SmallestBump = 0.3f;
constexpr float SizzleGap = 0.09f, ThudGap = 0.15f; // seconds between two of a kind

float Length(const TVector3& V) {
    return std::sqrt(V.x * V.x + V.y * V.y + V.z * V.z);
}
TVector3 Minus(const TVector3& A, const TVector3& B) {
    return {A.x - B.x, A.y - B.y, A.z - B.z};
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

// Before the frame's events: the ears on the camera, the gaps between thuds and between
// sizzles counting down.
void TGameSounds::BeginPlayFrame(const TGameState& Game, float Lag) {
    StartPlayLoops();
    const TCameraPose eye = PlayCameraPose(Game.Player);
    FListener = eye.Position;
    FAudio.SetListener(eye.Position, eye.Forward, eye.Up, Game.Player.Velocity);
    const float seconds = Lag / 1000;
    FSizzleWait = std::max(0.0f, FSizzleWait - seconds);
    FThudWait = std::max(0.0f, FThudWait - seconds);
    FThrust = 0;
    FBurnt = false;
}

// After them: the nearest burn sizzles, the loops follow what the frame left.
void TGameSounds::EndPlayFrame(const TGameState& Game, float Lag) {
    if (FBurnt) {
        PlayAt(snSizzle, FBurntAt, 0.7f, 1.0f);
        FSizzleWait = SizzleGap;
    }
    Laser(Game);
    Engine(Game, Lag);
    Buzzes(Game, Lag);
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
    const float thrust = std::clamp(FThrust, -1.0f, 1.0f);
    const float speed = std::min(Length(player.Velocity) / float(MaxCraftSpeed), 1.0f);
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

// A thud where the craft met the building, louder and lower the harder it hit.
void TGameSounds::Bounce(const TPlayEvent& Event) {
    if (Event.Amount < SmallestBump || FThudWait > 0) return;
    const float strength = Event.Strength;
    PlayAt(snThud, Event.Where, 0.25f + 0.75f * strength, 1.0f, 1.1f - 0.2f * strength);
    FThudWait = ThudGap;
}

// Of the flies burnt in a frame, the one nearest the ears sizzles.
void TGameSounds::FlyBurnt(const TPlayEvent& Event) {
    if (FSizzleWait > 0) return;
    if (!FBurnt || Length(Minus(Event.Where, FListener)) < Length(Minus(FBurntAt, FListener))) {
        FBurnt = true;
        FBurntAt = Event.Where;
    }
}

// A splat where the fly was; its buzz fades out there, and the voice of the fly that
// took its slot follows that fly on.
void TGameSounds::FlyDestroyed(const TPlayEvent& Event) {
    PlayAt(snSplat, Event.Where, 1.0f, 1.5f);
    for (TBuzz& buzz : FBuzz) {
        if (buzz.Fly == Event.Index)
            buzz.Fly = -1;
        else if (buzz.Fly == Event.MovedFrom)
            buzz.Fly = Event.Index;
    }
}
