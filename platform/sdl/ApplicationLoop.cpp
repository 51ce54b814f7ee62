// ApplicationLoop.cpp -- the message loop: drain pending events, then call the idle
// handler (paced to the frame rate) or wait for the next event. An exception escaping
// a handler is shown and the loop goes on.
#include <limits>

#include "platform/core/MessageBox.h"
#include "platform/sdl/Application.h"
#include "platform/sdl/Forms.h"
#include "platform/sdl/PlatformPrivate.h"

namespace {
// Waiting "for the next event" wakes this often to notice Terminate called from
// outside the loop's own handlers.
constexpr uint32_t IdleWaitSliceMs = 100;

// Runs one handler under the class library's rule: what escapes is shown, and the
// loop goes on with the next message or frame.
template <typename F> void Guarded(TApplication& app, F&& handler) {
    try {
        handler();
    } catch (const std::exception& e) {
        app.ShowException(e);
    } catch (...) {
        ShowMessage("Unknown exception");
    }
}
} // namespace

bool TApplication::Finished() const {
    return FTerminated || (FMainForm && FMainForm->Closed());
}

void TApplication::Run() {
    if (FMainForm) Guarded(*this, [this] { FMainForm->Show(); });
    // Under a window manager focus events follow; without one (Xvfb) they may never
    // come, and the program is in front from its start all the same.
    SetActive(true);
    Pacer.Reset();
    FRunning = true;
    bool idleWanted = true;
    while (!Finished()) {
        HandleEvents(false, 0);
        if (Finished()) break;
        if (!idleWanted) {
            // Done was left true: sleep until something happens.
            if (HandleEvents(true, IdleWaitSliceMs)) idleWanted = true;
            continue;
        }
        // Not due yet: wait for the frame in SDL's event wait, so input that arrives
        // meanwhile is handled at once and the processor is not kept busy.
        if (const uint32_t wait = Pacer.MillisecondsUntilDue()) {
            HandleEvents(true, wait);
            continue;
        }
        Pacer.FrameStarted();
        idleWanted = !HandleIdle();
    }
    FRunning = false;
}

void TApplication::ProcessMessages() {
    HandleEvents(false, 0);
    HandleIdle();
}

bool TApplication::HandleIdle() {
    bool done = true;
    if (OnIdle) {
        // A handler that throws leaves Done as it had set it before throwing.
        Guarded(*this, [this, &done] { OnIdle(done); });
    }
    return done;
}

bool TApplication::HandleEvents(bool wait, uint32_t timeoutMs) {
    bool handled = false;
    SDL_Event event;
    if (wait) {
        const int timeout = int(std::min<uint32_t>(timeoutMs, std::numeric_limits<int>::max()));
        if (SDL_WaitEventTimeout(&event, timeout)) {
            HandleEvent(event);
            handled = true;
        }
    }
    if (TakePendingQuit()) {
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        HandleEvent(quit);
        handled = true;
    }
    for (;;) {
        // Like the class library's loop, Run stops at the message that ended it.
        while (!(FRunning && Finished()) && SDL_PollEvent(&event)) {
            HandleEvent(event);
            handled = true;
        }
        // Focus moving between two of our windows arrives as a loss then a gain; only
        // a loss that no gain followed deactivates the program (and the message that
        // says so is handled in this same pass).
        if (!FFocusLossPending) break;
        FFocusLossPending = false;
        SetActive(false);
    }
    for (TForm* form : std::vector<TForm*>(FForms))
        Guarded(*this, [form] { TPlatformAccess::PaintIfPending(*form); });
    return handled;
}

void TApplication::HandleEvent(const SDL_Event& event) {
    Guarded(*this, [this, &event] {
        if (event.type == FPostedEventType) {
            TMessage message;
            message.Msg = uint32_t(event.user.code);
            message.WParam = reinterpret_cast<intptr_t>(event.user.data1);
            message.LParam = reinterpret_cast<intptr_t>(event.user.data2);
            DispatchMessage(message);
            return;
        }
        switch (event.type) {
        case SDL_WINDOWEVENT:
        case SDL_QUIT:
            TPlatformAccess::DispatchWindowEvent(*this, event);
            break;
        case SDL_CONTROLLERDEVICEADDED:
        case SDL_CONTROLLERDEVICEREMOVED:
        case SDL_JOYDEVICEADDED:
        case SDL_JOYDEVICEREMOVED:
            HandleControllerEvent(event);
            break;
        default:
            TPlatformAccess::DispatchInputEvent(*this, event);
            break;
        }
    });
}
