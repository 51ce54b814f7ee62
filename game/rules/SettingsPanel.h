// SettingsPanel.h -- the settings panel of the menu: Tab (or a pad's Y) on the menu
// opens it in place of the five entries, with a row for each setting the settings table
// labels (the sound volume, the music, the language) and a way back. It keeps its own
// state (SettingsOpen, SettingsIndex), so the menu's entries, MenuIndex and every key
// rule of the menu stay as they were. Its texts are the screen texts'
// (game/draw/ScreenTexts.h).
#pragma once
#include <cstdint>
#include <string>

#include "game/rules/GameState.h"
#include "game/rules/SettingsTable.h"

// The panel's rows, by SettingsIndex: the table's labelled settings in the table's
// order (PanelSetting), then "Takaisin".
constexpr int SettingsRowCount = PanelSettingCount() + 1;
constexpr int SettingsBackRow = SettingsRowCount - 1;

// What a key did to the panel.
struct TSettingsPanelKey {
    bool Taken = false;           // the key was the panel's; the menu must not see it
    bool Changed = false;         // a setting changed: save "peli.ini" now
    bool LanguageChanged = false; // ... and it was the language: show the texts anew
};

// Before the menu's own key handling: Tab on the menu opens the panel (not while a fade
// to another screen runs); while it is open, Up and Down move (wrapping), Left and
// Right change the row's value (StepSetting: levels stop at their ends, the language
// steps system -> fi -> en and round), Enter on "Takaisin" or Escape or Tab close it;
// Enter on a setting steps it as Right does. Other keys are left to whoever comes next.
TSettingsPanelKey SettingsPanelKeyDown(TGameState& Game, uint16_t Key);
