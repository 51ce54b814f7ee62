// TranslationTest.cpp -- the language the environment asks for, the two encodings the
// catalogues and the font meet in, and texts looked up in a catalogue made here with
// msgfmt: translated into Windows-1252 with '?' for what the code page lacks, and given
// back byte for byte under the original language or without a translation. Damaged
// catalogues made from its bytes are refused before gettext sees them, saying why.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "fuzz/CatalogueFuzz.h"
#include "platform/core/Files.h"
#include "platform/core/Translation.h"
#include "support/ScopedEnv.h"
#include "support/TempDir.h"

namespace {

// A language is chosen from environment variables, texts are converted between UTF-8 and
// Windows-1252, and lookups run against catalogues that msgfmt builds, good ones first and then
// damaged ones. A lookup needs UseTextCatalogues with the locale folder, then SetTextLanguage,
// then Tr1252. The chosen language belongs to the whole process, so the fixtures that set it go
// back to the original language in TearDown; otherwise a later test would start with a language
// whose temporary folder is gone.
struct TEnvironmentCase {
    // Also the end of the test's name in gtest, so it must be unique and hold no blanks or dashes.
    const char* Name;
    // A name that is absent is an unset variable, and one with an empty text is set but empty. The
    // cases need both.
    std::map<std::string, std::string> Variables;
    const char* Language;
    // Cases that leave this out have English alone, so "de" and "sv" are languages without a
    // catalogue there.
    std::vector<std::string> Available = {"en"};
};

// The catalogues the game ships.
const std::vector<std::string> GameCatalogues = {"de", "en", "es", "fr", "pt_BR", "sv"};

class EnvironmentLanguage : public ::testing::TestWithParam<TEnvironmentCase> {};

TEST_P(EnvironmentLanguage, FollowsTheGettextVariables) {
    const TEnvironmentCase& c = GetParam();
    // Answers as getenv does, with nullptr for a variable that is not set. The pointer leads into
    // the case's own map, which outlives the call.
    const TEnvironment env = [&c](const char* Name) -> const char* {
        const auto found = c.Variables.find(Name);
        return found == c.Variables.end() ? nullptr : found->second.c_str();
    };
    EXPECT_EQ(LanguageFromEnvironment(env, c.Available), c.Language);
}

using TVars = std::map<std::string, std::string>;
// LANGUAGE is asked first, then LC_ALL, LC_MESSAGES and LANG, and an empty one counts as unset.
// Finnish needs no catalogue: "sv:fi:en" gives fi although only en is available. With LANGUAGE=de
// and LANG=fi_FI.UTF-8, de has no catalogue and the locale decides, so the result is fi and not
// English. Under LANG=C the same LANGUAGE gives en, because C names no language of the player's.
// LANGUAGE counts under the C locale too, where gettext itself would ignore it.
INSTANTIATE_TEST_SUITE_P(
    Cases, EnvironmentLanguage,
    ::testing::Values(
        TEnvironmentCase{"NothingSet", {}, "fi"},
        TEnvironmentCase{"LangC", TVars{{"LANG", "C"}}, "fi"},
        TEnvironmentCase{"LangPosix", TVars{{"LANG", "POSIX"}}, "fi"},
        TEnvironmentCase{"LangCUtf8", TVars{{"LANG", "C.UTF-8"}}, "fi"},
        TEnvironmentCase{"LangFinnish", TVars{{"LANG", "fi_FI.UTF-8"}}, "fi"},
        TEnvironmentCase{"LangEnglish", TVars{{"LANG", "en_GB.UTF-8"}}, "en"},
        TEnvironmentCase{"AllEmpty",
                         TVars{{"LANGUAGE", ""}, {"LC_ALL", ""}, {"LC_MESSAGES", ""}, {"LANG", ""}},
                         "fi"},
        // A language without a catalogue gets English, wherever it is asked for.
        TEnvironmentCase{"LangWithoutCatalogue", TVars{{"LANG", "de_DE.UTF-8"}}, "en"},
        TEnvironmentCase{"LcAllWithoutCatalogueOverFinnish",
                         TVars{{"LC_ALL", "de_DE.UTF-8"}, {"LANG", "fi_FI.UTF-8"}}, "en"},
        TEnvironmentCase{"LanguageWithoutCatalogue", TVars{{"LANGUAGE", "de"}}, "en"},
        TEnvironmentCase{"LanguageWithoutCatalogueUnderC",
                         TVars{{"LANGUAGE", "de:sv"}, {"LANG", "C.UTF-8"}}, "en"},
        // The locale names Finnish: that is the player's language.
        TEnvironmentCase{"LanguageWithoutCatalogueUnderFinnish",
                         TVars{{"LANGUAGE", "de"}, {"LANG", "fi_FI.UTF-8"}}, "fi"},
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
                         TVars{{"LANGUAGE", "de:sv"}, {"LANG", "en_US.UTF-8"}}, "en"},
        // A territory's own catalogue first, then the language's, then another
        // territory's of the same language.
        TEnvironmentCase{"TerritoryOwn", TVars{{"LANG", "pt_BR.UTF-8"}}, "pt_BR", GameCatalogues},
        TEnvironmentCase{"OtherTerritory", TVars{{"LC_MESSAGES", "pt_PT.UTF-8"}}, "pt_BR",
                         GameCatalogues},
        TEnvironmentCase{"LanguageEntryOtherTerritory", TVars{{"LANGUAGE", "pt"}, {"LANG", "C"}},
                         "pt_BR", GameCatalogues},
        TEnvironmentCase{"TerritoryToLanguage", TVars{{"LC_ALL", "de_AT.UTF-8@euro"}}, "de",
                         GameCatalogues},
        TEnvironmentCase{"SwedishInFinland", TVars{{"LANG", "sv_FI.UTF-8"}}, "sv", GameCatalogues},
        TEnvironmentCase{"LanguageListSkipsOneWithout",
                         TVars{{"LANGUAGE", "it:fr_CA:de"}, {"LANG", "C"}}, "fr", GameCatalogues},
        TEnvironmentCase{"ItalianIsEnglish", TVars{{"LANG", "it_IT.UTF-8"}}, "en", GameCatalogues},
        TEnvironmentCase{"PortugueseWithoutCatalogueIsEnglish", TVars{{"LANG", "pt_PT.UTF-8"}},
                         "en"},
        TEnvironmentCase{"FinnishAmongManyCatalogues",
                         TVars{{"LANGUAGE", "de"}, {"LANG", "fi_FI.UTF-8"}}, "de", GameCatalogues}),
    [](const auto& Info) { return std::string(Info.param.Name); });

