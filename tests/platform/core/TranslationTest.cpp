// TranslationTest.cpp -- the language the environment asks for, the two encodings the
// catalogues and the font meet in, and texts looked up in a catalogue made here with
// msgfmt: translated into Windows-1252 with '?' for what the code page lacks, and given
// back byte for byte under the original language or without a translation.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "platform/core/Translation.h"
#include "support/ScopedEnv.h"
#include "support/TempDir.h"

namespace {

struct TEnvironmentCase {
    const char* Name;
    std::map<std::string, std::string> Variables;
    const char* Language;
};

class EnvironmentLanguage : public ::testing::TestWithParam<TEnvironmentCase> {};

TEST_P(EnvironmentLanguage, FollowsTheGettextVariables) {
    const TEnvironmentCase& c = GetParam();
    const TEnvironment env = [&c](const char* Name) -> const char* {
        const auto found = c.Variables.find(Name);
        return found == c.Variables.end() ? nullptr : found->second.c_str();
    };
    EXPECT_EQ(LanguageFromEnvironment(env, {"en"}), c.Language);
}

using TVars = std::map<std::string, std::string>;
INSTANTIATE_TEST_SUITE_P(
    Cases, EnvironmentLanguage,
    ::testing::Values(
        TEnvironmentCase{"NothingSet", {}, "fi"},
        TEnvironmentCase{"LangC", TVars{{"LANG", "C"}}, "fi"},
        TEnvironmentCase{"LangPosix", TVars{{"LANG", "POSIX"}}, "fi"},
        TEnvironmentCase{"LangCUtf8", TVars{{"LANG", "C.UTF-8"}}, "fi"},
        TEnvironmentCase{"LangFinnish", TVars{{"LANG", "fi_FI.UTF-8"}}, "fi"},
        TEnvironmentCase{"LangEnglish", TVars{{"LANG", "en_GB.UTF-8"}}, "en"},
        TEnvironmentCase{"LangWithoutCatalogue", TVars{{"LANG", "de_DE.UTF-8"}}, "fi"},
        TEnvironmentCase{"LcMessagesOverLang",
                         TVars{{"LANG", "en_US.UTF-8"}, {"LC_MESSAGES", "fi_FI"}}, "fi"},
        TEnvironmentCase{"LcAllOverLcMessages",
                         TVars{{"LC_ALL", "en_US"}, {"LC_MESSAGES", "fi_FI"}}, "en"},
        TEnvironmentCase{"EmptyLcAllIsUnset", TVars{{"LC_ALL", ""}, {"LANG", "en_US.UTF-8"}}, "en"},
        TEnvironmentCase{"LanguageOverLocale", TVars{{"LANGUAGE", "en"}, {"LANG", "fi_FI.UTF-8"}},
                         "en"},
        TEnvironmentCase{"LanguageUnderCLocale", TVars{{"LANGUAGE", "en"}, {"LANG", "C"}}, "en"},
        TEnvironmentCase{"LanguageListFirstKnown",
                         TVars{{"LANGUAGE", "de:en_GB:fi"}, {"LANG", "C"}}, "en"},
        TEnvironmentCase{"LanguageListFinnishFirst", TVars{{"LANGUAGE", "sv:fi:en"}}, "fi"},
        TEnvironmentCase{"LanguageListNoneKnown",
                         TVars{{"LANGUAGE", "de:sv"}, {"LANG", "en_US.UTF-8"}}, "en"}),
    [](const auto& Info) { return std::string(Info.param.Name); });

struct TEncodingCase {
    const char* Name;
    std::string Utf8;
    std::string Windows1252;
};

class Utf8ToCodePage : public ::testing::TestWithParam<TEncodingCase> {};

TEST_P(Utf8ToCodePage, GivesQuestionMarksForWhatItLacks) {
    EXPECT_EQ(Utf8ToWindows1252Lossy(GetParam().Utf8), GetParam().Windows1252);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Utf8ToCodePage,
    ::testing::Values(TEncodingCase{"Ascii", "Score: ", "Score: "},
                      TEncodingCase{"FinnishLetters", "K\xC3\xA4\xC3\xA4nteinen \xC3\x96",
                                    "K\xE4\xE4nteinen \xD6"},
                      TEncodingCase{"EuroAndDash", "\xE2\x82\xAC\xE2\x80\x93", "\x80\x96"},
                      TEncodingCase{"OutsideTheCodePage",
                                    "a\xE2\x9C\x93"
                                    "b\xE6\x97\xA5",
                                    "a?b?"},
                      TEncodingCase{"FourByteCharacter", "\xF0\x9F\x98\x80!", "?!"},
                      TEncodingCase{"MalformedByte",
                                    "a\xFF"
                                    "b",
                                    "a?b"},
                      TEncodingCase{"CutShort", "ab\xC3", "ab?"}),
    [](const auto& Info) { return std::string(Info.param.Name); });

TEST(CodePageToUtf8, MakesTheCataloguesMsgids) {
    EXPECT_EQ(Windows1252ToUtf8("T\xE4m\xE4 \x80"), "T\xC3\xA4m\xC3\xA4 \xE2\x82\xAC");
    EXPECT_EQ(Windows1252ToUtf8("         Aloita peli"), "         Aloita peli");
}

// A catalogue of our own in a temporary locale folder.
class Catalogue : public ::testing::Test {
protected:
    void SetUp() override {
        Folder.WriteFile("en.po", "msgid \"\"\n"
                                  "msgstr \"Content-Type: text/plain; charset=UTF-8\\n\"\n\n"
                                  "msgid \"K\xC3\xA4\xC3\xA4nteinen\"\n"
                                  "msgstr \"Inverted \xE2\x82\xAC \xE2\x9C\x93\"\n\n"
                                  "msgid \"Valikko\"\n"
                                  "msgstr \"Menu\"\n");
        const std::string mo = Folder.MakeFolder("locale/en/LC_MESSAGES") + "kelvaro.mo";
        const std::string command =
            "msgfmt -o '" + mo + "' '" + Folder.File("en.po") + "' 2>/dev/null";
        ASSERT_EQ(std::system(command.c_str()), 0) << "msgfmt (Debian gettext) is needed";
        UseTextCatalogues(Folder.File("locale/"));
    }
    void TearDown() override { SetTextLanguage(""); }

