// SettingsPanel.cpp -- the settings panel's keys.
#include "game/rules/SettingsPanel.h"

#include <algorithm>

#include "game/rules/Language.h"
#include "game/rules/Settings.h"
#include "platform/core/Keys.h"

namespace {

bool StepLevel(int32_t& Level, int Step) {
    const int32_t stepped = std::clamp(Level + Step, int32_t(0), MaxVolume);
    if (stepped == Level) return false;
    Level = stepped;
    return true;
}

// Left (-1) or Right (+1) on the selected row.
TSettingsPanelKey StepValue(TGameState& Game, int Step) {
    TSettingsPanelKey result;
    result.Taken = true;
    switch (Game.SettingsIndex) {
    case srVolume:
        result.Changed = StepLevel(Game.Volume, Step);
        break;
    case srMusic:
        result.Changed = StepLevel(Game.Music, Step);
        break;
    case srLanguage:
        Game.Language = SteppedLanguage(Game.Language, Step);
        result.Changed = result.LanguageChanged = true;
        break;
    default:
        break;
    }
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
        if (Game.SettingsIndex == srBack)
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
