// Language.h -- the language of the game's texts: the "Language" setting over the
// environment's choice, the catalogues beside the data, and the intro file to read.
#pragma once
#include <string>

#include "game/rules/GameState.h"

// The setting's values are the settings table's (SettingsTable.h): "", "fi", "en", "sv", ...
// A value read from "peli.ini" other than those reads as "" (follow the system).
std::string CheckedLanguage(const std::string& Value);
// The next (Step 1) or previous (Step -1) choice after Language, wrapping.
std::string SteppedLanguage(const std::string& Language, int Step);

// The language the texts are shown in: the setting, or the environment's when it is "".
// Reads the catalogues Game.LocaleDir holds.
std::string EffectiveLanguage(const TGameState& Game);
// Binds the catalogues of Game.LocaleDir and puts the effective language in force.
void ApplyLanguage(const TGameState& Game);

// The intro to read for Language: "intro.<lang>.txt" where Folder holds one for a
// translated language, else "intro.txt".
std::string IntroFileFor(const std::string& Folder, const std::string& Language);
