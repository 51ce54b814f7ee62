// SettingsTable.cpp -- the settings table's checks and the work every row shares.
#include "game/rules/SettingsTable.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

#include "platform/core/Translation.h"

const char* const SettingsSection = "Settings";

namespace {

constexpr bool SameText(const char* A, const char* B) {
    while (*A != 0 && *A == *B) {
        ++A;
        ++B;
    }
    return *A == *B;
}

// What the panel needs to show a row: a label, and a name for each value it can show.
// (std::get, not std::get_if: a sanitizer build takes no pointer test as constant.)
constexpr bool HasValueNames(const TSettingKind& Kind) {
    if (std::holds_alternative<TFlagSetting>(Kind)) {
        const TFlagSetting& flag = std::get<TFlagSetting>(Kind);
        return flag.Names[0][0] != 0 && flag.Names[1][0] != 0;
    }
    if (std::holds_alternative<TChoiceSetting>(Kind)) {
        const TChoiceSetting& choice = std::get<TChoiceSetting>(Kind);
        for (int i = 0; i < choice.Count; ++i)
            if (choice.Choices[i].Name[0] == 0) return false;
    }
    return true;
}

constexpr bool HasValidRange(const TSettingKind& Kind) {
    if (std::holds_alternative<TNumberSetting>(Kind)) {
        const TNumberSetting& number = std::get<TNumberSetting>(Kind);
        return number.Min <= number.Default && number.Default <= number.Max && number.Step > 0;
    }
    if (std::holds_alternative<TChoiceSetting>(Kind)) {
        const TChoiceSetting& choice = std::get<TChoiceSetting>(Kind);
        return choice.Count > 0 && choice.Default >= 0 && choice.Default < choice.Count;
    }
    return true;
}

constexpr bool RowsAreValid() {
    for (int i = 0; i < SettingCount; ++i) {
        const TSettingRow& row = SettingRows[i];
        if (row.Key[0] == 0 || !HasValidRange(row.Kind)) return false;
        if (row.Label[0] != 0 && !HasValueNames(row.Kind)) return false;
        // On the panel in a group, or off it in none.
        if ((row.Label[0] != 0) != (row.Group != sgNone)) return false;
        for (int j = 0; j < i; ++j)
            if (SameText(row.Key, SettingRows[j].Key)) return false;
    }
    return true;
}

// A row the panel cannot show, a key twice or a default outside its range is a mistake
// in the table: the build stops here rather than the game showing it.
static_assert(RowsAreValid(), "every setting needs a key of its own, a default in its range, "
                              "and on the panel a group, a label and a name for each value");

std::vector<std::string>& DisplayNames() {
    static std::vector<std::string> names;
    return names;
}

} // namespace

const char* SettingGroupName(TSettingGroup Group) {
    // The groups' names, shown as "< \xC4\xE4ni >" on the panel's first row ("N\xE4ytt\xF6",
    // "Kieli" and "Klassinen" are also rows of their groups).
    switch (Group) {
    case sgNone:
        return "";
    case sgSound:
        // TRANSLATORS: Settings panel, a group's name, shown as "< Sound >" on the panel's
        // first row, where Left and Right turn to the other groups. At most 16 characters.
        return TrNoop("\xC4\xE4ni");
    case sgControls:
        // TRANSLATORS: Settings panel, a group's name, shown as "< Controls >".
        return TrNoop("Ohjaus");
    case sgDisplay:
        return "N\xE4ytt\xF6";
    case sgAccessibility:
        // TRANSLATORS: Settings panel, a group's name, shown as "< Accessibility >".
        return TrNoop("Saavutettavuus");
    case sgLanguage:
        return "Kieli";
    case sgClassic:
        return "Klassinen";
    }
    return "";
}

const TSettingRow* PanelSetting(int Index) {
    for (const TSettingRow& row : SettingRows)
        if (row.Label[0] != 0 && Index-- == 0) return &row;
    return nullptr;
}

