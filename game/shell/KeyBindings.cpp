// KeyBindings.cpp -- the form's key bindings of the polled input states.
#include "game/shell/KeyBindings.h"

#include "platform/core/Keys.h"

namespace {
// The polled state each flying action holds.
struct TActionState {
    TGameAction Action;
    TDXInputState State;
};
constexpr TActionState FlyingStates[] = {
    {gaThrust, isUp},       {gaBrake, isDown},   {gaRollLeft, isLeft},
    {gaRollRight, isRight}, {gaFire, isButton1},
};
} // namespace

void ApplyBindings(TDXInput& Input, const TBindings& Bindings) {
    for (const TActionState& s : FlyingStates) {
        std::vector<uint16_t>& keys = Input.KeyBindings[s.State];
        keys.clear();
        for (const uint16_t key : Bindings.Actions[s.Action].Keys)
            if (key != 0) keys.push_back(key);
    }
    // Fire follows the pad button bound to it (button state 1 + n for the pad's button n);
    // none bound, the pad does not fire.
    const int fire = Bindings.Actions[gaFire].PadButton;
    Input.PadSources[isButton1] = fire == NoPadButton ? -1 : int16_t(isButton1 + fire);
}

void SetupKeyBindings(TDXInput& Input, const TBindings& Bindings) {
    for (auto& keys : Input.KeyBindings)
        keys.clear();
    ApplyBindings(Input, Bindings);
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
