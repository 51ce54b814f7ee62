// Display.cpp -- ChangeDisplaySettings, SetCursorPos, ShowCursor and ShowWindow on SDL:
// the main form's window goes full screen in the closest mode the display offers.
#include "platform/sdl/Display.h"

#include "platform/sdl/Application.h"
#include "platform/sdl/PlatformPrivate.h"

namespace {
bool FullScreenInForce = false;
int ChosenDisplay = -1;
int CursorCount = 0; // Windows' pointer display count: shown while >= 0

TForm* MainForm() {
    return Application() ? Application()->MainForm() : nullptr;
}

// The chosen display while it is connected, else the window's, else the first.
int FullScreenDisplay(SDL_Window* window) {
    if (ChosenDisplay >= 0 && ChosenDisplay < SDL_GetNumVideoDisplays()) return ChosenDisplay;
    const int own = window ? SDL_GetWindowDisplayIndex(window) : -1;
    return own >= 0 ? own : 0;
}

bool EnterFullScreen(TForm& form, const TDevMode& mode) {
    SDL_Window* window = form.Handle();
    const int display = FullScreenDisplay(window);
    // The colour depth is a wish: today's displays offer their desktop depth only, so
    // the closest mode is searched in the desktop's format (a 16-bit request on a 24-bit
    // desktop gets 24 bits rather than failing).
    SDL_DisplayMode wanted{};
    wanted.w = int(mode.PelsWidth);
    wanted.h = int(mode.PelsHeight);
    SDL_DisplayMode closest{};
    // A bare X server (no window manager) never resizes a window that asks for full
    // screen, and only its old corner would show the picture: give the window the
    // display's rectangle first. A window manager then does the same on its own.
    SDL_Rect bounds;
    if (SDL_GetDisplayBounds(display, &bounds) == 0) {
        SDL_SetWindowPosition(window, bounds.x, bounds.y);
        SDL_SetWindowSize(window, bounds.w, bounds.h);
    }
    // The desktop's own size needs no mode switch: the window just covers the desktop.
    SDL_DisplayMode desktop{};
    const bool desktopSized = SDL_GetDesktopDisplayMode(display, &desktop) == 0 &&
                              desktop.w == wanted.w && desktop.h == wanted.h;
    bool switched = false;
    if (!desktopSized && SDL_GetClosestDisplayMode(display, &wanted, &closest) &&
        SDL_SetWindowDisplayMode(window, &closest) == 0)
        switched = SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN) == 0;
    // No mode as big as asked, or no mode switching: cover the desktop instead.
    if (!switched && SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
        return false;
    // The form keeps the requested size as its logical size whatever the real window's.
    TPlatformAccess::SetFullScreen(form, true, wanted.w, wanted.h);
    FullScreenInForce = true;
    SetSignalRestoreWindow(window);
    return true;
}
} // namespace

bool ChangeDisplaySettings(const TDevMode* mode, uint32_t /*flags*/) {
    TForm* form = MainForm();
    if (!form) return false;
    if (mode) {
        if (mode->PelsWidth == 0 || mode->PelsHeight == 0) return false;
        const bool ok = EnterFullScreen(*form, *mode);
        UpdateSwapInterval(form->Handle());
        return ok;
    }
    // Leaving full screen gives the display its desktop mode back.
    const bool ok = SDL_SetWindowFullscreen(form->Handle(), 0) == 0;
    TPlatformAccess::SetFullScreen(*form, false, 0, 0);
    FullScreenInForce = false;
    SetSignalRestoreWindow(nullptr);
    UpdateSwapInterval(form->Handle());
    return ok;
}

bool DisplayModeChanged() {
    return FullScreenInForce;
}

void SetCursorPos(int x, int y) {
    if (TForm* form = MainForm()) form->MovePointer(x, y);
}

int ShowCursor(bool show) {
    CursorCount += show ? 1 : -1;
    UpdateCursorVisibility();
    return CursorCount;
}

void UpdateCursorVisibility() {
    // Captured, SDL's relative mode hides the pointer itself.
    bool visible = CursorCount >= 0;
    if (Application())
        if (TForm* form = Application()->FindForm(SDL_GetMouseFocus()))
            visible = visible && !TPlatformAccess::CursorHidden(*form);
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}

bool DesktopSize(int& width, int& height) {
    width = height = 0;
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return false;
    const TForm* form = MainForm();
    SDL_DisplayMode mode{};
    if (SDL_GetDesktopDisplayMode(FullScreenDisplay(form ? form->Handle() : nullptr), &mode) != 0)
        return false;
    width = mode.w;
    height = mode.h;
    return true;
}

void SetFullScreenDisplay(int index) {
    ChosenDisplay = index;
}

std::vector<std::string> DisplayNames() {
    std::vector<std::string> names;
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return names;
    const int count = SDL_GetNumVideoDisplays();
    for (int i = 0; i < count; ++i) {
        const char* name = SDL_GetDisplayName(i);
        names.push_back(name ? name : "");
    }
    return names;
}

void RefreshFramePacing() {
    if (TForm* form = MainForm()) UpdateSwapInterval(form->Handle());
}

void ShowWindow(TWindowHandle window, int command) {
    if (!window || command != SW_SHOWNORMAL) return;
    // Showing "normal" also restores a maximized window, as on Windows.
    if (TForm* form = Application() ? Application()->FindForm(window) : nullptr) {
        form->SetWindowState(TWindowState::wsNormal);
        // A closed form stays closed: releasing the view at shutdown must not flash it.
        if (!form->Closed()) form->Show();
        return;
    }
    SDL_RestoreWindow(window);
    SDL_ShowWindow(window);
}
