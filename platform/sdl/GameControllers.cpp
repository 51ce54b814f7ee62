// GameControllers.cpp -- game pads through SDL's game-controller API (a known layout:
// left stick, d-pad, A first) and other joysticks raw (axes 0 and 1, hat 0, buttons in
// order). Devices open as they are plugged in, so a pad connected mid-game works.
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/core/Files.h"
#include "platform/sdl/Input.h"
#include "platform/sdl/PlatformPrivate.h"

namespace {
struct TDevice {
    SDL_GameController* Controller = nullptr; // a known pad, or
    SDL_Joystick* Joystick = nullptr;         // a raw joystick (also the pad's own)
    SDL_JoystickID Id = -1;
};
// In the order they were opened; the first is the one that plays.
std::vector<TDevice> Devices;

bool IsOpen(SDL_JoystickID id) {
    return std::any_of(Devices.begin(), Devices.end(),
                       [id](const TDevice& d) { return d.Id == id; });
}

void Open(int deviceIndex) {
    TDevice device;
    if (SDL_IsGameController(deviceIndex)) {
        device.Controller = SDL_GameControllerOpen(deviceIndex);
        device.Joystick =
            device.Controller ? SDL_GameControllerGetJoystick(device.Controller) : nullptr;
    } else {
        device.Joystick = SDL_JoystickOpen(deviceIndex);
    }
    if (!device.Joystick) return;
    device.Id = SDL_JoystickInstanceID(device.Joystick);
    // A pad announces itself both as a joystick and as a controller.
    if (IsOpen(device.Id)) {
        if (device.Controller)
            SDL_GameControllerClose(device.Controller);
        else
            SDL_JoystickClose(device.Joystick);
        return;
    }
    Devices.push_back(device);
}

void Close(TDevice& device) {
    if (device.Controller)
        SDL_GameControllerClose(device.Controller);
    else if (device.Joystick)
        SDL_JoystickClose(device.Joystick);
}

void CloseId(SDL_JoystickID id) {
    for (auto it = Devices.begin(); it != Devices.end(); ++it)
        if (it->Id == id) {
            Close(*it);
            Devices.erase(it);
            return;
        }
}

// An axis on the component's -range..range scale.
int Scaled(int16_t raw, int range) {
    const long v = long(raw) * range / 32767;
    return int(std::clamp(v, -long(range), long(range)));
}

// Beyond the dead zone an axis gives its direction when it carries more than this share
// of the deflection: sin 22.5 degrees, so the stick has eight even sectors and a little
// drift across a push adds no second direction.
constexpr double SectorEdge = 0.38268343236508978;

// The dead zone is measured on the stick's distance from the centre, not per axis: a
// worn stick rests off centre in any direction, diagonals included.
void SetDirections(int x, int y, int deadZone, TDXInputStates& states) {
    const double distance = std::hypot(double(x), double(y));
    if (distance <= deadZone) return;
    const double across = distance * SectorEdge;
    if (x < -across) states.set(isLeft);
    if (x > across) states.set(isRight);
    if (y < -across) // up is negative on every stick
        states.set(isUp);
    if (y > across) states.set(isDown);
}

// The right stick aims, so it gets a wider dead zone than the flying stick (worn right
// sticks rest off centre) measured on the stick's distance from centre, and a squared
// response, fine near the centre and fast at the rim.
constexpr float LookDeadZone = 0.2f; // of full deflection
constexpr float AxisFullScale = 32767.0f;

void ReadLook(SDL_GameController* pad, TPadExtras& extras) {
    const float x = SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_RIGHTX) / AxisFullScale;
    const float y = SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_RIGHTY) / AxisFullScale;
    const float distance = std::min(std::hypot(x, y), 1.0f);
    if (distance <= LookDeadZone) return;
    const float beyond = (distance - LookDeadZone) / (1 - LookDeadZone);
    const float scale = beyond * beyond / distance;
    extras.LookX = std::clamp(x * scale, -1.0f, 1.0f);
    extras.LookY = std::clamp(y * scale, -1.0f, 1.0f);
}

// The menus take the left stick as a direction only when it is pushed this far (of full
// deflection), so a stick resting a little off centre never walks them.
constexpr float MenuStickThreshold = 0.5f;

void ReadMenuButtons(SDL_GameController* pad, TPadExtras& extras) {
    const auto held = [pad](SDL_GameControllerButton b) {
        return SDL_GameControllerGetButton(pad, b) != 0;
    };
    const auto axis = [pad](SDL_GameControllerAxis a) {
        return SDL_GameControllerGetAxis(pad, a) / AxisFullScale;
    };
    extras.Start = held(SDL_CONTROLLER_BUTTON_START);
    extras.Back = held(SDL_CONTROLLER_BUTTON_BACK);
    extras.A = held(SDL_CONTROLLER_BUTTON_A);
    extras.B = held(SDL_CONTROLLER_BUTTON_B);
    extras.Y = held(SDL_CONTROLLER_BUTTON_Y);
    extras.LeftShoulder = held(SDL_CONTROLLER_BUTTON_LEFTSHOULDER);
    extras.RightShoulder = held(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER);
    const float x = axis(SDL_CONTROLLER_AXIS_LEFTX), y = axis(SDL_CONTROLLER_AXIS_LEFTY);
    extras.Up = held(SDL_CONTROLLER_BUTTON_DPAD_UP) || y <= -MenuStickThreshold;
    extras.Down = held(SDL_CONTROLLER_BUTTON_DPAD_DOWN) || y >= MenuStickThreshold;
    extras.Left = held(SDL_CONTROLLER_BUTTON_DPAD_LEFT) || x <= -MenuStickThreshold;
    extras.Right = held(SDL_CONTROLLER_BUTTON_DPAD_RIGHT) || x >= MenuStickThreshold;
}

