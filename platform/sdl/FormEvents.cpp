// FormEvents.cpp -- SDL's window, keyboard and mouse events turned into the forms'
// messages: key-down with virtual-key codes, mouse in logical client coordinates,
// wheel in 120ths of a notch, close, resize, focus and the mouse-capture rules.
#include "platform/sdl/Display.h"
#include "platform/sdl/Input.h"
#include "platform/sdl/PlatformPrivate.h"

namespace {
// One notch of the wheel, as Windows counts it (WHEEL_DELTA).
constexpr int WheelDelta = 120;

TForm* FormOf(const TApplication& app, uint32_t windowID) {
    return app.FindForm(SDL_GetWindowFromID(windowID));
}

// Window coordinates to the form's logical client coordinates: they differ in full
// screen when the display gave a bigger mode than asked, and on HiDPI desktops.
void ToLogical(const TForm& form, int& x, int& y) {
    int w = 0, h = 0;
    SDL_GetWindowSize(form.Handle(), &w, &h);
    if (w > 0 && w != form.Width()) x = int(int64_t(x) * form.Width() / w);
    if (h > 0 && h != form.Height()) y = int(int64_t(y) * form.Height() / h);
}

bool ToMouseButton(uint8_t sdlButton, TMouseButton& button) {
    switch (sdlButton) {
    case SDL_BUTTON_LEFT:
        button = TMouseButton::mbLeft;
        return true;
    case SDL_BUTTON_RIGHT:
        button = TMouseButton::mbRight;
        return true;
    case SDL_BUTTON_MIDDLE:
        button = TMouseButton::mbMiddle;
        return true;
    default:
        return false;
    }
}

void HandleKey(TApplication& app, const SDL_KeyboardEvent& key) {
    const uint16_t vk = VirtualKeyFromSDL(key.keysym.scancode, key.keysym.sym);
    if (!vk) return;
    // The input component polls held keys; SDL's repeats keep them held.
    TDXInput::SetKeyHeld(vk, key.type == SDL_KEYDOWN);
    if (key.type != SDL_KEYDOWN) return;
    TForm* form = FormOf(app, key.windowID);
    if (!form) form = app.MainForm();
    if (!form) return;
    // Ctrl+G lets the pointer go (to reach the window's buttons or other programs);
    // a click in the window takes it back.
    if (vk == 'G' && (key.keysym.mod & KMOD_CTRL) && form->MouseCaptured()) {
        TPlatformAccess::ReleaseCaptureByPlayer(*form);
        return;
    }
    // Auto-repeat arrives as further key-downs, as Windows delivers it.
    form->DeliverKeyDown(vk, ShiftStateFromSDL(key.keysym.mod, SDL_GetMouseState(nullptr, nullptr)),
                         key.repeat != 0);
}

void HandleMotion(TApplication& app, const SDL_MouseMotionEvent& motion) {
    TForm* form = FormOf(app, motion.windowID);
    if (!form) return;
    const TShiftState shift = ShiftStateFromSDL(SDL_GetModState(), motion.state);
    if (form->MouseCaptured()) {
        form->DeliverRelativeMotion(motion.xrel, motion.yrel, shift);
    } else {
        int x = motion.x, y = motion.y;
        ToLogical(*form, x, y);
        form->DeliverMouseMove(x, y, shift);
    }
}

void HandleButton(TApplication& app, const SDL_MouseButtonEvent& press) {
    TForm* form = FormOf(app, press.windowID);
    TMouseButton button;
    if (!form || !ToMouseButton(press.button, button)) return;
    const bool down = press.type == SDL_MOUSEBUTTONDOWN;
    if (!form->MouseCaptured()) {
        int x = press.x, y = press.y;
        ToLogical(*form, x, y);
        TPlatformAccess::SetPointer(*form, x, y);
        if (down) TPlatformAccess::CaptureByPlayer(*form);
    }
    form->DeliverMouseButton(down, button, CurrentShiftState());
}

void HandleWheel(TApplication& app, const SDL_MouseWheelEvent& wheel) {
    TForm* form = FormOf(app, wheel.windowID);
    if (!form) form = app.MainForm();
    const int notches = wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -wheel.y : wheel.y;
    if (form && notches) form->DeliverWheel(notches * WheelDelta, CurrentShiftState());
}
} // namespace

