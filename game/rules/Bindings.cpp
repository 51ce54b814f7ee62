// Bindings.cpp -- the bindings table: defaults, look-ups, rebinding with swaps, names,
// and its section of "peli.ini".
#include "game/rules/Bindings.h"

#include <cstdio>

#include "platform/core/Files.h"
#include "platform/core/IniFile.h"
#include "platform/core/Keys.h"
#include "platform/core/Translation.h"

// Translates between key codes, pad buttons, their names and the actions they trigger, and carries
// the whole table to and from the ini file. ReadBindings starts from DefaultBindings, lays the
// file's lines over it and takes from the other actions whatever those lines claimed;
// WriteBindings sends each action through BindingText, whose text the reader splits and looks up
// again. A key or button is meant to belong to one action at a time: BindKey and BindPadButton
// keep to this by swapping, ReadBindings by refusing a second claim. The functions hold no state
// of their own and work on the table they are given.
const char* const ControlsSection = "Controls";

namespace {

// Rows are indexed directly by TGameAction, so their order must follow the enum. Changing a Key
// orphans the lines already in players' files, while a Label can change freely.
struct TActionRow {
    const char* Key;   // in [Controls]
    const char* Label; // Windows-1252 Finnish
};

// TRANSLATORS: Controls screen rows, the actions, each followed by ": " and its keys
// and pad button; at most about 18 letters.
constexpr TActionRow ActionRows[GameActionCount] = {
    // TRANSLATORS: Controls screen: thrust forward.
    {"Thrust", TrNoop("Ty\xF6nt\xF6")},
    // TRANSLATORS: Controls screen: brake, and back.
    {"Brake", TrNoop("Jarru")},
    // TRANSLATORS: Controls screen: roll the craft to the left.
    {"RollLeft", TrNoop("Kierto vasemmalle")},
    // TRANSLATORS: Controls screen: roll the craft to the right.
    {"RollRight", TrNoop("Kierto oikealle")},
    // TRANSLATORS: Controls screen: fire the laser.
    {"Fire", TrNoop("Ammu")},
    // TRANSLATORS: Controls screen: pause the game.
    {"Pause", TrNoop("Tauota")},
    // TRANSLATORS: Controls screen: open this screen (the same text as its title).
    {"Controls", TrNoop("Ohjaimet")},
    // TRANSLATORS: Controls screen: save a screenshot.
    {"Screenshot", TrNoop("Kuvakaappaus")},
    // TRANSLATORS: Controls screen: show the frame rate.
    {"FrameRate", TrNoop("Ruudunp\xE4ivitys")},
    // TRANSLATORS: Controls screen: turn the sound off and on.
    {"Mute", TrNoop("\xC4\xE4net pois")},
    // TRANSLATORS: Controls screen: switch between full screen and a window.
    {"FullScreen", TrNoop("Koko n\xE4ytt\xF6")},
};

// Keys named by what they do, as SDL names them.
struct TNamedKey {
    uint16_t Key;
    const char* Name;
};
// KeyName searches this table before its ranges, and KeyFromName reads names back through KeyName.
// No name may contain a comma, since SplitNames would cut it in two.
constexpr TNamedKey NamedKeys[] = {
    {VK_BACK, "Backspace"}, {VK_TAB, "Tab"},       {VK_RETURN, "Return"}, {VK_SHIFT, "Shift"},
    {VK_CONTROL, "Ctrl"},   {VK_MENU, "Alt"},      {VK_PAUSE, "Pause"},   {VK_ESCAPE, "Escape"},
    {VK_SPACE, "Space"},    {33, "PageUp"},        {34, "PageDown"},      {35, "End"},
    {36, "Home"},           {VK_LEFT, "Left"},     {VK_UP, "Up"},         {VK_RIGHT, "Right"},
    {VK_DOWN, "Down"},      {VK_INSERT, "Insert"}, {VK_DELETE, "Delete"}, {VK_OEM_3, ";"},
    {VK_OEM_7, "'"},
};

// Function keys have consecutive codes, so KeyName works their names out from the distance to
// VK_F1; the keypad digits work the same way from VK_NUMPAD0.
constexpr int FunctionKeyCount = 12;
constexpr int KeypadDigitCount = 10;
// The prefix keeps pad buttons apart from keys in a line: "A" is the letter key, "Pad A" the
// button.
constexpr const char* PadPrefix = "Pad ";
// Indexed by TPadButton, so the order must follow that enum.
constexpr const char* PadButtonNames[PadButtonCount] = {"A",
                                                        "B",
                                                        "X",
                                                        "Y",
                                                        "Back",
                                                        "Guide",
                                                        "Start",
                                                        "LeftStick",
                                                        "RightStick",
                                                        "LeftShoulder",
                                                        "RightShoulder"};

bool SameText(const std::string& A, const std::string& B) {
    return LowerCase(A) == LowerCase(B);
}

// Only the ends are trimmed; inner spaces stay, as "Keypad 8" needs. For " Up " first is 1 and the
// last is 2, giving two characters from 1.
std::string Trimmed(const std::string& S) {
    const size_t first = S.find_first_not_of(" \t");
    if (first == std::string::npos) return "";
    return S.substr(first, S.find_last_not_of(" \t") - first + 1);
}

// Empty names are dropped, so stray commas do no harm: "W,,Up" gives "W" and "Up".
std::vector<std::string> SplitNames(const std::string& Line) {
    std::vector<std::string> names;
    size_t start = 0;
    // The test is <= because a line ending in a comma leaves start equal to the size, where substr
    // still gives an empty string. The last piece moves start to size + 1, which ends the loop
    // before substr could throw.
    while (start <= Line.size()) {
        size_t comma = Line.find(',', start);
        if (comma == std::string::npos) comma = Line.size();
        const std::string name = Trimmed(Line.substr(start, comma - start));
        if (!name.empty()) names.push_back(name);
        start = comma + 1;
    }
    return names;
}

void Tell(const TIniFile& Ini, const std::string& What) {
    std::fprintf(stderr, "kelvaro: %s: [%s] %s; kept in the file as it is\n",
                 Ini.FileName().c_str(), ControlsSection, What.c_str());
}

} // namespace

