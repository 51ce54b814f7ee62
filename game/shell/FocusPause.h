// FocusPause.h -- the game's clock stops while another program is in front. The frame
// timer already stops ticking then; this moves the end of the game in progress on by
// the time spent inactive, so switching away does not eat the two minutes.
#pragma once
#include <cstdint>

#include "game/rules/GameState.h"
#include "platform/sdl/Application.h"

class TFocusPause {
public:
    // Hooks the application's window (when there is an application).
    explicit TFocusPause(TGameState& Game);
    ~TFocusPause();
    TFocusPause(const TFocusPause&) = delete;
    TFocusPause& operator=(const TFocusPause&) = delete;

    // Deactivation notes the tick counter; the next activation adds the time since to
    // EndTime. Always false, so the message goes on to the others.
    bool AppMessageHook(TMessage& Message);
    bool Paused() const { return FPaused; }

private:
    TGameState& FGame;
    bool FPaused = false;
    uint32_t FPausedAt = 0; // GetTickCount at the deactivation
    int FHookId = 0;
};
