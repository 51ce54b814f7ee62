// GameSounds.h -- what the player hears, worked out from the game's state. Once a frame
// it compares the state with what it saw the frame before and turns the differences into
// calls on the audio: a fly gone is a splat where it was, a fly losing health a sizzle,
// the laser firing its hum. It only reads the state: it never changes it and never draws
// from the game's random generator, so the simulation and every demo run exactly as
// they do without sound.
#pragma once
#include <array>
#include <cstdint>

#include "audio/Audio.h"
#include "game/rules/GameState.h"
#include "game/sound/FlyMatch.h"
#include "game/sound/SoundTable.h"

// At most this many flies buzz at once: the nearest to the listener.
constexpr int BuzzVoices = 12;

// The music a screen plays (GameSoundCount: none), as the screens' descriptors give it.
using TScreenMusic = TGameSound (*)(TGameScreen Screen);

class TGameSounds {
public:
    // Loads the sounds from DataDir (see SoundTable.h). Audio must outlive this.
    // MusicOf gives each screen's music.
    TGameSounds(TAudio& Audio, const std::string& DataDir, TScreenMusic MusicOf);
    // The same with sounds already loaded (tests).
    TGameSounds(TAudio& Audio, const TGameSoundIds& Sounds, TScreenMusic MusicOf);
    ~TGameSounds();
    TGameSounds(const TGameSounds&) = delete;
    TGameSounds& operator=(const TGameSounds&) = delete;

    // Once a frame, after the screen's work: Now is the tick counter (GetTickCount), Lag
    // the frame's milliseconds.
    void Frame(const TGameState& Game, uint32_t Now, float Lag);

    // M: everything silent, or back.
    void ToggleMute();
    bool Muted() const { return FMuted; }
    // Another program in front: everything holds where it is until Resume.
    void Pause();
    void Resume();

private:
    // What the last frame left, to compare with.
    struct TSeen {
        bool Valid = false;
        TGameScreen Screen = gsIntro;
        bool FadeOut = false;
        int32_t MenuIndex = 0;
        bool InvMouse = false;
        int32_t Resolution = 0;
        int32_t Volume = -1;
        int32_t EditIndex = -1;
        THighScore EditedName;
        int TypedChars = 0;
        int SecondsLeft = 0;
        uint32_t Score = 0;
        TVector3 Velocity;
        TFlyRecord Flies;
    };
    // One fly's buzz: the voice follows a fly (a slot now) and fades in and out.
    struct TBuzz {
        TLoopId Loop = NoLoop;
        int Fly = -1; // slot of the fly it follows, -1: fading out
        float Gain = 0;
        float Pitch = 1;
        TVector3 Position;
    };

    // Settings and music (GameSounds.cpp).
    void ApplySettings(const TGameState& Game);
    void ChooseMusic(const TGameState& Game);
    // Screens (ScreenCues.cpp).
    void ScreenCues(const TGameState& Game, uint32_t Now);
    void IntroTyping(const TGameState& Game);
    void MenuCues(const TGameState& Game);
    void NameEntryCues(const TGameState& Game);
    void EndOfGameCues(const TGameState& Game, uint32_t Now);
    // Play (PlayCues.cpp, FlyBuzz.cpp).
    void StartPlayLoops();
    void StopPlayLoops();
    void PlayCues(const TGameState& Game, float Lag);
    void Laser(const TGameState& Game);
    void Engine(const TGameState& Game, float Lag);
    void Bounce(const TGameState& Game, float Lag);
    void FlyHitsAndDeaths(const TGameState& Game, const TFlyMatch& Match);
    void Buzzes(const TGameState& Game, const TFlyMatch& Match, float Lag);
    void AssignBuzzes(const TGameState& Game, const TFlyMatch& Match);
    void Remember(const TGameState& Game, uint32_t Now);

    void Play2D(TGameSound Sound, float Gain, float Pitch = 1);
    void PlayAt(TGameSound Sound, const TVector3& Where, float Gain, float Reference,
                float Pitch = 1);

    TAudio& FAudio;
    TGameSoundIds FSounds;
    TScreenMusic FMusicOf;
    TSeen FSeen;
    bool FMuted = false;
    bool FPlayLoops = false;
    TLoopId FLaser = NoLoop, FEngine = NoLoop;
    float FLaserGain = 0, FEngineGain = 0, FEnginePitch = 1;
    std::array<TBuzz, BuzzVoices> FBuzz;
    TVector3 FListener;
    float FSizzleWait = 0, FThudWait = 0; // seconds until the next may start
};
