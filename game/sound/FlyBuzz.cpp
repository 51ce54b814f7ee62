// FlyBuzz.cpp -- the flies' buzzing: a fixed set of looping voices follows the flies
// nearest the ears. A voice stays with its fly while the fly stays near (following it
// through the table's reshuffles, which the destroyed flies' events tell), fades out
// when it leaves the set or dies, and is given to another fly only once silent, so
// nothing jumps or clicks.
#include <algorithm>
#include <cmath>

#include "game/sound/GameSounds.h"

namespace {

constexpr float FadeRate = 5;         // gain per second, in and out
constexpr float PitchRate = 1.5f;     // pitch per second
constexpr float SilentGain = 0.01f;   // a fading voice this quiet is free again
constexpr float BuzzReference = 0.6f; // full loudness within this distance
constexpr float ChaseDistance = 2;    // a target this near the craft: chasing it
constexpr float FlySpeedScale = 3;    // units per second that count as fast

struct TBuzzTone {
    float Gain, Pitch;
};

// Resting flies hum low and quiet, wandering ones buzz, chasing ones whine loud and
// high; a wounded fly buzzes faster.
TBuzzTone ToneOf(const TFly& Fly, const TVector3& Craft) {
    if (!Fly.Moving) return {0.15f, 0.8f};
    const float speed =
        std::sqrt(Fly.Velocity.x * Fly.Velocity.x + Fly.Velocity.y * Fly.Velocity.y +
                  Fly.Velocity.z * Fly.Velocity.z);
    const float fast = std::min(speed / FlySpeedScale, 1.0f);
    const float dx = Fly.Target.x - Craft.x, dy = Fly.Target.y - Craft.y,
                dz = Fly.Target.z - Craft.z;
    const bool chasing = dx * dx + dy * dy + dz * dz < ChaseDistance * ChaseDistance;
    const float wounded = Fly.Health < 40 ? 0.1f : 0.0f;
    if (chasing) return {0.9f, 1.15f + 0.15f * fast + wounded};
    return {0.55f, 0.95f + 0.15f * fast + wounded};
}

float Approach(float Value, float Target, float Rate, float Seconds) {
    const float step = Rate * Seconds;
    return Value < Target ? std::min(Target, Value + step) : std::max(Target, Value - step);
}

} // namespace

void TGameSounds::Buzzes(const TGameState& Game, float Lag) {
    AssignBuzzes(Game);
    // Loudness and pitch follow each fly; the world's sound fades with the picture.
    const float seconds = Lag / 1000;
    const float open = Game.FadeIn || Game.FadeOut ? 1 - Game.FadeAlpha : 1;
    for (int v = 0; v < BuzzVoices; ++v) {
        TBuzz& buzz = FBuzz[v];
        TVoice voice;
        voice.Positional = true;
        voice.ReferenceDistance = BuzzReference;
        float target = 0;
        if (buzz.Fly >= 0) {
            const TFly& fly = Game.Flies[buzz.Fly];
            const TBuzzTone tone = ToneOf(fly, Game.Player.Position);
            target = tone.Gain;
            // Each voice a little apart in pitch, so a swarm does not beat as one.
            const float pitch = tone.Pitch * (1 + 0.03f * float(v % 5 - 2));
            buzz.Pitch =
                buzz.Gain < SilentGain ? pitch : Approach(buzz.Pitch, pitch, PitchRate, seconds);
            buzz.Position = fly.Position;
            voice.Velocity = fly.Moving ? fly.Velocity : TVector3{};
        }
        buzz.Gain = Approach(buzz.Gain, target, FadeRate, seconds);
        voice.Gain = buzz.Gain * open;
        voice.Pitch = buzz.Pitch;
        voice.Position = buzz.Position;
        FAudio.MoveLoop(buzz.Loop, voice);
    }
}

// Which fly each voice follows now: its own fly while that lives and stays among the
// nearest, else none (it fades out where it was); a near fly without a voice takes one
// that has gone silent.
void TGameSounds::AssignBuzzes(const TGameState& Game) {
    std::array<int, FlySlots> voiceOf;
    voiceOf.fill(-1);
    for (int v = 0; v < BuzzVoices; ++v) {
        // A slot past the table's end has no fly (the table was made anew).
        if (FBuzz[v].Fly >= Game.FlyCount) FBuzz[v].Fly = -1;
        if (FBuzz[v].Fly >= 0) voiceOf[FBuzz[v].Fly] = v;
    }
    std::array<int, FlySlots> order;
    std::array<float, FlySlots> distance;
    for (int i = 0; i < Game.FlyCount; ++i) {
        const TVector3& p = Game.Flies[i].Position;
        const float dx = p.x - FListener.x, dy = p.y - FListener.y, dz = p.z - FListener.z;
        distance[i] = dx * dx + dy * dy + dz * dz;
        order[i] = i;
    }
    const int heard = std::min(Game.FlyCount, BuzzVoices);
    std::partial_sort(order.begin(), order.begin() + heard, order.begin() + Game.FlyCount,
                      [&](int a, int b) { return distance[a] < distance[b]; });
    std::array<bool, FlySlots> near{};
    for (int k = 0; k < heard; ++k)
        near[order[k]] = true;
    for (TBuzz& buzz : FBuzz)
        if (buzz.Fly >= 0 && !near[buzz.Fly]) buzz.Fly = -1;
    for (int k = 0; k < heard; ++k) {
        if (voiceOf[order[k]] >= 0) continue;
        for (TBuzz& buzz : FBuzz)
            if (buzz.Fly < 0 && buzz.Gain < SilentGain) {
                buzz.Fly = order[k];
                buzz.Gain = 0;
                break;
            }
    }
}
