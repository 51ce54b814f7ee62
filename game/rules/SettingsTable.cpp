// SettingsTable.cpp -- the settings table's checks and the work every row shares.
#include "game/rules/SettingsTable.h"

#include <algorithm>
#include <utility>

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
        return choice.Count > 0;
    }
    return true;
}

constexpr bool RowsAreValid() {
    for (int i = 0; i < SettingCount; ++i) {
        const TSettingRow& row = SettingRows[i];
        if (row.Key[0] == 0 || !HasValidRange(row.Kind)) return false;
        if (row.Label[0] != 0 && !HasValueNames(row.Kind)) return false;
        for (int j = 0; j < i; ++j)
            if (SameText(row.Key, SettingRows[j].Key)) return false;
    }
    return true;
}

// A row the panel cannot show, a key twice or a default outside its range is a mistake
// in the table: the build stops here rather than the game showing it.
static_assert(RowsAreValid(), "every setting needs a key of its own, a default in its range, "
                              "and on the panel a label and a name for each value");

} // namespace

const TSettingRow* PanelSetting(int Row) {
    for (const TSettingRow& row : SettingRows)
        if (row.Label[0] != 0 && Row-- == 0) return &row;
    return nullptr;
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
    return Choice.Choices[0].Value;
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
    return 0;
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
    return Choice.Choices[((ChoiceIndex(Choice, Value) + Step % count) % count + count) % count]
        .Value;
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

bool StepSetting(const TSettingRow& Row, TGameSettings& Settings, int Direction) {
    return std::visit([&](const auto& Kind) { return Step(Kind, Settings, Direction); }, Row.Kind);
}

float TextScale(const TGameSettings& Settings) {
    constexpr float Scales[] = {1, 1.25f, 1.5f, 2};
    static_assert(std::size(Scales) == std::size(TextSizeChoices), "a factor for each size");
    return Scales[ChoiceIndex(TextSizeSetting, Settings.TextSize)];
}
