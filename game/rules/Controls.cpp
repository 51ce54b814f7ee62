// Controls.cpp -- the screens' key-down rules and the mouse rules.
#include "game/rules/Controls.h"

#include "game/rules/HighScores.h"
#include "game/rules/Pause.h"
#include "game/rules/ScreenFlow.h"
#include "game/rules/Settings.h"
#include "game/rules/SettingsTable.h"
#include "platform/core/Clock.h"

namespace {

// Windows-1252 bytes of the two Finnish letter keys.
constexpr uint8_t SmallOUmlaut = 0xF6, CapitalOUmlaut = 0xD6; // key 192
constexpr uint8_t SmallAUmlaut = 0xE4, CapitalAUmlaut = 0xC4; // key 222
// Shift with a digit key types the character 16 codes below it (" !\"#$%&'()").
constexpr uint16_t ShiftedDigitOffset = 16;
// Letter key codes equal the capitals' ASCII codes, so adding 32 gives the small letter: 'A' is
// 65, 'a' is 97.
constexpr uint16_t LowerCaseOffset = 32;

// Both divisors are doubles, which keeps the whole-number mouse and wheel steps from being cut off
// in integer division.
constexpr double MousePixelsPerRadian = 1000;
constexpr double WheelUnitsPerRadian = 2000;

bool IsDigitKey(uint16_t Key) {
    return Key >= '0' && Key <= '9';
}
bool IsLetterKey(uint16_t Key) {
    return Key >= 'A' && Key <= 'Z';
}

// The key's character while typing a name, or 0 for keys that type nothing.
uint8_t TypedChar(uint16_t Key, bool Shift) {
    if (Key == VK_SPACE) return ' ';
    // '1' is 49, and 49 - 16 = 33 is '!'. Shift with 0 gives 32, a space.
    if (IsDigitKey(Key)) return uint8_t(Shift ? Key - ShiftedDigitOffset : Key);
    if (IsLetterKey(Key)) return uint8_t(Shift ? Key : Key + LowerCaseOffset);
    if (Key == VK_OEM_3) return Shift ? CapitalOUmlaut : SmallOUmlaut;
    if (Key == VK_OEM_7) return Shift ? CapitalAUmlaut : SmallAUmlaut;
    return 0;
}

// EditIndex must be a valid row; StatsKeyDown calls this only when it is above -1. Events are sent
// only when the name really changed or editing ended.
void EditName(TGameState& Game, uint16_t Key, bool Shift) {
    // Copied because EditIndex is reset before the peNameDone event is made.
    const int32_t row = Game.EditIndex;
    THighScore& entry = Game.HighScores[row];
    if (Key == VK_BACK) {
        if (DropNameChar(entry)) Game.Events.push_back(PlayEvent(peLetterErased, row));
    } else if (Key == VK_RETURN || Key == VK_ESCAPE) {
        Game.EditIndex = -1; // the typed name stays
        Game.Events.push_back(PlayEvent(peNameDone, row));
    } else if (const uint8_t c = TypedChar(Key, Shift)) {
        // Ignored once the name has 16 characters.
        if (AppendNameChar(entry, c)) Game.Events.push_back(PlayEvent(peLetterTyped, row));
    }
}

void MenuChosen(TGameState& Game) {
    Game.Events.push_back(PlayEvent(peMenuChosen, Game.MenuIndex));
}

// Unlike a choice in MenuKey, this stops a running fade-in and leaves FadeAlpha as it is.
void StartFadeOut(TGameState& Game) {
    Game.FadeIn = false;
    Game.FadeOut = true;
}

void NextResolution(TGameState& Game) {
    Game.Resolution = (Game.Resolution + 1) % ResolutionCount;
}

void PreviousResolution(TGameState& Game) {
    Game.Resolution = Game.Resolution - 1;
    // Tested explicitly because in C++ -1 % ResolutionCount is negative and would not wrap to the
    // last entry.
    if (Game.Resolution < 0) Game.Resolution = ResolutionCount - 1;
}

void MenuKey(TGameState& Game, uint16_t Key) {
    const int32_t before = Game.MenuIndex;
    // Each test in turn for the same key.
    if (Key == VK_DOWN) Game.MenuIndex = (Game.MenuIndex + 1) % MenuItemCount;
    // Up from entry 0 gives -1, which the next line turns into the last entry.
    if (Key == VK_UP) Game.MenuIndex = Game.MenuIndex - 1;
    if (Game.MenuIndex < 0) Game.MenuIndex = MenuItemCount - 1;
    if (Game.MenuIndex != before) Game.Events.push_back(PlayEvent(peMenuMoved, Game.MenuIndex));
    if (Key == VK_RETURN) {
        if (Game.MenuIndex == miStartGame || Game.MenuIndex == miHighScores ||
            Game.MenuIndex == miQuit) {
            // FadeIn is left alone: a fade-in still running finishes first, from 0.
            Game.FadeOut = true;
            Game.FadeAlpha = 0;
            MenuChosen(Game);
        } else if (Game.MenuIndex == miInvertMouse) {
            Game.InvMouse = !Game.InvMouse;
            MenuChosen(Game);
        } else if (Game.MenuIndex == miResolution) {
            NextResolution(Game);
            MenuChosen(Game);
        }
    }
    // The mouse setting has two states, so either arrow flips it; the resolution steps in the
    // arrow's direction.
    if (Key == VK_LEFT || Key == VK_RIGHT) {
        if (Game.MenuIndex == miInvertMouse)
            Game.InvMouse = !Game.InvMouse;
        else if (Game.MenuIndex == miResolution && Key == VK_LEFT)
            PreviousResolution(Game);
        else if (Game.MenuIndex == miResolution)
            NextResolution(Game);
        if (Game.MenuIndex == miInvertMouse || Game.MenuIndex == miResolution) MenuChosen(Game);
    }
}

bool LeavesScreen(uint16_t Key) {
    return Key == VK_ESCAPE || Key == VK_RETURN || Key == VK_SPACE;
}

} // namespace

