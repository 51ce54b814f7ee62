// KeyBindingsTest.cpp -- the form's key bindings of the flying states.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "game/shell/KeyBindings.h"
#include "platform/core/Keys.h"

namespace {

// Reads back the tables SetupKeyBindings fills in a fresh TDXInput; no key is pressed and no state
// is updated.
TEST(KeyBindings, HeldKeysDriveTheFlyingStates) {
    TDXInput input;
    SetupKeyBindings(input);
    const struct {
        uint16_t Key;
        TDXInputState State;
    } cases[] = {
        {'W', isUp},      {VK_UP, isUp},         {uint16_t(VK_NUMPAD0 + 8), isUp},
        {'S', isDown},    {VK_DOWN, isDown},     {uint16_t(VK_NUMPAD0 + 5), isDown},
        {'A', isLeft},    {VK_LEFT, isLeft},     {uint16_t(VK_NUMPAD0 + 4), isLeft},
        {'D', isRight},   {VK_RIGHT, isRight},   {uint16_t(VK_NUMPAD0 + 6), isRight},
        {'E', isButton1}, {VK_SPACE, isButton1},
    };
    // Each key is only searched for in its state's list, so further keys there pass. A missing one
    // is reported by number: 'W' as 87.
    for (const auto& c : cases) {
        const auto& keys = input.KeyBindings[c.State];
        EXPECT_NE(std::find(keys.begin(), keys.end(), c.Key), keys.end()) << "key " << c.Key;
    }
    // Compared whole, unlike the cases above: an added, dropped or reordered key fails. Counting
    // from isButton1 relies on the order of the button states.
    EXPECT_EQ(input.KeyBindings[isButton1 + 1], (std::vector<uint16_t>{'X', VK_RETURN}));
    EXPECT_EQ(input.KeyBindings[isButton1 + 8], (std::vector<uint16_t>{VK_F2}));
    EXPECT_EQ(input.JoystickDeadZone, 240);
    EXPECT_EQ(input.JoystickRange, 1000);
}

} // namespace
