// FormMouse.cpp -- the mouse on a form: capture in SDL's relative mode, the virtual
// pointer, and routing of mouse messages to the visible child under the pointer.
//
// Why a virtual pointer: the game steers by reading pointer movement and putting the
// pointer back near the middle with SetCursorPos whenever it nears an edge. Wayland
// does not let a program move the pointer, and on X11 warping fights the window
// manager. So while the mouse is captured the form runs SDL's relative mouse mode
// (raw motion, pointer hidden and confined) and keeps its own pointer position:
// relative motion moves it, clamped to the client area, every mouse message reports
// it, and SetCursorPos simply moves it. Uncaptured, the position is the real pointer's.
#include <algorithm>

#include "platform/sdl/Forms.h"
#include "platform/sdl/PlatformPrivate.h"

void TForm::SetMouseCapture(bool capture) {
    if (capture == FCaptured) return;
    if (capture) {
        if (!FVisible || SDL_SetRelativeMouseMode(SDL_TRUE) != 0)
            return; // no relative mode here: the pointer stays absolute
        FCaptured = true;
    } else {
        SDL_SetRelativeMouseMode(SDL_FALSE);
        FCaptured = false;
    }
    UpdateCursorVisibility();
}

void TForm::MovePointer(int x, int y) {
    FPointerX = std::clamp(x, 0, std::max(FWidth - 1, 0));
    FPointerY = std::clamp(y, 0, std::max(FHeight - 1, 0));
    // As on Windows, the move message arrives later through the queue, not from inside
    // SetCursorPos: a mouse-move handler that re-centres the pointer must have finished
    // (and stored the new position as its last one) before it hears of the move.
    if (!Application()) return;
    SDL_Event event{};
    event.type = TPlatformAccess::PointerEventType(*Application());
    event.user.windowID = SDL_GetWindowID(FWindow);
    SDL_PushEvent(&event);
}

void TForm::DeliverMouseMove(int x, int y, TShiftState shift) {
    FPointerX = x;
    FPointerY = y;
    if (TWinControl* control = ControlAt(x, y))
        control->WMMouseMove(x - control->Left, y - control->Top, shift);
    else if (OnMouseMove)
        OnMouseMove(this, shift, x, y);
}

void TForm::DeliverRelativeMotion(int dx, int dy, TShiftState shift) {
    const int x = std::clamp(FPointerX + dx, 0, std::max(FWidth - 1, 0));
    const int y = std::clamp(FPointerY + dy, 0, std::max(FHeight - 1, 0));
    DeliverMouseMove(x, y, shift);
}

void TForm::DeliverMouseButton(bool down, TMouseButton button, TShiftState shift) {
    TWinControl* target = ControlAt(FPointerX, FPointerY);
    const int x = target ? FPointerX - target->Left : FPointerX;
    const int y = target ? FPointerY - target->Top : FPointerY;
    if (!target) target = this;
    if (down)
        target->MouseDown(button, shift, x, y);
    else
        target->MouseUp(button, shift, x, y);
}

void TForm::DeliverWheel(int delta, TShiftState shift) {
    bool handled = false;
    if (OnMouseWheel) OnMouseWheel(this, shift, delta, FPointerX, FPointerY, handled);
}

TWinControl* TForm::ControlAt(int x, int y) const {
    // Later controls lie on top of earlier ones.
    for (auto it = FControls.rbegin(); it != FControls.rend(); ++it) {
        const TWinControl* c = *it;
        if (c->Visible() && x >= c->Left && x < c->Left + c->Width() && y >= c->Top &&
            y < c->Top + c->Height())
            return *it;
    }
    return nullptr;
}
