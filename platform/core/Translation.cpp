// Translation.cpp -- gettext catalogues and iconv conversions behind the game's texts.
#include "platform/core/Translation.h"

#include <iconv.h>
#include <libintl.h>
#include <locale.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <set>
#include <string_view>
#include <unordered_map>

#include "platform/core/CatalogueCheck.h"
#include "platform/core/Errors.h"

const char* const TextDomain = "kelvaro";
const char* const OriginalLanguage = "fi";
const char* const FallbackLanguage = "en";

namespace {

// The service's state: which language, and the texts already turned into Windows-1252
// for it (the menu asks for the same few texts every frame).
struct TTranslationState {
    std::string Language = OriginalLanguage;
    std::unordered_map<std::string, std::string> Shown;
    // The player's own LANGUAGE, kept from before this service first set it.
    bool LanguageVariableKept = false;
    std::optional<std::string> LanguageVariable;
    // The refusals already told, so that choosing a language again does not repeat one.
    std::set<std::string> Told;
};
TTranslationState& State() {
    static TTranslationState state;
    return state;
}

// "C", "C.UTF-8", "POSIX": a locale that names no language.
bool IsPlainLocale(const std::string& LocaleName) {
    const std::string language = LocaleName.substr(0, LocaleName.find_first_of("_.@"));
    return language == "C" || language == "POSIX";
}

// "en_GB.UTF-8@euro" -> "en"; "C" and "POSIX" stand for the original.
std::string LanguageOf(const std::string& LocaleName) {
    if (IsPlainLocale(LocaleName)) return OriginalLanguage;
    return LocaleName.substr(0, LocaleName.find_first_of("_.@"));
}

bool Known(const std::string& Language, const std::vector<std::string>& Available) {
    return Language == OriginalLanguage ||
           std::find(Available.begin(), Available.end(), Language) != Available.end();
}

// The language of Available that a locale name or a LANGUAGE entry asks for, "" for none:
// the language and territory's own ("pt_BR.UTF-8" -> "pt_BR"), else the language's
// ("de_AT" -> "de"), else the language's in another territory ("pt_PT" -> "pt_BR"): a
// Portuguese player reads the Brazilian texts sooner than the English.
std::string AvailableFor(const std::string& LocaleName, const std::vector<std::string>& Available) {
    const std::string language = LanguageOf(LocaleName);
    if (language.empty()) return "";
    const std::string territorial = LocaleName.substr(0, LocaleName.find_first_of(".@"));
    if (Known(territorial, Available)) return territorial;
    if (Known(language, Available)) return language;
    for (const std::string& available : Available)
        if (available.rfind(language + "_", 0) == 0) return available;
    return "";
}

// A converter between two encodings, closed when it goes.
class TConverter {
public:
    TConverter(const char* To, const char* From) : FHandle(iconv_open(To, From)) {}
    ~TConverter() {
        if (Valid()) iconv_close(FHandle);
    }
    TConverter(const TConverter&) = delete;
    TConverter& operator=(const TConverter&) = delete;
    bool Valid() const { return FHandle != iconv_t(-1); }

    // Converts Text; at a character it cannot convert, appends '?' and skips Skip(...)
    // input bytes.
    template <typename TSkip> std::string Convert(const std::string& Text, TSkip Skip) const {
        std::string out;
        if (!Valid()) return out;
        iconv(FHandle, nullptr, nullptr, nullptr, nullptr); // back to the initial state
        char* in = const_cast<char*>(Text.data());
        size_t inLeft = Text.size();
        char buffer[256];
        while (inLeft > 0) {
            char* outPtr = buffer;
            size_t outLeft = sizeof buffer;
            const size_t done = iconv(FHandle, &in, &inLeft, &outPtr, &outLeft);
            out.append(buffer, size_t(outPtr - buffer));
            if (done != size_t(-1)) break;
            if (errno == E2BIG) continue;
            // EILSEQ (not convertible or malformed) or EINVAL (cut short at the end).
            out += '?';
            const size_t skip = std::min(inLeft, Skip(static_cast<unsigned char>(*in)));
            in += skip;
            inLeft -= skip;
        }
        return out;
    }

private:
    iconv_t FHandle;
};

// The bytes of the UTF-8 sequence that Lead begins; 1 for a byte that begins none.
size_t Utf8SequenceLength(unsigned char Lead) {
    if (Lead >= 0xF0 && Lead <= 0xF4) return 4;
    if (Lead >= 0xE0) return Lead <= 0xEF ? 3 : 1;
    if (Lead >= 0xC2) return 2;
    return 1;
}

// The catalogue gettext would read for Language: in the folder bound to the domain, or
// the system's when none is.
std::string CataloguePath(const std::string& Language) {
    const char* bound = bindtextdomain(TextDomain, nullptr);
    std::string folder = bound ? bound : "";
    if (folder.empty() || folder.back() != '/') folder += '/';
    return folder + Language + "/LC_MESSAGES/" + TextDomain + ".mo";
}

// False when Language's catalogue is there but damaged, after telling why on stderr once.
// A missing catalogue is no fault (gettext then translates nothing, silently).
bool CatalogueUsable(TTranslationState& State, const std::string& Language) {
    const std::string path = CataloguePath(Language);
    std::error_code ec;
    if (std::filesystem::symlink_status(path, ec).type() == std::filesystem::file_type::not_found)
        return true;
    try {
        CheckCatalogueFile(path);
        return true;
    } catch (const EFileError& e) {
        if (State.Told.insert(e.what()).second)
            std::fprintf(stderr, "kelvaro: %s; showing the original texts\n", e.what());
        return false;
    }
}

std::string Translate(const std::string& Text) {
    const std::string msgid = Windows1252ToUtf8(Text);
    const char* found = dgettext(TextDomain, msgid.c_str());
    // gettext hands back the msgid itself when the catalogue has no translation.
    if (found == msgid.c_str()) return Text;
    return Utf8ToWindows1252Lossy(found);
}

} // namespace

