// KeyMap.cpp -- SDL keys to Windows virtual-key codes, the numbers the game's key
// handlers and bindings speak, and SDL's modifiers to the shift state.
#include "platform/core/Keys.h"
#include "platform/sdl/PlatformPrivate.h"

namespace {
struct TKeyCode {
    SDL_Keycode Key;
    uint16_t VirtualKey;
};

// Keys named by what they do, whatever the layout.
constexpr TKeyCode NamedKeys[] = {
    {SDLK_BACKSPACE, VK_BACK},
    {SDLK_TAB, VK_TAB},
    {SDLK_RETURN, VK_RETURN},
    {SDLK_RETURN2, VK_RETURN},
    {SDLK_KP_ENTER, VK_RETURN},
    {SDLK_ESCAPE, VK_ESCAPE},
    {SDLK_SPACE, VK_SPACE},
    {SDLK_LEFT, VK_LEFT},
    {SDLK_UP, VK_UP},
    {SDLK_RIGHT, VK_RIGHT},
    {SDLK_DOWN, VK_DOWN},
    {SDLK_LSHIFT, VK_SHIFT},
    {SDLK_RSHIFT, VK_SHIFT},
    {SDLK_LCTRL, VK_CONTROL},
    {SDLK_RCTRL, VK_CONTROL},
    {SDLK_LALT, VK_MENU},
    {SDLK_RALT, VK_MENU},
    {SDLK_PAGEUP, 33},
    {SDLK_PAGEDOWN, 34},
    {SDLK_END, 35},
    {SDLK_HOME, 36},
    {SDLK_INSERT, VK_INSERT},
    {SDLK_DELETE, VK_DELETE},
    {SDLK_PAUSE, VK_PAUSE},
    {SDLK_KP_PLUS, VK_ADD},
    {SDLK_KP_MINUS, VK_SUBTRACT},
    // By the character: the Finnish layout has "+" where the US one has "-".
    {SDLK_PLUS, VK_OEM_PLUS},
    {SDLK_EQUALS, VK_OEM_PLUS},
    {SDLK_MINUS, VK_OEM_MINUS},
    {SDLK_PERIOD, VK_OEM_PERIOD},
};

// The Finnish layout's Ö and Ä keys (SDL names a key by the character it types).
constexpr SDL_Keycode KeycodeOUmlaut = 0xF6;
constexpr SDL_Keycode KeycodeAUmlaut = 0xE4;
} // namespace

uint16_t VirtualKeyFromSDL(SDL_Scancode scancode, SDL_Keycode keycode) {
    for (const TKeyCode& named : NamedKeys)
        if (named.Key == keycode) return named.VirtualKey;
    if (keycode >= SDLK_F1 && keycode <= SDLK_F12) return uint16_t(VK_F1 + (keycode - SDLK_F1));
    if (keycode == SDLK_PAUSE) return VK_PAUSE;
    // Keypad digits by position: with Num Lock off SDL may name them as arrows.
    if (scancode >= SDL_SCANCODE_KP_1 && scancode <= SDL_SCANCODE_KP_9)
        return uint16_t(VK_NUMPAD0 + 1 + (scancode - SDL_SCANCODE_KP_1));
    if (scancode == SDL_SCANCODE_KP_0) return VK_NUMPAD0;
    // Ö and Ä wherever the layout puts them, then the keys in their Finnish places.
    if (keycode == KeycodeOUmlaut) return VK_OEM_3;
    if (keycode == KeycodeAUmlaut) return VK_OEM_7;
    // Letters follow the layout (Windows' letter codes do too).
    if (keycode >= SDLK_a && keycode <= SDLK_z) return uint16_t('A' + (keycode - SDLK_a));
    if (scancode == SDL_SCANCODE_SEMICOLON) return VK_OEM_3;
    if (scancode == SDL_SCANCODE_APOSTROPHE) return VK_OEM_7;
    // Digits of the top row by position: layouts like AZERTY type symbols there
    // without Shift, but the key is still the digit's.
    if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9)
        return uint16_t('1' + (scancode - SDL_SCANCODE_1));
    if (scancode == SDL_SCANCODE_0) return '0';
    // Letter keys of layouts that type no Latin letter, by position.
    if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z)
        return uint16_t('A' + (scancode - SDL_SCANCODE_A));
    return 0;
}

TShiftState ShiftStateFromSDL(uint16_t modifiers, uint32_t mouseButtons) {
    TShiftState shift = 0;
    if (modifiers & KMOD_SHIFT) shift |= ssShift;
    if (modifiers & KMOD_ALT) shift |= ssAlt;
    if (modifiers & KMOD_CTRL) shift |= ssCtrl;
    if (mouseButtons & SDL_BUTTON_LMASK) shift |= ssLeft;
    if (mouseButtons & SDL_BUTTON_RMASK) shift |= ssRight;
    if (mouseButtons & SDL_BUTTON_MMASK) shift |= ssMiddle;
    return shift;
}

TShiftState CurrentShiftState() {
    return ShiftStateFromSDL(uint16_t(SDL_GetModState()), SDL_GetMouseState(nullptr, nullptr));
}