int PanelSettingIndex(const TSettingRow& Row) {
    int index = 0;
    for (const TSettingRow& row : SettingRows) {
        if (&row == &Row) return Row.Label[0] != 0 ? index : -1;
        index += row.Label[0] != 0;
    }
    return -1;
}

int GroupSettingCount(TSettingGroup Group) {
    int count = 0;
    for (const TSettingRow& row : SettingRows)
        count += Group != sgNone && row.Group == Group;
    return count;
}

const TSettingRow* GroupSetting(TSettingGroup Group, int Index) {
    if (Group == sgNone) return nullptr;
    for (const TSettingRow& row : SettingRows)
        if (row.Group == Group && Index-- == 0) return &row;
    return nullptr;
}

double SensitivityFactor(const std::string& Value) {
    int step = SensitivityOneStep;
    for (int i = 0; i < int(std::size(SensitivityChoices)); ++i)
        if (Value == SensitivityChoices[i].Value) step = i;
    if (step == SensitivityOneStep) return 1.0; // exactly the original's arithmetic
    return std::exp2((step - SensitivityOneStep) / 2.0);
}

double GameSpeedFactor(const std::string& Value) {
    if (Value == "75") return 0.75;
    if (Value == "50") return 0.5;
    return 1.0;
}

std::string DisplayNameText(int32_t Display) {
    const std::vector<std::string>& names = DisplayNames();
    // A long name is cut so that its row stays on a 640 x 480 screen.
    constexpr size_t LongestName = 14;
    if (Display >= 0 && size_t(Display) < names.size() && !names[size_t(Display)].empty())
        return names[size_t(Display)].substr(0, LongestName);
    // "N\xE4ytt\xF6 2": a display the system names not (or not now connected).
    return Tr1252("N\xE4ytt\xF6") + " " + std::to_string(Display + 1);
}

void SetDisplayNames(const std::vector<std::string>& Names) {
    DisplayNames() = Names;
}

TSettingValue SettingValue(const TSettingRow& Row, const TGameSettings& Settings) {
    return std::visit([&](const auto& Kind) { return TSettingValue(Settings.*Kind.Field); },
                      Row.Kind);
}

TSettingValues SettingValues(const TGameSettings& Settings) {
    TSettingValues values;
    for (int i = 0; i < SettingCount; ++i)
        values[size_t(i)] = SettingValue(SettingRows[i], Settings);
    return values;
}

namespace {
bool DefaultOf(const TFlagSetting& Flag) {
    return Flag.Default;
}
int32_t DefaultOf(const TNumberSetting& Number) {
    return Number.Default;
}
std::string DefaultOf(const TChoiceSetting& Choice) {
    return Choice.Choices[Choice.Default].Value;
}
} // namespace

void SetSettingDefaults(TGameSettings& Settings) {
    for (const TSettingRow& row : SettingRows)
        std::visit([&](const auto& Kind) { Settings.*Kind.Field = DefaultOf(Kind); }, row.Kind);
}

int32_t CheckedNumber(const TNumberSetting& Number, int32_t Value) {
    if (Value >= Number.Min && Value <= Number.Max) return Value;
    switch (Number.OutOfRange) {
    case orClamp:
        return Value < Number.Min ? Number.Min : Number.Max;
    case orLargest:
        return Number.Max;
    }
    return Number.Max;
}

namespace {
int ChoiceIndex(const TChoiceSetting& Choice, const std::string& Value) {
    for (int i = 0; i < Choice.Count; ++i)
        if (Value == Choice.Choices[i].Value) return i;
    return Choice.Default;
}
} // namespace

std::string CheckedChoice(const TChoiceSetting& Choice, const std::string& Value) {
    return ChoiceOf(Choice, Value).Value;
}

const TSettingChoice& ChoiceOf(const TChoiceSetting& Choice, const std::string& Value) {
    return Choice.Choices[ChoiceIndex(Choice, Value)];
}

