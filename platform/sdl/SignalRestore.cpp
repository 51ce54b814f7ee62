// SignalRestore.cpp -- a program that dies in a display-mode switch would leave the
// desktop in the game's mode (the X server keeps a mode its client set). Fatal signals
// therefore take the window out of full screen, which gives the display its desktop
// mode back, and then die of the same signal as before.
//
// SDL and Xlib are not async-signal-safe: the restore is a best effort. The interrupted
// code may hold Xlib's lock, so an alarm ends the process if the restore hangs.
#include <SDL.h>

#include <atomic>
#include <csignal>
#include <cstring>
#include <pthread.h>
#include <unistd.h>

#include "platform/sdl/PlatformPrivate.h"

namespace {

std::atomic<SDL_Window*> FullScreenWindow{nullptr};
// The handlers that were there before ours (SDL's for SIGINT and SIGTERM, a sanitizer's
// for the fatal ones), by signal number.
struct sigaction Previous[NSIG];
volatile sig_atomic_t StopRequests = 0;
// A stop signal with no handler before ours (SIGHUP: SDL handles only SIGINT and
// SIGTERM): the loop closes the main window at its next pass, as SDL's quit does.
volatile sig_atomic_t QuitPending = 0;
// A modal message box is up: its own event loop never looks at the quit a stop signal
// asks for, so a stop signal then ends the process at once.
volatile sig_atomic_t MessageBoxShown = 0;
constexpr unsigned RestoreTimeLimitSeconds = 2;

const int FatalSignals[] = {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL};

void WriteText(const char* text) {
    ssize_t ignored = write(STDERR_FILENO, text, std::strlen(text));
    (void)ignored;
}

void WriteNumber(int value) {
    char text[12];
    int n = sizeof text - 1;
    text[n] = '\0';
    unsigned v = unsigned(value);
    do {
        text[--n] = char('0' + v % 10);
        v /= 10;
    } while (v && n > 0);
    WriteText(text + n);
}

void RestoreDesktopMode(int signal) {
    SDL_Window* window = FullScreenWindow.exchange(nullptr);
    if (!window) return;
    alarm(RestoreTimeLimitSeconds);
    SDL_SetRelativeMouseMode(SDL_FALSE);
    SDL_SetWindowFullscreen(window, 0);
    const bool restored = !(SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN);
    WriteText("kelvaro: signal ");
    WriteNumber(signal);
    WriteText(restored ? " in full screen: desktop display mode restored\n"
                       : " in full screen: could not restore the desktop display mode\n");
}

bool HasHandler(const struct sigaction& action) {
    return (action.sa_flags & SA_SIGINFO) ||
           (action.sa_handler != SIG_DFL && action.sa_handler != SIG_IGN);
}

void CallPrevious(int signal, siginfo_t* info, void* context) {
    const struct sigaction& previous = Previous[signal];
    if (previous.sa_flags & SA_SIGINFO)
        previous.sa_sigaction(signal, info, context);
    else
        previous.sa_handler(signal);
}

[[noreturn]] void Die(int signal) {
    std::signal(signal, SIG_DFL);
    // The signal is blocked while its handler runs: unblocked, it ends the process now.
    sigset_t only;
    sigemptyset(&only);
    sigaddset(&only, signal);
    pthread_sigmask(SIG_UNBLOCK, &only, nullptr);
    std::raise(signal);
    _exit(128 + signal); // as the shell reports a death by that signal
}

void Install(int signal, void (*handler)(int, siginfo_t*, void*)) {
    struct sigaction old {};
    sigaction(signal, nullptr, &old);
    // A signal someone chose to ignore (nohup) stays ignored.
    if (!(old.sa_flags & SA_SIGINFO) && old.sa_handler == SIG_IGN) return;
    Previous[signal] = old;
    struct sigaction action {};
    action.sa_sigaction = handler;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK; // a stack overflow has no stack left
    sigemptyset(&action.sa_mask);
    sigaction(signal, &action, nullptr);
}

void OnFatalSignal(int signal, siginfo_t* info, void* context) {
    RestoreDesktopMode(signal);
    // A sanitizer's report comes next; it ends the process itself.
    if (HasHandler(Previous[signal])) CallPrevious(signal, info, context);
    Die(signal);
}

// The first interrupt, termination or hang-up closes the main window, so the game saves
// and leaves full screen itself: through the handler that was there (SDL's, for SIGINT
// and SIGTERM), or through the loop for a signal that had none. A second one, when the
// program did not get round to that, restores the display and dies.
void OnStopSignal(int signal, siginfo_t* info, void* context) {
    if (MessageBoxShown) {
        // Everything the player entered is saved as it changes; the box's text is on
        // stderr already. A logout or a service manager waits for us: go now.
        RestoreDesktopMode(signal);
        WriteText("kelvaro: stopped by signal ");
        WriteNumber(signal);
        WriteText(" while a message was shown\n");
        Die(signal);
    }
    if (StopRequests++ == 0) {
        if (!HasHandler(Previous[signal])) {
            QuitPending = 1;
            return;
        }
        CallPrevious(signal, info, context);
        // SDL's handler puts itself back in place: the next one is ours again.
        Install(signal, OnStopSignal);
        return;
    }
    RestoreDesktopMode(signal);
    Die(signal);
}

} // namespace

void InstallSignalRestore() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    for (const int signal : FatalSignals)
        Install(signal, OnFatalSignal);
    Install(SIGINT, OnStopSignal);
    Install(SIGTERM, OnStopSignal);
    // The terminal closed or the session ended: a normal close, as SIGTERM is.
    Install(SIGHUP, OnStopSignal);
}

bool TakePendingQuit() {
    if (!QuitPending) return false;
    QuitPending = 0;
    return true;
}

bool BeginMessageBox() {
    MessageBoxShown = 1;
    // A stop asked for just before: the loop would close the form after the box, which
    // nobody may answer.
    if (StopRequests == 0) return true;
    MessageBoxShown = 0;
    return false;
}

void EndMessageBox() {
    MessageBoxShown = 0;
}

void SetSignalRestoreWindow(SDL_Window* window) {
    FullScreenWindow.store(window);
}
