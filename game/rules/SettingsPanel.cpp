// SettingsPanel.cpp -- the settings panel's keys.
#include "game/rules/SettingsPanel.h"

#include "platform/core/Keys.h"

namespace {

// The one setting the form must act on at once: the texts are shown in the new language.
bool IsLanguage(const TSettingRow& Row) {
    const TChoiceSetting* choice = std::get_if<TChoiceSetting>(&Row.Kind);
    return choice != nullptr && choice->Field == LanguageSetting.Field;
}

// Left (-1) or Right (+1) on the selected row.
TSettingsPanelKey StepValue(TGameState& Game, int Step) {
    TSettingsPanelKey result;
    result.Taken = true;
    const TSettingRow* row = PanelSetting(Game.SettingsIndex);
    if (row == nullptr) return result; // "Takaisin" has no value
    result.Changed = StepSetting(*row, Game, Step);
    result.LanguageChanged = result.Changed && IsLanguage(*row);
    if (result.Changed) Game.Events.push_back(PlayEvent(peSettingChanged, Game.SettingsIndex));
    return result;
}

} // namespace

TSettingsPanelKey SettingsPanelKeyDown(TGameState& Game, uint16_t Key) {
    TSettingsPanelKey result;
    if (Game.GameScreen != gsMenu) {
        Game.SettingsOpen = false; // never carried to another screen
        return result;
    }
    if (!Game.SettingsOpen) {
        if (Key == VK_TAB && !Game.FadeOut) {
            Game.SettingsOpen = true;
            Game.SettingsIndex = 0;
            result.Taken = true;
        }
        return result;
    }
    switch (Key) {
    case VK_UP:
        Game.SettingsIndex = (Game.SettingsIndex + SettingsRowCount - 1) % SettingsRowCount;
        Game.Events.push_back(PlayEvent(peSettingsMoved, Game.SettingsIndex));
        break;
    case VK_DOWN:
        Game.SettingsIndex = (Game.SettingsIndex + 1) % SettingsRowCount;
        Game.Events.push_back(PlayEvent(peSettingsMoved, Game.SettingsIndex));
        break;
    case VK_LEFT:
        return StepValue(Game, -1);
    case VK_RIGHT:
        return StepValue(Game, 1);
    case VK_RETURN:
        if (Game.SettingsIndex == SettingsBackRow)
            Game.SettingsOpen = false;
        else
            return StepValue(Game, 1); // as the menu's Enter steps its settings
        break;
    case VK_ESCAPE:
    case VK_TAB:
        Game.SettingsOpen = false;
        break;
    default:
        return result;
    }
    result.Taken = true;
    return result;
}
