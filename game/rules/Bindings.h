// Bindings.h -- the one table of what the player presses for each action: up to three
// keys, a pad button, and (fixed) the mouse and the sticks. The polled flying states,
// the shell's keys, the controls screen and its hints all read it, and "peli.ini" keeps
// it in its own section [Controls], one line per action with the keys by name:
//     [Controls]
//     Thrust=W, Up, Keypad 8, Pad Y
// Names this program does not know stay in the file as they were.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

class TIniFile;

enum TGameAction : uint8_t {
    gaThrust = 0,
    gaBrake,
    gaRollLeft,
    gaRollRight,
    gaFire,
    gaPause,
    gaControls,
    gaScreenshot,
    gaFrameRate,
    gaMute,
    gaFullScreen,
    GameActionCount,
    gaNone = 0xFF,
};

// Three: the directions have always had three keys each (a letter, an arrow and the
// keypad's digit).
constexpr int MaxActionKeys = 3;
// No pad button.
constexpr int8_t NoPadButton = -1;
// The pad's buttons in the order the polled states number them (button state 1 + n for
// button n), the d-pad left out, as SDL's game-controller layout lists them.
enum TPadButton : int8_t {
    padA = 0,
    padB,
    padX,
    padY,
    padBack,
    padGuide,
    padStart,
    padLeftStick,
    padRightStick,
    padLeftShoulder,
    padRightShoulder,
    PadButtonCount,
};

struct TActionBinding {
    uint16_t Keys[MaxActionKeys] = {}; // virtual-key codes, 0 for an empty slot
    int8_t PadButton = NoPadButton;
    // Names read from the file that this program does not know, written back after the
    // known ones so that nothing the player wrote is lost.
    std::vector<std::string> Kept;
    bool operator==(const TActionBinding& Other) const;
};

struct TBindings {
    TActionBinding Actions[GameActionCount];
    bool operator==(const TBindings& Other) const;
    bool operator!=(const TBindings& Other) const { return !(*this == Other); }
};

// The keys and buttons the game always had: W/Up/Keypad 8 thrust, S/Down/Keypad 5 brake,
// A/Left/Keypad 4 and D/Right/Keypad 6 roll, E/Space and the pad's A fire, P/Pause and
// Start pause, F1 and Back the controls, F12 screenshot, F3 frame rate, M mute, F11 full
// screen (Alt+Enter too, always).
TBindings DefaultBindings();

// The action Key is bound to, or gaNone.
TGameAction ActionOfKey(const TBindings& Bindings, uint16_t Key);
// The action the pad's button Button is bound to, or gaNone.
TGameAction ActionOfPadButton(const TBindings& Bindings, int Button);
// Whether Key is one of Action's keys.
bool KeyDoes(const TBindings& Bindings, TGameAction Action, uint16_t Key);

// What the controls screen's Enter does with the key it waited for: Key goes in Action's
// slot Slot. When another action had it, that action gets what the slot held before (a
// swap), and Conflict names it; otherwise Conflict is gaNone. Keys the game keeps for
// itself (Escape, Enter, Tab, Delete, the arrows, F1) are refused: false.
bool BindKey(TBindings& Bindings, TGameAction Action, int Slot, uint16_t Key,
             TGameAction* Conflict = nullptr);
// The same for the pad's button: one per action, swapped with another action that had it.
bool BindPadButton(TBindings& Bindings, TGameAction Action, int Button,
                   TGameAction* Conflict = nullptr);
// Empties Action's keys and pad button.
void ClearBinding(TBindings& Bindings, TGameAction Action);
// A key the controls screen refuses to bind: the keys that walk the menus and the screen
// itself, so that nothing can be bound out of reach.
bool IsReservedKey(uint16_t Key);

// The action's key in "peli.ini" ("Thrust", "Fire", ...).
const char* ActionKeyName(TGameAction Action);
// The action's name as the controls screen shows it (Windows-1252 Finnish, translated
// where shown).
const char* ActionLabel(TGameAction Action);
// A key's name as SDL names it ("W", "Up", "Keypad 8", "Space", "F1"); "" for a key
// without one. KeyFromName reads one back (without regard to case), 0 when unknown.
std::string KeyName(uint16_t Key);
uint16_t KeyFromName(const std::string& Name);
// A pad button's name in the file ("Pad A", "Pad Start"), as KeyName.
std::string PadButtonName(int Button);
int PadButtonFromName(const std::string& Name);

extern const char* const ControlsSection; // "Controls"

// Reads [Controls]: an action without a line keeps its default; a line's names are read
// in order, and any this program does not know are kept and told on stderr, naming the
// file. Returns the bindings.
TBindings ReadBindings(const TIniFile& Ini);
// Writes every action's line (its keys, its pad button, the kept names).
void WriteBindings(TIniFile& Ini, const TBindings& Bindings);
// One action's line as the file holds it.
std::string BindingText(const TActionBinding& Binding);
