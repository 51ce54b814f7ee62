// GameState.cpp -- construction and reset of the game's state.
#include "game/rules/GameState.h"

#include "game/rules/SettingsTable.h"
#include "platform/core/IniFile.h"
#include "world/FaceIndex.h"
#include "world/T3DWorld.h"

TGameSettings::TGameSettings() {
    // Runs after the header's member initialisers, so the table's defaults win.
    SetSettingDefaults(*this);
}
// Defaulted here because unique_ptr needs the complete TIniFile, which the header only declares.
TGameSettings::~TGameSettings() = default;
TGameSettings::TGameSettings(TGameSettings&&) noexcept = default;
TGameSettings& TGameSettings::operator=(TGameSettings&&) noexcept = default;

TGameState::TGameState() = default;
TGameState::~TGameState() = default;
TGameState::TGameState(TGameState&&) noexcept = default;
TGameState& TGameState::operator=(TGameState&&) noexcept = default;

// Folders and settings go back too, and the loaded building is freed.
void TGameState::Reset() {
    *this = TGameState();
}
