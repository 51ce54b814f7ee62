// PadControls.h -- a game pad beyond the polled states: its right stick turns the craft
// as the mouse does, and its buttons and directions work the menu screens as keys, so a
// whole game, the settings and the name entry can be played with a pad alone.
//
// Everything the pad does on those screens becomes key presses delivered through the
// form's key-down event, so the game's rules stay the keyboard's and demos record the
// presses like any other key.
#pragma once
#include <cstdint>
#include <vector>

#include "game/rules/GameState.h"
#include "platform/core/Keys.h"

// Turns the craft by a pointer movement of (dX, dY) mouse pixels: the same yaw and pitch
// rates the mouse rule feeds, inverted with InvMouse as the mouse is; nothing while
// paused.
void TurnByPointer(TGameState& Game, float dX, float dY);

// A pad's buttons and directions as the menus read them, held or not.
struct TPadMenuInput {
    bool Start = false, Back = false;
    bool A = false, B = false, Y = false;
    bool Up = false, Down = false, Left = false, Right = false;
};

// A held direction repeats as a held key does: once at the press, again after the
// delay, then at the interval.
constexpr uint32_t PadRepeatDelayMs = 400;
constexpr uint32_t PadRepeatIntervalMs = 100;

// The pad key of Start: the pause key in play, Enter on the other screens.
constexpr uint16_t PadStartKey = VK_PAUSE;

// Turns held buttons into pad keys: A is Enter, Start is PadStartKey (Enter when A is held
// with it), Back and B are Escape, Y is Tab (the settings panel), one per press; the
// directions are the arrow keys, repeating while held.
class TPadMenuKeys {
public:
    // Start and Back only.
    std::vector<uint16_t> Pressed(bool Start, bool Back);
    // All of them at NowMs (the tick counter).
    std::vector<uint16_t> Pressed(const TPadMenuInput& Input, uint32_t NowMs);

private:
    TPadMenuInput FHeld;
    uint32_t FNextRepeat[4] = {}; // per direction: when it repeats next
};

// A key press with its shift state.
struct TKeyPress {
    uint16_t Key = 0;
    TShiftState Shift = 0;
    bool operator==(const TKeyPress& Other) const {
        return Key == Other.Key && Shift == Other.Shift;
    }
};

// The letters the pad steps through in the name entry, in order, wrapping: capitals,
// small letters, then digits and a space (Windows-1252; Ä, Ö, ä, ö after z and Z).
extern const char* const PadNameLetters;

// What a pad key presses on the current screen, by its descriptor (Screens.h): nothing
// where the pad only arms (play, where Escape would end the game), else the screen's
// own mapping.
std::vector<TKeyPress> PadKeyPresses(const TGameState& Game, uint16_t PadKey);

// The mappings the screens choose from. The key itself (the menu, the intro), Start as
// Enter.
std::vector<TKeyPress> PadKeyItself(const TGameState& Game, uint16_t PadKey);
// The key itself, except while a high-score name is typed: then Up and Down step its
// last letter through PadNameLetters (typed as Backspace and the next letter's key; a
// name with no letter yet gets the first one), Right adds a new letter "A", Left rubs
// out the last one, Enter ends the entry; Tab does nothing there.
std::vector<TKeyPress> PadNameEntryKeys(const TGameState& Game, uint16_t PadKey);
// Play: Start pauses and resumes; while paused the directions, A (Enter) and Back or B
// (Escape, which closes the controls screen, but never ends the game from the pad) walk
// the pause menu. Else nothing: A fires, and Back must not end the game.
std::vector<TKeyPress> PadPlayKeys(const TGameState& Game, uint16_t PadKey);