// English stands in only when it is there; a language with its own catalogue shows it.
TEST(EnvironmentLanguage, FallsBackOnlyToACatalogueThatIsThere) {
    const TEnvironment german = [](const char* Name) -> const char* {
        return std::string(Name) == "LANG" ? "de_DE.UTF-8" : nullptr;
    };
    EXPECT_EQ(LanguageFromEnvironment(german, {}), "fi");
    EXPECT_EQ(LanguageFromEnvironment(german, {"de", "en"}), "de");
    // The one catalogue there is Swedish, which nobody asked for, so it does not stand in for
    // German.
    EXPECT_EQ(LanguageFromEnvironment(german, {"sv"}), "fi");
}

struct TEncodingCase {
    const char* Name;
    std::string Utf8;
    std::string Windows1252;
};

class Utf8ToCodePage : public ::testing::TestWithParam<TEncodingCase> {};

TEST_P(Utf8ToCodePage, GivesQuestionMarksForWhatItLacks) {
    EXPECT_EQ(Utf8ToWindows1252Lossy(GetParam().Utf8), GetParam().Windows1252);
}

// There is one question mark for each character, not for each byte: E2 9C 93 gives one, and so
// does the four-byte F0 9F 98 80. A stray FF or a sequence cut off by the end of the text gives
// one as well. The literals are split before "b" because a hex escape takes in every hex digit
// that follows, and b is one.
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
    // The way back, needed because the program's texts are Windows-1252 and the msgids UTF-8. Byte
    // 80 must become the euro sign, E2 82 AC; read as Latin-1 it would be a control character and
    // the msgid would not match.
    EXPECT_EQ(Windows1252ToUtf8("T\xE4m\xE4 \x80"), "T\xC3\xA4m\xC3\xA4 \xE2\x82\xAC");
    // Leading blanks are part of a msgid, so trimming them would lose the translation.
    EXPECT_EQ(Windows1252ToUtf8("         Aloita peli"), "         Aloita peli");
}

