// Language.cpp -- the Language setting and the language in force.
#include "game/rules/Language.h"

#include <algorithm>
#include <iterator>

#include "game/rules/Settings.h"
#include "platform/core/Files.h"
#include "platform/core/Translation.h"

const char* const LanguageChoices[LanguageChoiceCount] = {"", "fi", "en"};

namespace {
int ChoiceIndex(const std::string& Language) {
    const auto found = std::find(std::begin(LanguageChoices), std::end(LanguageChoices), Language);
    return found == std::end(LanguageChoices) ? 0 : int(found - std::begin(LanguageChoices));
}
} // namespace

std::string CheckedLanguage(const std::string& Value) {
    return LanguageChoices[ChoiceIndex(Value)];
}

std::string SteppedLanguage(const std::string& Language, int Step) {
    const int next = (ChoiceIndex(Language) + Step % LanguageChoiceCount + LanguageChoiceCount) %
                     LanguageChoiceCount;
    return LanguageChoices[next];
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
    if (!Language.empty() && Language != OriginalLanguage) {
        const std::string translated = "intro." + Language + ".txt";
        if (FileExists(Folder + translated)) return translated;
    }
    return IntroFileName;
}
