// SettingsTable.h -- every setting the player keeps in "peli.ini", one row each: its key,
// the field of TGameSettings it sets, its range and default, its row on the settings
// panel (the label's Finnish text) and the cue a change makes. Reading and writing the
// file (Settings.cpp), the panel's rows and keys (SettingsPanel.cpp), their texts
// (game/draw/ScreenTexts.cpp) and the menu's sounds (game/sound) all follow this table:
// a new setting is a field, one row here and its label's English in po/en.po.
#pragma once
#include <array>
#include <cstdint>
#include <iterator>
#include <string>
#include <variant>
#include <vector>

#include "game/rules/GameState.h"
#include "game/rules/Settings.h"
#include "platform/core/Translation.h"

// A yes/no setting, "1" or "0" in the file; any other number reads as yes, anything
// else as the default. On the panel it shows the name of its value (Windows-1252
// Finnish, translated), Names[0] for no and Names[1] for yes; off the panel they stay "".
struct TFlagSetting {
    bool TGameSettings::*Field = nullptr;
    bool Default = false;
    const char* Names[2] = {"", ""};
};

// What a number read from the file outside [Min, Max] becomes.
enum TOutOfRange : uint8_t {
    orClamp = 0,   // the nearer end
    orLargest = 1, // Max: a display mode index the game does not know is the largest mode
};

// How the panel shows a number: Windows-1252, already in the language shown.
using TNumberText = std::string (*)(int32_t Value);

// A whole number in [Min, Max]; the panel steps it by Step and stops at the ends. A
// value that is not a number reads as the default. The panel shows the number itself,
// or Text's name for it.
struct TNumberSetting {
    int32_t TGameSettings::*Field = nullptr;
    int32_t Default = 0;
    int32_t Min = 0;
    int32_t Max = 0;
    int32_t Step = 1;
    TOutOfRange OutOfRange = orClamp;
    TNumberText Text = nullptr;
};

// One value of a word setting: the word in the file, and the name the panel shows
// (Windows-1252; through the catalogue when Translated).
struct TSettingChoice {
    const char* Value = "";
    const char* Name = "";
    bool Translated = true;
};

// A word from a list; any other word reads as the default, Choices[Default]. The panel
// steps through the list and round, or stops at its ends when it is a scale (Wraps false).
struct TChoiceSetting {
    std::string TGameSettings::*Field = nullptr;
    const TSettingChoice* Choices = nullptr;
    int Count = 0;
    int Default = 0;
    bool Wraps = true;
};

using TSettingKind = std::variant<TFlagSetting, TNumberSetting, TChoiceSetting>;

// The kind of sound a change of the setting makes on the menu (game/sound picks the
// sound for each kind).
enum TSettingCue : uint8_t {
    scNone = 0,   // silent: the change is heard or seen in itself
    scChoice = 1, // a menu choice
    scLevel = 2,  // a level step, heard at the new level
};

// The panel's groups, in the order its group row steps through them. A labelled row
// names its group; sgNone is for the rows off the panel.
enum TSettingGroup : uint8_t {
    sgNone = 0,
    sgSound,
    sgControls,
    sgDisplay,
    sgAccessibility,
    sgLanguage,
    sgClassic,
};
constexpr int FirstSettingGroup = sgSound;
constexpr int SettingGroupCount = sgClassic; // the groups on the panel
// The group's name on the panel (Windows-1252 Finnish, translated when shown).
const char* SettingGroupName(TSettingGroup Group);

struct TSettingRow {
    const char* Key = ""; // in section "Settings"
    TSettingKind Kind;
    TSettingCue Cue = scNone;
    // Windows-1252 Finnish, followed on the panel by ": " and the value; "" keeps the
    // setting off the panel. (Texts are never null in the table: the build's checks of
    // it read them, and a sanitizer build takes no null test as constant.)
    const char* Label = "";
    TSettingGroup Group = sgNone; // the panel's group of a labelled row
};

// A value of any setting, to compare and to hand about.
using TSettingValue = std::variant<bool, int32_t, std::string>;