// Slots are compared by position, so the same keys in another order count as different, and so do
// differing kept names.
bool TActionBinding::operator==(const TActionBinding& Other) const {
    for (int i = 0; i < MaxActionKeys; ++i)
        if (Keys[i] != Other.Keys[i]) return false;
    return PadButton == Other.PadButton && Kept == Other.Kept;
}

bool TBindings::operator==(const TBindings& Other) const {
    for (int a = 0; a < GameActionCount; ++a)
        if (!(Actions[a] == Other.Actions[a])) return false;
    return true;
}

TBindings DefaultBindings() {
    TBindings b;
    // Slots fill from the first and the rest stay 0. The slot number is not checked, so a list may
    // hold at most MaxActionKeys keys.
    const auto set = [&b](TGameAction Action, std::initializer_list<uint16_t> Keys, int Pad) {
        int slot = 0;
        for (const uint16_t key : Keys)
            b.Actions[Action].Keys[slot++] = key;
        b.Actions[Action].PadButton = int8_t(Pad);
    };
    set(gaThrust, {'W', VK_UP, uint16_t(VK_NUMPAD0 + 8)}, NoPadButton);
    set(gaBrake, {'S', VK_DOWN, uint16_t(VK_NUMPAD0 + 5)}, NoPadButton);
    set(gaRollLeft, {'A', VK_LEFT, uint16_t(VK_NUMPAD0 + 4)}, NoPadButton);
    set(gaRollRight, {'D', VK_RIGHT, uint16_t(VK_NUMPAD0 + 6)}, NoPadButton);
    set(gaFire, {'E', VK_SPACE}, padA);
    set(gaPause, {'P', VK_PAUSE}, padStart);
    set(gaControls, {VK_F1}, padBack);
    set(gaScreenshot, {VK_F12}, NoPadButton);
    set(gaFrameRate, {VK_F3}, NoPadButton);
    set(gaMute, {'M'}, NoPadButton);
    set(gaFullScreen, {VK_F11}, NoPadButton);
    return b;
}

// The lowest-numbered action wins should two hold the same key.
TGameAction ActionOfKey(const TBindings& Bindings, uint16_t Key) {
    if (Key == 0) return gaNone;
    for (int a = 0; a < GameActionCount; ++a)
        if (KeyDoes(Bindings, TGameAction(a), Key)) return TGameAction(a);
    return gaNone;
}

TGameAction ActionOfPadButton(const TBindings& Bindings, int Button) {
    // NoPadButton must not be looked up: it would match the first action without a button, which
    // is gaThrust in the defaults.
    if (Button < 0) return gaNone;
    for (int a = 0; a < GameActionCount; ++a)
        if (Bindings.Actions[a].PadButton == Button) return TGameAction(a);
    return gaNone;
}

