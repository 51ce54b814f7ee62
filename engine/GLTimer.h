// GLTimer.h -- TGLTimer, the frame timer: it has no timer of its own but raises OnTimer
// from the application's idle handler, once per idle pass, with the whole milliseconds
// since the previous tick. It suspends while the application is inactive and resumes
// with the timing reset, so a pause is never reported as lag.
#pragma once
#include <cstdint>
#include <functional>

#include "platform/sdl/Application.h"
#include "platform/sdl/Forms.h"

// Lag: whole milliseconds since the previous tick, as a float.
using TGLTimerEvent = std::function<void(TObject* Sender, float Lag)>;

class TGLTimer : public TComponent {
public:
    // Registers AppMessageHook on the application's window; does not start ticking.
    explicit TGLTimer(TComponent* AOwner);
    // Leaves the application with no idle handler at all, whoever installed it.
    ~TGLTimer() override;
    TGLTimer(const TGLTimer&) = delete;
    TGLTimer& operator=(const TGLTimer&) = delete;

    TGLTimerEvent OnTimer;
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool Value); // true: Start; false: Stop
    // Ticks counted in the last completed one-second window.
    int32_t FramesPerSecond() const { return FFramesPerSecond; }
    bool Suspended() const { return FSuspended; }

    // Resumes ticking with the timing reset and installs the idle handler; declines
    // (staying suspended) unless enabled, with OnTimer assigned and an application.
    void Start();
    void Stop(); // suspends; the idle handler stays installed and keeps spinning
    // The next tick's Lag counts from now: work done between two ticks that is no part
    // of a frame (the loading after a view's first frame) does not move the game on.
    void ResetLag();
    // One tick. Done always leaves false: the loop never waits for messages.
    void AppIdle(TObject* Sender, bool& Done);
    // Start on activation, Stop on deactivation; always false.
    bool AppMessageHook(TMessage& Message);

private:
    bool FEnabled = true;
    bool FSuspended = false;
    uint32_t FLastTick; // tick counter at the previous tick or the last Start
    int32_t FFramesPerSecond = 0;
    uint32_t FNextSecond;    // tick counter at which the next per-second count is taken
    int32_t FFrameCount = 0; // ticks since the last per-second count
    int FHookId = 0;
};
