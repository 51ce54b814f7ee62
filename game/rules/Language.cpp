// Language.cpp -- the Language setting and the language in force.
#include "game/rules/Language.h"

#include "game/rules/Settings.h"
#include "game/rules/SettingsTable.h"
#include "platform/core/Files.h"
#include "platform/core/Translation.h"

// Settles which language the texts use: a stored value is checked against the setting's choices,
// an empty result falls back to the environment, and the outcome is put in force and can pick the
// intro file.
std::string CheckedLanguage(const std::string& Value) {
    return CheckedChoice(LanguageSetting, Value);
}

std::string SteppedLanguage(const std::string& Language, int Step) {
    return SteppedChoice(LanguageSetting, Language, Step);
}

std::string EffectiveLanguage(const TGameState& Game) {
    const std::string setting = CheckedLanguage(Game.Language);
    if (!setting.empty()) return setting;
    return LanguageFromEnvironment(ProcessEnvironment, CatalogueLanguages(Game.LocaleDir));
}

void ApplyLanguage(const TGameState& Game) {
    UseTextCatalogues(Game.LocaleDir);
    SetTextLanguage(EffectiveLanguage(Game));
}

std::string IntroFileFor(const std::string& Folder, const std::string& Language) {
    // With "sv", a Folder of "data/" is searched for "data/intro.sv.txt"; the bare name is
    // returned, so the caller prepends Folder again.
    if (!Language.empty() && Language != OriginalLanguage) {
        const std::string translated = "intro." + Language + ".txt";
        if (FileExists(Folder + translated)) return translated;
    }
    return IntroFileName;
}
