// PadControls.cpp -- right-stick turning, the pad's menu keys and its name entry.
#include "game/shell/PadControls.h"

#include <cstring>

#include "game/rules/HighScores.h"
#include "game/rules/SettingsTable.h"
#include "game/shell/Screens.h"

namespace {
// The mouse rule's scale: a thousand pixels of movement add one radian per tick.
constexpr float PointerPixelsPerRadian = 1000.0f;

enum TDirection { dUp, dDown, dLeft, dRight, DirectionCount };
constexpr uint16_t DirectionKeys[DirectionCount] = {VK_UP, VK_DOWN, VK_LEFT, VK_RIGHT};

// The Windows-1252 letters of the two Finnish letter keys (192 and 222).
constexpr uint8_t SmallAUmlaut = 0xE4, CapitalAUmlaut = 0xC4;
constexpr uint8_t SmallOUmlaut = 0xF6, CapitalOUmlaut = 0xD6;
constexpr char FirstNewLetter = 'A';

// The key (and Shift) that types C in the name entry.
TKeyPress KeyTyping(uint8_t C) {
    if (C >= 'A' && C <= 'Z') return {C, ssShift};
    if (C >= 'a' && C <= 'z') return {uint16_t(C - 'a' + 'A'), 0};
    if (C >= '0' && C <= '9') return {C, 0};
    if (C == CapitalAUmlaut) return {VK_OEM_7, ssShift};
    if (C == SmallAUmlaut) return {VK_OEM_7, 0};
    if (C == CapitalOUmlaut) return {VK_OEM_3, ssShift};
    if (C == SmallOUmlaut) return {VK_OEM_3, 0};
    return {VK_SPACE, 0};
}

// The letter Step (+1 or -1) places from C in PadNameLetters, wrapping; a character not
// among them counts as standing just before the first.
uint8_t SteppedLetter(int C, int Step) {
    const size_t count = std::strlen(PadNameLetters);
    const char* found = C < 0 ? nullptr : std::strchr(PadNameLetters, C);
    if (!found || C == 0) return uint8_t(Step > 0 ? PadNameLetters[0] : PadNameLetters[count - 1]);
    const size_t at = size_t(found - PadNameLetters);
    return uint8_t(PadNameLetters[(at + count + size_t(Step)) % count]);
}

std::vector<TKeyPress> NameEntryPresses(const THighScore& Entry, uint16_t PadKey) {
    const std::string name = NameOf(Entry);
    switch (PadKey) {
    case VK_UP:
    case VK_DOWN: {
        const int step = PadKey == VK_UP ? 1 : -1;
        if (name.empty()) return {KeyTyping(SteppedLetter(-1, step))};
        return {{VK_BACK, 0}, KeyTyping(SteppedLetter(uint8_t(name.back()), step))};
    }
    case VK_RIGHT:
        return {KeyTyping(FirstNewLetter)};
    case VK_LEFT:
        return {{VK_BACK, 0}};
    case VK_TAB:
        return {};
    default:
        return {{PadKey, 0}};
    }
}

} // namespace

const char* const PadNameLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ\xC4\xD6"
                                   "abcdefghijklmnopqrstuvwxyz\xE4\xF6"
                                   "0123456789 ";

void TurnByPointer(TGameState& Game, float dX, float dY) {
    if (Game.Paused) return;
    const bool inverted = Game.PadInvert == "mouse" ? Game.InvMouse : Game.PadInvert == "on";
    if (inverted) dY = -dY;
    // At 1x the factor is exactly 1, and the turn the original's float arithmetic.
    const double factor = SensitivityFactor(Game.StickSensitivity);
    if (factor != 1.0) {
        dX = float(dX * factor);
        dY = float(dY * factor);
    }
    Game.Player.YawRate += dX / PointerPixelsPerRadian;
    Game.Player.PitchRate -= dY / PointerPixelsPerRadian;
}

std::vector<uint16_t> TPadMenuKeys::Pressed(bool Start, bool Back) {
    TPadMenuInput input;
    input.Start = Start;
    input.Back = Back;
    return Pressed(input, 0);
}

std::vector<uint16_t> TPadMenuKeys::Pressed(const TPadMenuInput& Input, uint32_t NowMs) {
    std::vector<uint16_t> keys;
    const auto press = [&keys](bool Now, bool Before, uint16_t Key) {
        if (Now && !Before) keys.push_back(Key);
    };
    // Two buttons for one key (Start and A) give one press while either is held.
    press(Input.Start || Input.A, FHeld.Start || FHeld.A,
          Input.A ? uint16_t(VK_RETURN) : PadStartKey);
    press(Input.Back || Input.B, FHeld.Back || FHeld.B, VK_ESCAPE);
    press(Input.Y, FHeld.Y, VK_TAB);
    const bool now[DirectionCount] = {Input.Up, Input.Down, Input.Left, Input.Right};
    const bool before[DirectionCount] = {FHeld.Up, FHeld.Down, FHeld.Left, FHeld.Right};
    for (int d = 0; d < DirectionCount; ++d) {
        if (!now[d]) continue;
        if (!before[d]) {
            keys.push_back(DirectionKeys[d]);
            FNextRepeat[d] = NowMs + PadRepeatDelayMs;
        } else if (int32_t(NowMs - FNextRepeat[d]) >= 0) {
            keys.push_back(DirectionKeys[d]);
            FNextRepeat[d] += PadRepeatIntervalMs;
            // After a stall, one repeat rather than a burst of them.
            if (int32_t(NowMs - FNextRepeat[d]) >= 0) FNextRepeat[d] = NowMs + PadRepeatIntervalMs;
        }
    }
    FHeld = Input;
    return keys;
}

std::vector<TKeyPress> PadKeyPresses(const TGameState& Game, uint16_t PadKey) {
    const TPadKeyMapping mapping = ScreenDescriptor(Game.GameScreen).PadKeys;
    return mapping ? mapping(Game, PadKey) : std::vector<TKeyPress>();
}

std::vector<TKeyPress> PadKeyItself(const TGameState&, uint16_t PadKey) {
    return {{PadKey == PadStartKey ? uint16_t(VK_RETURN) : PadKey, 0}};
}

std::vector<TKeyPress> PadNameEntryKeys(const TGameState& Game, uint16_t PadKey) {
    if (PadKey == PadStartKey) PadKey = VK_RETURN;
    if (Game.EditIndex > -1 && Game.EditIndex < HighScoreCount)
        return NameEntryPresses(Game.HighScores[Game.EditIndex], PadKey);
    return PadKeyItself(Game, PadKey);
}

std::vector<TKeyPress> PadPlayKeys(const TGameState& Game, uint16_t PadKey) {
    if (PadKey == PadStartKey) return {{VK_PAUSE, 0}};
    if (!Game.Paused) return {};
    switch (PadKey) {
    case VK_UP:
    case VK_DOWN:
    case VK_RETURN:
        return {{PadKey, 0}};
    case VK_ESCAPE:
        if (Game.ControlsOpen) return {{VK_ESCAPE, 0}};
        return {};
    default:
        return {};
    }
}
