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

// A whole number in [Min, Max]; the panel steps it by Step and stops at the ends. A
// value that is not a number reads as the default.
struct TNumberSetting {
    int32_t TGameSettings::*Field = nullptr;
    int32_t Default = 0;
    int32_t Min = 0;
    int32_t Max = 0;
    int32_t Step = 1;
    TOutOfRange OutOfRange = orClamp;
};

// One value of a word setting: the word in the file, and the name the panel shows
// (Windows-1252; through the catalogue when Translated).
struct TSettingChoice {
    const char* Value = "";
    const char* Name = "";
    bool Translated = true;
};

// A word from a list; any other word reads as the first, which is the default. The panel
// steps through the list and round.
struct TChoiceSetting {
    std::string TGameSettings::*Field = nullptr;
    const TSettingChoice* Choices = nullptr;
    int Count = 0;
};

using TSettingKind = std::variant<TFlagSetting, TNumberSetting, TChoiceSetting>;

// The kind of sound a change of the setting makes on the menu (game/sound picks the
// sound for each kind).
enum TSettingCue : uint8_t {
    scNone = 0,   // silent: the change is heard or seen in itself
    scChoice = 1, // a menu choice
    scLevel = 2,  // a level step, heard at the new level
};

struct TSettingRow {
    const char* Key = ""; // in section "Settings"
    TSettingKind Kind;
    TSettingCue Cue = scNone;
    // Windows-1252 Finnish, followed on the panel by ": " and the value; "" keeps the
    // setting off the panel. (Texts are never null in the table: the build's checks of
    // it read them, and a sanitizer build takes no null test as constant.)
    const char* Label = "";
};

// A value of any setting, to compare and to hand about.
using TSettingValue = std::variant<bool, int32_t, std::string>;

// The table's row makers.
constexpr TSettingRow MakeRow(const char* Key, const TSettingKind& Kind, TSettingCue Cue = scNone,
                              const char* Label = "") {
    TSettingRow row;
    row.Key = Key;
    row.Kind = Kind;
    row.Cue = Cue;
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

template <size_t N>
constexpr TChoiceSetting MakeChoice(std::string TGameSettings::*Field,
                                    const TSettingChoice (&Choices)[N]) {
    TChoiceSetting choice;
    choice.Field = Field;
    choice.Choices = Choices;
    choice.Count = int(N);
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
inline constexpr TChoiceSetting LanguageSetting =
    MakeChoice(&TGameSettings::Language, LanguageSettingChoices);

constexpr int32_t MaxWindowSide = INT32_MAX; // the window manager decides

// The table, in the file's key order: the original two keys first, then the later ones
// in the order they came, each new one last. The panel shows the rows with a label in
// this order, then "Takaisin".
inline constexpr TSettingRow SettingRows[] = {
    MakeRow("InvMouse", MakeFlag(&TGameSettings::InvMouse, false), scChoice),
    MakeRow("Resolution", ResolutionSetting, scChoice),
    MakeRow("FullScreen", MakeFlag(&TGameSettings::FullScreen, true)),
    MakeRow("Volume", MakeNumber(&TGameSettings::Volume, DefaultVolume, 0, MaxVolume), scLevel,
            // TRANSLATORS: Settings panel row, followed by ": " and the volume, 0 to 10; a
            // row may be about 25 letters wide with its value.
            TrNoop("\xC4\xE4nenvoimakkuus")),
    MakeRow("Music", MakeNumber(&TGameSettings::Music, DefaultMusic, 0, MaxVolume), scNone,
            // TRANSLATORS: Settings panel row, followed by ": " and the music's volume.
            TrNoop("Musiikki")),
    // TRANSLATORS: Settings panel row, followed by ": " and a language's own name,
    // "English", "svenska".
    MakeRow("Language", LanguageSetting, scNone, TrNoop("Kieli")),
    MakeRow("WindowWidth", MakeNumber(&TGameSettings::WindowWidth, 0, 0, MaxWindowSide)),
    MakeRow("WindowHeight", MakeNumber(&TGameSettings::WindowHeight, 0, 0, MaxWindowSide)),
    MakeRow("WindowMaximized", MakeFlag(&TGameSettings::WindowMaximized, false)),
    // TRANSLATORS: Settings panel row: the game exactly as it first was, with nothing added
    // on its screens; followed by ": " and the value for off or on.
    MakeRow("Classic", ClassicSetting, scChoice, TrNoop("Klassinen")),
    // TRANSLATORS: Settings panel row: the size of the texts and marks drawn over the game
    // (hints, captions, the arrow to the base); followed by ": " and "100 %" to "200 %".
    // At most about 18 letters.
    MakeRow("TextSize", TextSizeSetting, scChoice, TrNoop("Tekstin koko")),
    // TRANSLATORS: Settings panel row: opaque bands behind the texts and white text;
    // followed by ": " and the value for off or on. At most about 18 letters.
    MakeRow("HighContrast", HighContrastSetting, scChoice, TrNoop("Suuri kontrasti")),
    // TRANSLATORS: Settings panel row: captions on screen for the sound cues of play;
    // followed by ": " and the value for off or on. At most about 18 letters.
    MakeRow("Captions", CaptionsSetting, scChoice, TrNoop("Tekstitys")),
    MakeRow("ControlsLearnt", MakeFlag(&TGameSettings::ControlsLearnt, false)),
};
constexpr int SettingCount = int(std::size(SettingRows));

extern const char* const SettingsSection; // "Settings"

// The rows the panel shows, and the panel's row Row: nullptr for the last one, "Takaisin",
// which closes the panel.
constexpr int PanelSettingCount() {
    int count = 0;
    for (const TSettingRow& row : SettingRows)
        count += row.Label[0] != 0;
    return count;
}
const TSettingRow* PanelSetting(int Row);

// The setting's value in Settings.
TSettingValue SettingValue(const TSettingRow& Row, const TGameSettings& Settings);
using TSettingValues = std::array<TSettingValue, SettingCount>;
// Every setting's value, in the table's order.
TSettingValues SettingValues(const TGameSettings& Settings);

// Every setting at its default.
void SetSettingDefaults(TGameSettings& Settings);
// Value made one of the setting's: a number outside the range by its rule, an unknown
// word the first choice.
int32_t CheckedNumber(const TNumberSetting& Number, int32_t Value);
std::string CheckedChoice(const TChoiceSetting& Choice, const std::string& Value);
// The choice Value stands for (the first for an unknown word).
const TSettingChoice& ChoiceOf(const TChoiceSetting& Choice, const std::string& Value);
// The choice Step places after Value (before it for a negative Step), round the list; an
// unknown Value counts as the first.
std::string SteppedChoice(const TChoiceSetting& Choice, const std::string& Value, int Step);
// The panel's step: a flag turns over, a number moves by Step times Direction (1 or -1)
// and stops at the ends, a word moves to the next or previous choice and round. Whether
// the value changed.
bool StepSetting(const TSettingRow& Row, TGameSettings& Settings, int Direction);

// The TextSize setting as a factor: 1, 1.25, 1.5 or 2 (an unknown value reads as 1).
float TextScale(const TGameSettings& Settings);
