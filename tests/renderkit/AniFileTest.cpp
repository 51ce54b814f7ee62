// AniFileTest.cpp -- reading animation description files and measuring their sheets
// (no textures, so no GL context).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Errors.h"
#include "renderkit/AniFile.h"
#include "renderkit/Textures.h"
#include "support/GLTestContext.h"
#include "support/ImageWriters.h"
#include "support/TempDir.h"

namespace {

// Every line gets a CR LF, the last one included: {"1", ""} becomes "1\r\n\r\n", so the empty
// second line really is in the file. An empty vector gives an empty file.
std::string Lines(const std::vector<std::string>& L) {
    std::string Text;
    for (const std::string& Line : L)
        Text += Line + "\r\n";
    return Text;
}

// The pixel buffer is three zero bytes per pixel; the cast makes the product size_t arithmetic
// from the start. The contents don't matter to the callers, which look only at the sheet's width
// and height.
std::string BlankSheet(int Width, int Height) {
    const TBytes Bmp = EncodeBmp(Width, Height, TBytes(size_t(Width) * Height * 3, 0));
    return std::string(Bmp.begin(), Bmp.end());
}

TEST(AniFileTest, ReadsTheWorkedExample) {
    TTempDir Dir;
    TAniFile Ani;
    Ani.LoadFromFile(
        Dir.WriteFile("anim.txt", Lines({"1", "boom.bmp explosion 131 65 32 1 8", "true false"})));
    // The size checks are ASSERTs because indexing an empty list below would be undefined
    // behaviour.
    ASSERT_EQ(Ani.Count(), 1);
    ASSERT_EQ(Ani.Pics().size(), 1u);
    const TAniPic& P = Ani.Pics()[0];
    EXPECT_EQ(P.PictureFile, "boom.bmp");
    EXPECT_EQ(P.SecondName, "explosion");
    EXPECT_EQ(P.Width, 131);
    EXPECT_EQ(P.Height, 65);
    EXPECT_EQ(P.FrameSize, 32);
    EXPECT_EQ(P.Gap, 1);
    EXPECT_EQ(P.FrameCount, 8);
    EXPECT_TRUE(P.Alpha);
    EXPECT_FALSE(P.Smooth);
    // boom.bmp is never written to the folder, so reading a description must work without the
    // sheet and leave no frames or textures behind.
    EXPECT_TRUE(P.Frames.empty());
    EXPECT_FALSE(Ani.TexturesMade());
}

// One description line and the fields it must give. The expected numbers are already cut to 16
// bits, as in 70000 - 65536 = 4464.
struct TDescriptionCase {
    const char* Line;
    const char* PictureFile;
    const char* SecondName;
    uint16_t Width, Height, FrameSize, Gap, FrameCount;
};

class AniDescriptionTest : public testing::TestWithParam<TDescriptionCase> {};

TEST_P(AniDescriptionTest, ParsesTheSevenWords) {
    const TDescriptionCase& C = GetParam();
    TTempDir Dir;
    TAniFile Ani;
    // The empty third line stands for the picture's flags. Without it the file would be shorter
    // than its count and the load would raise.
    Ani.LoadFromFile(Dir.WriteFile("anim.txt", Lines({"1", C.Line, ""})));
    ASSERT_EQ(Ani.Count(), 1);
    const TAniPic& P = Ani.Pics()[0];
    EXPECT_EQ(P.PictureFile, C.PictureFile);
    EXPECT_EQ(P.SecondName, C.SecondName);
    EXPECT_EQ(P.Width, C.Width);
    EXPECT_EQ(P.Height, C.Height);
    EXPECT_EQ(P.FrameSize, C.FrameSize);
    EXPECT_EQ(P.Gap, C.Gap);
    EXPECT_EQ(P.FrameCount, C.FrameCount);
}

// 99999999999 is expected as 0, not as its low 16 bits (59391), so a number that is too large is
// rejected before any cutting. In the tab case "a\tb" is one word, which moves the rest forward by
// one: "5" becomes the second name and FrameCount has no word left.
INSTANTIATE_TEST_SUITE_P(
    Lines, AniDescriptionTest,
    testing::Values(
        // Runs of spaces and leading spaces make no empty words.
        TDescriptionCase{"   a.bmp    b  10  20 30 40 50", "a.bmp", "b", 10, 20, 30, 40, 50},
        // Text past the seventh word joins it, spaces removed: "8" + "9" is 89.
        TDescriptionCase{"a b 1 2 3 4 8 9", "a", "b", 1, 2, 3, 4, 89},
        TDescriptionCase{"a b 1 2 3 4 8 x", "a", "b", 1, 2, 3, 4, 0},
        // Words that are not decimal integers read as 0; values keep their low 16 bits.
        TDescriptionCase{"a b x 1.5 0x10 $10 +7", "a", "b", 0, 0, 0, 0, 7},
        TDescriptionCase{"a b -1 65536 70000 99999999999 1", "a", "b", 65535, 0, 4464, 0, 1},
        // Missing words are empty and read as 0.
        TDescriptionCase{"lonely.bmp", "lonely.bmp", "", 0, 0, 0, 0, 0},
        TDescriptionCase{"", "", "", 0, 0, 0, 0, 0},
        // A tab is part of a word, not a separator.
        TDescriptionCase{"a\tb 5 6 7 8 9", "a\tb", "5", 6, 7, 8, 9, 0},
        // Names keep their first 16 characters.
        TDescriptionCase{"abcdefghijklmnopqrstu.bmp 0123456789ABCDEFGH 1 1 1 1 1",
                         "abcdefghijklmnop", "0123456789ABCDEF", 1, 1, 1, 1, 1}));

struct TFlagCase {
    const char* Line;
    bool Alpha, Smooth;
};

class AniFlagTest : public testing::TestWithParam<TFlagCase> {};

// The first flag word sets Alpha and the second Smooth; the description line is only filler.
TEST_P(AniFlagTest, OnlyTrueInAnyCaseIsTrue) {
    TTempDir Dir;
    TAniFile Ani;
    Ani.LoadFromFile(Dir.WriteFile("anim.txt", Lines({"1", "a b 1 1 1 1 1", GetParam().Line})));
    ASSERT_EQ(Ani.Count(), 1);
    EXPECT_EQ(Ani.Pics()[0].Alpha, GetParam().Alpha);
    EXPECT_EQ(Ani.Pics()[0].Smooth, GetParam().Smooth);
}

// "truex" shows that the whole word is compared, not its beginning, and a lone "true" leaves the
// missing Smooth false.
INSTANTIATE_TEST_SUITE_P(
    Flags, AniFlagTest,
    testing::Values(TFlagCase{"true false", true, false}, TFlagCase{"True TRUE", true, true},
                    TFlagCase{"  false   tRuE", false, true}, TFlagCase{"yes 1", false, false},
                    TFlagCase{"true", true, false}, TFlagCase{"", false, false},
                    TFlagCase{"truex true", false, true}));

TEST(AniFileTest, ReadsEveryPictureAndIgnoresLinesAfterThem) {
    TTempDir Dir;
    TAniFile Ani;
    Ani.LoadFromFile(Dir.WriteFile(
        "anim.txt", Lines({"2", "one.bmp a 1 1 8 0 1", "false true", "two.bmp b 2 2 16 2 4",
                           "TRUE false", "three.bmp c 3 3 3 3 3", "true true"})));
    ASSERT_EQ(Ani.Count(), 2);
    EXPECT_EQ(Ani.Pics()[0].PictureFile, "one.bmp");
    EXPECT_TRUE(Ani.Pics()[0].Smooth);
    EXPECT_EQ(Ani.Pics()[1].PictureFile, "two.bmp");
    EXPECT_EQ(Ani.Pics()[1].FrameSize, 16);
    EXPECT_TRUE(Ani.Pics()[1].Alpha);
}

// "two" reads as 0, so the load ends without an error although picture lines follow.
TEST(AniFileTest, CountThatIsNotANumberGivesNoPictures) {
    TTempDir Dir;
    TAniFile Ani;
    Ani.LoadFromFile(Dir.WriteFile("anim.txt", Lines({"two", "a b 1 1 1 1 1", "true true"})));
    EXPECT_EQ(Ani.Count(), 0);
    EXPECT_TRUE(Ani.Pics().empty());
}

TEST(AniFileTest, MissingFileKeepsTheCurrentPictures) {
    TTempDir Dir;
    TAniFile Ani;
    Ani.LoadFromFile(Dir.WriteFile("anim.txt", Lines({"1", "a.bmp b 1 1 1 1 1", "true true"})));
    // none.txt was never written. The load must neither raise, as it does for a short file, nor
    // clear the list before it finds the file missing.
    Ani.LoadFromFile(Dir.File("none.txt"));
    ASSERT_EQ(Ani.Count(), 1);
    EXPECT_EQ(Ani.Pics()[0].PictureFile, "a.bmp");
}

// A file shorter than its count fails naming the file and the first missing line;
// what was read before that line stays, the rest is zero.
struct TShortCase {
    std::vector<std::string> Lines;
    // Looked for as a substring of the error message; line numbers start at 1.
    const char* MissingLine;
    // The count from the file's first line. The list has this size even when the reading stops
    // early.
    uint16_t Count;
    int CompletePictures; // pictures with both lines read
    // True when the picture after the complete ones got its description but not its flags.
    bool LastHasDescription;
};

class AniShortFileTest : public testing::TestWithParam<TShortCase> {};

TEST_P(AniShortFileTest, RaisesNamingFileAndLine) {
    const TShortCase& C = GetParam();
    TTempDir Dir;
    const std::string Name = Dir.WriteFile("short.txt", Lines(C.Lines));
    TAniFile Ani;
    try {
        Ani.LoadFromFile(Name);
        // FAIL returns from the test, so the checks below run only after an EFileError was caught.
        FAIL() << "no error for a short file";
    } catch (const EFileError& E) {
        EXPECT_NE(std::string(E.what()).find(Name), std::string::npos) << E.what();
        EXPECT_NE(std::string(E.what()).find(C.MissingLine), std::string::npos) << E.what();
    }
    ASSERT_EQ(Ani.Count(), C.Count);
    ASSERT_EQ(Ani.Pics().size(), C.Count);
    for (int i = 0; i < C.CompletePictures; ++i) {
        EXPECT_EQ(Ani.Pics()[i].FrameSize, 8);
        EXPECT_TRUE(Ani.Pics()[i].Alpha);
    }
    if (C.LastHasDescription) {
        const TAniPic& P = Ani.Pics()[C.CompletePictures];
        EXPECT_EQ(P.PictureFile, "b.bmp");
        EXPECT_EQ(P.FrameSize, 8);
        EXPECT_FALSE(P.Alpha);
    }
    // Starts after the half-read picture, if there is one. With one complete picture and a
    // description the start is 1 + 1 = 2, so of three pictures only the last must be blank.
    for (size_t i = C.CompletePictures + (C.LastHasDescription ? 1 : 0); i < C.Count; ++i) {
        EXPECT_EQ(Ani.Pics()[i].PictureFile, "");
        EXPECT_EQ(Ani.Pics()[i].FrameSize, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, AniShortFileTest,
    testing::Values(
        TShortCase{{}, "line 1", 0, 0, false},
        TShortCase{{"3", "a.bmp a 1 1 8 0 1", "true true"}, "line 4", 3, 1, false},
        TShortCase{
            {"3", "a.bmp a 1 1 8 0 1", "true true", "b.bmp b 1 1 8 0 1"}, "line 5", 3, 1, true}));

TEST(AniFileTest, ClearEmptiesTheList) {
    TTempDir Dir;
    TAniFile Ani;
    Ani.LoadFromFile(Dir.WriteFile("anim.txt", Lines({"1", "a.bmp b 1 1 1 1 1", "true true"})));
    Ani.Clear();
    EXPECT_EQ(Ani.Count(), 0);
    EXPECT_TRUE(Ani.Pics().empty());
}

// Measuring: Cols = trunc((Width + 1) / step + 0.5001) with step = FrameSize + Gap.
struct TMeasureCase {
    int SheetWidth, SheetHeight, FrameSize, Gap;
    uint16_t Cols, Rows;
};

class AniMeasureTest : public testing::TestWithParam<TMeasureCase> {};

TEST_P(AniMeasureTest, GridFromSheetSize) {
    const TMeasureCase& C = GetParam();
    TTempDir Dir;
    Dir.WriteFile("sheet.bmp", BlankSheet(C.SheetWidth, C.SheetHeight));
    TAniFile Ani;
    // The described size of 1 x 2 and the 77 frames are wrong on purpose: the checks pass only if
    // LoadPictures replaces them with values measured from the sheet.
    Ani.LoadFromFile(
        Dir.WriteFile("anim.txt", Lines({"1",
                                         "sheet.bmp x 1 2 " + std::to_string(C.FrameSize) + " " +
                                             std::to_string(C.Gap) + " 77",
                                         "true true"})));
    // TextureFilter is shared state outside the object, so a load must leave it as it was.
    const int FilterBefore = TextureFilter;
    Ani.LoadPictures(Dir.Path(), true);
    EXPECT_EQ(TextureFilter, FilterBefore);
    EXPECT_FALSE(Ani.TexturesMade());
    const TAniPic& P = Ani.Pics()[0];
    EXPECT_EQ(P.Width, C.SheetWidth);
    EXPECT_EQ(P.Height, C.SheetHeight);
    EXPECT_EQ(P.Cols, C.Cols);
    EXPECT_EQ(P.Rows, C.Rows);
    EXPECT_EQ(P.FrameCount, C.Cols * C.Rows);
    EXPECT_TRUE(P.Frames.empty());
}

// 140 wide gives 141 / 33 = 4.27, so 4 columns; 150 gives 151 / 33 = 4.58, so 5. A step of 0 must
// give an empty grid instead of a division by zero, while frame size 0 with gap 4 still has a
// step: 65 / 4 = 16.25, so 16.
INSTANTIATE_TEST_SUITE_P(
    Sheets, AniMeasureTest,
    testing::Values(TMeasureCase{131, 65, 32, 1, 4, 2}, // worked example
                    TMeasureCase{140, 65, 32, 1, 4, 2}, TMeasureCase{150, 65, 32, 1, 5, 2},
                    // (48 + 1) / 33 = 1.485 stays 1; (49 + 1) / 33 = 1.515 gives 2
                    TMeasureCase{48, 32, 32, 1, 1, 1}, TMeasureCase{49, 32, 32, 1, 2, 1},
                    TMeasureCase{64, 64, 0, 0, 0, 0}, TMeasureCase{64, 64, 0, 4, 16, 16}));

TEST(AniFileTest, FindsSheetsBelowTheFolderAndReportsMissingOnesByShortName) {
    TTempDir Dir;
    // Only found.bmp is written, two folders below the one passed to LoadPictures.
    Dir.WriteFile("deep/er/found.bmp", BlankSheet(66, 33));
    TAniFile Ani;
    Ani.LoadFromFile(Dir.WriteFile("anim.txt", Lines({"2", "lost.bmp x 10 20 32 1 5", "false false",
                                                      "found.bmp y 1 1 32 1 1", "false false"})));
    TestApplication(); // message boxes are captured
    // Drops messages left from before, since the comparison below expects exactly one.
    TestMessages().clear();
    Ani.LoadPictures(Dir.Path(), true);
    EXPECT_EQ(TestMessages(), std::vector<std::string>{"lost.bmp not found!"});
    // A missing sheet keeps its described size and frame count but gets no columns, and the load
    // still goes on to the next picture.
    const TAniPic& Lost = Ani.Pics()[0];
    EXPECT_EQ(Lost.Width, 10);
    EXPECT_EQ(Lost.Height, 20);
    EXPECT_EQ(Lost.FrameCount, 5);
    EXPECT_EQ(Lost.Cols, 0);
    const TAniPic& Found = Ani.Pics()[1];
    EXPECT_EQ(Found.Width, 66);
    EXPECT_EQ(Found.Cols, 2);
    EXPECT_EQ(Found.Rows, 1);
}

TEST(AniFileTest, FrameRectangles) {
    TTempDir Dir;
    Dir.WriteFile("boom.bmp", BlankSheet(131, 65));
    TAniFile Ani;
    Ani.LoadFromFile(
        Dir.WriteFile("anim.txt", Lines({"1", "boom.bmp explosion 131 65 32 1 8", "true false"})));
    // The rectangles depend on the column count, which comes from measuring the sheet, so this
    // must run before GetFrameRect.
    Ani.LoadPictures(Dir.Path(), true);
    // With 4 columns and a step of 33, Left is (Frame % 4) * 33 and Top is (Frame / 4) * 33; Right
    // and Bottom lie 32 further. Frame 5 is column 1, row 1: 33, 33, 65, 65.
    struct {
        uint16_t Frame;
        TRect Rect;
    } Cases[] = {{0, {0, 0, 32, 32}},
                 {3, {99, 0, 131, 32}},
                 {5, {33, 33, 65, 65}},
                 {9, {33, 66, 65, 98}}}; // beyond FrameCount: the grid goes on
    for (const auto& C : Cases) {
        TRect R;
        Ani.GetFrameRect(0, C.Frame, R);
        EXPECT_EQ(R.Left, C.Rect.Left) << C.Frame;
        EXPECT_EQ(R.Top, C.Rect.Top) << C.Frame;
        EXPECT_EQ(R.Right, C.Rect.Right) << C.Frame;
        EXPECT_EQ(R.Bottom, C.Rect.Bottom) << C.Frame;
    }
    // No such picture, or a picture without columns: an empty rectangle, not a fault.
    TRect R{1, 2, 3, 4};
    // Index 1 is one past the only picture. R starts with non-zero values, so a Right of 0 proves
    // that the call wrote to it.
    Ani.GetFrameRect(1, 0, R);
    EXPECT_EQ(R.Right, 0);
}

} // namespace
