// SoundShell.h -- the game's sound in the main form: the audio device and the game's
// cues (game/sound), the M key that mutes, and the pause while another program is in
// front. A run without sound (--no-sound, --timedemo) makes none of this.
#pragma once
#include <cstdint>
#include <memory>

#include "audio/Audio.h"
#include "game/rules/GameState.h"
#include "game/sound/GameSounds.h"

class TSoundShell {
public:
    // Opens the default audio device (or goes silent, saying why on stderr) and starts
    // decoding the sounds from Game.ExeDir; hooks the application's activation.
    explicit TSoundShell(const TGameState& Game);
    ~TSoundShell();
    TSoundShell(const TSoundShell&) = delete;
    TSoundShell& operator=(const TSoundShell&) = delete;

    // Once a frame, after the screen's work.
    void Frame(float Lag);
    // The form's key-down event sees this before the game: M mutes and unmutes, except
    // while a name is being typed (where M is a letter). True when the key was taken.
    bool KeyDown(uint16_t Key);
    // Everything stops where it is while Paused (a paused replay), and goes on after.
    void SetPaused(bool Paused);

private:
    const TGameState& FGame;
    std::unique_ptr<TAudio> FAudio;
    std::unique_ptr<TGameSounds> FSounds;
    int FHookId = 0;
};