    TTempDir Folder;
};

TEST_F(Catalogue, ListsItsLanguages) {
    Folder.MakeFolder("locale/sv/LC_MESSAGES"); // a folder without a catalogue
    EXPECT_EQ(CatalogueLanguages(Folder.File("locale/")), std::vector<std::string>{"en"});
    EXPECT_TRUE(CatalogueLanguages(Folder.File("nowhere/")).empty());
}

TEST_F(Catalogue, TranslatesIntoTheCodePage) {
    SetTextLanguage("en");
    EXPECT_TRUE(Translating());
    EXPECT_EQ(TextLanguage(), "en");
    EXPECT_EQ(Tr1252("K\xE4\xE4nteinen"), "Inverted \x80 ?");
    EXPECT_EQ(Tr1252("Valikko"), "Menu");
    // Not in the catalogue: the text as given, byte for byte.
    EXPECT_EQ(Tr1252("Tekij\xE4: Vrandel"), "Tekij\xE4: Vrandel");
    EXPECT_EQ(Tr1252(""), "");
}

TEST_F(Catalogue, OriginalLanguageGivesTheTextsUntouched) {
    for (const char* language : {"", "fi"}) {
        SetTextLanguage("en");
        SetTextLanguage(language);
        EXPECT_FALSE(Translating());
        EXPECT_EQ(TextLanguage(), "fi");
        EXPECT_EQ(Tr1252("K\xE4\xE4nteinen"), "K\xE4\xE4nteinen");
        EXPECT_EQ(Tr1252("Valikko"), "Valikko");
    }
}

TEST_F(Catalogue, ALanguageWithoutACatalogueGivesTheOriginal) {
    SetTextLanguage("sv");
    EXPECT_EQ(Tr1252("Valikko"), "Valikko");
    SetTextLanguage("en"); // and a change after it looks again
    EXPECT_EQ(Tr1252("Valikko"), "Menu");
}

TEST_F(Catalogue, ThePlayersOwnLanguageVariableStaysReadable) {
    const TScopedEnv language("LANGUAGE", std::string("fi:en"));
    SetTextLanguage("en"); // sets LANGUAGE for gettext
    ASSERT_NE(ProcessEnvironment("LANGUAGE"), nullptr);
    EXPECT_STREQ(ProcessEnvironment("LANGUAGE"), "fi:en");
    SetTextLanguage(""); // and the original language puts it back
    EXPECT_STREQ(std::getenv("LANGUAGE"), "fi:en");
}

} // namespace
