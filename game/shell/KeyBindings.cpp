// KeyBindings.cpp -- the form's key bindings of the polled input states.
#include "game/shell/KeyBindings.h"

#include "platform/core/Keys.h"

void SetupKeyBindings(TDXInput& Input) {
    for (auto& keys : Input.KeyBindings)
        keys.clear();
    Input.KeyBindings[isUp] = {'W', VK_UP, uint16_t(VK_NUMPAD0 + 8)};
    Input.KeyBindings[isDown] = {'S', VK_DOWN, uint16_t(VK_NUMPAD0 + 5)};
    Input.KeyBindings[isLeft] = {'A', VK_LEFT, uint16_t(VK_NUMPAD0 + 4)};
    Input.KeyBindings[isRight] = {'D', VK_RIGHT, uint16_t(VK_NUMPAD0 + 6)};
    Input.KeyBindings[isButton1] = {'E', VK_SPACE};
    // Bound on the game's form but never read by the game.
    Input.KeyBindings[isButton1 + 1] = {'X', VK_RETURN};
    Input.KeyBindings[isButton1 + 8] = {VK_F2};
    Input.KeyboardEnabled = true;
    Input.JoystickEnabled = true;
    Input.JoystickRange = 1000;
    // About a quarter of the range, radial, as SDL and the consoles recommend for the
    // left stick: real pads rest well beyond 5 % off centre.
    Input.JoystickDeadZone = 240;
}