void ReadController(SDL_GameController* pad, int range, int deadZone, TDXInputStates& states,
                    TPadExtras& extras) {
    ReadLook(pad, extras);
    ReadMenuButtons(pad, extras);
    SetDirections(Scaled(SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTX), range),
                  Scaled(SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTY), range),
                  deadZone, states);
    if (SDL_GameControllerGetButton(pad, SDL_CONTROLLER_BUTTON_DPAD_UP)) states.set(isUp);
    if (SDL_GameControllerGetButton(pad, SDL_CONTROLLER_BUTTON_DPAD_DOWN)) states.set(isDown);
    if (SDL_GameControllerGetButton(pad, SDL_CONTROLLER_BUTTON_DPAD_LEFT)) states.set(isLeft);
    if (SDL_GameControllerGetButton(pad, SDL_CONTROLLER_BUTTON_DPAD_RIGHT)) states.set(isRight);
    // A fires (button 1); the other buttons follow in SDL's order, the d-pad left out.
    int state = isButton1;
    for (int b = SDL_CONTROLLER_BUTTON_A; b < SDL_CONTROLLER_BUTTON_MAX && state < isStateCount;
         ++b) {
        if (b >= SDL_CONTROLLER_BUTTON_DPAD_UP && b <= SDL_CONTROLLER_BUTTON_DPAD_RIGHT) continue;
        if (SDL_GameControllerGetButton(pad, SDL_GameControllerButton(b)))
            states.set(size_t(state));
        ++state;
    }
}

void ReadJoystick(SDL_Joystick* stick, int range, int deadZone, TDXInputStates& states) {
    if (SDL_JoystickNumAxes(stick) >= 2)
        SetDirections(Scaled(SDL_JoystickGetAxis(stick, 0), range),
                      Scaled(SDL_JoystickGetAxis(stick, 1), range), deadZone, states);
    if (SDL_JoystickNumHats(stick) >= 1) {
        const uint8_t hat = SDL_JoystickGetHat(stick, 0);
        if (hat & SDL_HAT_UP) states.set(isUp);
        if (hat & SDL_HAT_DOWN) states.set(isDown);
        if (hat & SDL_HAT_LEFT) states.set(isLeft);
        if (hat & SDL_HAT_RIGHT) states.set(isRight);
    }
    const int buttons = std::min(SDL_JoystickNumButtons(stick), int(isStateCount - isButton1));
    for (int b = 0; b < buttons; ++b)
        if (SDL_JoystickGetButton(stick, b)) states.set(size_t(isButton1 + b));
}
} // namespace

void HandleControllerEvent(const SDL_Event& event) {
    switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED:
    case SDL_JOYDEVICEADDED:
        Open(event.cdevice.which); // a device index here
        break;
    case SDL_CONTROLLERDEVICEREMOVED:
    case SDL_JOYDEVICEREMOVED:
        CloseId(event.cdevice.which); // an instance id here
        break;
    default:
        break;
    }
}

void OpenGameControllers() {
    // Their device-added events may have gone to an earlier application object.
    for (int i = 0; i < SDL_NumJoysticks(); ++i)
        Open(i);
}

bool GameControllerPresent() {
    return !Devices.empty();
}

void CloseGameControllers() {
    for (TDevice& device : Devices)
        Close(device);
    Devices.clear();
}

void ReadFirstController(int range, int deadZone, TDXInputStates& states, TPadExtras& extras) {
    if (Devices.empty()) return;
    const TDevice& device = Devices.front();
    // A raw joystick's further axes and buttons follow no known layout: it flies and
    // fires only.
    if (device.Controller)
        ReadController(device.Controller, range, deadZone, states, extras);
    else
        ReadJoystick(device.Joystick, range, deadZone, states);
}

int LoadGameControllerMappings(const std::string& path) {
    if (!EntryExists(path)) return 0; // none: SDL's own mappings
    // Checked and read here, within the bound, and handed to SDL from memory: SDL would
    // read any file whole, and looks each line up among those before it.
    const std::vector<uint8_t> bytes = ReadFileBytes(path, MaxControllerMappingsBytes);
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    if (!rw) return -1;
    const int added = SDL_GameControllerAddMappingsFromRW(rw, 1);
    // Devices plugged in before were opened by the mappings known then: a pad the file
    // makes known is opened again as a game pad.
    if (added > 0 && !Devices.empty()) {
        CloseGameControllers();
        OpenGameControllers();
    }
    return added;
}