const char* ProcessEnvironment(const char* Name) {
    const TTranslationState& state = State();
    if (state.LanguageVariableKept && std::string_view(Name) == "LANGUAGE")
        return state.LanguageVariable ? state.LanguageVariable->c_str() : nullptr;
    return std::getenv(Name);
}

std::string LanguageFromEnvironment(const TEnvironment& Env,
                                    const std::vector<std::string>& Available) {
    const auto value = [&Env](const char* Name) {
        const char* v = Env(Name);
        return std::string(v ? v : "");
    };
    // Almost nobody outside Finland reads the original: a language the game has no
    // catalogue for gets English, when there is an English catalogue.
    const std::string fallback =
        Known(FallbackLanguage, Available) ? FallbackLanguage : OriginalLanguage;
    // LANGUAGE named a language, none of them with a catalogue.
    bool unavailableAsked = false;
    const std::string list = value("LANGUAGE");
    for (size_t start = 0; start < list.size();) {
        const size_t end = std::min(list.find(':', start), list.size());
        const std::string entry = list.substr(start, end - start);
        const std::string language = AvailableFor(entry, Available);
        if (!language.empty()) return language;
        unavailableAsked = unavailableAsked || !LanguageOf(entry).empty();
        start = end + 1;
    }
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const std::string locale = value(name);
        if (locale.empty()) continue;
        // A C or POSIX locale names no language: what LANGUAGE asked for still counts.
        if (IsPlainLocale(locale) && unavailableAsked) return fallback;
        const std::string language = AvailableFor(locale, Available);
        return language.empty() ? fallback : language;
    }
    return unavailableAsked ? fallback : OriginalLanguage;
}

std::vector<std::string> CatalogueLanguages(const std::string& LocaleDir) {
    namespace fs = std::filesystem;
    std::vector<std::string> languages;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(LocaleDir, ec)) {
        const fs::path catalogue = entry.path() / "LC_MESSAGES" / (std::string(TextDomain) + ".mo");
        // Anything at the catalogue's place counts: a damaged one is refused by
        // SetTextLanguage, which says why, rather than passed over without a word.
        std::error_code fileError;
        if (fs::symlink_status(catalogue, fileError).type() != fs::file_type::not_found)
            languages.push_back(entry.path().filename().string());
    }
    std::sort(languages.begin(), languages.end());
    return languages;
}

void UseTextCatalogues(const std::string& LocaleDir) {
    bindtextdomain(TextDomain, LocaleDir.c_str());
    // The catalogues are UTF-8; ask for UTF-8 whatever the locale's code set, and turn
    // it into Windows-1252 here, where a missing character can be made a '?'.
    bind_textdomain_codeset(TextDomain, "UTF-8");
    State().Shown.clear();
}

void SetTextLanguage(const std::string& Language) {
    TTranslationState& state = State();
    std::string language = Language.empty() ? OriginalLanguage : Language;
    // gettext is never pointed at a catalogue that could crash or stall it.
    if (language != OriginalLanguage && !CatalogueUsable(state, language))
        language = OriginalLanguage;
    if (language == state.Language) return;
    state.Language = language;
    state.Shown.clear();
    if (language == OriginalLanguage) {
        // The original texts need no catalogue; the player's own LANGUAGE goes back.
        if (state.LanguageVariableKept) {
            if (state.LanguageVariable)
                setenv("LANGUAGE", state.LanguageVariable->c_str(), 1);
            else
                unsetenv("LANGUAGE");
            state.LanguageVariable.reset();
            state.LanguageVariableKept = false;
        }
        return;
    }
    // gettext picks the catalogue from LANGUAGE, which it heeds only when the messages
    // locale is not plain "C"; C.UTF-8 is built into the C library, so it is always
    // there, and it changes nothing but the messages category.
    if (!state.LanguageVariableKept) {
        if (const char* own = std::getenv("LANGUAGE")) state.LanguageVariable = own;
        state.LanguageVariableKept = true;
    }
    setenv("LANGUAGE", language.c_str(), 1);
    setlocale(LC_MESSAGES, "C.UTF-8");
    // gettext remembers what it found; naming the domain again makes it look anew.
    textdomain(textdomain(nullptr));
}

const std::string& TextLanguage() {
    return State().Language;
}

bool Translating() {
    return State().Language != OriginalLanguage;
}

std::string Tr1252(const std::string& Text) {
    TTranslationState& state = State();
    if (state.Language == OriginalLanguage || Text.empty()) return Text;
    const auto found = state.Shown.find(Text);
    if (found != state.Shown.end()) return found->second;
    return state.Shown.emplace(Text, Translate(Text)).first->second;
}

std::string Windows1252ToUtf8(const std::string& Text) {
    // Five bytes of the code page (81, 8D, 8F, 90, 9D) stand for no character.
    static const TConverter converter("UTF-8", "WINDOWS-1252");
    return converter.Convert(Text, [](unsigned char) { return size_t(1); });
}

std::string Utf8ToWindows1252Lossy(const std::string& Text) {
    static const TConverter converter("WINDOWS-1252", "UTF-8");
    return converter.Convert(Text, Utf8SequenceLength);
}
