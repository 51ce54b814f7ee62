// IniFileTest.cpp -- the profile file object: reading with defaults, writing in place.
#include <gtest/gtest.h>

#include "platform/core/Errors.h"
#include "platform/core/IniFile.h"
#include "support/TempDir.h"

namespace {

// Small profile files are written into a temporary folder, read or changed through TIniFile, and
// judged by the values returned or by the exact bytes left on disk. Write and Contents go round
// the object under test, so a test can tell what is in the file from what the object holds in
// memory. The tests of plain writes end the object's scope before they look at the file, while the
// batch test looks in between, because the moment of saving is what it checks.
class IniFileTest : public testing::Test {
protected:
    TTempDir Dir;
    std::string Path() const { return Dir.File("peli.ini"); }
    void Write(const std::string& text) const { Dir.WriteFile("peli.ini", text); }
    std::string Contents() const { return Dir.ReadFile("peli.ini"); }
};

TEST_F(IniFileTest, ReadsIntegersAndBooleansWithoutRegardToCase) {
    // The names differ in case from those the reads use, and the second line has blanks before the
    // key and round the equals sign. Its 3 must still be found, not the default 2.
    Write("[settings]\r\ninvmouse=5\r\n RESOLUTION = 3 \r\n");
    TIniFile ini(Path());
    // The stored 5 is neither 0 nor 1, yet it reads as true. The default is false, so the result
    // cannot have come from there.
    EXPECT_TRUE(ini.ReadBool("Settings", "InvMouse", false));
    EXPECT_EQ(ini.ReadInteger("Settings", "Resolution", 2), 3);
}

struct TValueCase {
    const char* line;
    int32_t integer; // read with the default 2
    bool boolean;    // read with the default true
};

void PrintTo(const TValueCase& c, std::ostream* os) {
    *os << '"' << c.line << '"';
}

class IniValueTest : public IniFileTest, public testing::WithParamInterface<TValueCase> {};

TEST_P(IniValueTest, NonNumbersGiveTheDefault) {
    Write(std::string("[Settings]\n") + GetParam().line + "\n");
    TIniFile ini(Path());
    // No case stores 2, so a 2 here shows that the default was given. For the boolean only Key=0
    // tells a stored value from the default true.
    EXPECT_EQ(ini.ReadInteger("Settings", "Key", 2), GetParam().integer);
    EXPECT_EQ(ini.ReadBool("Settings", "Key", true), GetParam().boolean);
}

// Blanks round a number are dropped, but the rest must be a whole number: 1.5 and "4 5" are not
// cut to 1 and 4. 99999999999 is above 2147483647, the largest int32_t, and gives the default
// instead of a wrapped value.
INSTANTIATE_TEST_SUITE_P(
    Values, IniValueTest,
    testing::Values(TValueCase{"Key=7", 7, true}, TValueCase{"Key=0", 0, false},
                    TValueCase{"Key=-1", -1, true}, TValueCase{"Key=\t 12\t", 12, true},
                    TValueCase{"Key=", 2, true}, TValueCase{"Key=true", 2, true},
                    TValueCase{"Key=1.5", 2, true}, TValueCase{"Key=4 5", 2, true},
                    TValueCase{"Key=99999999999", 2, true}, TValueCase{"Other=1", 2, true},
                    TValueCase{";Key=0", 2, true}));

TEST_F(IniFileTest, MissingFileOrSectionGivesDefaults) {
    TIniFile missing(Path());
    EXPECT_EQ(missing.ReadInteger("Settings", "Resolution", 2), 2);
    EXPECT_FALSE(missing.ReadBool("Settings", "InvMouse", false));
    // Neither the constructor nor the reads have put anything into the file.
    EXPECT_FALSE(Dir.ReadFile("peli.ini").size());

    Write("[Other]\nResolution=1\n");
    // The key stands in the file, but under another section, so it must not be found.
    EXPECT_EQ(TIniFile(Path()).ReadInteger("Settings", "Resolution", 2), 2);
}

TEST_F(IniFileTest, ReadsStringsTrimmedAndUnquoted) {
    // The outer blanks go first and then the quotes, while blanks between words stay. Name stands
    // in both sections with different values, so a search that ran past its section would show.
    Write("[A]\nName =  \"two words\" \nPlain= x y \n[B]\nName=other\n");
    TIniFile ini(Path());
    EXPECT_EQ(ini.ReadString("a", "name", "?"), "two words");
    EXPECT_EQ(ini.ReadString("A", "Plain", "?"), "x y");
    EXPECT_EQ(ini.ReadString("B", "Name", "?"), "other");
    EXPECT_EQ(ini.ReadString("C", "Name", "?"), "?");
}

TEST_F(IniFileTest, WritingCreatesFileAndSection) {
    {
        TIniFile ini(Path());
        ini.WriteBool("Settings", "InvMouse", true);
        ini.WriteInteger("Settings", "Resolution", 2);
    }
    EXPECT_EQ(Contents(), "[Settings]\r\nInvMouse=1\r\nResolution=2\r\n");
    TIniFile again(Path());
    EXPECT_TRUE(again.ReadBool("Settings", "InvMouse", false));
    EXPECT_EQ(again.ReadInteger("Settings", "Resolution", 0), 2);
}

TEST_F(IniFileTest, WritingReplacesInPlaceAndKeepsOtherLines) {
    Write(
        "; settings of the game\n[Other]\nx=1\n\n[SETTINGS]\nINVMOUSE=5\n# note\n\n[Last]\ny=2\n");
    {
        TIniFile ini(Path());
        EXPECT_TRUE(ini.ReadBool("Settings", "InvMouse", false));
        // The 5 reads as true and goes back as 1, under the key's old spelling INVMOUSE.
        ini.WriteBool("Settings", "InvMouse", ini.ReadBool("Settings", "InvMouse", false));
        // The section lacks this key. Its new line goes after "# note", the last line of the
        // section that is not blank, so the empty line before [Last] stays where it was.
        ini.WriteInteger("Settings", "Resolution", 0);
        ini.WriteBool("New", "Flag", false);
    }
    // The file came in with LF breaks and is saved with CR LF on every line, the untouched ones
    // too.
    EXPECT_EQ(Contents(), "; settings of the game\r\n[Other]\r\nx=1\r\n\r\n[SETTINGS]\r\n"
                          "INVMOUSE=1\r\n# note\r\nResolution=0\r\n\r\n[Last]\r\ny=2\r\n"
                          "[New]\r\nFlag=0\r\n");
}

TEST_F(IniFileTest, WriteFailureNamesTheFile) {
    const std::string path = Dir.File("missing/peli.ini");
    // Outside the try block: opening a path whose folder does not exist must not throw, only the
    // write may.
    TIniFile ini(path);
    try {
        ini.WriteBool("Settings", "InvMouse", true);
        FAIL() << "no error";
    } catch (const EFileError& e) {
        EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
    }
}

TEST_F(IniFileTest, BatchedWritesSaveOnceAndOnlyWhenSomethingChanged) {
    Write("[Settings]\r\nInvMouse=1\r\n");
    TIniFile ini(Path());
    ini.BeginUpdate();
    ini.WriteBool("Settings", "InvMouse", true);
    EXPECT_FALSE(ini.EndUpdate()); // the same value: the file is not written
    // A marker that shows when the file is saved. The save at the end of the second batch replaces
    // it with the lines held in memory, without reading the file again.
    Write("changed behind our back");
    ini.BeginUpdate();
    ini.WriteBool("Settings", "InvMouse", false);
    ini.WriteInteger("Settings", "Resolution", 3);
    EXPECT_EQ(Contents(), "changed behind our back"); // nothing written inside the batch
    EXPECT_TRUE(ini.EndUpdate());
    EXPECT_EQ(Contents(), "[Settings]\r\nInvMouse=0\r\nResolution=3\r\n");
    ini.UpdateFile(); // always writes
    EXPECT_EQ(Contents(), "[Settings]\r\nInvMouse=0\r\nResolution=3\r\n");
}

TEST_F(IniFileTest, AFileTooLargeForSettingsReadsAsEmptyAndSaysWhy) {
    // The two good lines take 24 bytes, so the file is 24 bytes over the limit. InvMouse=1 stands
    // at the very front, and even that must not be read.
    Write("[Settings]\r\nInvMouse=1\r\n" + std::string(TIniFile::MaxFileBytes, ';'));
    TIniFile ini(Path());
    EXPECT_FALSE(ini.ReadBool("Settings", "InvMouse", false));
    EXPECT_NE(ini.ReadError().find(Path()), std::string::npos) << ini.ReadError();
    // A file that is not there is no error, unlike one that is refused.
    EXPECT_TRUE(TIniFile(Dir.File("missing.ini")).ReadError().empty());
}

} // namespace
