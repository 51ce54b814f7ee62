// SoundShell.cpp -- the audio device, the mute key and the focus pause.
#include "game/shell/SoundShell.h"

#include "game/shell/Screens.h"
#include "platform/core/Clock.h"
#include "platform/sdl/Application.h"

namespace {

// Positional sound in world units: the buzz of a fly fades over a few units, the craft
// flies at most 6 units a second, so a slower speed of sound makes Doppler audible.
TAudioOptions GameAudioOptions() {
    TAudioOptions options;
    options.MaxDistance = 40;
    options.SpeedOfSound = 40;
    return options;
}

} // namespace

TSoundShell::TSoundShell(const TGameState& Game)
    : FGame(Game), FAudio(OpenAudio(GameAudioOptions())),
      FSounds(std::make_unique<TGameSounds>(*FAudio, Game.ExeDir, ScreenMusic)) {
    if (TApplication* app = Application())
        FHookId = app->HookMainWindow([this](TMessage& Message) {
            if (Message.Msg == AppDeactivateMessage) FSounds->Pause();
            if (Message.Msg == AppActivateMessage) FSounds->Resume();
            return false;
        });
}

TSoundShell::~TSoundShell() {
    if (TApplication* app = Application())
        if (FHookId) app->UnhookMainWindow(FHookId);
}

void TSoundShell::Frame(float Lag) {
    FSounds->Frame(FGame, Lag);
}

void TSoundShell::SetPaused(bool Paused) {
    if (Paused)
        FSounds->Pause();
    else
        FSounds->Resume();
}

bool TSoundShell::KeyDown(uint16_t Key) {
    const bool typingName = FGame.GameScreen == gsStats && FGame.EditIndex >= 0;
    if (!KeyDoes(FGame.Bindings, gaMute, Key) || typingName || FGame.ControlsWaiting) return false;
    FSounds->ToggleMute();
    return true;
}