// The pause test comes first, so Escape in a paused game goes to PauseKeyDown and does not end the
// game.
void PlayKeyDown(TGameState& Game, uint16_t& Key, TShiftState) {
    if (Game.Paused)
        PauseKeyDown(Game, Key);
    else if (Key == VK_ESCAPE)
        EndGameEarly(Game);
    else if (IsPauseKey(Game, Key))
        PauseGame(Game);
}

// Escape first jumps to miQuit, and only a second press there chooses it.
void MenuKeyDown(TGameState& Game, uint16_t& Key, TShiftState) {
    if (Key == VK_ESCAPE) {
        if (Game.MenuIndex != miQuit) {
            Game.MenuIndex = miQuit;
            Game.Events.push_back(PlayEvent(peMenuMoved, miQuit));
        } else {
            StartFadeOut(Game);
            MenuChosen(Game); // the last entry, to quit
        }
    }
    // Escape passes through here too but matches none of MenuKey's tests, so no second event
    // follows.
    MenuKey(Game, Key);
}

void IntroKeyDown(TGameState& Game, uint16_t& Key, TShiftState) {
    if (LeavesScreen(Key)) StartFadeOut(Game);
}

void StatsKeyDown(TGameState& Game, uint16_t& Key, TShiftState Shift) {
    if (Game.EditIndex > -1) {
        EditName(Game, Key, (Shift & ssShift) != 0);
        // Without this return, the Return or Escape that ends the name would also leave the
        // screen.
        return;
    }
    if (LeavesScreen(Key)) StartFadeOut(Game);
}

bool MouseMoveRule(TGameState& Game, int& X, int& Y, int Width, int Height,
                   const TWrapMargins& Margins, bool Captured) {
    const int dx = X - Game.LastMouseX;
    int dy = Y - Game.LastMouseY;
    // Only the step is turned round; LastMouseY keeps the true position, or the next step would be
    // wrong.
    if (Game.InvMouse) dy = -dy;
    TPlayer& p = Game.Player;
    // A paused craft does not turn: the pointer moves over the pause menu, and turn rates
    // gathered meanwhile would throw the craft about on resume.
    if (!Game.Paused) {
        // At 1x the factor is exactly 1: the original's arithmetic, bit for bit.
        const double factor = SensitivityFactor(Game.MouseSensitivity);
        // Steps add up in the rate: 50 pixels at factor 1 add 0.05.
        p.YawRate = float(p.YawRate + dx * factor / MousePixelsPerRadian);
        p.PitchRate = float(p.PitchRate - dy * factor / MousePixelsPerRadian);
    }

    bool wrapped = false;
    if (!Captured) {
        Game.LastMouseX = X;
        Game.LastMouseY = Y;
        return false;
    }
    // The pointer lands exactly on the opposite margin, which the strict tests do not count as
    // outside, so it does not bounce back. With Width 800 and a margin of 10, X = 5 becomes 790.
    if (X < Margins.X) {
        X = Width - Margins.X;
        wrapped = true;
    } else if (X > Width - Margins.X) {
        X = Margins.X;
        wrapped = true;
    }
    if (Y < Margins.Y) {
        Y = Height - Margins.Y;
        wrapped = true;
    } else if (Y > Height - Margins.Y) {
        Y = Margins.Y;
        wrapped = true;
    }
    // Storing the wrapped position keeps the jump itself from counting as movement in the next
    // call.
    Game.LastMouseX = X;
    Game.LastMouseY = Y;
    return wrapped;
}

// MouseFire follows the button, while FirePressed stays set after MouseButtonUp, so a quick click
// can still be noticed after its release.
void MouseButtonDown(TGameState& Game) {
    Game.MouseFire = true;
    Game.FirePressed = true;
}
void MouseButtonUp(TGameState& Game) {
    Game.MouseFire = false;
}

// Ignored while paused, so no roll builds up for the resume. A delta of 120 adds 0.06.
void MouseWheelRule(TGameState& Game, int WheelDelta) {
    if (Game.Paused) return;
    Game.Player.RollRate = float(Game.Player.RollRate + WheelDelta / WheelUnitsPerRadian);
}
