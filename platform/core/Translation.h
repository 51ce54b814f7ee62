// Translation.h -- the player's language for the texts the game shows: GNU gettext
// catalogues ("kelvaro.mo", UTF-8) looked up by the original texts, which are Finnish
// Windows-1252 strings, and handed back in Windows-1252 for the game's 256-glyph font.
//
// The original language needs no catalogue: while it is in force (and under the C
// locale) every text comes back exactly as given, byte for byte. gettext keeps its choice
// process-wide, so this service does too; SetTextLanguage("") puts it back as it starts.
#pragma once
#include <functional>
#include <string>
#include <vector>

extern const char* const TextDomain;       // "kelvaro": the catalogues' file name
extern const char* const OriginalLanguage; // "fi": the texts as written in the code
extern const char* const FallbackLanguage; // "en": for a language without a catalogue

// Reads an environment variable: null when it is not set.
using TEnvironment = std::function<const char*(const char* Name)>;
// The process's own environment as the player set it: SetTextLanguage sets LANGUAGE
// for gettext, and this still gives the player's value.
const char* ProcessEnvironment(const char* Name);

// The language the environment asks for: the first entry of LANGUAGE's list that is the
// original or one of Available, else the first of LC_ALL, LC_MESSAGES and LANG that is
// set and not empty. A locale name counts by its language and territory where a
// catalogue has both ("pt_BR.UTF-8" is "pt_BR"), else by its language ("en_GB.UTF-8" is
// "en"), else by another territory's catalogue of its language ("pt_PT" is "pt_BR").
// Only a Finnish locale, "C", "POSIX" or nothing set at all gives the original; a
// language without a catalogue gives FallbackLanguage when Available has it (else the
// original). Unlike gettext itself, LANGUAGE counts under the C locale too: a player
// who sets it means it, and many desktops and containers leave LANG unset; so
// LANGUAGE=de under LANG=C is English, while under LANG=fi_FI the locale's Finnish wins.
std::string LanguageFromEnvironment(const TEnvironment& Env,
                                    const std::vector<std::string>& Available);

// The languages with a catalogue in LocaleDir (LocaleDir/<lang>/LC_MESSAGES/kelvaro.mo),
// sorted; anything in a catalogue's place counts, usable or not (SetTextLanguage tells).
std::vector<std::string> CatalogueLanguages(const std::string& LocaleDir);

// Catalogues are read from LocaleDir (ending in '/') from now on.
void UseTextCatalogues(const std::string& LocaleDir);
// Texts in Language from now on; "" is the original. A translated language sets
// LANGUAGE for gettext; the original puts the player's own value back. A catalogue that
// is there but fails CheckCatalogueFile (a damaged file, a FIFO, a folder) is never
// handed to gettext: the original texts stay in force, and stderr says why, once for
// each fault.
void SetTextLanguage(const std::string& Language);
// The language in force: OriginalLanguage or a catalogue's.
const std::string& TextLanguage();
// A language other than the original is in force.
bool Translating();

// Marks a text to translate where it is defined: xgettext collects each TrNoop and Tr1252
// argument into the catalogues' template (po/kelvaro.pot), and Tr1252 translates it where
// it is shown. A "TRANSLATORS:" comment just before the mark tells the translator where
// the text shows and how long it may be.
constexpr const char* TrNoop(const char* Text) {
    return Text;
}

// The text the player sees for Text (Windows-1252): its translation turned into
// Windows-1252, a character the code page lacks shown as '?'; Text itself while the
// original language is in force or when the catalogue has no translation. Only for
// texts that are shown, never for file names or saved data.
std::string Tr1252(const std::string& Text);

// The two encodings as the catalogues and the game meet: Windows-1252 to UTF-8 (msgids),
// and UTF-8 to Windows-1252 with '?' for a character outside the code page or a
// malformed sequence.
std::string Windows1252ToUtf8(const std::string& Text);
std::string Utf8ToWindows1252Lossy(const std::string& Text);
