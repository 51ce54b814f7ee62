// OpenALDevice.cpp -- opening the device, the listener, the volumes, pausing, and
// noticing a device that went away.
#include "audio/OpenALAudio.h"

#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

void Report(const char* What) {
    std::fprintf(stderr, "kelvaro: %s; playing without sound\n", What);
}

// Opening the device on a machine without a sound card, the sound libraries report it
// themselves (libasound and OpenAL Soft, a dozen lines); we say it in one. Their output
// goes to /dev/null while the device opens, unless ALSOFT_LOGLEVEL asks for OpenAL
// Soft's diagnostics.
class TQuietStderr {
public:
    TQuietStderr() {
        if (std::getenv("ALSOFT_LOGLEVEL")) return;
        std::fflush(stderr);
        const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (null < 0) return;
        FSaved = dup(STDERR_FILENO);
        if (FSaved >= 0) dup2(null, STDERR_FILENO);
        close(null);
    }
    ~TQuietStderr() {
        if (FSaved < 0) return;
        std::fflush(stderr);
        dup2(FSaved, STDERR_FILENO);
        close(FSaved);
    }
    TQuietStderr(const TQuietStderr&) = delete;
    TQuietStderr& operator=(const TQuietStderr&) = delete;

private:
    int FSaved = -1;
};

ALCdevice* OpenDefaultDevice() {
    TQuietStderr quiet;
    return alcOpenDevice(nullptr);
}

} // namespace

std::unique_ptr<TAudio> OpenAudio(const TAudioOptions& Options) {
    ALCdevice* device = OpenDefaultDevice();
    if (!device) {
        Report("no audio device could be opened");
        return MakeSilentAudio();
    }
    ALCcontext* context = alcCreateContext(device, nullptr);
    if (!context || !alcMakeContextCurrent(context)) {
        if (context) alcDestroyContext(context);
        alcCloseDevice(device);
        Report("the audio device refused a context");
        return MakeSilentAudio();
    }
    return std::make_unique<TOpenALAudio>(device, context, Options);
}

TOpenALAudio::TOpenALAudio(ALCdevice* Device, ALCcontext* Context, const TAudioOptions& Options)
    : FDevice(Device), FContext(Context), FOptions(Options) {
    FCanCheckConnection = alcIsExtensionPresent(FDevice, "ALC_EXT_disconnect") == ALC_TRUE;
    alDistanceModel(AL_INVERSE_DISTANCE_CLAMPED);
    alSpeedOfSound(FOptions.SpeedOfSound);
    // As many voices as the device gives, up to the options' count.
    for (int i = 0; i < std::clamp(FOptions.Voices, 2, 255); ++i) {
        alGetError();
        ALuint source = 0;
        alGenSources(1, &source);
        if (alGetError() != AL_NO_ERROR) break;
        FVoices.push_back(TVoiceSlot{source});
    }
    // The last two voices carry the music.
    for (int m = 0; m < 2 && int(FVoices.size()) > 2; ++m) {
        FMusic[m].Slot = int(FVoices.size()) - 1 - m;
        FVoices[FMusic[m].Slot].Use = TUse::Music;
        ALuint source = FVoices[FMusic[m].Slot].Source;
        alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
        alSourcei(source, AL_LOOPING, AL_TRUE);
        alSourcef(source, AL_GAIN, 0);
    }
    ApplyListenerGain();
}

TOpenALAudio::~TOpenALAudio() {
    FStopLoading = true;
    for (std::thread& loader : FLoaders)
        loader.join();
    for (TVoiceSlot& voice : FVoices) {
        alSourceStop(voice.Source);
        alSourcei(voice.Source, AL_BUFFER, 0);
        alDeleteSources(1, &voice.Source);
    }
    for (TBuffer& buffer : FBuffers)
        alDeleteBuffers(1, &buffer.Name);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(FContext);
    alcCloseDevice(FDevice);
}

void TOpenALAudio::SetListener(const TVector3& Position, const TVector3& Forward,
                               const TVector3& Up, const TVector3& Velocity) {
    if (!Live()) return;
    const ALfloat orientation[6] = {Forward.x, Forward.y, Forward.z, Up.x, Up.y, Up.z};
    alListener3f(AL_POSITION, Position.x, Position.y, Position.z);
    alListener3f(AL_VELOCITY, Velocity.x, Velocity.y, Velocity.z);
    alListenerfv(AL_ORIENTATION, orientation);
}

void TOpenALAudio::SetMasterVolume(float Volume) {
    FMasterVolume = std::clamp(Volume, 0.0f, 1.0f);
    ApplyListenerGain();
}

void TOpenALAudio::SetMusicVolume(float Volume) {
    FMusicVolume = std::clamp(Volume, 0.0f, 1.0f);
    if (Live())
        for (const TMusicVoice& music : FMusic)
            ApplyMusicGain(music);
}

void TOpenALAudio::SetMuted(bool Muted) {
    FMuted = Muted;
    ApplyListenerGain();
}

void TOpenALAudio::ApplyListenerGain() {
    if (Live()) alListenerf(AL_GAIN, FMuted ? 0.0f : FMasterVolume);
}

void TOpenALAudio::PauseAll() {
    if (!Live() || FPaused) return;
    FPaused = true;
    for (TVoiceSlot& voice : FVoices) {
        ALint state = AL_STOPPED;
        alGetSourcei(voice.Source, AL_SOURCE_STATE, &state);
        voice.PausedByUs = state == AL_PLAYING;
        if (voice.PausedByUs) alSourcePause(voice.Source);
    }
}

void TOpenALAudio::ResumeAll() {
    if (!Live() || !FPaused) return;
    FPaused = false;
    for (TVoiceSlot& voice : FVoices)
        if (voice.PausedByUs) {
            voice.PausedByUs = false;
            alSourcePlay(voice.Source);
        }
}

void TOpenALAudio::Update(float Seconds) {
    if (!Live()) return;
    CheckConnected();
    if (!Live()) return;
    StartPendingMusic();
    StepMusic(Seconds);
    ReclaimFinished();
}

// An unplugged headset: OpenAL Soft keeps accepting calls but plays nothing; we stop
// making them and say so once. Asking costs one lock-free read a frame.
void TOpenALAudio::CheckConnected() {
    if (!FCanCheckConnection) return;
    ALCint connected = ALC_TRUE;
    alcGetIntegerv(FDevice, ALC_CONNECTED, 1, &connected);
    if (connected == ALC_FALSE) {
        FLost = true;
        Report("the audio device went away");
    }
}
