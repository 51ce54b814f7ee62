// GLTimer.cpp -- TGLTimer: ticks from the idle handler, suspension on deactivation, the
// wrap-safe lag and the per-second tick count.
#include "engine/GLTimer.h"

#include "platform/core/Clock.h"

namespace {
constexpr uint32_t CountWindowMilliseconds = 1000;
}

TGLTimer::TGLTimer(TComponent* AOwner)
    : TComponent(AOwner), FLastTick(GetTickCount()), FNextSecond(GetTickCount()) {
    if (TApplication* app = Application())
        FHookId =
            app->HookMainWindow([this](TMessage& Message) { return AppMessageHook(Message); });
}

TGLTimer::~TGLTimer() {
    if (TApplication* app = Application()) {
        app->OnIdle = nullptr;
        if (FHookId) app->UnhookMainWindow(FHookId);
    }
}

void TGLTimer::SetEnabled(bool Value) {
    FEnabled = Value;
    if (Value)
        Start();
    else
        Stop();
}

void TGLTimer::Start() {
    FSuspended = true;
    TApplication* app = Application();
    if (Designing() || !FEnabled || !OnTimer || !app) return;
    FSuspended = false;
    const uint32_t now = GetTickCount();
    FLastTick = now;
    FNextSecond = now; // so the first tick takes a per-second count at once
    app->OnIdle = [this](bool& Done) { AppIdle(this, Done); };
}

void TGLTimer::ResetLag() {
    FLastTick = GetTickCount();
}

void TGLTimer::Stop() {
    FSuspended = true;
}

void TGLTimer::AppIdle(TObject*, bool& Done) {
    Done = false;
    if (FSuspended) return;
    const uint32_t now = GetTickCount();
    // Unsigned subtraction is modulo 2^32, so the lag stays right across the wrap.
    const float lag = float(now - FLastTick);
    FLastTick = now;
    FFrameCount++;
    if (OnTimer) OnTimer(this, lag);
    // The window advances by exactly one second, not to now: after a stall the count
    // is taken on each following tick until it has caught up.
    if (now >= FNextSecond) {
        FFramesPerSecond = FFrameCount;
        FNextSecond += CountWindowMilliseconds;
        FFrameCount = 0;
    }
}

bool TGLTimer::AppMessageHook(TMessage& Message) {
    if (Message.Msg == AppActivateMessage)
        Start();
    else if (Message.Msg == AppDeactivateMessage)
        Stop();
    return false;
}
