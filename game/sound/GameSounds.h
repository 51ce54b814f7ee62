// GameSounds.h -- what the player hears. Once a frame it hears the events the rules
// wrote (PlayEvents.h) and turns them into calls on the audio: a fly destroyed is a
// splat where it was, a fly burnt a sizzle, the craft hitting the building a thud; the
// loops (the laser, the engine, the flies' buzz) follow the state as it is. It only
// reads the state: it never changes it and never draws from the game's random
// generator, so the simulation and every demo run exactly as they do without sound.
#pragma once
#include <array>
#include <cstdint>

#include "audio/Audio.h"
#include "game/rules/GameState.h"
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

    // Once a frame, after the screen's work and before the frame clears Game.Events:
    // Lag is the frame's milliseconds.
    void Frame(const TGameState& Game, float Lag);

    // M: everything silent, or back.
    void ToggleMute();
    bool Muted() const { return FMuted; }
    // Another program in front: everything holds where it is until Resume. The game's
    // own pause (pePaused, peResumed) holds it the same way, apart from this.
    void Pause();
    void Resume();
    bool Paused() const { return FFocusPaused || FGamePaused; }

private:
    // One fly's buzz: the voice follows a fly (a slot of the table) and fades in and out.
    struct TBuzz {
        TLoopId Loop = NoLoop;
        int Fly = -1; // slot of the fly it follows, -1: fading out
        float Gain = 0;
        float Pitch = 1;
        TVector3 Position;
    };

    // Settings, music and the events' cues (GameSounds.cpp).
    void ApplySettings(const TGameState& Game);
    void ChooseMusic(const TGameState& Game);
    void Hear(const TPlayEvent& Event);
    // Screens (ScreenCues.cpp).
    void ScreenChanged(const TPlayEvent& Event);
    void IntroTyped(int Letters);
    void SettingChanged(int Row);
    // Play (PlayCues.cpp, FlyBuzz.cpp).
    void StartPlayLoops();
    void StopPlayLoops();
    void BeginPlayFrame(const TGameState& Game, float Lag);
    void EndPlayFrame(const TGameState& Game, float Lag);
    void Laser(const TGameState& Game);
    void Engine(const TGameState& Game, float Lag);
    void Bounce(const TPlayEvent& Event);
    void FlyBurnt(const TPlayEvent& Event);
    void FlyDestroyed(const TPlayEvent& Event);
    void Buzzes(const TGameState& Game, float Lag);
    void AssignBuzzes(const TGameState& Game);

    void FollowPauses();
    void Play2D(TGameSound Sound, float Gain, float Pitch = 1);
    void PlayAt(TGameSound Sound, const TVector3& Where, float Gain, float Reference,
                float Pitch = 1);

    TAudio& FAudio;
    TGameSoundIds FSounds;
    TScreenMusic FMusicOf;
    bool FMuted = false;
    bool FFocusPaused = false, FGamePaused = false;
    bool FPlayLoops = false;
    TLoopId FLaser = NoLoop, FEngine = NoLoop;
    float FLaserGain = 0, FEngineGain = 0, FEnginePitch = 1;
    std::array<TBuzz, BuzzVoices> FBuzz;
    TVector3 FListener;
    float FSizzleWait = 0, FThudWait = 0; // seconds until the next may start
    // Heard in this frame's events: the thrust, and the burnt fly nearest the ears.
    float FThrust = 0;
    bool FBurnt = false;
    TVector3 FBurntAt;
    // The finished game's score entered the table: the table's screen gets a fanfare.
    bool FScoreEntered = false;
};
