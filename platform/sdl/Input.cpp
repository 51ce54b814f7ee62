// Input.cpp -- TDXInput: held keys through the bindings, and the first game pad or
// joystick, into the polled state set.
#include "platform/sdl/Input.h"

#include <algorithm>

#include "platform/core/Clock.h"
#include "platform/sdl/Application.h"
#include "platform/sdl/PlatformPrivate.h"

namespace {
// Held state of every virtual-key code, kept from the key events of the loop.
constexpr int KeyCount = 256;
bool HeldKeys[KeyCount] = {};

// The right stick at full deflection turns like a mouse moved this fast.
constexpr float LookPixelsPerSecond = 900.0f;
// A stall (loading, a window-system hiccup) counts as no more than this, so the craft
// does not spin round on the frame after it.
constexpr uint32_t LongestLookIntervalMs = 100;
} // namespace

TDXInput::TDXInput() = default;

std::array<int16_t, isStateCount> TDXInput::IdentityPadSources() {
    std::array<int16_t, isStateCount> sources{};
    for (int state = 0; state < isStateCount; ++state)
        sources[size_t(state)] = int16_t(state);
    return sources;
}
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
    PadStart = PadBack = false;
    PadA = PadB = PadY = false;
    PadUp = PadDown = PadLeft = PadRight = false;
    PadConnected = JoystickEnabled && GameControllerPresent();
    PadLeftShoulder = PadRightShoulder = false;
    // Another program in front: its keys and its player's pad are not ours.
    if (!Application() || !Application()->Active()) {
        FReadBefore = false;
        return;
    }
    if (KeyboardEnabled)
        for (int state = 0; state < isStateCount; ++state)
            for (const uint16_t key : KeyBindings[state])
                if (KeyHeld(key)) States.set(size_t(state));

    const uint32_t now = GetTickCount();
    // The first reading after start or a pause turns by nothing: no interval to measure.
    const uint32_t interval = FReadBefore ? std::min(now - FLastUpdate, LongestLookIntervalMs) : 0;
    FLastUpdate = now;
    FReadBefore = true;
    if (!JoystickEnabled) return;
    TPadExtras extras;
    TDXInputStates pad;
    ReadFirstController(JoystickRange, JoystickDeadZone, pad, extras);
    for (int state = 0; state < isStateCount; ++state) {
        const int16_t source = PadSources[size_t(state)];
        if (source >= 0 && source < isStateCount && pad.test(size_t(source)))
            States.set(size_t(state));
    }
    const float pixels = LookPixelsPerSecond * float(interval) / 1000.0f;
    LookX = extras.LookX * pixels;
    LookY = extras.LookY * pixels;
    PadStart = extras.Start;
    PadBack = extras.Back;
    PadA = extras.A;
    PadB = extras.B;
    PadY = extras.Y;
    PadUp = extras.Up;
    PadDown = extras.Down;
    PadLeft = extras.Left;
    PadRight = extras.Right;
    PadLeftShoulder = extras.LeftShoulder;
    PadRightShoulder = extras.RightShoulder;
}
