// Keys.h -- Windows virtual-key codes, the key numbers the game's handlers speak, and
// the shift state that comes with key and mouse events.
#pragma once
#include <cstdint>

enum : uint16_t {
    VK_BACK = 8,
    VK_TAB = 9,
    VK_RETURN = 13,
    VK_SHIFT = 16,
    VK_CONTROL = 17,
    VK_MENU = 18, // Alt
    VK_PAUSE = 19,
    VK_ESCAPE = 27,
    VK_SPACE = 32,
    VK_LEFT = 37,
    VK_UP = 38,
    VK_RIGHT = 39,
    VK_DOWN = 40,
    VK_INSERT = 45,
    VK_DELETE = 46,
    // '0'..'9' are 48..57 and 'A'..'Z' are 65..90, as in ASCII.
    VK_NUMPAD0 = 96, // VK_NUMPAD0 + n for keypad digit n
    VK_F1 = 112,     // VK_F1 + n - 1 for Fn
    VK_F2 = 113,
    VK_F3 = 114,
    VK_F11 = 122,
    VK_F12 = 123,
    VK_ADD = 107,      // keypad +
    VK_SUBTRACT = 109, // keypad -
    VK_OEM_PLUS = 187, // "+" (or "=" where "+" is its shifted character)
    VK_OEM_MINUS = 189,
    VK_OEM_PERIOD = 190,
    VK_OEM_3 = 192, // the key right of L: "Ö" on a Finnish layout
    VK_OEM_7 = 222, // the key right of that: "Ä" on a Finnish layout
};

using TShiftState = uint32_t;
enum : TShiftState {
    ssShift = 1 << 0,
    ssAlt = 1 << 1,
    ssCtrl = 1 << 2,
    ssLeft = 1 << 3,
    ssRight = 1 << 4,
    ssMiddle = 1 << 5,
};

enum class TMouseButton { mbLeft, mbRight, mbMiddle };