// A catalogue of our own in a temporary locale folder.
class Catalogue : public ::testing::Test {
protected:
    void SetUp() override {
        // The entry with the empty msgid is the catalogue's header, which tells gettext the
        // charset. The first translation holds a euro sign, which Windows-1252 has, and a check
        // mark, which it lacks.
        Folder.WriteFile("en.po", "msgid \"\"\n"
                                  "msgstr \"Content-Type: text/plain; charset=UTF-8\\n\"\n\n"
                                  "msgid \"K\xC3\xA4\xC3\xA4nteinen\"\n"
                                  "msgstr \"Inverted \xE2\x82\xAC \xE2\x9C\x93\"\n\n"
                                  "msgid \"Valikko\"\n"
                                  "msgstr \"Menu\"\n");
        // The place gettext looks in: locale folder, language, LC_MESSAGES, then the text domain
        // with ".mo". The name must be the domain the program uses, or nothing is found.
        const std::string mo = Folder.MakeFolder("locale/en/LC_MESSAGES") + "kelvaro.mo";
        const std::string command =
            "msgfmt -o '" + mo + "' '" + Folder.File("en.po") + "' 2>/dev/null";
        // A fatal failure in SetUp makes gtest skip the test itself, so without msgfmt the tests
        // fail here with the reason and not later on a missing translation.
        ASSERT_EQ(std::system(command.c_str()), 0) << "msgfmt (Debian gettext) is needed";
        UseTextCatalogues(Folder.File("locale/"));
    }
    void TearDown() override { SetTextLanguage(""); }

    TTempDir Folder;
};

TEST_F(Catalogue, ListsItsLanguages) {
    Folder.MakeFolder("locale/sv/LC_MESSAGES"); // a folder without a catalogue
    // The empty sv folder is not listed: a language counts only when its catalogue file is there.
    EXPECT_EQ(CatalogueLanguages(Folder.File("locale/")), std::vector<std::string>{"en"});
    EXPECT_TRUE(CatalogueLanguages(Folder.File("nowhere/")).empty());
}

TEST_F(Catalogue, TranslatesIntoTheCodePage) {
    SetTextLanguage("en");
    EXPECT_TRUE(Translating());
    EXPECT_EQ(TextLanguage(), "en");
    // The text is turned into UTF-8 to find its msgid, and the translation is turned back: the
    // euro sign becomes byte 80 and the check mark a question mark.
    EXPECT_EQ(Tr1252("K\xE4\xE4nteinen"), "Inverted \x80 ?");
    EXPECT_EQ(Tr1252("Valikko"), "Menu");
    // Not in the catalogue: the text as given, byte for byte.
    EXPECT_EQ(Tr1252("Tekij\xE4: Vrandel"), "Tekij\xE4: Vrandel");
    // In a catalogue the empty msgid belongs to the header, and gettext would answer with the
    // header's text. An empty text must stay empty.
    EXPECT_EQ(Tr1252(""), "");
}