// The table's row makers.
constexpr TSettingRow MakeRow(const char* Key, const TSettingKind& Kind, TSettingCue Cue = scNone,
                              TSettingGroup Group = sgNone, const char* Label = "") {
    TSettingRow row;
    row.Key = Key;
    row.Kind = Kind;
    row.Cue = Cue;
    row.Group = Group;
    row.Label = Label;
    return row;
}

constexpr TFlagSetting MakeFlag(bool TGameSettings::*Field, bool Default) {
    TFlagSetting flag;
    flag.Field = Field;
    flag.Default = Default;
    return flag;
}

constexpr TNumberSetting MakeNumber(int32_t TGameSettings::*Field, int32_t Default, int32_t Min,
                                    int32_t Max, TOutOfRange OutOfRange = orClamp) {
    TNumberSetting number;
    number.Field = Field;
    number.Default = Default;
    number.Min = Min;
    number.Max = Max;
    number.OutOfRange = OutOfRange;
    return number;
}

constexpr TNumberSetting MakeNamedNumber(int32_t TGameSettings::*Field, int32_t Default,
                                         int32_t Min, int32_t Max, TNumberText Text) {
    TNumberSetting number = MakeNumber(Field, Default, Min, Max);
    number.Text = Text;
    return number;
}

template <size_t N>
constexpr TChoiceSetting MakeChoice(std::string TGameSettings::*Field,
                                    const TSettingChoice (&Choices)[N], int Default = 0,
                                    bool Wraps = true) {
    TChoiceSetting choice;
    choice.Field = Field;
    choice.Choices = Choices;
    choice.Count = int(N);
    choice.Default = Default;
    choice.Wraps = Wraps;
    return choice;
}

// The "Language" setting's values, in the order the panel steps through them: follow
// the system, the original Finnish, then each language with a catalogue. Each language by
// its own name, so a player finds theirs whatever is shown now.
inline constexpr TSettingChoice LanguageSettingChoices[] = {
    // TRANSLATORS: Settings panel, the Language row's value when the language follows
    // the system's.
    {"", TrNoop("j\xE4rjestelm\xE4"), true},
    {"fi", "suomi", false},
    {"en", "English", false},
    {"sv", "svenska", false},
    {"de", "Deutsch", false},
    {"fr", "fran\347ais", false}, // \347 is \xE7, c cedilla
    {"es", "espa\xF1ol", false},
    {"pt_BR", "portugu\xEAs (Brasil)", false},
};
inline constexpr TNumberSetting ResolutionSetting =
    MakeNumber(&TGameSettings::Resolution, DefaultResolution, 0, ResolutionCount - 1, orLargest);
// "Klassinen: pois" / "Klassinen: p\xE4\xE4ll\xE4".
inline constexpr TFlagSetting ClassicSetting = {
    &TGameSettings::Classic,
    false,
    {
        // TRANSLATORS: Settings panel, the value of a setting that is off.
        TrNoop("pois"),
        // TRANSLATORS: Settings panel, the value of a setting that is on.
        TrNoop("p\xE4\xE4ll\xE4"),
    }};
// "Tekstin koko: 125 %": percentages, the same in every language.
inline constexpr TSettingChoice TextSizeChoices[] = {
    {"100", "100 %", false},
    {"125", "125 %", false},
    {"150", "150 %", false},
    {"200", "200 %", false},
};
inline constexpr TChoiceSetting TextSizeSetting =
    MakeChoice(&TGameSettings::TextSize, TextSizeChoices);
// Off and on as the classic row names them (the catalogue has them from there).
inline constexpr TFlagSetting HighContrastSetting = {
    &TGameSettings::HighContrast, false, {"pois", "p\xE4\xE4ll\xE4"}};
inline constexpr TFlagSetting CaptionsSetting = {
    &TGameSettings::Captions, false, {"pois", "p\xE4\xE4ll\xE4"}};
// "Ampuminen: pit\xE4m\xE4ll\xE4" (held) / "Ampuminen: kytkimell\xE4" (toggled).
inline constexpr TFlagSetting FireToggleSetting = {
    &TGameSettings::FireToggle,
    false,
    {
        // TRANSLATORS: Settings panel, the Fire row's value: the laser fires while a fire
        // key or button is held. Row and value together at most 30 characters.
        TrNoop("pit\xE4m\xE4ll\xE4"),
        // TRANSLATORS: Settings panel, the Fire row's value: one press starts the laser,
        // the next stops it.
        TrNoop("kytkimell\xE4"),
    }};
