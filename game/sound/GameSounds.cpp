// GameSounds.cpp -- the frame's order, the events' cues, the volumes, the music, muting
// and pausing.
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

// The music of where a fade-out running now leads: the end of the program has none.
TGameSound MusicAfterFade(const TGameState& Game, TScreenMusic MusicOf) {
    const TFadeEnd end = FadeLeadsTo(Game);
    return end.Quit ? GameSoundCount : MusicOf(end.Screen);
}

} // namespace

TGameSounds::TGameSounds(TAudio& Audio, const std::string& DataDir, TScreenMusic MusicOf)
    : TGameSounds(Audio, LoadGameSounds(Audio, DataDir), MusicOf) {}

TGameSounds::TGameSounds(TAudio& Audio, const TGameSoundIds& Sounds, TScreenMusic MusicOf)
    : FAudio(Audio), FSounds(Sounds), FMusicOf(MusicOf) {}

TGameSounds::~TGameSounds() {
    StopPlayLoops();
}

void TGameSounds::Frame(const TGameState& Game, float Lag) {
    ApplySettings(Game);
    ChooseMusic(Game);
    const bool play = Game.GameScreen == gsPlay;
    if (play)
        BeginPlayFrame(Game, Lag);
    else if (FPlayLoops)
        StopPlayLoops();
    for (const TPlayEvent& event : Game.Events)
        Hear(event);
    if (play) EndPlayFrame(Game, Lag);
    FAudio.Update(Lag / 1000);
}

void TGameSounds::Hear(const TPlayEvent& Event) {
    switch (Event.Kind) {
    case peFlyBurnt:
        FlyBurnt(Event);
        break;
    case peFlyDestroyed:
        FlyDestroyed(Event);
        break;
    case peCraftBounced:
        Bounce(Event);
        break;
    case peThrust:
        FThrust += Event.Amount;
        break;
    case peLastSeconds:
        Play2D(snWarningTick, 0.7f, Event.Index <= 3 ? 1.25f : 1.0f); // the last three higher
        break;
    case peTimeUp:
        Play2D(snTimeUp, 0.9f);
        break;
    case peScoreEntered:
        FScoreEntered = true; // heard when the table shows
        break;
    case peScreenChanged:
        ScreenChanged(Event);
        break;
    case peMenuMoved:
        Play2D(snMenuMove, 0.5f);
        break;
    case peMenuChosen:
    case peNameDone:
        Play2D(snMenuChoose, 0.6f);
        break;
    case peSettingsMoved:
        break; // the panel's rows change silently
    case peSettingChanged:
        SettingChanged(Event.Index);
        break;
    case peLetterTyped:
    case peLetterErased:
        Play2D(snKeyClick, 0.6f);
        break;
    case peIntroTyped:
        IntroTyped(Event.Index);
        break;
    case pePaused:
        FGamePaused = true;
        FollowPauses();
        break;
    case peResumed:
        FGamePaused = false;
        FollowPauses();
        break;
    case peLaserEmpty:
        break; // heard as the laser's loop falling silent
    }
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
    FFocusPaused = true;
    FollowPauses();
}

void TGameSounds::Resume() {
    FFocusPaused = false;
    FollowPauses();
}

// Silent while either pause holds: a paused game stays silent when its window comes
// back to the front.
void TGameSounds::FollowPauses() {
    if (FFocusPaused || FGamePaused)
        FAudio.PauseAll();
    else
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
