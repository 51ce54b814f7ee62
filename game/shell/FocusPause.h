// FocusPause.h -- the game's clock stops while another program is in front. The frame
// timer already stops ticking then; this moves the end of the game in progress on by
// the time spent inactive, so switching away does not eat the two minutes, and tells
// the owner the window was left (the game may pause then: its resume moves the clock
// instead).
#pragma once
#include <cstdint>
#include <functional>

#include "game/rules/GameState.h"
#include "platform/sdl/Application.h"

class TFocusPause {
public:
    // Hooks the application's window (when there is an application). OnLeave, when
    // given, runs at each deactivation before the clock is noted.
    explicit TFocusPause(TGameState& Game, std::function<void()> OnLeave = {});
    ~TFocusPause();
    TFocusPause(const TFocusPause&) = delete;
    TFocusPause& operator=(const TFocusPause&) = delete;

    // Deactivation runs OnLeave, then notes the tick counter unless the play is paused
    // (a pause adds its whole time when it ends); the next activation adds the time
    // since to EndTime. Always false, so the message goes on to the others.
    bool AppMessageHook(TMessage& Message);
    bool Paused() const { return FPaused; }

private:
    TGameState& FGame;
    std::function<void()> FOnLeave;
    bool FPaused = false;
    uint32_t FPausedAt = 0; // GetTickCount at the deactivation
    int FHookId = 0;
};