void TPlatformAccess::DispatchWindowEvent(TApplication& app, const SDL_Event& event) {
    if (event.type == SDL_QUIT) {
        // The last window's close button, or an interrupt: close the main form.
        if (app.MainForm() && !app.MainForm()->Closed()) app.MainForm()->Close();
        return;
    }
    TForm* form = FormOf(app, event.window.windowID);
    if (!form) return;
    switch (event.window.event) {
    case SDL_WINDOWEVENT_CLOSE:
        form->Close();
        break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        form->DeliverResize(event.window.data1, event.window.data2);
        UpdateSwapInterval(form->Handle()); // a mode switch may change the refresh rate
        break;
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_DISPLAY_CHANGED:
        UpdateSwapInterval(form->Handle());
        break;
    case SDL_WINDOWEVENT_EXPOSED:
        form->FPaintPending = true;
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        app.FFocusLossPending = false;
        app.SetActive(true);
        FocusChanged(*form, true);
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        FocusChanged(*form, false);
        app.FFocusLossPending = true;
        break;
    case SDL_WINDOWEVENT_ENTER:
    case SDL_WINDOWEVENT_LEAVE:
        UpdateCursorVisibility();
        break;
    default:
        break;
    }
}

void TPlatformAccess::DispatchInputEvent(TApplication& app, const SDL_Event& event) {
    if (event.type == app.FPointerEventType) {
        // SetCursorPos moved the virtual pointer: the move message it owes.
        if (TForm* form = FormOf(app, event.user.windowID))
            form->DeliverMouseMove(form->FPointerX, form->FPointerY, CurrentShiftState());
        return;
    }
    switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        HandleKey(app, event.key);
        break;
    case SDL_MOUSEMOTION:
        HandleMotion(app, event.motion);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        HandleButton(app, event.button);
        break;
    case SDL_MOUSEWHEEL:
        HandleWheel(app, event.wheel);
        break;
    default:
        break;
    }
}

bool TPlatformAccess::FullScreen(const TForm& form) {
    return form.FFullScreen || (form.FBorderStyle == TBorderStyle::bsNone &&
                                form.FWindowState == TWindowState::wsMaximized);
}

void TPlatformAccess::FocusChanged(TForm& form, bool focused) {
    // The pointer is captured only while the window has the focus, so other programs
    // stay reachable. In full screen focus brings capture back unless the player let
    // the pointer go; in a window only a click does, so that clicking the title bar or
    // the close button of an unfocused window does not grab the pointer.
    if (!focused)
        form.SetMouseCapture(false);
    else if (FullScreen(form) && !form.FCaptureReleased)
        form.SetMouseCapture(true);
    UpdateCursorVisibility();
}

void TPlatformAccess::CaptureByPlayer(TForm& form) {
    form.FCaptureReleased = false;
    form.SetMouseCapture(true);
}

void TPlatformAccess::ReleaseCaptureByPlayer(TForm& form) {
    form.FCaptureReleased = true;
    form.SetMouseCapture(false);
}

void TPlatformAccess::SetPointer(TForm& form, int x, int y) {
    form.FPointerX = x;
    form.FPointerY = y;
}

void TPlatformAccess::SetFullScreen(TForm& form, bool fullScreen, int width, int height) {
    if (fullScreen) {
        if (!form.FFullScreen) {
            form.FWindowedWidth = form.FWidth;
            form.FWindowedHeight = form.FHeight;
        }
        form.FFullScreen = true;
        form.SetBounds(form.Left, form.Top, width, height);
        if (SDL_GetKeyboardFocus() == form.FWindow && !form.FCaptureReleased)
            form.SetMouseCapture(true);
    } else if (form.FFullScreen) {
        form.FFullScreen = false;
        form.SetBounds(form.Left, form.Top, form.FWindowedWidth, form.FWindowedHeight);
    }
}
