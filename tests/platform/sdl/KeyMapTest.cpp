// KeyMapTest.cpp -- SDL keys to Windows virtual-key codes, and key events through the
// loop: key-down to the form with Shift, held keys for the input component.
#include <gtest/gtest.h>

#include "PlatformFixture.h"
#include "platform/sdl/Input.h"
#include "platform/sdl/PlatformPrivate.h"

namespace {
// One row of the table: a physical key, the key code the layout gives it, and the code
// VirtualKeyFromSDL must return. Both inputs are needed because neither decides alone: scancode Y
// with SDLK_z gives 'Z' by the key code, while scancode 1 with SDLK_AMPERSAND gives '1' by the
// scancode.
struct TKeyCase {
    SDL_Scancode Scancode;
    SDL_Keycode Keycode;
    uint16_t VirtualKey;
};

const TKeyCase KeyCases[] = {
    {SDL_SCANCODE_A, SDLK_a, 'A'},
    {SDL_SCANCODE_Z, SDLK_z, 'Z'},
    {SDL_SCANCODE_Y, SDLK_z, 'Z'}, // a German layout: the letter, not the place
    {SDL_SCANCODE_0, SDLK_0, '0'},
    {SDL_SCANCODE_1, SDLK_AMPERSAND, '1'}, // AZERTY's top row is still the digits
    {SDL_SCANCODE_9, SDLK_9, '9'},
    {SDL_SCANCODE_LEFT, SDLK_LEFT, VK_LEFT},
    {SDL_SCANCODE_UP, SDLK_UP, VK_UP},
    {SDL_SCANCODE_RIGHT, SDLK_RIGHT, VK_RIGHT},
    {SDL_SCANCODE_DOWN, SDLK_DOWN, VK_DOWN},
    {SDL_SCANCODE_RETURN, SDLK_RETURN, VK_RETURN},
    {SDL_SCANCODE_KP_ENTER, SDLK_KP_ENTER, VK_RETURN},
    {SDL_SCANCODE_ESCAPE, SDLK_ESCAPE, VK_ESCAPE},
    {SDL_SCANCODE_SPACE, SDLK_SPACE, VK_SPACE},
    {SDL_SCANCODE_BACKSPACE, SDLK_BACKSPACE, VK_BACK},
    {SDL_SCANCODE_KP_0, SDLK_KP_0, VK_NUMPAD0},
    {SDL_SCANCODE_KP_8, SDLK_KP_8, VK_NUMPAD0 + 8},
    {SDL_SCANCODE_KP_5, SDLK_KP_5, VK_NUMPAD0 + 5},
    {SDL_SCANCODE_F1, SDLK_F1, VK_F1},
    {SDL_SCANCODE_F2, SDLK_F2, VK_F2},
    {SDL_SCANCODE_F12, SDLK_F12, VK_F12},
    {SDL_SCANCODE_PAUSE, SDLK_PAUSE, VK_PAUSE},
    {SDL_SCANCODE_SEMICOLON, 0xF6, VK_OEM_3},           // Finnish Ö
    {SDL_SCANCODE_APOSTROPHE, 0xE4, VK_OEM_7},          // Finnish Ä
    {SDL_SCANCODE_SEMICOLON, SDLK_SEMICOLON, VK_OEM_3}, // the same keys on a US layout
    {SDL_SCANCODE_APOSTROPHE, SDLK_QUOTE, VK_OEM_7},
    {SDL_SCANCODE_LEFTBRACKET, 0xF6, VK_OEM_3}, // Ö elsewhere on some layout
    {SDL_SCANCODE_LSHIFT, SDLK_LSHIFT, VK_SHIFT},
    {SDL_SCANCODE_CAPSLOCK, SDLK_CAPSLOCK, 0}, // no code: not delivered
};
} // namespace

TEST(KeyMap, MapsSdlKeysToVirtualKeys) {
    // EXPECT rather than ASSERT, so one wrong row does not hide the rows after it; the message
    // names the key.
    for (const TKeyCase& c : KeyCases)
        EXPECT_EQ(VirtualKeyFromSDL(c.Scancode, c.Keycode), c.VirtualKey)
            << SDL_GetScancodeName(c.Scancode) << " / " << c.Keycode;
}

