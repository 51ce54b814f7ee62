// Application.h -- the application object: SDL start-up, the message loop with its idle
// handler and frame pacing, hooks on the application's own window, activation
// messages, and the rule that an exception escaping a handler is shown and the loop
// goes on.
#pragma once
#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "platform/sdl/FramePacer.h"

class TForm;
struct SDL_Window;
using TWindowHandle = SDL_Window*;

// Posted to the application's window when it gains / loses the foreground.
constexpr uint32_t AppActivateMessage = 0xB000;
constexpr uint32_t AppDeactivateMessage = 0xB001;

struct TMessage {
    uint32_t Msg = 0;
    intptr_t WParam = 0;
    intptr_t LParam = 0;
};

// Returns true when it handled the message and processing must stop.
using TAppHook = std::function<bool(TMessage&)>;
using TIdleEvent = std::function<void(bool& Done)>;

class TApplication {
public:
    // Starts SDL's video, joystick and game-controller parts. Throws EFileError-like
    // std::runtime_error with SDL's reason when there is no video at all.
    TApplication();
    ~TApplication();
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;

    // The program file, absolute; its folder is the game's data folder.
    std::string ExeName() const;

    // The first form registered becomes the main form; closing it ends Run.
    void RegisterForm(TForm* form);
    void UnregisterForm(TForm* form);
    TForm* MainForm() const { return FMainForm; }
    const std::vector<TForm*>& Forms() const { return FForms; }
    TForm* FindForm(TWindowHandle window) const;

    // Hooks see every message posted to the application's window, in registration
    // order, before the application does; one returning true stops the message there.
    int HookMainWindow(TAppHook hook);
    void UnhookMainWindow(int id);
    // Messages travel through SDL's event queue, so posting is safe from any thread
    // and wakes a loop that is waiting for events.
    void PostMessage(uint32_t msg, intptr_t wParam = 0, intptr_t lParam = 0);

    // Called when no message is pending. Done enters true; a handler that leaves it
    // false is called again as soon as pending messages are handled (paced by Pacer);
    // true makes the loop wait for the next event.
    TIdleEvent OnIdle;

    // Shows the main form and runs the loop until the main form has closed or
    // Terminate was called. The loop posts AppActivateMessage at its start (the main
    // window comes up in front) and whenever focus returns, AppDeactivateMessage when
    // the program's windows lose focus.
    void Run();
    // One pass: handle all pending events and posted messages, then call the idle
    // handler once (unpaced). For tests and scripted runs.
    void ProcessMessages();
    bool HandleIdle(); // calls OnIdle once, returns its Done
    void Terminate() { FTerminated = true; }
    bool Terminated() const { return FTerminated; }
    bool Active() const { return FActive; }
    // The program gained (true) or lost the foreground: posts AppActivateMessage or
    // AppDeactivateMessage when that changes. The loop calls it on focus events; tests
    // call it to script activation without a window manager.
    void SetActive(bool active);

    // Shows e.what() in a message box; the loop then goes on.
    void ShowException(const std::exception& e);

    // Frame pacing of idle calls (60 a second by default; tests switch it off).
    TFramePacer Pacer;

private:
    friend struct TPlatformAccess;
    void DispatchMessage(TMessage& message);
    // Handles one event if wait (up to timeoutMs) and then every pending one; returns
    // whether any event was handled.
    bool HandleEvents(bool wait, uint32_t timeoutMs);
    void HandleEvent(const union SDL_Event& event);
    bool Finished() const;

    struct THookEntry {
        int Id;
        TAppHook Hook;
    };
    std::vector<THookEntry> FHooks;
    int FNextHookId = 1;
    uint32_t FPostedEventType = 0;  // SDL user event that carries posted messages
    uint32_t FPointerEventType = 0; // SDL user event: a form's virtual pointer moved
    bool FFocusLossPending = false; // resolved once the pending events are handled
    bool FRunning = false;          // inside Run
    std::vector<TForm*> FForms;
    TForm* FMainForm = nullptr;
    bool FTerminated = false;
    bool FActive = false;
};

// The running application, or null. Components reach it through here, as VCL
// components reach Application; tests create their own TApplication.
TApplication* Application();
