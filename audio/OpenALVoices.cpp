// OpenALVoices.cpp -- the pool of voices: one-shots, loops, and freeing what finished.
#include "audio/OpenALAudio.h"

// Hands out the fixed pool of sources to one-shots and loops and takes them back. PlayOnce and
// StartLoop claim a slot through TakeVoice, attach the buffer, set the source up with Place and
// start it. A loop's slot returns through StopLoop, a one-shot's through ReclaimFinished or by
// direct reuse in TakeVoice. Slots marked Music match neither case there, so the music keeps its
// voices.
bool TOpenALAudio::Ready(TSoundId Sound) const {
    return Sound >= 0 && Sound < TSoundId(FBuffers.size()) &&
           FBuffers[Sound].State.load(std::memory_order_acquire) == TBufferState::Ready;
}

// A free voice, else one whose one-shot has finished; -1 when all are busy (a sound
// that cannot play is dropped rather than cutting another short).
int TOpenALAudio::TakeVoice(TUse Use) {
    int finished = -1;
    for (int i = 0; i < int(FVoices.size()); ++i) {
        TVoiceSlot& voice = FVoices[i];
        if (voice.Use == TUse::Free) {
            finished = i;
            break;
        }
        // The first finished one-shot is only remembered, as a free slot further on still wins:
        // with slot 0 finished and slot 2 free, 2 is returned. A paused one-shot is not AL_STOPPED
        // and keeps its slot.
        if (voice.Use == TUse::Once && finished < 0) {
            ALint state = AL_PLAYING;
            alGetSourcei(voice.Source, AL_SOURCE_STATE, &state);
            if (state == AL_STOPPED) finished = i;
        }
    }
    if (finished >= 0) {
        FVoices[finished].Use = Use;
        ++FVoices[finished].Generation;
    }
    return finished;
}

void TOpenALAudio::Place(ALuint Source, const TVoice& Voice) {
    alSourcef(Source, AL_GAIN, Voice.Gain < 0 ? 0 : Voice.Gain);
    alSourcef(Source, AL_PITCH, Voice.Pitch > 0.01f ? Voice.Pitch : 0.01f);
    if (Voice.Positional) {
        alSourcei(Source, AL_SOURCE_RELATIVE, AL_FALSE);
        alSource3f(Source, AL_POSITION, Voice.Position.x, Voice.Position.y, Voice.Position.z);
        alSource3f(Source, AL_VELOCITY, Voice.Velocity.x, Voice.Velocity.y, Voice.Velocity.z);
        alSourcef(Source, AL_REFERENCE_DISTANCE, Voice.ReferenceDistance);
        alSourcef(Source, AL_MAX_DISTANCE, FOptions.MaxDistance);
        alSourcef(Source, AL_ROLLOFF_FACTOR, 1);
    } else {
        // At zero offset from the listener with no rolloff, distance has no effect. Both branches
        // set these properties because a reused source still carries its last sound's values.
        alSourcei(Source, AL_SOURCE_RELATIVE, AL_TRUE);
        alSource3f(Source, AL_POSITION, 0, 0, 0);
        alSource3f(Source, AL_VELOCITY, 0, 0, 0);
        alSourcef(Source, AL_ROLLOFF_FACTOR, 0);
    }
}

void TOpenALAudio::Release(int Slot) {
    TVoiceSlot& voice = FVoices[Slot];
    alSourceStop(voice.Source);
    alSourcei(voice.Source, AL_BUFFER, 0);
    voice.Use = TUse::Free;
    // Left set, this would make ResumeAll play a source that has been given up.
    voice.PausedByUs = false;
}

void TOpenALAudio::PlayOnce(TSoundId Sound, const TVoice& Voice) {
    // A one-shot asked for during a pause is dropped, not postponed; StartLoop instead keeps its
    // loop for ResumeAll.
    if (!Live() || FPaused || !Ready(Sound)) return;
    int slot = TakeVoice(TUse::Once);
    if (slot < 0) return;
    ALuint source = FVoices[slot].Source;
    alSourceStop(source);
    alSourcei(source, AL_BUFFER, ALint(FBuffers[Sound].Name));
    alSourcei(source, AL_LOOPING, AL_FALSE);
    Place(source, Voice);
    alSourcePlay(source);
}

TLoopId TOpenALAudio::StartLoop(TSoundId Sound, const TVoice& Voice) {
    if (!Live() || !Ready(Sound)) return NoLoop;
    int slot = TakeVoice(TUse::Loop);
    if (slot < 0) return NoLoop;
    ALuint source = FVoices[slot].Source;
    alSourceStop(source);
    alSourcei(source, AL_BUFFER, ALint(FBuffers[Sound].Name));
    alSourcei(source, AL_LOOPING, AL_TRUE);
    Place(source, Voice);
    if (FPaused)
        FVoices[slot].PausedByUs = true; // starts with everything else on ResumeAll
    else
        alSourcePlay(source);
    // The slot fills the low 8 bits, enough for the pool's limit of 255, with the generation
    // above: generation 3 in slot 5 gives 3 * 256 + 5 = 773.
    return TLoopId((FVoices[slot].Generation & 0xFFFFFF) << 8 | uint32_t(slot));
}

int TOpenALAudio::SlotOf(TLoopId Loop) const {
    if (Loop < 0) return -1;
    int slot = Loop & 0xFF;
    if (slot >= int(FVoices.size())) return -1;
    const TVoiceSlot& voice = FVoices[slot];
    // Once slot 5 is taken again its generation is 4, so id 773 no longer matches and cannot move
    // or stop the newer loop.
    bool current =
        voice.Use == TUse::Loop && (voice.Generation & 0xFFFFFF) == (uint32_t(Loop) >> 8);
    return current ? slot : -1;
}

void TOpenALAudio::MoveLoop(TLoopId Loop, const TVoice& Voice) {
    if (!Live()) return;
    int slot = SlotOf(Loop);
    if (slot >= 0) Place(FVoices[slot].Source, Voice);
}

void TOpenALAudio::StopLoop(TLoopId Loop) {
    if (!Live()) return;
    int slot = SlotOf(Loop);
    if (slot >= 0) Release(slot);
}

void TOpenALAudio::ReclaimFinished() {
    if (FPaused) return;
    for (int i = 0; i < int(FVoices.size()); ++i) {
        if (FVoices[i].Use != TUse::Once) continue;
        ALint state = AL_PLAYING;
        alGetSourcei(FVoices[i].Source, AL_SOURCE_STATE, &state);
        if (state == AL_STOPPED) Release(i);
    }
}
