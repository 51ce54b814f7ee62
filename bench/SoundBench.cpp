// SoundBench.cpp -- the cost of sound: one frame of the game's sound cues with 49
// flies buzzing (nearest twelve), the laser and engine, on a real OpenAL Soft device
// mixing into its null output; and the start-up work sound adds on the game's thread
// (opening the device and starting the decoding worker).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>

#include "audio/Audio.h"
#include "bench/BenchSupport.h"
#include "game/sound/GameSounds.h"

namespace {

// OpenAL Soft mixes into nothing, as fast as real time asks: the calls cost what they
// cost on a real device. Set before the library first reads its configuration.
const int NullDriver = setenv("ALSOFT_DRIVERS", "null", 0);

constexpr float FrameLag = 1000.0f / 60;

// A game in play: the craft firing, 49 flies moving about in a 20-unit cube.
void SetUpGame(TGameState& Game) {
    Game.GameScreen = gsPlay;
    Game.Player.Position = {10, 26, -6};
    Game.Player.Orientation.m[0] = Game.Player.Orientation.m[5] = Game.Player.Orientation.m[10] =
        Game.Player.Orientation.m[15] = 1;
    Game.Player.Energy = 50;
    Game.Player.Firing = true;
    Game.EndTime = 200000;
    Game.FlyCount = MaxFlies;
    for (int i = 0; i < MaxFlies; ++i) {
        TFly& fly = Game.Flies[i];
        fly.Position = {float(i % 7) * 3 - 10, 20 + float(i % 5) * 3, float(i / 7) * 3 - 10};
        fly.Health = 100;
        fly.Moving = true;
        fly.Target = {0, 25, 0};
    }
}

// What a tick does to the flies, roughly: each moves a little, the nearest set shifting
// as they go.
void MoveFlies(TGameState& Game, int Frame) {
    for (int i = 0; i < Game.FlyCount; ++i) {
        TFly& fly = Game.Flies[i];
        const float phase = 0.05f * float(Frame) + float(i);
        fly.Velocity = {2 * std::sin(phase), 0.5f * std::cos(phase), 2 * std::cos(phase)};
        fly.Position.x += fly.Velocity.x * FrameLag / 1000;
        fly.Position.y += fly.Velocity.y * FrameLag / 1000;
        fly.Position.z += fly.Velocity.z * FrameLag / 1000;
    }
    Game.Player.Energy = float(Frame % 100);
}

void BM_SoundFrame49Flies(benchmark::State& State) {
    std::unique_ptr<TAudio> audio = OpenAudio();
    if (!audio->Audible()) {
        State.SkipWithError("no OpenAL device (null driver) could be opened");
        return;
    }
    // Decoded before the clock runs (the game decodes them on a worker at start-up).
    const std::vector<std::string> names(GameSoundFiles, GameSoundFiles + GameSoundCount);
    const std::vector<TSoundId> loaded = audio->LoadSounds(ContentFolder() + SoundFolder, names);
    TGameSoundIds ids;
    std::copy(loaded.begin(), loaded.end(), ids.begin());
    // In play, where the play music runs.
    TGameSounds sounds(*audio, ids, [](TGameScreen) { return snPlayMusic; });
    TGameState game;
    SetUpGame(game);
    int frame = 0;
    for (auto _ : State) {
        MoveFlies(game, frame++);
        sounds.Frame(game, FrameLag);
    }
}
BENCHMARK(BM_SoundFrame49Flies)->Unit(benchmark::kMicrosecond);

// What start-up waits for on the game's thread: the device opened and the decoding
// started (it goes on on a worker; the destruction, which waits for it, is not timed).
void BM_SoundStartUp(benchmark::State& State) {
    const std::string folder = ContentFolder();
    for (auto _ : State) {
        const auto start = std::chrono::steady_clock::now();
        std::unique_ptr<TAudio> audio = OpenAudio();
        TGameSoundIds ids = LoadGameSounds(*audio, folder);
        benchmark::DoNotOptimize(ids);
        State.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
}
BENCHMARK(BM_SoundStartUp)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

// Everything decoded on one thread, the music too: what the worker does.
void BM_SoundDecodeAll(benchmark::State& State) {
    const std::string folder = ContentFolder() + "sounds/";
    std::vector<std::string> names(GameSoundFiles, GameSoundFiles + GameSoundCount);
    std::unique_ptr<TAudio> audio = OpenAudio();
    for (auto _ : State)
        benchmark::DoNotOptimize(audio->LoadSounds(folder, names));
}
BENCHMARK(BM_SoundDecodeAll)->Unit(benchmark::kMillisecond)->Iterations(5);

const bool Summary =
    AddShare("Sound cues of one frame, 49 flies", "BM_SoundFrame49Flies", 1.0 / 60, 1.2) &&
    AddFigure("Sound start-up on the game's thread (goal < 50 ms)",
              "BM_SoundStartUp/iterations:10/manual_time") &&
    AddFigure("All sounds decoded on one thread", "BM_SoundDecodeAll/iterations:5");

} // namespace
