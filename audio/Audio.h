// Audio.h -- the game's sound output: the few calls the game needs, over OpenAL Soft or
// over nothing at all. Sounds are decoded into memory at start-up (LoadSounds); after
// that no call reads a file or decodes, so the frame never waits on audio.
//
// Dependencies: util (TVector3). Only audio/ includes OpenAL and libsndfile headers.
// Positions and velocities are world units (per second); the listener and every
// positional sound share them.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "util/MathUtil.h"

// A sound decoded at start-up; NoSound when it could not be loaded (calls ignore it).
using TSoundId = int;
constexpr TSoundId NoSound = -1;
// A playing loop; NoLoop when it could not start (calls ignore it).
using TLoopId = int;
constexpr TLoopId NoLoop = -1;

// How one sound plays.
struct TVoice {
    float Gain = 1;  // before the master volume
    float Pitch = 1; // playback speed (and so pitch), 1 = as made
    // False: 2D, centred on the listener (screens, music-like cues). True: at Position,
    // moving with Velocity (for Doppler), fading with distance.
    bool Positional = false;
    TVector3 Position;
    TVector3 Velocity;
    // Distance (world units) within which a positional sound plays at full gain.
    float ReferenceDistance = 1;
};

struct TAudioOptions {
    // Beyond this distance positional sounds fade no further (world units).
    float MaxDistance = 60;
    // Of the world's units per second: a smaller value makes Doppler stronger.
    float SpeedOfSound = 343.3f;
    // Mixer voices to ask the device for; loops and one-shots share them.
    int Voices = 32;
};

class TAudio {
public:
    virtual ~TAudio() = default;

    // True while sound reaches a device (false for the silent audio and after the
    // device went away).
    virtual bool Audible() const = 0;

    // Start-up: decodes Folder + each name, returning ids in the same order. Sounds that
    // cannot be read get NoSound, and one line on stderr says so for all of them.
    // InBackground: the decoding runs on a worker thread and the ids are usable at once;
    // a sound plays only once its decoding has finished (music starts then), and one
    // that fails keeps its id but never plays.
    virtual std::vector<TSoundId> LoadSounds(const std::string& Folder,
                                             const std::vector<std::string>& Names,
                                             bool InBackground = false) = 0;

    // A sound played once; nothing when every voice is busy.
    virtual void PlayOnce(TSoundId Sound, const TVoice& Voice) = 0;
    // A sound repeated until StopLoop; MoveLoop changes how it plays.
    virtual TLoopId StartLoop(TSoundId Sound, const TVoice& Voice) = 0;
    virtual void MoveLoop(TLoopId Loop, const TVoice& Voice) = 0;
    virtual void StopLoop(TLoopId Loop) = 0;

    // The ears: Forward and Up are unit vectors.
    virtual void SetListener(const TVector3& Position, const TVector3& Forward, const TVector3& Up,
                             const TVector3& Velocity) = 0;

    // Volumes 0..1. The master volume scales everything, the music volume the music.
    virtual void SetMasterVolume(float Volume) = 0;
    virtual void SetMusicVolume(float Volume) = 0;
    virtual void SetMuted(bool Muted) = 0;

    // The music loop: fades the playing one out and Music in over FadeSeconds; NoSound
    // fades the music out. The same music again changes nothing.
    virtual void PlayMusic(TSoundId Music, float FadeSeconds) = 0;

    // Everything that plays stops where it is and goes on from there on ResumeAll.
    virtual void PauseAll() = 0;
    virtual void ResumeAll() = 0;

    // Once a frame: advances the music's fades by Seconds, frees the voices of finished
    // one-shots and notices a device that went away (sound stops; the game goes on).
    virtual void Update(float Seconds) = 0;
};

// The default output device through OpenAL Soft, or (saying why in one line on
// stderr) the silent audio when there is none or it fails.
std::unique_ptr<TAudio> OpenAudio(const TAudioOptions& Options = {});
// Audio that accepts every call and plays nothing.
std::unique_ptr<TAudio> MakeSilentAudio();
