// OpenALMusic.cpp -- the music: two looping voices, one fading in while the other fades
// out, so a change of music is a cross-fade rather than a cut.
#include "audio/OpenALAudio.h"

#include <algorithm>

void TOpenALAudio::PlayMusic(TSoundId Music, float FadeSeconds) {
    if (!Live() || FMusic[0].Slot < 0) return;
    FPendingMusic = NoSound;
    TMusicVoice* incoming = nullptr;
    for (TMusicVoice& music : FMusic)
        if (music.Target > 0) incoming = &music;
    if (incoming && incoming->Sound == Music) return;
    const float rate = FadeSeconds > 0 ? 1 / FadeSeconds : 1e9f;
    if (incoming) {
        incoming->Target = 0;
        incoming->Rate = rate;
    }
    if (Music == NoSound) return;
    if (!Ready(Music)) {
        // Still decoding: it starts (with its fade) as soon as it is there.
        if (Music >= 0 && Music < TSoundId(FBuffers.size()) &&
            FBuffers[Music].State.load() == TBufferState::Loading) {
            FPendingMusic = Music;
            FPendingFade = FadeSeconds;
        }
        return;
    }
    // The quieter voice takes the new music; whatever it still played is cut, being
    // nearly silent by then.
    TMusicVoice& next = FMusic[0].Fade <= FMusic[1].Fade ? FMusic[0] : FMusic[1];
    ALuint source = FVoices[next.Slot].Source;
    alSourceStop(source);
    alSourcei(source, AL_BUFFER, ALint(FBuffers[Music].Name));
    next.Sound = Music;
    next.Fade = FadeSeconds > 0 ? 0 : 1;
    next.Target = 1;
    next.Rate = rate;
    ApplyMusicGain(next);
    if (FPaused)
        FVoices[next.Slot].PausedByUs = true;
    else
        alSourcePlay(source);
}

void TOpenALAudio::StartPendingMusic() {
    if (FPendingMusic == NoSound) return;
    TBufferState state = FBuffers[FPendingMusic].State.load(std::memory_order_acquire);
    if (state == TBufferState::Loading) return;
    TSoundId music = FPendingMusic;
    FPendingMusic = NoSound;
    if (state == TBufferState::Ready) PlayMusic(music, FPendingFade);
}

void TOpenALAudio::StepMusic(float Seconds) {
    for (TMusicVoice& music : FMusic) {
        if (music.Sound == NoSound || FPaused) continue;
        float step = music.Rate * std::max(Seconds, 0.0f);
        music.Fade = music.Fade < music.Target ? std::min(music.Target, music.Fade + step)
                                               : std::max(music.Target, music.Fade - step);
        if (music.Fade <= 0 && music.Target <= 0) {
            ALuint source = FVoices[music.Slot].Source;
            alSourceStop(source);
            alSourcei(source, AL_BUFFER, 0);
            music.Sound = NoSound;
        }
        ApplyMusicGain(music);
    }
}

void TOpenALAudio::ApplyMusicGain(const TMusicVoice& Music) {
    if (Music.Slot < 0) return;
    // A squared fade sounds even to the ear; both voices together stay near one loudness.
    alSourcef(FVoices[Music.Slot].Source, AL_GAIN, Music.Fade * Music.Fade * FMusicVolume);
}