std::string SteppedChoice(const TChoiceSetting& Choice, const std::string& Value, int Step) {
    const int count = Choice.Count;
    const int at = ChoiceIndex(Choice, Value);
    if (!Choice.Wraps) return Choice.Choices[std::clamp(at + Step, 0, count - 1)].Value;
    return Choice.Choices[((at + Step % count) % count + count) % count].Value;
}

namespace {
bool Step(const TFlagSetting& Flag, TGameSettings& Settings, int) {
    Settings.*Flag.Field = !(Settings.*Flag.Field);
    return true;
}
bool Step(const TNumberSetting& Number, TGameSettings& Settings, int Direction) {
    int32_t& value = Settings.*Number.Field;
    // In 64 bits, so that a step past either end of the 32 bits stops at the end.
    const int64_t stepped = int64_t(value) + int64_t(Number.Step) * Direction;
    const int32_t next = int32_t(std::clamp<int64_t>(stepped, Number.Min, Number.Max));
    const bool changed = next != value;
    value = next;
    return changed;
}
bool Step(const TChoiceSetting& Choice, TGameSettings& Settings, int Direction) {
    std::string& value = Settings.*Choice.Field;
    std::string next = SteppedChoice(Choice, value, Direction);
    const bool changed = next != value;
    value = std::move(next);
    return changed;
}
} // namespace

const TSettingRow* FindSetting(const std::string& Key) {
    for (const TSettingRow& row : SettingRows)
        if (Key == row.Key) return &row;
    return nullptr;
}

namespace {
std::string TextOf(const TFlagSetting& Flag, const TGameSettings& Settings) {
    return Settings.*Flag.Field ? "1" : "0";
}
std::string TextOf(const TNumberSetting& Number, const TGameSettings& Settings) {
    return std::to_string(Settings.*Number.Field);
}
std::string TextOf(const TChoiceSetting& Choice, const TGameSettings& Settings) {
    return Settings.*Choice.Field;
}
bool SetText(const TFlagSetting& Flag, TGameSettings& Settings, const std::string& Text) {
    if (Text != "0" && Text != "1") return false;
    Settings.*Flag.Field = Text == "1";
    return true;
}
bool SetText(const TNumberSetting& Number, TGameSettings& Settings, const std::string& Text) {
    int32_t value = 0;
    const char* end = Text.data() + Text.size();
    const std::from_chars_result read = std::from_chars(Text.data(), end, value);
    if (read.ec != std::errc() || read.ptr != end || std::to_string(value) != Text) return false;
    if (value < Number.Min || value > Number.Max) return false;
    Settings.*Number.Field = value;
    return true;
}
bool SetText(const TChoiceSetting& Choice, TGameSettings& Settings, const std::string& Text) {
    for (int i = 0; i < Choice.Count; ++i)
        if (Text == Choice.Choices[i].Value) {
            Settings.*Choice.Field = Text;
            return true;
        }
    return false;
}
} // namespace

std::string SettingText(const TSettingRow& Row, const TGameSettings& Settings) {
    return std::visit([&](const auto& Kind) { return TextOf(Kind, Settings); }, Row.Kind);
}

bool SetSettingText(const TSettingRow& Row, TGameSettings& Settings, const std::string& Text) {
    return std::visit([&](const auto& Kind) { return SetText(Kind, Settings, Text); }, Row.Kind);
}

bool StepSetting(const TSettingRow& Row, TGameSettings& Settings, int Direction) {
    return std::visit([&](const auto& Kind) { return Step(Kind, Settings, Direction); }, Row.Kind);
}

float TextScale(const TGameSettings& Settings) {
    constexpr float Scales[] = {1, 1.25f, 1.5f, 2};
    static_assert(std::size(Scales) == std::size(TextSizeChoices), "a factor for each size");
    return Scales[ChoiceIndex(TextSizeSetting, Settings.TextSize)];
}