bool KeyDoes(const TBindings& Bindings, TGameAction Action, uint16_t Key) {
    // The range test also catches gaNone (0xFF), and the zero test stops an empty slot from
    // counting as a key.
    if (Action >= GameActionCount || Key == 0) return false;
    for (const uint16_t k : Bindings.Actions[Action].Keys)
        if (k == Key) return true;
    return false;
}

bool IsReservedKey(uint16_t Key) {
    switch (Key) {
    case 0:
    case VK_ESCAPE:
    case VK_RETURN:
    case VK_TAB:
    case VK_DELETE:
    case VK_F1:
        return true;
    default:
        return false;
    }
}

// With the defaults, putting E in slot 1 of gaThrust (Up) gives gaFire's first slot Up and sets
// Conflict to gaFire. Putting Up in slot 0 of gaThrust just exchanges W and Up within the action,
// and Conflict stays gaNone.
bool BindKey(TBindings& Bindings, TGameAction Action, int Slot, uint16_t Key,
             TGameAction* Conflict) {
    // Set before any refusal, so the caller never reads a stale conflict after false.
    if (Conflict) *Conflict = gaNone;
    if (Action >= GameActionCount || Slot < 0 || Slot >= MaxActionKeys) return false;
    // F1 is reserved only where it would lock the screen away: it stays the controls key.
    if (IsReservedKey(Key) && !(Key == VK_F1 && Action == gaControls)) return false;
    // Compared by address below, so that binding a key to the slot that already holds it changes
    // nothing and still succeeds.
    uint16_t& slot = Bindings.Actions[Action].Keys[Slot];
    const uint16_t before = slot;
    for (int a = 0; a < GameActionCount; ++a)
        for (uint16_t& k : Bindings.Actions[a].Keys)
            if (k == Key && &k != &slot) {
                // If the slot was empty, before is 0 and the other action simply loses the key.
                k = before; // the other action takes what this slot held
                if (Conflict && a != Action) *Conflict = TGameAction(a);
            }
    slot = Key;
    return true;
}

bool BindPadButton(TBindings& Bindings, TGameAction Action, int Button, TGameAction* Conflict) {
    if (Conflict) *Conflict = gaNone;
    if (Action >= GameActionCount || Button < 0 || Button >= PadButtonCount) return false;
    int8_t& mine = Bindings.Actions[Action].PadButton;
    for (int a = 0; a < GameActionCount; ++a)
        if (a != Action && Bindings.Actions[a].PadButton == Button) {
            // The other action takes this one's old button, or NoPadButton if it had none. With
            // the defaults, giving gaFire padStart leaves gaPause with padA.
            Bindings.Actions[a].PadButton = mine;
            if (Conflict) *Conflict = TGameAction(a);
        }
    mine = int8_t(Button);
    return true;
}

// Kept names are left alone, so WriteBindings still writes them back.
void ClearBinding(TBindings& Bindings, TGameAction Action) {
    if (Action >= GameActionCount) return;
    TActionBinding& b = Bindings.Actions[Action];
    for (uint16_t& k : b.Keys)
        k = 0;
    b.PadButton = NoPadButton;
}

const char* ActionKeyName(TGameAction Action) {
    return Action < GameActionCount ? ActionRows[Action].Key : "";
}

const char* ActionLabel(TGameAction Action) {
    return Action < GameActionCount ? ActionRows[Action].Label : "";
}

// Codes are tried as named keys, then letters and digits, whose codes equal their ASCII
// characters, then the two ranges. VK_F1 + 10 gives "F11" and VK_NUMPAD0 + 8 gives "Keypad 8".
std::string KeyName(uint16_t Key) {
    for (const TNamedKey& named : NamedKeys)
        if (named.Key == Key) return named.Name;
    if ((Key >= 'A' && Key <= 'Z') || (Key >= '0' && Key <= '9')) return std::string(1, char(Key));
    if (Key >= VK_F1 && Key < VK_F1 + FunctionKeyCount)
        return "F" + std::to_string(Key - VK_F1 + 1);
    if (Key >= VK_NUMPAD0 && Key < VK_NUMPAD0 + KeypadDigitCount)
        return "Keypad " + std::to_string(Key - VK_NUMPAD0);
    return "";
}

uint16_t KeyFromName(const std::string& Name) {
    if (Name.empty()) return 0;
    // Every key with a name, looked up by it: the names and the codes stay one table.
    for (int key = 1; key <= UINT8_MAX; ++key) {
        const std::string name = KeyName(uint16_t(key));
        if (!name.empty() && SameText(name, Name)) return uint16_t(key);
    }
    return 0;
}

