// GameSounds.cpp -- the frame's order, the volumes, the music, muting and pausing.
#include "game/sound/GameSounds.h"

#include "game/rules/ScreenFlow.h"
#include "game/rules/Settings.h"

namespace {

// Music fades across a black fade: out while the screen goes black, in as it returns.
constexpr float MusicFadeSeconds = 0.7f;

// The settings' steps, 0 to 10, to gains: squared, so each step sounds about as big.
float GainOfStep(int32_t Step) {
    float x = float(CheckedVolume(Step)) / MaxVolume;
    return x * x;
}

// Where a fade-out running now leads (the transition table); the menu's may also end
// the program, which has no music.
TGameSound MusicAfterFade(const TGameState& Game, TScreenMusic MusicOf) {
    switch (Game.GameScreen) {
    case gsIntro:
    case gsPlay:
    case gsStats:
        return MusicOf(gsMenu);
    case gsMenu:
        if (Game.MenuIndex == miStartGame) return MusicOf(gsPlay);
        if (Game.MenuIndex == miQuit) return GameSoundCount;
        if (Game.MenuIndex == miHighScores) return MusicOf(gsStats);
        return MusicOf(gsMenu);
    }
    return GameSoundCount;
}

} // namespace

TGameSounds::TGameSounds(TAudio& Audio, const std::string& DataDir, TScreenMusic MusicOf)
    : TGameSounds(Audio, LoadGameSounds(Audio, DataDir), MusicOf) {}

TGameSounds::TGameSounds(TAudio& Audio, const TGameSoundIds& Sounds, TScreenMusic MusicOf)
    : FAudio(Audio), FSounds(Sounds), FMusicOf(MusicOf) {}

TGameSounds::~TGameSounds() {
    StopPlayLoops();
}

void TGameSounds::Frame(const TGameState& Game, uint32_t Now, float Lag) {
    ApplySettings(Game);
    ChooseMusic(Game);
    ScreenCues(Game, Now);
    if (Game.GameScreen == gsPlay) {
        PlayCues(Game, Lag);
    } else if (FPlayLoops) {
        StopPlayLoops();
    }
    Remember(Game, Now);
    FAudio.Update(Lag / 1000);
}

void TGameSounds::ApplySettings(const TGameState& Game) {
    FAudio.SetMasterVolume(GainOfStep(Game.Volume));
    FAudio.SetMusicVolume(GainOfStep(Game.Music));
}

void TGameSounds::ChooseMusic(const TGameState& Game) {
    TGameSound music = Game.FadeOut ? MusicAfterFade(Game, FMusicOf) : FMusicOf(Game.GameScreen);
    FAudio.PlayMusic(music == GameSoundCount ? NoSound : FSounds[music], MusicFadeSeconds);
}

void TGameSounds::ToggleMute() {
    FMuted = !FMuted;
    FAudio.SetMuted(FMuted);
}

void TGameSounds::Pause() {
    FAudio.PauseAll();
}

void TGameSounds::Resume() {
    FAudio.ResumeAll();
}

void TGameSounds::Play2D(TGameSound Sound, float Gain, float Pitch) {
    TVoice voice;
    voice.Gain = Gain;
    voice.Pitch = Pitch;
    FAudio.PlayOnce(FSounds[Sound], voice);
}

void TGameSounds::PlayAt(TGameSound Sound, const TVector3& Where, float Gain, float Reference,
                         float Pitch) {
    TVoice voice;
    voice.Gain = Gain;
    voice.Pitch = Pitch;
    voice.Positional = true;
    voice.Position = Where;
    voice.ReferenceDistance = Reference;
    FAudio.PlayOnce(FSounds[Sound], voice);
}