TEST_F(Catalogue, OriginalLanguageGivesTheTextsUntouched) {
    for (const char* language : {"", "fi"}) {
        // Each round starts from English, so that the switch to the original language has
        // something to undo.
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
    // English is not put in the place of Swedish here, although its catalogue is there. That
    // choice is made in LanguageFromEnvironment, before a language is set.
    EXPECT_EQ(Tr1252("Valikko"), "Valikko");
    SetTextLanguage("en"); // and a change after it looks again
    EXPECT_EQ(Tr1252("Valikko"), "Menu");
}

TEST_F(Catalogue, ThePlayersOwnLanguageVariableStaysReadable) {
    const TScopedEnv language("LANGUAGE", std::string("fi:en"));
    SetTextLanguage("en"); // sets LANGUAGE for gettext
    ASSERT_NE(ProcessEnvironment("LANGUAGE"), nullptr);
    // While LANGUAGE is set for gettext, ProcessEnvironment still gives the player's own value.
    EXPECT_STREQ(ProcessEnvironment("LANGUAGE"), "fi:en");
    SetTextLanguage(""); // and the original language puts it back
    // Asks getenv itself, since ProcessEnvironment gave the player's value even before it was put
    // back.
    EXPECT_STREQ(std::getenv("LANGUAGE"), "fi:en");
}

// A catalogue's bytes as msgfmt makes them from Po in Folder (Options: msgfmt's).
std::string Msgfmt(const TTempDir& Folder, const std::string& Po, const std::string& Options = "") {
    // The header comes first in each catalogue made here, so Po holds only the entries after it,
    // and the string counts in the messages include it.
    Folder.WriteFile("made.po", "msgid \"\"\n"
                                "msgstr \"Content-Type: text/plain; charset=UTF-8\\n\"\n\n" +
                                    Po);
    const std::string command = "msgfmt " + Options + " -o '" + Folder.File("made.mo") + "' '" +
                                Folder.File("made.po") + "' 2>/dev/null";
    // EXPECT and not ASSERT, because gtest's fatal assertions return without a value and this
    // function returns a string.
    EXPECT_EQ(std::system(command.c_str()), 0) << "msgfmt (Debian gettext) is needed";
    return Folder.ReadFile("made.mo");
}

// With the header this makes three strings. A catalogue keeps its originals sorted, so string 0 is
// the header, 1 is "Lopeta" and 2 is "Valikko"; the damage below goes by these numbers.
const char* const MenuPo = "msgid \"Valikko\"\nmsgstr \"Menu\"\n\n"
                           "msgid \"Lopeta\"\nmsgstr \"Quit\"\n";

// Puts the 32-bit little-endian Value at byte At of Bytes.
void SetWord(std::string& Bytes, size_t At, uint32_t Value) {
    // Overwrites four bytes, lowest first, and never makes the text longer: At + 4 must not pass
    // the end.
    for (int i = 0; i < 4; ++i)
        Bytes[At + size_t(i)] = char(Value >> (8 * i));
}
uint32_t GetWord(const std::string& Bytes, size_t At) {
    uint32_t value = 0;
    // Starts at the highest byte, so that each shift makes room for the next lower one: 1C 00 00
    // 00 gives 28. The cast to uint8_t keeps a byte above 0x7F from being extended with its sign
    // over the bits already read.
    for (int i = 3; i >= 0; --i)
        value = value << 8 | uint8_t(Bytes[At + size_t(i)]);
    return value;
}

// A case gives part of the message as well, so that it shows which check refused the catalogue and
// not just that one did.
struct THostileCatalogue {
    const char* Name;
    // Makes the catalogue at Path; Folder is free for msgfmt's files, Valid the bytes of
    // a good one (little-endian: originals' table at word 3, translations' at word 4,
    // hash table's size and place at words 5 and 6).
    std::function<void(const TTempDir& Folder, const std::string& Valid, const std::string& Path)>
        Make;
    const char* Why; // in the message; nullptr for a catalogue that must translate
};

void Write(const std::string& Path, const std::string& Bytes) {
    SaveFileAtomic(Path, std::vector<uint8_t>(Bytes.begin(), Bytes.end()));
}
// Valid changed by Change, written to Path.
auto Changed(std::function<void(std::string&)> Change) {
    // The table is built before any test runs, so the returned function keeps its own copy of
    // Change and calls it once the test has a path and valid bytes to give.
    return [Change](const TTempDir&, const std::string& Valid, const std::string& Path) {
        std::string bytes = Valid;
        Change(bytes);
        Write(Path, bytes);
    };
}
auto Made(std::string Po, std::string Options = "") {
    // Has no use for the valid bytes. It runs msgfmt again over the same made.po and made.mo,
    // which is no loss, as the test has already read the first result into memory.
    return [Po, Options](const TTempDir& Folder, const std::string&, const std::string& Path) {
        Write(Path, Msgfmt(Folder, Po, Options));
    };
}

class HostileCatalogue : public ::testing::TestWithParam<THostileCatalogue> {
protected:
    void TearDown() override { SetTextLanguage(""); }
};

// Through the real check and lookup: a catalogue that fails is named in one line and
// the original texts stay; handed to gettext, the worst of these would crash the first
// lookup or never return from it.
TEST_P(HostileCatalogue, IsRefusedWithItsNameOrTranslates) {
    const THostileCatalogue& c = GetParam();
    TTempDir folder;
    const std::string valid = Msgfmt(folder, MenuPo);
    const std::string path = folder.MakeFolder("locale/en/LC_MESSAGES") + "kelvaro.mo";
    // The catalogue must be in place before the folder is announced and the language chosen below,
    // since choosing is what checks it.
    c.Make(folder, valid, path);
    UseTextCatalogues(folder.File("locale/"));
    // Listed whatever it is, so that choosing it says why it is not used.
    EXPECT_EQ(CatalogueLanguages(folder.File("locale/")), std::vector<std::string>{"en"});

    // Captures both choices of English, so that the count of lines further down covers the second
    // one too.
    testing::internal::CaptureStderr();
    SetTextLanguage("en");
    // The answer and the menu text are taken now, because the next call goes back to the original
    // language.
    const bool translating = Translating();
    const std::string menu = Tr1252("Valikko");
    SetTextLanguage("");
    SetTextLanguage("en"); // chosen again: not told again
    const std::string err = testing::internal::GetCapturedStderr();

    if (!c.Why) {
        EXPECT_TRUE(translating);
        EXPECT_EQ(menu, "Menu");
        EXPECT_EQ(err, "");
        return;
    }
    EXPECT_FALSE(translating);
    // The second choice must be refused like the first; only its message is left out.
    EXPECT_FALSE(Translating());
    EXPECT_EQ(TextLanguage(), OriginalLanguage);
    EXPECT_EQ(menu, "Valikko");
    // Two refusals, one line: a second message for the same catalogue would make this 2.
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_NE(err.find("kelvaro: " + path + ": not a usable catalogue: "), std::string::npos)
        << err;
    EXPECT_NE(err.find(c.Why), std::string::npos) << err;
}

// Words 3 to 6 of the header lie at bytes 12, 16, 20 and 24. Each string table has eight bytes for
// a string, its length and then its place, so string 1 starts at 8 and string 2 at 16. A hash slot
// holds a string's number counted from 1, or 0 when free, so 99 names none of the three. The
// translation of 150 letters is well within 1024 bytes and is refused for its characters alone.
INSTANTIATE_TEST_SUITE_P(
    Cases, HostileCatalogue,
    ::testing::Values(
        THostileCatalogue{"Valid", Changed([](std::string&) {}), nullptr},
        THostileCatalogue{"ValidBigEndian", Made(MenuPo, "--endianness=big"), nullptr},
        THostileCatalogue{"TranslationOffsetFFFFFFF0", Changed([](std::string& B) {
                              // 20 is two entries of eight bytes plus four: the place of
                              // translation 2, "Menu". Its length stays 4, so only the place is
                              // wrong.
                              SetWord(B, GetWord(B, 16) + 20, 0xfffffff0);
                          }),
                          "translation 2 (4 bytes at 4294967280) runs past the end"},
        THostileCatalogue{"OriginalLengthPastTheEnd", Changed([](std::string& B) {
                              // The length of original 1 becomes the size of the whole file, which
                              // cannot fit from any place after the start.
                              SetWord(B, GetWord(B, 12) + 8, uint32_t(B.size()));
                          }),
                          "original 1 ("},
        THostileCatalogue{"TablePastTheEnd", Changed([](std::string& B) {
                              // Rounds the file's size up to a multiple of four, 101 to 104 for
                              // example, so the table starts at or past the end and yet at an
                              // aligned place.
                              SetWord(B, 16, uint32_t(B.size() + 3) / 4 * 4);
                          }),
                          "the table of 3 translations at"},
        THostileCatalogue{"StringWithoutItsNul", Changed([](std::string& B) {
                              const uint32_t at = GetWord(B, GetWord(B, 12) + 12);
                              // Place plus length is the byte just after the string, where its NUL
                              // stands; for "Lopeta" that is six bytes on.
                              B[at + GetWord(B, GetWord(B, 12) + 8)] = 'x';
                          }),
                          "original 1 does not end in a NUL"},
        THostileCatalogue{"HashSlotBeyondTheStrings",
                          Changed([](std::string& B) { SetWord(B, GetWord(B, 24), 99); }),
                          "hash slot 0 names string 99 of 3"},
        THostileCatalogue{"HashTableWithoutAFreeSlot", Changed([](std::string& B) {
                              // Each slot names string 1, which exists, so the lack of a free slot
                              // is all that is wrong. A search for a text that is not there stops
                              // at a free slot and would go round for ever without one.
                              for (uint32_t i = 0; i < GetWord(B, 20); ++i)
                                  SetWord(B, GetWord(B, 24) + 4 * i, 1);
                          }),
                          "no free slot"},
        THostileCatalogue{"HugeTranslation",
                          Made("msgid \"Valikko\"\nmsgstr \"" + std::string(10000, 'M') + "\"\n"),
                          "is 10000 bytes long (at most 1024)"},
        THostileCatalogue{"TooLongToDraw",
                          Made("msgid \"Valikko\"\nmsgstr \"" + std::string(150, 'M') + "\"\n"),
                          "150 characters long"},
        THostileCatalogue{"Garbage",
                          [](const TTempDir&, const std::string&, const std::string& Path) {
                              // The bytes come from a formula and are the same on each run. The
                              // first is 0, which begins the magic number in neither byte order.
                              std::string bytes(4096, '\0');
                              for (size_t i = 0; i < bytes.size(); ++i)
                                  bytes[i] = char(i * 7919 % 251);
                              Write(Path, bytes);
                          },
                          "does not begin with a catalogue's magic number"},
        THostileCatalogue{"CutShort", Changed([](std::string& B) { B.resize(B.size() / 2); }),
                          "runs past the end"},
        THostileCatalogue{"CutInsideTheHeader", Changed([](std::string& B) { B.resize(20); }),
                          "only 20 bytes"},
        THostileCatalogue{"Empty", Changed([](std::string& B) { B.clear(); }), "the file is empty"},
        THostileCatalogue{"Folder",
                          [](const TTempDir&, const std::string&, const std::string& Path) {
                              ASSERT_EQ(mkdir(Path.c_str(), 0755), 0);
                          },
                          "a folder, not a regular file"},
        THostileCatalogue{"Fifo",
                          [](const TTempDir&, const std::string&,
                             const std::string& Path) { ASSERT_EQ(mkfifo(Path.c_str(), 0644), 0); },
                          "a FIFO (named pipe), not a regular file"},
        THostileCatalogue{"SparseTerabyte",
                          [](const TTempDir&, const std::string& Valid, const std::string& Path) {
                              // The start of the file is a valid catalogue, so nothing but the
                              // size can have it refused.
                              Write(Path, Valid);
                              // Lengthens the file with a hole that takes up almost no disk space.
                              // 1 << 40 is 1099511627776, too large for an int, hence the cast to
                              // off_t before the shift.
                              ASSERT_EQ(truncate(Path.c_str(), off_t(1) << 40), 0);
                          },
                          "1099511627776 bytes, more than 4194304"}),
    [](const auto& Info) { return std::string(Info.param.Name); });

// The catalogue fuzz target's seeds, through the very function the fuzzer runs: the
// good ones pass the check, the damaged ones ("bad_...") do not.
TEST(CatalogueCorpus, EverySeedReplaysThroughTheCheck) {
    const std::string folder =
        std::string(KELVARO_TEST_DATA) + "/../../fuzz/corpus/fuzz_catalogue/";
    int seeds = 0;
    for (const TDirEntry& entry : ListDirectory(folder, "*.mo")) {
        const std::vector<uint8_t> bytes = ReadFileBytes(folder + entry.Name);
        // rfind from position 0 looks at the start of the name only. "bad_x.mo" gives 0, so the
        // check must fail; any other name gives npos, so it must pass.
        EXPECT_EQ(FuzzCatalogueInput(bytes.data(), bytes.size()), entry.Name.rfind("bad_", 0) != 0)
            << entry.Name;
        ++seeds;
    }
    // Without seeds the loop would check nothing and the test would pass.
    EXPECT_GT(seeds, 0) << "no seeds in " << folder;
}

} // namespace
