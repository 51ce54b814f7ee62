// SettingsTableTest.cpp -- "peli.ini" as the settings table drives it: every row's values
// through the file and back, hostile values read into each row's range and written back
// clean, the panel's step on each kind of setting, and the panel's rows in their order.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "game/rules/Settings.h"
#include "game/rules/SettingsPanel.h"
#include "game/rules/SettingsTable.h"
#include "platform/core/Translation.h"
#include "support/GameTestSupport.h"
#include "support/TempDir.h"

namespace {

// The values worth a round trip: both flags, a number's ends and default, every choice.
std::vector<TSettingValue> SampleValues(const TSettingRow& Row) {
    // The lambda is compiled once for each kind of setting the row can hold. std::visit needs the
    // same return type from all of them, hence the one vector type declared before the branches.
    return std::visit(
        [](const auto& Kind) {
            using TKind = std::decay_t<decltype(Kind)>;
            std::vector<TSettingValue> values;
            // The branches must be if constexpr: a flag has no Max and a number no Choices, so an
            // ordinary if would not compile for every kind.
            if constexpr (std::is_same_v<TKind, TFlagSetting>) {
                values = {false, true};
            } else if constexpr (std::is_same_v<TKind, TNumberSetting>) {
                values = {Kind.Max, Kind.Min, Kind.Default};
            } else {
                // Naming std::string picks the variant's text alternative outright; a bare
                // character pointer could convert to bool instead.
                for (int i = 0; i < Kind.Count; ++i)
                    values.push_back(std::string(Kind.Choices[i].Value));
            }
            return values;
        },
        Row.Kind);
}

void SetValue(const TSettingRow& Row, TGameSettings& Settings, const TSettingValue& Value) {
    // Field is a pointer to the TGameSettings member behind the row, so one line serves bool,
    // int32_t and string settings. The value goes in without a range check, which lets the step
    // tests start from 40 for a volume that ends at 10.
    std::visit(
        [&](const auto& Kind) {
            using TField = std::decay_t<decltype(Settings.*Kind.Field)>;
            // std::get throws std::bad_variant_access if Value holds another type than the field,
            // so a test row with the wrong type of value fails here rather than being converted.
            Settings.*Kind.Field = std::get<TField>(Value);
        },
        Row.Kind);
}

// The value as its key's line in the file holds it.
std::string FileText(const TSettingValue& Value) {
    // Flags are stored as 1 or 0, not as words. The text alternative is what remains after the two
    // tests, so the last line can take it without asking.
    if (const bool* flag = std::get_if<bool>(&Value)) return *flag ? "1" : "0";
    if (const int32_t* number = std::get_if<int32_t>(&Value)) return std::to_string(*number);
    return std::get<std::string>(Value);
}

class SettingsFile : public ::testing::Test {
protected:
    // A missing intro.txt is reported as a message, so without this file the check that Messages
    // stays empty would fail.
    void SetUp() override { Dir.WriteFile("intro.txt", "Eka\r\n"); }
    // The text language is held outside the fixture and would carry over into the next test.
    void TearDown() override { SetTextLanguage(""); }
    // Reads into a fresh state, so a value that never reached the file shows up as the default and
    // not as what the writing state still held.
    TSettingValues ReadBack() {
        TGameState again;
        ReadGameFiles(again, Dir.Path());
        return SettingValues(again);
    }
    TTempDir Dir;
    TCapturedMessages Messages;
};

TEST_F(SettingsFile, EveryValueOfEveryRowComesBackAsWritten) {
    // Set k gives each row its k-th sample (round its list), so each sample is written
    // at least once beside other rows' non-default values.
    size_t sets = 0;
    // The longest sample list sets the number of rounds; a number has 3 samples and a flag 2,
    // while a choice has as many as it has words.
    for (const TSettingRow& row : SettingRows)
        sets = std::max(sets, SampleValues(row).size());
    for (size_t k = 0; k < sets; ++k) {
        TGameState game;
        ReadGameFiles(game, Dir.Path());
        for (const TSettingRow& row : SettingRows) {
            const std::vector<TSettingValue> samples = SampleValues(row);
            // Shorter lists start again: in round 5 a flag takes sample 5 % 2 = 1, true, and a
            // number 5 % 3 = 2, its default.
            SetValue(row, game, samples[k % samples.size()]);
        }
        const TSettingValues written = SettingValues(game);
        WriteGameFiles(game);
        const TSettingValues read = ReadBack();
        for (int i = 0; i < SettingCount; ++i)
            EXPECT_EQ(read[size_t(i)], written[size_t(i)]) << SettingRows[i].Key << " set " << k;
    }
    // Each key once, in the table's order.
    const std::string file = Dir.ReadFile("peli.ini");
    size_t at = 0;
    for (const TSettingRow& row : SettingRows) {
        // The line break before the key and the "=" after it match whole keys only, so FullScreen
        // is not found in the FullScreenSize line.
        const std::string line = std::string("\r\n") + row.Key + "=";
        const size_t found = file.find(line);
        ASSERT_NE(found, std::string::npos) << row.Key;
        // Each key is searched for from the top of the file, so one standing before its
        // predecessor gives a smaller position and fails.
        EXPECT_GE(found, at) << row.Key;
        EXPECT_EQ(file.find(line, found + 1), std::string::npos) << row.Key;
        at = found;
    }
    EXPECT_TRUE(Messages.Texts.empty());
}

// Read serves twice: it is compared with the value in memory, and FileText turns it into the text
// expected in the file.
struct THostileCase {
    const char* Line; // one line of [Settings]
    const char* Key;
    TSettingValue Read; // what the game takes it for, and writes back
};

class HostileValue : public SettingsFile, public ::testing::WithParamInterface<THostileCase> {};

TEST_P(HostileValue, IsReadIntoTheRangeAndWrittenBackClean) {
    const THostileCase& c = GetParam();
    Dir.WriteFile("peli.ini", std::string("[Settings]\r\n") + c.Line + "\r\n");
    TGameState game;
    ReadGameFiles(game, Dir.Path());
    const TSettingValues read = SettingValues(game);
    for (int i = 0; i < SettingCount; ++i)
        if (std::string(SettingRows[i].Key) == c.Key) {
            EXPECT_EQ(read[size_t(i)], c.Read) << c.Line;
        }
    WriteGameFiles(game);
    // The line end belongs to the search text: without it, Resolution=2 would also be found in a
    // longer number such as Resolution=20.
    const std::string written = std::string(c.Key) + "=" + FileText(c.Read) + "\r\n";
    EXPECT_NE(Dir.ReadFile("peli.ini").find(written), std::string::npos)
        << Dir.ReadFile("peli.ini");
}

// A flag is true for any number but 0, and text that is no number gives its default: false for
// InvMouse=yes, true for FullScreen=on. Volumes are clamped to the nearer end, but a Resolution
// outside 0 to 3 becomes 3 even from below. 99999999999 does not fit 32 bits and gives the default
// 2. Choices must match exactly, case included, though quotes round the word are dropped.
INSTANTIATE_TEST_SUITE_P(
    Table, HostileValue,
    ::testing::Values(
        THostileCase{"InvMouse=5", "InvMouse", true}, THostileCase{"InvMouse=-1", "InvMouse", true},
        THostileCase{"InvMouse=yes", "InvMouse", false},
        THostileCase{"Resolution=7", "Resolution", 3},
        THostileCase{"Resolution=-1", "Resolution", 3},
        THostileCase{"Resolution=-2147483648", "Resolution", 3},
        THostileCase{"Resolution=99999999999", "Resolution", 2},
        THostileCase{"Resolution=1.5", "Resolution", 2},
        THostileCase{"FullScreen=0", "FullScreen", false},
        THostileCase{"FullScreen=on", "FullScreen", true}, THostileCase{"Volume=11", "Volume", 10},
        THostileCase{"Volume=-4", "Volume", 0}, THostileCase{"Volume=2147483647", "Volume", 10},
        THostileCase{"Music=99", "Music", 10}, THostileCase{"Music=", "Music", 6},
        THostileCase{"Language=it", "Language", std::string()},
        THostileCase{"Language=EN", "Language", std::string()},
        THostileCase{"Language=\"en\"", "Language", std::string("en")},
        THostileCase{"WindowWidth=-5", "WindowWidth", 0},
        THostileCase{"WindowWidth=2147483647", "WindowWidth", 2147483647},
        THostileCase{"WindowHeight=big", "WindowHeight", 0},
        THostileCase{"WindowMaximized=3", "WindowMaximized", true},
        THostileCase{"TextSize=175", "TextSize", std::string("100")},
        THostileCase{"TextSize=200%", "TextSize", std::string("100")},
        THostileCase{"TextSize=150", "TextSize", std::string("150")},
        THostileCase{"HighContrast=2", "HighContrast", true},
        THostileCase{"Captions=no", "Captions", false}));

TEST(TextScale, IsTheChosenSizeAsAFactor) {
    TGameSettings settings;
    EXPECT_EQ(settings.TextSize, "100");
    const struct {
        const char* Size;
        float Scale;
    } cases[] = {{"100", 1}, {"125", 1.25f}, {"150", 1.5f}, {"200", 2}, {"", 1}, {"300", 1}};
    // Set directly, past the checks made on reading a file, so TextScale itself must answer 1 for
    // a size it does not know, such as 300.
    for (const auto& c : cases) {
        settings.TextSize = c.Size;
        EXPECT_EQ(TextScale(settings), c.Scale) << c.Size;
    }
}

const TSettingRow& RowOf(const std::string& Key) {
    for (const TSettingRow& row : SettingRows)
        if (row.Key == Key) return row;
    // Throwing stops the test with the key's name; a reference cannot stand for "not found" as a
    // null pointer could.
    throw std::runtime_error("no setting " + Key);
}

struct TStepCase {
    const char* Key;
    TSettingValue Start;
    int Direction;
    TSettingValue After;
    bool Changed;
};

class StepSettingCase : public ::testing::TestWithParam<TStepCase> {};

TEST_P(StepSettingCase, FlagsTurnNumbersStopWordsGoRound) {
    const TStepCase& c = GetParam();
    const TSettingRow& row = RowOf(c.Key);
    TGameSettings settings;
    SetValue(row, settings, c.Start);
    // The result tells whether the value moved: Volume 10 stepped up stays at 10 and returns
    // false.
    EXPECT_EQ(StepSetting(row, settings, c.Direction), c.Changed);
    EXPECT_EQ(SettingValue(row, settings), c.After);
}

// Volume 40 stepped down lands on 10, not on 39 or 9. The largest WindowWidth stays put instead of
// overflowing. An unknown language steps as if from the first choice, so "it" goes to "fi".
INSTANTIATE_TEST_SUITE_P(
    Table, StepSettingCase,
    ::testing::Values(TStepCase{"InvMouse", false, 1, true, true},
                      TStepCase{"InvMouse", true, -1, false, true},
                      TStepCase{"Volume", 9, 1, 10, true}, TStepCase{"Volume", 10, 1, 10, false},
                      TStepCase{"Volume", 0, -1, 0, false},
                      TStepCase{"Volume", 40, -1, 10, true}, // from outside: into the range
                      TStepCase{"WindowWidth", 2147483647, 1, 2147483647, false},
                      TStepCase{"Language", std::string("en"), 1, std::string("sv"), true},
                      TStepCase{"Language", std::string(""), -1, std::string("pt_BR"), true},
                      TStepCase{"Language", std::string("it"), 1, std::string("fi"), true},
                      TStepCase{"TextSize", std::string("200"), 1, std::string("100"), true},
                      TStepCase{"TextSize", std::string("100"), -1, std::string("200"), true}));

TEST(SettingsPanelRows, EachGroupShowsItsRowsInTheTablesOrder) {
    const std::vector<std::pair<TSettingGroup, std::vector<std::string>>> groups = {
        {sgSound, {"Volume", "Music"}},
        {sgControls,
         {"InvMouse", "MouseSensitivity", "StickSensitivity", "PadInvert", "FireToggle"}},
        {sgDisplay, {"FullScreen", "FullScreenSize", "Display", "VSync", "FrameCap"}},
        {sgAccessibility, {"TextSize", "HighContrast", "Captions", "GameSpeed"}},
        {sgLanguage, {"Language"}},
        {sgClassic, {"Classic"}},
    };
    int shown = 0;
    for (const auto& group : groups) {
        std::vector<std::string> keys;
        for (int i = 0; i < GroupSettingCount(group.first); ++i) {
            const TSettingRow* row = GroupSetting(group.first, i);
            keys.push_back(row->Key);
            // Pointers are compared, so both lookups must give the table's own row, and
            // PanelSettingIndex must be the inverse of PanelSetting.
            EXPECT_EQ(PanelSetting(PanelSettingIndex(*row)), row);
        }
        EXPECT_EQ(keys, group.second) << int(group.first);
        EXPECT_EQ(GroupSetting(group.first, GroupSettingCount(group.first)), nullptr);
        shown += GroupSettingCount(group.first);
    }
    // The groups' counts, 2 + 5 + 5 + 4 + 1 + 1 = 18, must make up the whole panel, so a setting
    // added to the panel needs a place in the list above.
    EXPECT_EQ(shown, PanelSettingCount());
    EXPECT_EQ(GroupSetting(sgNone, 0), nullptr);
    // Resolution has a row in the table but no place on the panel: -1 says so, and
    // PanelSetting(-1) gives null in turn.
    EXPECT_EQ(PanelSettingIndex(*FindSetting("Resolution")), -1); // the menu's, off the panel
    EXPECT_EQ(PanelSetting(PanelSettingCount()), nullptr);
    EXPECT_EQ(PanelSetting(-1), nullptr);
}

} // namespace
