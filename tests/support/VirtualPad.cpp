// VirtualPad.cpp -- SDL's virtual game controller behind TVirtualPad.
#include "support/VirtualPad.h"

#include <SDL.h>

#include <cmath>
#include <stdexcept>
#include <string>

namespace {
// Keeps a virtual SDL game controller plugged in for the life of an object and passes axis and
// button states to it. The constructor attaches the device and opens it; the handle is held as
// void* and cast back for each SDL call. The destructor leaves closing and detaching to the free
// unplug function.
SDL_Joystick* Stick(void* Joystick) {
    return static_cast<SDL_Joystick*>(Joystick);
}
} // namespace

TVirtualPad::TVirtualPad() {
    const int index = SDL_JoystickAttachVirtual(
        SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX, SDL_CONTROLLER_BUTTON_MAX, 0);
    if (index < 0) throw std::runtime_error(std::string("no virtual pad: ") + SDL_GetError());
    FJoystick = SDL_JoystickOpen(index);
    if (!FJoystick) throw std::runtime_error(std::string("no virtual pad: ") + SDL_GetError());
}

TVirtualPad::~TVirtualPad() {
    UnplugVirtualJoystick(FJoystick);
}

void TVirtualPad::SetAxis(TAxis Axis, double Fraction) {
    // Indexed by TAxis, so the order must follow the enum.
    static const SDL_GameControllerAxis axes[] = {
        SDL_CONTROLLER_AXIS_LEFTX, SDL_CONTROLLER_AXIS_LEFTY, SDL_CONTROLLER_AXIS_RIGHTX,
        SDL_CONTROLLER_AXIS_RIGHTY};
    // Keeps the product within 16 bits: 1.5 is sent as 32767 and -1.5 as -32767.
    const double clamped = std::fmax(-1.0, std::fmin(1.0, Fraction));
    SDL_JoystickSetVirtualAxis(Stick(FJoystick), axes[Axis], int16_t(std::lround(clamped * 32767)));
}

void TVirtualPad::SetButton(TButton Button, bool Pressed) {
    // Indexed by TButton; a new enumerator needs its entry at the same position.
    static const SDL_GameControllerButton buttons[] = {
        SDL_CONTROLLER_BUTTON_A,         SDL_CONTROLLER_BUTTON_B,
        SDL_CONTROLLER_BUTTON_BACK,      SDL_CONTROLLER_BUTTON_START,
        SDL_CONTROLLER_BUTTON_Y,         SDL_CONTROLLER_BUTTON_DPAD_UP,
        SDL_CONTROLLER_BUTTON_DPAD_DOWN, SDL_CONTROLLER_BUTTON_DPAD_LEFT,
        SDL_CONTROLLER_BUTTON_DPAD_RIGHT};
    SDL_JoystickSetVirtualButton(Stick(FJoystick), buttons[Button],
                                 Pressed ? SDL_PRESSED : SDL_RELEASED);
}

void UnplugVirtualJoystick(void* Joystick) {
    if (!Joystick) return;
    // Read while the handle is still open. Device indexes shift as pads come and go, so the loop
    // below finds the device by this id.
    const SDL_JoystickID id = SDL_JoystickInstanceID(Stick(Joystick));
    SDL_JoystickClose(Stick(Joystick));
    for (int i = 0; i < SDL_NumJoysticks(); ++i)
        if (SDL_JoystickGetDeviceInstanceID(i) == id) SDL_JoystickDetachVirtual(i);
}