namespace {
// Queues one key event addressed to the form's window. Nothing is delivered until
// App->ProcessMessages() runs, so several presses can be queued and handled in one go.
void PushKey(TForm& form, uint32_t type, SDL_Scancode scancode, SDL_Keycode keycode, uint16_t mod,
             bool repeat = false) {
    SDL_Event e{};
    e.type = type;
    e.key.windowID = SDL_GetWindowID(form.Handle());
    e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.key.repeat = repeat;
    e.key.keysym.scancode = scancode;
    e.key.keysym.sym = keycode;
    e.key.keysym.mod = mod;
    // SDL copies the event into its queue, so the local may go out of scope.
    SDL_PushEvent(&e);
}
} // namespace

TEST_F(PlatformTest, KeyDownReachesTheFormWithShiftAndRepeats) {
    TForm form;
    std::vector<std::pair<uint16_t, TShiftState>> keys;
    form.OnKeyDown = [&](TObject* sender, uint16_t& key, TShiftState shift) {
        EXPECT_EQ(sender, &form);
        keys.emplace_back(key, shift);
    };
    PushKey(form, SDL_KEYDOWN, SDL_SCANCODE_M, SDLK_m, KMOD_LSHIFT);
    PushKey(form, SDL_KEYDOWN, SDL_SCANCODE_M, SDLK_m, KMOD_LSHIFT, true);
    // No event for the Shift key itself is pushed, so the shift state has to come from each
    // event's modifier bits; this one has none and must arrive as 0.
    PushKey(form, SDL_KEYDOWN, SDL_SCANCODE_SEMICOLON, 0xF6, KMOD_NONE);
    App->ProcessMessages();
    // ASSERT, because the lines below index three entries.
    ASSERT_EQ(keys.size(), 3u);
    EXPECT_EQ(keys[0], std::make_pair(uint16_t('M'), TShiftState(ssShift)));
    EXPECT_EQ(keys[1], keys[0]);
    EXPECT_EQ(keys[2], std::make_pair(uint16_t(VK_OEM_3), TShiftState(0)));
}

TEST_F(PlatformTest, HeldKeysFeedTheInputComponentWhileActive) {
    TForm form;
    TDXInput input;
    // Two keys are bound to each state and either is enough: only the second of each pair is
    // pressed below.
    input.KeyBindings[isUp] = {'W', VK_UP};
    input.KeyBindings[isButton1] = {'E', VK_SPACE};
    PushKey(form, SDL_KEYDOWN, SDL_SCANCODE_UP, SDLK_UP, KMOD_NONE);
    PushKey(form, SDL_KEYDOWN, SDL_SCANCODE_SPACE, SDLK_SPACE, KMOD_NONE);
    App->ProcessMessages();
    input.Update();
    EXPECT_TRUE(input.States.none()) << "inactive: nothing is read";

    App->SetActive(true);
    // No key event was pushed since activation. The presses handled while inactive were
    // remembered, and only reading them had to wait.
    input.Update();
    EXPECT_TRUE(input.States.test(isUp));
    EXPECT_TRUE(input.States.test(isButton1));
    EXPECT_FALSE(input.States.test(isDown));

    PushKey(form, SDL_KEYUP, SDL_SCANCODE_UP, SDLK_UP, KMOD_NONE);
    App->ProcessMessages();
    input.Update();
    EXPECT_FALSE(input.States.test(isUp));
    // Releasing one key clears its own state and leaves the other held.
    EXPECT_TRUE(input.States.test(isButton1));

    // Losing the foreground forgets held keys: their key-ups go to another program.
    App->SetActive(false);
    // Active again before polling: an inactive application reads no keys at all, so the check
    // below would pass even if the held keys had been kept.
    App->SetActive(true);
    input.Update();
    EXPECT_TRUE(input.States.none());
}