std::string PadButtonName(int Button) {
    if (Button < 0 || Button >= PadButtonCount) return "";
    return std::string(PadPrefix) + PadButtonNames[Button];
}

int PadButtonFromName(const std::string& Name) {
    for (int b = 0; b < PadButtonCount; ++b)
        if (SameText(PadButtonName(b), Name)) return b;
    return NoPadButton;
}

// Keys come first, then the button, then kept names; gaFire's defaults give "E, Space, Pad A".
// Empty slots and NoPadButton have empty names and are skipped, so a gap between slots closes up
// when the line is read back.
std::string BindingText(const TActionBinding& Binding) {
    std::string text;
    const auto add = [&text](const std::string& Name) {
        if (Name.empty()) return;
        if (!text.empty()) text += ", ";
        text += Name;
    };
    for (const uint16_t key : Binding.Keys)
        add(KeyName(key));
    add(PadButtonName(Binding.PadButton));
    for (const std::string& kept : Binding.Kept)
        add(kept);
    return text;
}

TBindings ReadBindings(const TIniFile& Ini) {
    TBindings bindings = DefaultBindings();
    // This pass only reports unknown entries; nothing is removed from the file or the table.
    for (const std::string& key : Ini.ReadSectionKeys(ControlsSection)) {
        bool known = false;
        for (int a = 0; a < GameActionCount; ++a)
            known = known || SameText(key, ActionRows[a].Key);
        if (!known) Tell(Ini, "\"" + key + "\" is no action of this game");
    }
    bool fromFile[GameActionCount] = {};
    TBindings read; // the actions the file has a line for
    // Looks only at actions whose line has been reached so far. Pass 0 or NoPadButton for the half
    // that is not being asked about.
    const auto takenByFile = [&](uint16_t Key, int Pad) {
        for (int a = 0; a < GameActionCount; ++a) {
            if (!fromFile[a]) continue;
            if (Pad != NoPadButton && read.Actions[a].PadButton == Pad) return true;
            if (Key != 0 && KeyDoes(read, TGameAction(a), Key)) return true;
        }
        return false;
    };
    for (int a = 0; a < GameActionCount; ++a) {
        // A marker no ordinary line would hold tells a missing line from an empty one: an empty
        // line counts as present and leaves the action unbound.
        const char* const missing = "\x01"; // no line: the default stays
        const std::string line = Ini.ReadString(ControlsSection, ActionRows[a].Key, missing);
        if (line == missing) continue;
        // Set before the names are read, so that takenByFile also sees this line's own keys and a
        // name repeated within it is caught.
        fromFile[a] = true;
        TActionBinding& binding = read.Actions[a];
        binding = TActionBinding();
        int slot = 0;
        for (const std::string& name : SplitNames(line)) {
            const uint16_t key = KeyFromName(name);
            const int pad = PadButtonFromName(name);
            // Earlier actions win: with E on both the Thrust and Fire lines, gaThrust gets it and
            // Fire keeps the name as text. A fourth key on a line, or a second button, is likewise
            // kept and not bound.
            if (key != 0 && slot < MaxActionKeys && !takenByFile(key, NoPadButton)) {
                binding.Keys[slot++] = key;
            } else if (pad != NoPadButton && binding.PadButton == NoPadButton &&
                       !takenByFile(0, pad)) {
                binding.PadButton = int8_t(pad);
            } else {
                binding.Kept.push_back(name);
                Tell(Ini, std::string(ActionRows[a].Key) + ": \"" + name +
                              "\" is no key this game knows, or one bound already");
            }
        }
    }
    // An action without a line keeps its defaults, less what the lines took.
    for (int a = 0; a < GameActionCount; ++a) {
        if (fromFile[a]) {
            bindings.Actions[a] = read.Actions[a];
            continue;
        }
        TActionBinding& b = bindings.Actions[a];
        for (uint16_t& k : b.Keys)
            if (takenByFile(k, NoPadButton)) k = 0;
        if (b.PadButton != NoPadButton && takenByFile(0, b.PadButton)) b.PadButton = NoPadButton;
    }
    return bindings;
}

// Every action is written, unbound ones with an empty value, so the file then states the whole
// table and no longer leans on the defaults.
void WriteBindings(TIniFile& Ini, const TBindings& Bindings) {
    for (int a = 0; a < GameActionCount; ++a)
        Ini.WriteString(ControlsSection, ActionRows[a].Key, BindingText(Bindings.Actions[a]));
}
