// SettingsPanel.h -- the settings panel of the menu: Tab (or a pad's Y) on the menu
// opens it in place of the five entries. It shows one group of the settings table at a
// time (Sound, Controls, Display, Accessibility, Language, Classic): a row naming the
// group, which Left and Right turn to the next group, the group's settings, and a way
// back. It keeps its own state (SettingsOpen, SettingsGroup, SettingsIndex), so the
// menu's entries, MenuIndex and every key rule of the menu stay as they were. Its texts
// are the screen texts' (game/draw/ScreenTexts.h).
#pragma once
#include <cstdint>
#include <string>

#include "game/rules/GameState.h"
#include "game/rules/SettingsTable.h"

// The panel's rows for the group shown: the group's row (0), its settings, "Takaisin".
constexpr int SettingsGroupRow = 0;
TSettingGroup ShownSettingGroup(const TGameState& Game);
int SettingsRowCount(const TGameState& Game);
int SettingsBackRow(const TGameState& Game);
// The setting on the panel's row Row; nullptr on the group's row and on "Takaisin".
const TSettingRow* SettingsRowSetting(const TGameState& Game, int Row);
// Opens the panel (if closed) on the row of the setting with Key; false when no group
// shows it.
bool ShowSettingOnPanel(TGameState& Game, const std::string& Key);

// What a key did to the panel.
struct TSettingsPanelKey {
    bool Taken = false;                   // the key was the panel's; the menu must not see it
    bool Changed = false;                 // a setting changed: save "peli.ini" now
    bool LanguageChanged = false;         // ... and it was the language: show the texts anew
    const TSettingRow* Setting = nullptr; // the setting that changed
};

// Before the menu's own key handling: Tab on the menu opens the panel (not while a fade
// to another screen runs) on the group last shown; while it is open, Up and Down move
// (wrapping), Left and Right on the group's row show the previous or next group (round),
// on a setting change its value (StepSetting: levels and scales stop at their ends, the
// language steps system -> fi -> en and round), Enter on "Takaisin" or Escape or Tab
// close it; Enter on a setting steps it as Right does, on the group's row it shows the
// next group. Other keys are left to whoever comes next.
TSettingsPanelKey SettingsPanelKeyDown(TGameState& Game, uint16_t Key);
