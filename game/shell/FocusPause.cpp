// FocusPause.cpp -- moving EndTime on by the time the program spent inactive.
#include "game/shell/FocusPause.h"

#include <utility>

#include "platform/core/Clock.h"

TFocusPause::TFocusPause(TGameState& Game, std::function<void()> OnLeave)
    : FGame(Game), FOnLeave(std::move(OnLeave)) {
    if (TApplication* app = Application())
        FHookId =
            app->HookMainWindow([this](TMessage& Message) { return AppMessageHook(Message); });
}

TFocusPause::~TFocusPause() {
    if (TApplication* app = Application())
        if (FHookId) app->UnhookMainWindow(FHookId);
}

bool TFocusPause::AppMessageHook(TMessage& Message) {
    if (Message.Msg == AppDeactivateMessage && !FPaused) {
        if (FOnLeave) FOnLeave();
        if (FGame.Paused) return false; // the pause's end moves the clock on
        FPaused = true;
        FPausedAt = GetTickCount();
    } else if (Message.Msg == AppActivateMessage && FPaused) {
        FPaused = false;
        // Wrap-safe: the difference of two tick-counter values is taken modulo 2^32.
        // Outside play EndTime is not read, and NewGame sets it afresh.
        FGame.EndTime += GetTickCount() - FPausedAt;
    }
    return false;
}
