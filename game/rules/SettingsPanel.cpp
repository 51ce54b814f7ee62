// SettingsPanel.cpp -- the settings panel's groups and keys.
#include "game/rules/SettingsPanel.h"

#include "game/rules/HighScores.h"
#include "platform/core/Keys.h"

namespace {

// The one setting the form must act on at once: the texts are shown in the new language.
bool IsLanguage(const TSettingRow& Row) {
    const TChoiceSetting* choice = std::get_if<TChoiceSetting>(&Row.Kind);
    // The row is known by the field it sets, not by its key text; flags and numbers give a null
    // choice and so never match.
    return choice != nullptr && choice->Field == LanguageSetting.Field;
}

// Left (-1) or Right (+1) on a setting's row.
TSettingsPanelKey StepValue(TGameState& Game, const TSettingRow& Row, int Step) {
    TSettingsPanelKey result;
    result.Taken = true;
    // False when a number or a scale already stands at its end; the key is still taken, but no
    // event is queued and Setting stays null.
    result.Changed = StepSetting(Row, Game, Step);
    result.LanguageChanged = result.Changed && IsLanguage(Row);
    if (result.Changed) {
        // Points into the constant settings table, so it outlives this call.
        result.Setting = &Row;
        SyncHighScoreTable(Game); // the speed's own table on the menu
        // The index counts labelled rows over all groups, not the row on screen: Volume is row 1
        // of its group but index 2 here, after InvMouse and FullScreen.
        Game.Events.push_back(PlayEvent(peSettingChanged, PanelSettingIndex(Row)));
    }
    return result;
}

// The next (+1) or previous (-1) group, round; the selection stays on the group's row.
void StepGroup(TGameState& Game, int Step) {
    const int at = ShownSettingGroup(Game) - FirstSettingGroup;
    // Adding the count before the remainder keeps a step left from going negative: from group 1,
    // at is 0, (0 - 1 + 6) % 6 is 5, and the result is group 6.
    Game.SettingsGroup = FirstSettingGroup + (at + Step + SettingGroupCount) % SettingGroupCount;
    Game.SettingsIndex = SettingsGroupRow;
    Game.Events.push_back(PlayEvent(peSettingsMoved, Game.SettingsIndex));
}

TSettingsPanelKey StepRow(TGameState& Game, int Step) {
    TSettingsPanelKey result;
    result.Taken = true;
    // Null on both the group's row and the way back; on the latter the next test fails too, so
    // Left and Right are taken there but do nothing.
    if (const TSettingRow* setting = SettingsRowSetting(Game, Game.SettingsIndex))
        return StepValue(Game, *setting, Step);
    if (Game.SettingsIndex == SettingsGroupRow) StepGroup(Game, Step);
    return result;
}

} // namespace

TSettingGroup ShownSettingGroup(const TGameState& Game) {
    // Guards the cast and StepGroup's arithmetic: a stored 0 or anything past the last group reads
    // as the first.
    if (Game.SettingsGroup < FirstSettingGroup || Game.SettingsGroup > SettingGroupCount)
        return TSettingGroup(FirstSettingGroup);
    return TSettingGroup(Game.SettingsGroup);
}

int SettingsRowCount(const TGameState& Game) {
    // The two extra rows are the group's name and the way back: Sound, with two settings, has rows
    // 0 to 3.
    return GroupSettingCount(ShownSettingGroup(Game)) + 2;
}

int SettingsBackRow(const TGameState& Game) {
    return SettingsRowCount(Game) - 1;
}

const TSettingRow* SettingsRowSetting(const TGameState& Game, int Row) {
    if (Row <= SettingsGroupRow) return nullptr;
    // On the way back Row - 1 equals the group's setting count, for which GroupSetting gives
    // nullptr.
    return GroupSetting(ShownSettingGroup(Game), Row - 1);
}

bool ShowSettingOnPanel(TGameState& Game, const std::string& Key) {
    for (int group = FirstSettingGroup; group <= SettingGroupCount; ++group)
        for (int i = 0; i < GroupSettingCount(TSettingGroup(group)); ++i)
            if (Key == GroupSetting(TSettingGroup(group), i)->Key) {
                Game.SettingsOpen = true;
                Game.SettingsGroup = group;
                // Row 0 is the group's name, so setting i sits one lower.
                Game.SettingsIndex = i + 1;
                return true;
            }
    return false;
}

TSettingsPanelKey SettingsPanelKeyDown(TGameState& Game, uint16_t Key) {
    TSettingsPanelKey result;
    if (Game.GameScreen != gsMenu) {
        Game.SettingsOpen = false; // never carried to another screen
        return result;
    }
    if (!Game.SettingsOpen) {
        if (Key == VK_TAB && !Game.FadeOut) {
            Game.SettingsOpen = true;
            Game.SettingsGroup = ShownSettingGroup(Game);
            Game.SettingsIndex = SettingsGroupRow;
            result.Taken = true;
        }
        return result;
    }
    const int rows = SettingsRowCount(Game);
    switch (Key) {
    case VK_UP:
        // Adding rows - 1 moves up without a negative remainder: with 4 rows, row 0 goes to 3.
        Game.SettingsIndex = (Game.SettingsIndex + rows - 1) % rows;
        Game.Events.push_back(PlayEvent(peSettingsMoved, Game.SettingsIndex));
        break;
    case VK_DOWN:
        Game.SettingsIndex = (Game.SettingsIndex + 1) % rows;
        Game.Events.push_back(PlayEvent(peSettingsMoved, Game.SettingsIndex));
        break;
    case VK_LEFT:
        return StepRow(Game, -1);
    case VK_RIGHT:
        return StepRow(Game, 1);
    case VK_RETURN:
        if (Game.SettingsIndex == SettingsBackRow(Game))
            Game.SettingsOpen = false;
        else
            return StepRow(Game, 1); // as the menu's Enter steps its settings
        break;
    case VK_ESCAPE:
    case VK_TAB:
        Game.SettingsOpen = false;
        break;
    default:
        // Taken stays false and the panel stays open.
        return result;
    }
    result.Taken = true;
    return result;
}
