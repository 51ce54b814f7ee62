// OpenALAudio.h -- TAudio on OpenAL Soft (private to audio/). One device, one context,
// a fixed pool of sources ("voices") shared by one-shots, loops and the two music
// voices that cross-fade; buffers decoded at start-up.
//
// Threads: everything runs on the game's thread except the background loader, which
// decodes files and fills buffers whose names the game's thread made before; a buffer
// is used only after its state says Ready.
#pragma once
#include <AL/al.h>
#include <AL/alc.h>

#include <atomic>
#include <deque>
#include <thread>

#include "audio/Audio.h"

class TOpenALAudio final : public TAudio {
public:
    // Takes over an open device and a current context.
    TOpenALAudio(ALCdevice* Device, ALCcontext* Context, const TAudioOptions& Options);
    ~TOpenALAudio() override;

    bool Audible() const override { return !FLost; }
    std::vector<TSoundId> LoadSounds(const std::string& Folder,
                                     const std::vector<std::string>& Names,
                                     bool InBackground) override;
    void PlayOnce(TSoundId Sound, const TVoice& Voice) override;
    TLoopId StartLoop(TSoundId Sound, const TVoice& Voice) override;
    void MoveLoop(TLoopId Loop, const TVoice& Voice) override;
    void StopLoop(TLoopId Loop) override;
    void SetListener(const TVector3& Position, const TVector3& Forward, const TVector3& Up,
                     const TVector3& Velocity) override;
    void SetMasterVolume(float Volume) override;
    void SetMusicVolume(float Volume) override;
    void SetMuted(bool Muted) override;
    void PlayMusic(TSoundId Music, float FadeSeconds) override;
    void PauseAll() override;
    void ResumeAll() override;
    void Update(float Seconds) override;

private:
    enum class TBufferState { Loading, Ready, Failed };
    struct TBuffer {
        ALuint Name = 0;
        std::atomic<TBufferState> State{TBufferState::Loading};
    };
    enum class TUse { Free, Once, Loop, Music };
    struct TVoiceSlot {
        ALuint Source = 0;
        TUse Use = TUse::Free;
        uint32_t Generation = 0; // bumped at each start, so old loop ids go stale
        bool PausedByUs = false;
    };
    // One of the two music voices.
    struct TMusicVoice {
        int Slot = -1;
        TSoundId Sound = NoSound;
        float Fade = 0;   // 0..1, times the music volume
        float Target = 0; // where Fade is heading
        float Rate = 1;   // fade per second
    };

    bool Live() const { return !FLost; }
    bool Ready(TSoundId Sound) const;
    // Loading (OpenALLoading.cpp).
    // Stop set gives up a decoding under way (the device is closing).
    static void LoadInto(TBuffer& Buffer, const std::string& Path, std::string& Error,
                         const std::atomic<bool>& Stop);
    void ReportFailures(const std::string& Folder, const std::vector<std::string>& Failed);
    // Voices (OpenALVoices.cpp).
    int TakeVoice(TUse Use);
    void Place(ALuint Source, const TVoice& Voice);
    void Release(int Slot);
    int SlotOf(TLoopId Loop) const;
    void ReclaimFinished();
    // Music (OpenALMusic.cpp).
    void StepMusic(float Seconds);
    void ApplyMusicGain(const TMusicVoice& Music);
    void StartPendingMusic();
    // Device (OpenALDevice.cpp).
    void CheckConnected();
    void ApplyListenerGain();

    ALCdevice* FDevice;
    ALCcontext* FContext;
    TAudioOptions FOptions;
    bool FCanCheckConnection = false;
    bool FLost = false;
    float FMasterVolume = 1;
    float FMusicVolume = 1;
    bool FMuted = false;
    bool FPaused = false;
    std::deque<TBuffer> FBuffers; // index = TSoundId; a deque keeps addresses for the loader
    std::vector<TVoiceSlot> FVoices;
    TMusicVoice FMusic[2];
    TSoundId FPendingMusic = NoSound; // asked for before its decoding finished
    float FPendingFade = 0;
    std::vector<std::thread> FLoaders;
    // Set at destruction: loaders stop after the file they are decoding.
    std::atomic<bool> FStopLoading{false};
};