inline constexpr TChoiceSetting LanguageSetting =
    MakeChoice(&TGameSettings::Language, LanguageSettingChoices);

constexpr int32_t MaxWindowSide = INT32_MAX; // the window manager decides

// The turning's sensitivity, in even steps on a log scale from a quarter to four times
// the original's: each step is the square root of two (the file's value is a percentage,
// rounded). Sensitivity(Value) is the exact factor, 2 to the power of half the step.
inline constexpr TSettingChoice SensitivityChoices[] = {
    {"25", "0.25x", false}, {"35", "0.35x", false},  {"50", "0.5x", false},
    {"71", "0.71x", false}, {"100", "1x", false},    {"141", "1.41x", false},
    {"200", "2x", false},   {"283", "2.83x", false}, {"400", "4x", false},
};
constexpr int SensitivityOneStep = 4; // "100"
double SensitivityFactor(const std::string& Value);

// The right stick's vertical turn: inverted as the mouse is (the original's pad), or on
// or off whatever the mouse does.
inline constexpr TSettingChoice PadInvertChoices[] = {
    // TRANSLATORS: Settings panel, the Inverted stick row's value: inverted when the
    // mouse is.
    {"mouse", TrNoop("kuten hiiri"), true},
    {"on", TrNoop("p\xE4\xE4ll\xE4"), true},
    {"off", TrNoop("pois"), true},
};
inline constexpr TSettingChoice FullScreenSizeChoices[] = {
    // TRANSLATORS: Settings panel, the Full-screen size row's value: the desktop's own size.
    {"desktop", TrNoop("ty\xF6p\xF6yt\xE4"), true},
    // TRANSLATORS: Settings panel, the Full-screen size row's value: the menu's resolution.
    {"mode", TrNoop("resoluutio"), true},
};
inline constexpr TSettingChoice FrameCapChoices[] = {
    {"60", "60", false},
    {"30", "30", false},
    // TRANSLATORS: Settings panel, the Frame cap row's value: the display's refresh rate.
    {"display", TrNoop("n\xE4yt\xF6n taajuus"), true},
    // TRANSLATORS: Settings panel, the Frame cap row's value: no limit.
    {"none", TrNoop("ei rajaa"), true},
};
// The assisted speeds after the original's; any other word plays at full speed.
inline constexpr TSettingChoice GameSpeedChoices[] = {
    {"100", "100 %", false},
    {"75", "75 %", false},
    {"50", "50 %", false},
};
// The game's speed as a fraction: 1, 0.75 or 0.5.
double GameSpeedFactor(const std::string& Value);
inline bool IsAssistedSpeed(const std::string& Value) {
    return GameSpeedFactor(Value) < 1;
}
// The display's name as the panel shows it (the system's name for the display, set by
// the shell, else its number counted from 1).
constexpr int32_t MaxDisplayIndex = 15;
std::string DisplayNameText(int32_t Display);
// The shell's names of the displays, by SDL index.
void SetDisplayNames(const std::vector<std::string>& Names);

constexpr TFlagSetting MakeOnOff(bool TGameSettings::*Field, bool Default) {
    TFlagSetting flag = MakeFlag(Field, Default);
    flag.Names[0] = TrNoop("pois");
    flag.Names[1] = TrNoop("p\xE4\xE4ll\xE4");
    return flag;
}

