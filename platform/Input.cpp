// Input.cpp -- TDXInput: held keys through the bindings, and the first game pad or
// joystick, into the polled state set.
#include "platform/Input.h"

#include "platform/Application.h"
#include "platform/PlatformPrivate.h"

namespace {
// Held state of every virtual-key code, kept from the key events of the loop.
constexpr int KeyCount = 256;
bool HeldKeys[KeyCount] = {};
} // namespace

TDXInput::TDXInput() = default;
TDXInput::~TDXInput() = default;

void TDXInput::SetKeyHeld(uint16_t key, bool held) {
    if (key < KeyCount) HeldKeys[key] = held;
}

bool TDXInput::KeyHeld(uint16_t key) {
    return key < KeyCount && HeldKeys[key];
}

void ClearHeldKeys() {
    for (bool& held : HeldKeys)
        held = false;
}

void TDXInput::Update() {
    States.reset();
    LookX = 0;
    LookY = 0;
    // Another program in front: its keys and its player's pad are not ours.
    if (!Application() || !Application()->Active()) return;
    if (KeyboardEnabled)
        for (int state = 0; state < isStateCount; ++state)
            for (const uint16_t key : KeyBindings[state])
                if (KeyHeld(key)) States.set(size_t(state));
    if (JoystickEnabled) ReadFirstController(JoystickRange, JoystickDeadZone, States);
}