// The table, in the file's key order: the original two keys first, then the later ones
// in the order they came, each new one last. The panel shows the rows with a label group
// by group (the row's Group), each group's in this order, then "Takaisin".
inline constexpr TSettingRow SettingRows[] = {
    // TRANSLATORS: Settings panel row (Controls), followed by ": " and the value for off
    // or on. Row and value together at most 30 characters, as for every row.
    MakeRow("InvMouse", MakeOnOff(&TGameSettings::InvMouse, false), scChoice, sgControls,
            TrNoop("K\xE4\xE4nteinen hiiri")),
    MakeRow("Resolution", ResolutionSetting, scChoice),
    // TRANSLATORS: Settings panel row (Display): full screen or a window; followed by
    // ": " and the value for off or on.
    MakeRow("FullScreen", MakeOnOff(&TGameSettings::FullScreen, true), scChoice, sgDisplay,
            TrNoop("Koko n\xE4ytt\xF6")),
    MakeRow("Volume", MakeNumber(&TGameSettings::Volume, DefaultVolume, 0, MaxVolume), scLevel,
            sgSound,
            // TRANSLATORS: Settings panel row, followed by ": " and the volume, 0 to 10.
            TrNoop("\xC4\xE4nenvoimakkuus")),
    MakeRow("Music", MakeNumber(&TGameSettings::Music, DefaultMusic, 0, MaxVolume), scNone, sgSound,
            // TRANSLATORS: Settings panel row, followed by ": " and the music's volume.
            TrNoop("Musiikki")),
    // TRANSLATORS: Settings panel row, followed by ": " and a language's own name,
    // "English", "svenska".
    MakeRow("Language", LanguageSetting, scNone, sgLanguage, TrNoop("Kieli")),
    MakeRow("WindowWidth", MakeNumber(&TGameSettings::WindowWidth, 0, 0, MaxWindowSide)),
    MakeRow("WindowHeight", MakeNumber(&TGameSettings::WindowHeight, 0, 0, MaxWindowSide)),
    MakeRow("WindowMaximized", MakeFlag(&TGameSettings::WindowMaximized, false)),
    // TRANSLATORS: Settings panel row: the game exactly as it first was, with nothing added
    // on its screens; followed by ": " and the value for off or on.
    MakeRow("Classic", ClassicSetting, scChoice, sgClassic, TrNoop("Klassinen")),
    // TRANSLATORS: Settings panel row: the size of the texts and marks drawn over the game
    // (hints, captions, the arrow to the base); followed by ": " and "100 %" to "200 %".
    // At most about 18 letters.
    MakeRow("TextSize", TextSizeSetting, scChoice, sgAccessibility, TrNoop("Tekstin koko")),
    // TRANSLATORS: Settings panel row: opaque bands behind the texts and white text;
    // followed by ": " and the value for off or on. At most about 18 letters.
    MakeRow("HighContrast", HighContrastSetting, scChoice, sgAccessibility,
            TrNoop("Suuri kontrasti")),
    // TRANSLATORS: Settings panel row: captions on screen for the sound cues of play;
    // followed by ": " and the value for off or on. At most about 18 letters.
    MakeRow("Captions", CaptionsSetting, scChoice, sgAccessibility, TrNoop("Tekstitys")),
    MakeRow("ControlsLearnt", MakeFlag(&TGameSettings::ControlsLearnt, false)),
    MakeRow(
        "MouseSensitivity",
        MakeChoice(&TGameSettings::MouseSensitivity, SensitivityChoices, SensitivityOneStep, false),
        scChoice, sgControls,
        // TRANSLATORS: Settings panel row (Controls), followed by ": " and a factor, 0.25x
        // to 4x.
        TrNoop("Hiiren herkkyys")),
    MakeRow(
        "StickSensitivity",
        MakeChoice(&TGameSettings::StickSensitivity, SensitivityChoices, SensitivityOneStep, false),
        scChoice, sgControls,
        // TRANSLATORS: Settings panel row (Controls): the pad's right stick's turning,
        // followed by ": " and a factor, 0.25x to 4x.
        TrNoop("Sauvan herkkyys")),
    MakeRow("PadInvert", MakeChoice(&TGameSettings::PadInvert, PadInvertChoices), scChoice,
            sgControls,
            // TRANSLATORS: Settings panel row (Controls): the right stick turns the craft up
            // when pushed down; followed by ": " and "as the mouse", on or off.
            TrNoop("K\xE4\xE4nteinen sauva")),
    MakeRow("FireToggle", FireToggleSetting, scChoice, sgControls,
            // TRANSLATORS: Settings panel row (Controls): how the laser fires, followed by
            // ": " and "hold" or "toggle".
            TrNoop("Ampuminen")),
    MakeRow("FullScreenSize", MakeChoice(&TGameSettings::FullScreenSize, FullScreenSizeChoices),
            scChoice, sgDisplay,
            // TRANSLATORS: Settings panel row (Display): the size full screen takes, followed
            // by ": " and "desktop" or "resolution".
            TrNoop("Koko n\xE4yt\xF6n koko")),
    MakeRow("Display",
            MakeNamedNumber(&TGameSettings::Display, 0, 0, MaxDisplayIndex, DisplayNameText),
            scChoice, sgDisplay,
            // TRANSLATORS: Settings panel row (Display): which display full screen takes,
            // followed by ": " and its name. Also the name of the group, shown as
            // "< Display >", and followed by a number, the name of a display the system
            // names not ("Display 2").
            TrNoop("N\xE4ytt\xF6")),
    MakeRow("VSync", MakeOnOff(&TGameSettings::VSync, true), scChoice, sgDisplay,
            // TRANSLATORS: Settings panel row (Display): buffer swaps wait for the
            // display's refresh; followed by ": " and the value for off or on.
            TrNoop("Pystytahdistus")),
    MakeRow("FrameCap", MakeChoice(&TGameSettings::FrameCap, FrameCapChoices), scChoice, sgDisplay,
            // TRANSLATORS: Settings panel row (Display): the most frames a second,
            // followed by ": " and "60", "30", "display rate" or "none".
            TrNoop("Kuvataajuus")),
    MakeRow("GameSpeed", MakeChoice(&TGameSettings::GameSpeed, GameSpeedChoices, 0, false),
            scChoice, sgAccessibility,
            // TRANSLATORS: Settings panel row (Accessibility): the game's speed, followed by
            // ": " and "100 %", "75 %" or "50 %"; a slower game's scores go to a table of
            // their own.
            TrNoop("Pelin nopeus")),
};
constexpr int SettingCount = int(std::size(SettingRows));

extern const char* const SettingsSection; // "Settings"

// The rows the panel shows, all groups together, and the Index-th of them (nullptr past
// the last): what a panel event names a setting by.
constexpr int PanelSettingCount() {
    int count = 0;
    for (const TSettingRow& row : SettingRows)
        count += row.Label[0] != 0;
    return count;
}
const TSettingRow* PanelSetting(int Index);
// Row's place among the panel's rows (PanelSetting's Index); -1 off the panel.
int PanelSettingIndex(const TSettingRow& Row);
// The rows of one group, in the table's order, and the Index-th of them (nullptr past the
// last).
int GroupSettingCount(TSettingGroup Group);
const TSettingRow* GroupSetting(TSettingGroup Group, int Index);

// The setting's value in Settings.
TSettingValue SettingValue(const TSettingRow& Row, const TGameSettings& Settings);
using TSettingValues = std::array<TSettingValue, SettingCount>;
// Every setting's value, in the table's order.
TSettingValues SettingValues(const TGameSettings& Settings);

// The row of Key; nullptr when no row has it.
const TSettingRow* FindSetting(const std::string& Key);
// The setting's value as "peli.ini" writes it ("1"/"0", a decimal number, the word),
// and that text read back: false, Settings untouched, unless Text is exactly what the
// setting can hold (a value in its range, one of its words).
std::string SettingText(const TSettingRow& Row, const TGameSettings& Settings);
bool SetSettingText(const TSettingRow& Row, TGameSettings& Settings, const std::string& Text);

// Every setting at its default.
void SetSettingDefaults(TGameSettings& Settings);
// Value made one of the setting's: a number outside the range by its rule, an unknown
// word the default choice.
int32_t CheckedNumber(const TNumberSetting& Number, int32_t Value);
std::string CheckedChoice(const TChoiceSetting& Choice, const std::string& Value);
// The choice Value stands for (the default for an unknown word).
const TSettingChoice& ChoiceOf(const TChoiceSetting& Choice, const std::string& Value);
// The choice Step places after Value (before it for a negative Step), round the list; an
// unknown Value counts as the default. A scale (Wraps false) stops at its ends.
std::string SteppedChoice(const TChoiceSetting& Choice, const std::string& Value, int Step);
// The panel's step: a flag turns over, a number moves by Step times Direction (1 or -1)
// and stops at the ends, a word moves to the next or previous choice and round. Whether
// the value changed.
bool StepSetting(const TSettingRow& Row, TGameSettings& Settings, int Direction);

// The TextSize setting as a factor: 1, 1.25, 1.5 or 2 (an unknown value reads as 1).
float TextScale(const TGameSettings& Settings);
