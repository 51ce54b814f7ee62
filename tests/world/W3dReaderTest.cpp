// W3dReaderTest.cpp -- reading w3d files: both layouts, the header and section rules,
// and the errors a malformed file gives.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "platform/core/Errors.h"
#include "support/TempDir.h"
#include "world/T3DWorld.h"
#include "world/W3dLines.h"

namespace {

using TLines = std::vector<std::string>;

// Parses small w3d texts into a TWorld3D and checks the fields, or the error, that result. Most
// tests assemble their text with Join, operator+ and the EmptyWorld and Triangle builders and pass
// it to ReadFromText; others read sample files or files written to a temporary folder.
// ReadFromFile and LoadFromFile differ in what they do about textures, so the choice between them
// matters. Tests of failed reads first load a good model, so that ExpectEmpty proves the old
// content was dropped.
const std::string DataFolder = std::string(KELVARO_TEST_DATA) + "/w3d/";

// Ends every line with a break, the last one too; the reader does not count an extra empty line
// after it.
std::string Join(const std::vector<std::string>& Lines) {
    std::string Text;
    for (const std::string& Line : Lines)
        Text += Line + "\n";
    return Text;
}

// The material section of the worked example: "Grey", textured, opaque, shininess 5.
const std::vector<std::string> GreyMaterial = {"Grey",  "plate.png",   "1 5",
                                               "0 0 0", "0.8 0.8 0.8", "0.3 0.3 0.3"};

// Lets tests chain blocks of lines. The left operand must be written as TLines{...}, since a bare
// brace list cannot be an operand; A is taken by value, so the shared constants stay unchanged.
std::vector<std::string> operator+(std::vector<std::string> A, const std::vector<std::string>& B) {
    A.insert(A.end(), B.begin(), B.end());
    return A;
}

// A version 1 file of no objects and one material.
std::string EmptyWorld(const std::string& VersionLine) {
    // The lines after the version line are the object count, 0, and the material count, 1.
    return Join(TLines{VersionLine, "0", "1"} + GreyMaterial);
}

// A version 1 file of one triangle object whose vertex, face and material lines are given.
std::string Triangle(const std::vector<std::string>& ObjectTail,
                     const std::vector<std::string>& Material = GreyMaterial) {
    return Join(TLines{"Version:1", "1", "1", "Tri", "3 1 1", "0 0 0"} + ObjectTail + Material);
}

// Three vertices with tag -1, then the single normal that the "3 1 1" counts line promises. A face
// block must follow to complete the object.
const std::vector<std::string> TriangleVertices = {"0 0 0 -1", "100 0 0 -1", "0 100 0 -1", "0 0 1"};

// The state after a failed read: no objects, but still one material, named "New material". A world
// that never read a file has "Default" instead, so the name tells the two apart.
void ExpectEmpty(const TWorld3D& World) {
    EXPECT_EQ(World.FObjectCount, 0);
    EXPECT_TRUE(World.FObjects.empty());
    ASSERT_EQ(World.FMaterialCount, 1);
    ASSERT_EQ(World.FMaterials.size(), 1u);
    EXPECT_EQ(World.FMaterials[0].FName, "New material");
}

// Checks what both layouts of the plate must share. Normal counts and indexes differ between
// versions, so those are left to the callers.
void ExpectWorkedExamplePlate(const TWorld3D& World) {
    ASSERT_EQ(World.FObjectCount, 1);
    ASSERT_EQ(World.FObjects.size(), 1u);
    const T3DObject& Plate = World.FObjects[0];
    EXPECT_EQ(Plate.FName, "Plate");
    ASSERT_EQ(Plate.FVertexCount, 4);
    ASSERT_EQ(Plate.FFaceCount, 1);
    EXPECT_EQ(Plate.FX, 0);
    EXPECT_EQ(Plate.FRotZ, 0);
    const float Corners[4][2] = {{-50, -50}, {50, -50}, {50, 50}, {-50, 50}};
    for (int V = 0; V < 4; ++V) {
        EXPECT_EQ(Plate.FVertices[V].FX, Corners[V][0]);
        EXPECT_EQ(Plate.FVertices[V].FY, Corners[V][1]);
        EXPECT_EQ(Plate.FVertices[V].FZ, 0);
        EXPECT_EQ(Plate.FVertices[V].FTag, -1);
    }
    // The corner distance from the origin: sqrt(50 * 50 + 50 * 50) = 70.710678.
    EXPECT_FLOAT_EQ(Plate.FRadius, 70.710678f);
    const TFace& Face = Plate.FFaces[0];
    EXPECT_EQ(Face.FMaterial, 0);
    ASSERT_EQ(Face.FCount, 4);
    EXPECT_EQ(Face.FSmoothGroup, 0);
    EXPECT_EQ(Face.FVertexIndex, (std::vector<uint16_t>{0, 1, 2, 3}));
    EXPECT_EQ(Face.FU, (std::vector<float>{0, 1, 1, 0}));
    EXPECT_EQ(Face.FV, (std::vector<float>{0, 0, 1, 1}));
    // Follows the indexes instead of comparing them, so one shared normal and four separate ones
    // both pass. The range is asserted first because the next lines index with N.
    for (uint16_t N : Face.FNormalIndex) {
        ASSERT_LT(N, Plate.FNormals.size());
        EXPECT_EQ(Plate.FNormals[N].FX, 0);
        EXPECT_EQ(Plate.FNormals[N].FY, 0);
        EXPECT_EQ(Plate.FNormals[N].FZ, 1);
    }
    ASSERT_EQ(World.FMaterialCount, 1);
    const TMaterial& Grey = World.FMaterials[0];
    EXPECT_EQ(Grey.FName, "Grey");
    EXPECT_EQ(Grey.FTextureFile, "plate.png");
    EXPECT_EQ(Grey.FAlpha, 1);
    EXPECT_EQ(Grey.FShininess, 5);
    EXPECT_EQ(Grey.FAlphaMode, 0);
    EXPECT_EQ(Grey.FAlphaFile, "");
    EXPECT_EQ(Grey.FAmbient[0], 0);
    EXPECT_EQ(Grey.FColor[1], 0.8f);
    EXPECT_EQ(Grey.FSpecular[2], 0.3f);
}

TEST(W3dReader, WorkedExampleVersion1) {
    TWorld3D World;
    EXPECT_EQ(World.ReadFromFile(DataFolder + "plate_v1.w3d"), 1);
    ExpectWorkedExamplePlate(World);
    const T3DObject& Plate = World.FObjects[0];
    EXPECT_EQ(Plate.FNormalCount, 1);
    EXPECT_EQ(Plate.FFaces[0].FNormalIndex, (std::vector<uint16_t>{0, 0, 0, 0}));
}

// Version 0 ends up with a normal for each corner, 4 for the quad, where the version 1 file shares
// one.
TEST(W3dReader, WorkedExampleVersion0RecomputesNormalsPerCorner) {
    TWorld3D World;
    EXPECT_EQ(World.ReadFromFile(DataFolder + "plate_v0.w3d"), 0); // CR LF line ends
    ExpectWorkedExamplePlate(World);
    const T3DObject& Plate = World.FObjects[0];
    EXPECT_EQ(Plate.FNormalCount, 4);
    EXPECT_EQ(Plate.FFaces[0].FNormalIndex, (std::vector<uint16_t>{0, 1, 2, 3}));
}

TEST(W3dReader, Version0VertexNormalsHaveNoEffect) {
    // Builds the version 0 layout: no version line, no normal count, a normal line after each
    // vertex, no smoothing group in the face line and no line of normal indexes. The empty string
    // is the texture coordinate line, whose missing words read as zero.
    auto Tri = [](const std::string& NormalLine) {
        std::vector<std::string> Lines = {"1", "1", "Tri", "3 1", "0 0 0 0 0 0"};
        for (const char* V : {"0 0 0", "100 0 0", "0 100 0"})
            Lines = Lines + TLines{V, NormalLine};
        return Join(Lines + TLines{"0 3 0 1 2", ""} + GreyMaterial);
    };
    TWorld3D A, B;
    A.ReadFromText(Tri("0 0 1"), "a.w3d");
    // Were the given normals used, B would show 7 or -3 somewhere; both worlds must get (0, 0, 1)
    // from the triangle's own plane.
    B.ReadFromText(Tri("7 -3 2,5"), "b.w3d");
    ASSERT_EQ(A.FObjects[0].FNormalCount, 3);
    ASSERT_EQ(B.FObjects[0].FNormalCount, 3);
    for (int N = 0; N < 3; ++N) {
        EXPECT_EQ(A.FObjects[0].FNormals[N].FZ, 1);
        EXPECT_EQ(B.FObjects[0].FNormals[N].FZ, 1);
        EXPECT_EQ(B.FObjects[0].FNormals[N].FX, 0);
    }
}

struct TVersionCase {
    const char* Line;
    int32_t Version;
};

// GoogleTest finds this overload by argument type and uses it to show the parameter in its output
// instead of raw bytes.
void PrintTo(const TVersionCase& Case, std::ostream* Out) {
    *Out << "'" << Case.Line << "'";
}

class W3dVersionLine : public testing::TestWithParam<TVersionCase> {};

// The header keeps three lines even where the version reads as 0. Were the first line taken for an
// object count, the counts would shift and "Grey" would not be the first material's name.
TEST_P(W3dVersionLine, GivesVersionAndThreeLineHeader) {
    TWorld3D World;
    EXPECT_EQ(World.ReadFromText(EmptyWorld(GetParam().Line), "v.w3d"), GetParam().Version);
    EXPECT_EQ(World.FMaterials[0].FName, "Grey");
}

// Up to four characters after the colon count, so "12345" gives 1234. Text that is not an integer
// gives 0 without an error, and a trailing space is enough for that: "1 " gives 0. A negative
// number is an error instead, covered by the error table.
INSTANTIATE_TEST_SUITE_P(
    Table, W3dVersionLine,
    testing::Values(TVersionCase{"Version:1", 1}, TVersionCase{"Version:7", 7},
                    TVersionCase{"Version:", 0}, TVersionCase{"Version:abc", 0},
                    TVersionCase{"Version: 2", 2}, TVersionCase{"Version:12345", 1234},
                    TVersionCase{"Version:$1F", 31}, TVersionCase{"Version:1 ", 0},
                    TVersionCase{"My Version:3", 0}));

// A material block must be present even when the count is 0 or below, because one is read
// regardless.
TEST(W3dReader, MaterialCountOfZeroOrLessReadsOne) {
    for (const char* Count : {"0", "-4"}) {
        TWorld3D World;
        World.ReadFromText(Join(TLines{"Version:1", "0", Count} + GreyMaterial), "m.w3d");
        ASSERT_EQ(World.FMaterialCount, 1) << Count;
        EXPECT_EQ(World.FMaterials[0].FName, "Grey");
    }
}

TEST(W3dReader, CountLineAcceptsLeadingSpaces) {
    TWorld3D World;
    World.ReadFromText(Join(TLines{"Version:1", "  0", " 1"} + GreyMaterial), "c.w3d");
    EXPECT_EQ(World.FObjectCount, 0);
}

// AlphaLine tells whether the material has an extra line naming the alpha image, which is so when
// the mode is not 0.
struct TAlphaCase {
    const char* Line;
    uint8_t Mode;
    bool AlphaLine;
};

void PrintTo(const TAlphaCase& Case, std::ostream* Out) {
    *Out << "'" << Case.Line << "'";
}

class W3dAlphaLine : public testing::TestWithParam<TAlphaCase> {};

TEST_P(W3dAlphaLine, ReadsModeAndOptionalAlphaImage) {
    std::vector<std::string> Material = {"Glass", "", GetParam().Line};
    // The image line sits between the alpha line and the three colour lines, so reading it wrongly
    // would move every colour by one line.
    if (GetParam().AlphaLine) Material.push_back("mask.bmp");
    Material = Material + TLines{"0.1 0.2 0.3", "0.5 0.5 0.5", "0 0 0"};
    TWorld3D World;
    World.ReadFromText(Join(TLines{"Version:1", "0", "1"} + Material), "a.w3d");
    const TMaterial& Glass = World.FMaterials[0];
    EXPECT_EQ(Glass.FAlphaMode, GetParam().Mode);
    EXPECT_EQ(Glass.FAlphaFile, GetParam().AlphaLine ? "mask.bmp" : "");
    EXPECT_EQ(Glass.FTextureFile, "");
    EXPECT_FLOAT_EQ(Glass.FAmbient[2], 0.3f); // the colour lines did not shift
    EXPECT_EQ(Glass.FSpecular[0], 0);
}

// In "1 5 0 2" the words past the second join to "02", so the mode is 2, not 0. The last case
// mixes a decimal comma, runs of spaces and a hexadecimal mode: $10 is 16.
INSTANTIATE_TEST_SUITE_P(Table, W3dAlphaLine,
                         testing::Values(TAlphaCase{"1 5", 0, false}, TAlphaCase{"1 5 7", 7, true},
                                         TAlphaCase{"1 5 0 2", 2, true},
                                         TAlphaCase{"0,5   5   $10", 16, true}));

// The first vertex has no tag and the second has 2.5; neither is an error, unlike a malformed
// coordinate or count. Only 12 is taken as it stands.
TEST(W3dReader, VertexTagIsMinusOneWhenMissingOrNotAnInteger) {
    TWorld3D World;
    World.ReadFromText(Triangle(TLines{"0 0 0", "100 0 0 2.5", "0 100 0 12", "0 0 1", "0 3 0 0 1 2",
                                       "0 0 0", "0 0 1 0 0 1"}),
                       "t.w3d");
    const T3DObject& Tri = World.FObjects[0];
    EXPECT_EQ(Tri.FVertices[0].FTag, -1);
    EXPECT_EQ(Tri.FVertices[1].FTag, -1);
    EXPECT_EQ(Tri.FVertices[2].FTag, 12);
}

TEST(W3dReader, RealsReadWithPointOrCommaAndMissingWordsAsZero) {
    TWorld3D World;
    World.ReadFromText(
        Join(TLines{"Version:1", "1", "1", "Tri", "3 1 1", "1,5 2.5 -3e1", "0.5 0 0", "100 0 0",
                    "0 1,25e2 0", "0 0 1", "0 3 0 0 1 2", "0 0 0", "0,25 0.75"} +
             GreyMaterial),
        "r.w3d");
    const T3DObject& Tri = World.FObjects[0];
    EXPECT_EQ(Tri.FX, 1.5f);
    EXPECT_EQ(Tri.FY, 2.5f);
    EXPECT_EQ(Tri.FZ, -30.0f);
    EXPECT_EQ(Tri.FRotY, 0); // the placement line had three words
    EXPECT_EQ(Tri.FVertices[0].FX, 0.5f);
    EXPECT_EQ(Tri.FVertices[2].FY, 125.0f);
    // Texture coordinates alternate U and V for each corner, so "0,25 0.75" fills corner 0 and the
    // other two corners get zeros.
    EXPECT_EQ(Tri.FFaces[0].FU, (std::vector<float>{0.25f, 0, 0}));
    EXPECT_EQ(Tri.FFaces[0].FV, (std::vector<float>{0.75f, 0, 0}));
}

// A face takes three lines in version 1: the face, its normal indexes and its texture coordinates.
// With no corners the last two are empty but still present, so skipping them would misread the
// second face and the material.
TEST(W3dReader, FaceWithNoCornersConsumesItsThreeLines) {
    TWorld3D World;
    World.ReadFromText(Join(TLines{"Version:1", "1", "1", "Odd", "0 2 0", "0 0 0", "5 0 1", "", "",
                                   "0 0 0", "", ""} +
                            GreyMaterial),
                       "z.w3d");
    const T3DObject& Odd = World.FObjects[0];
    ASSERT_EQ(Odd.FFaceCount, 2);
    // Material 5 is kept although the file has one material; the reader does not check this index
    // against the material count.
    EXPECT_EQ(Odd.FFaces[0].FMaterial, 5);
    EXPECT_EQ(Odd.FFaces[0].FSmoothGroup, 1);
    EXPECT_EQ(Odd.FFaces[0].FCount, 0);
    EXPECT_TRUE(Odd.FFaces[0].FVertexIndex.empty());
    EXPECT_EQ(World.FMaterials[0].FName, "Grey");
}

// Names are whole lines, not words, so leading and trailing spaces belong to them. Bare CR breaks
// must not leave a stray character in a name.
TEST(W3dReader, NamesKeepTheirSpacesAndLinesMayEndInCR) {
    TWorld3D World;
    World.ReadFromText("Version:1\r0\r1\r  Grey glass \r tex ture.png\r1 5\r0 0 0\r1 1 1\r0 0 0\r",
                       "n.w3d");
    EXPECT_EQ(World.FMaterials[0].FName, "  Grey glass ");
    EXPECT_EQ(World.FMaterials[0].FTextureFile, " tex ture.png");
}

TEST(W3dReader, IntegersAreCutToTheirFieldWidths) {
    TWorld3D World;
    // Material 258 is 8-bit 2; smoothing group 65537 is 16-bit 1; the vertex index
    // 65538 is 16-bit 2.
    World.ReadFromText(Triangle(TriangleVertices + TLines{"258 3 65537 0 1 65538", "0 0 0", ""}),
                       "w.w3d");
    const TFace& Face = World.FObjects[0].FFaces[0];
    EXPECT_EQ(Face.FMaterial, 2);
    EXPECT_EQ(Face.FSmoothGroup, 1);
    // The range check must see the cut value: 65538 is far above the three vertices, but its low
    // 16 bits, 2, are a valid index.
    EXPECT_EQ(Face.FVertexIndex[2], 2);
}

// The second file has no objects, so any object left afterwards could only be the plate from the
// first.
TEST(W3dReader, LoadingAgainLeavesNoTraceOfTheFirstFile) {
    TWorld3D World;
    World.ReadFromFile(DataFolder + "plate_v1.w3d");
    World.ReadFromText(EmptyWorld("Version:1"), "e.w3d");
    EXPECT_EQ(World.FObjectCount, 0);
    EXPECT_TRUE(World.FObjects.empty());
    EXPECT_EQ(World.FMaterialCount, 1);
}

// A missing file is not an error here. The constructor leaves a fresh world with its "Default"
// material, and LoadFromFile leaves an already loaded model in place, whereas a file that fails to
// read empties the world.
TEST(W3dReader, MissingFileChangesNothing) {
    TWorld3D Fresh(DataFolder + "no-such-file.w3d");
    EXPECT_EQ(Fresh.FObjectCount, 0);
    ASSERT_EQ(Fresh.FMaterialCount, 1);
    EXPECT_EQ(Fresh.FMaterials[0].FName, "Default");

    TWorld3D Loaded;
    Loaded.ReadFromFile(DataFolder + "plate_v1.w3d");
    Loaded.LoadFromFile(DataFolder + "no-such-file.w3d");
    EXPECT_EQ(Loaded.FObjectCount, 1);
}

// What stands where a model should be but is none is refused by name, never read: a
// FIFO would make the loading wait for ever, a terabyte take the memory.
TEST(W3dReader, WhatIsNoModelFileIsRefusedUnread) {
    TTempDir Dir;
    Dir.MakeFolder("folder.w3d");
    // Nobody writes to this FIFO, so opening it for reading in the ordinary way would block the
    // test.
    ASSERT_EQ(mkfifo(Dir.File("fifo.w3d").c_str(), 0600), 0);
    const std::string Huge = Dir.WriteFile("Fly1.lod1.w3d", "Version:1\n0\n0\n");
    // Extends the file to 2^40 bytes without writing them, so on file systems with sparse files it
    // takes almost no disk space. The limit in the message, 67108864, is 64 * 1024 * 1024.
    ASSERT_EQ(truncate(Huge.c_str(), off_t(1) << 40), 0);
    const struct {
        const char* Name;
        const char* Why;
    } Cases[] = {{"folder.w3d", "a folder, not a regular file"},
                 {"fifo.w3d", "a FIFO (named pipe), not a regular file"},
                 {"Fly1.lod1.w3d", "larger than 67108864 bytes"}};
    for (const auto& Case : Cases) {
        TWorld3D World;
        // Loads a good model first, so ExpectEmpty shows that a refused file clears the world,
        // unlike a missing one.
        World.ReadFromFile(DataFolder + "plate_v1.w3d");
        try {
            World.LoadFromFile(Dir.File(Case.Name));
            ADD_FAILURE() << Case.Name << " read";
        } catch (const EFileError& E) {
            EXPECT_EQ(std::string(E.what()),
                      "Cannot read file \"" + Dir.File(Case.Name) + "\": " + Case.Why);
        }
        ExpectEmpty(World);
    }
}

TEST(W3dReader, LoadFromFileDropsAMissingTextureButReadFromFileKeepsIt) {
    TTempDir Dir;
    // "Lost" names both a texture and, through alpha mode 1, a mask, and neither file exists;
    // "Plain" names none and must come through the same checks unharmed.
    const std::string File =
        Dir.WriteFile("m.w3d", Join(TLines{"Version:1", "0", "2", "Lost", "lost.png", "1 5 1",
                                           "lost-mask.png", "0 0 0", "1 1 1", "0 0 0", "Plain", "",
                                           "1 5", "0 0 0", "1 1 1", "0 0 0"}));
    const std::string SavedFolder = TextureFolder;
    // TextureFolder is shared by the whole program, so it is pointed at an empty folder for this
    // test and put back before the final checks.
    TextureFolder = Dir.MakeFolder("textures");

    TWorld3D Read;
    Read.ReadFromFile(File);
    EXPECT_EQ(Read.FMaterials[0].FTextureFile, "lost.png");
    EXPECT_EQ(Read.FMaterials[0].FAlphaMode, 1);

    TWorld3D Loaded;
    Loaded.LoadFromFile(File);
    TextureFolder = SavedFolder;
    for (const TMaterial& M : Loaded.FMaterials) {
        // Dropping the mask must also reset the alpha mode to 0, or the material would still ask
        // for an image it no longer names.
        EXPECT_EQ(M.FTextureFile, "");
        EXPECT_EQ(M.FAlphaFile, "");
        EXPECT_EQ(M.FAlphaMode, 0);
        EXPECT_EQ(M.FTexture, 0u);
    }
}

struct TErrorCase {
    // Also becomes the test's name suffix, so it must be unique in the table and hold only
    // characters GoogleTest accepts there, with no spaces.
    const char* Name;
    std::string Text;
    int Line; // 1-based line the message names
    const char* Says;
};

void PrintTo(const TErrorCase& Case, std::ostream* Out) {
    *Out << Case.Name;
}

class W3dReadError : public testing::TestWithParam<TErrorCase> {};

// Each case must fail with a message that starts with the file name and the 1-based line, and must
// leave nothing of the plate loaded beforehand.
TEST_P(W3dReadError, NamesFileAndLineAndLeavesTheWorldEmpty) {
    TWorld3D World;
    World.ReadFromFile(DataFolder + "plate_v1.w3d");
    // Catches the common base, because malformed values and missing lines are reported with
    // different exception types.
    try {
        World.ReadFromText(GetParam().Text, "objects/x.w3d");
        FAIL() << "no error";
    } catch (const std::exception& E) {
        const std::string Message = E.what();
        const std::string Where = "objects/x.w3d:" + std::to_string(GetParam().Line) + ": ";
        // rfind from position 0 matches only at the very start, so this is a prefix test.
        EXPECT_EQ(Message.rfind(Where, 0), 0u) << Message;
        EXPECT_NE(Message.find(GetParam().Says), std::string::npos) << Message;
    }
    ExpectEmpty(World);
}

// One version 1 face: material 0, 3 corners, smoothing group 0 and vertices 0, 1, 2; then the
// normal indexes; then three U V pairs.
const std::vector<std::string> TriangleFace = {"0 3 0 0 1 2", "0 0 0", "0 0 1 0 0 1"};

INSTANTIATE_TEST_SUITE_P(
    Table, W3dReadError,
    testing::Values(
        TErrorCase{"TrailingSpaceOnCount", Join(TLines{"Version:1", "0 ", "1"} + GreyMaterial), 2,
                   "expected an integer object count (a whole line), got '0 '"},
        TErrorCase{"EmptyFile", "", 1, "expected a version line or the object count"},
        TErrorCase{"MalformedCount", Join(TLines{"Version:1", "1", "1", "Tri", "abc 1 1"}), 5,
                   "expected an integer vertex count (word 1), got 'abc'"},
        TErrorCase{"MissingFaceCount", Join(TLines{"1", "1", "Tri", "3", "0 0 0"} + GreyMaterial),
                   4, "expected an integer face count (word 2), got nothing"},
        TErrorCase{
            "MalformedReal",
            Triangle(TLines{"0 0 0 -1", "1.2.3 0 0 -1", "0 100 0 -1", "0 0 1"} + TriangleFace), 8,
            "got '1.2.3'"},
        TErrorCase{"ShorterThanCounts",
                   Triangle(TriangleVertices + TriangleFace, {"Grey", "", "1 5"}), 17,
                   "expected an ambient colour line, but the file ends after line 16"},
        TErrorCase{"ObjectsMissing", Join(TLines{"Version:1", "3", "1", "Only"}), 5,
                   "expected the counts line of an object"},
        TErrorCase{"VertexIndexOutOfRange",
                   Triangle(TriangleVertices + TLines{"0 3 0 0 1 3", "0 0 0", ""}), 11,
                   "expected a vertex index below 3 for corner 3, got 3"},
        TErrorCase{"NormalIndexOutOfRange",
                   Triangle(TriangleVertices + TLines{"0 3 0 0 1 2", "0 1 0", ""}), 12,
                   "expected a normal index below 1 for corner 2, got 1"},
        TErrorCase{"MissingVertexIndex",
                   Triangle(TriangleVertices + TLines{"0 3 0 0 1", "0 0 0", ""}), 11,
                   "expected an integer vertex index (word 6), got nothing"},
        TErrorCase{"NegativeVersion", EmptyWorld("Version:-1"), 1,
                   "expected a version number of 0 or more"},
        TErrorCase{"MalformedAlphaMode",
                   Join(TLines{"Version:1", "0", "1", "M", "", "1 5 x", "a.png", "0 0 0", "1 1 1",
                               "0 0 0"}),
                   6, "expected an integer alpha mode (word 3), got 'x'"},
        // Binary junk is quoted escaped; Windows-1252 letters stay as they are.
        TErrorCase{"BinaryBytesEscaped",
                   Join(TLines{"Version:1", "1", "1", "Tri", "\x01\xE4\x1B[2J\x7F 1 1"}), 5,
                   "got '\\x01\xE4\\x1B[2J\\x7F'"}),
    [](const testing::TestParamInfo<TErrorCase>& Info) { return std::string(Info.param.Name); });

TEST(W3dReader, ErrorFromAFileNamesThatFile) {
    TTempDir Dir;
    const std::string File = Dir.WriteFile("bad.w3d", "Version:1\n1\n1\nA\nx 0 0\n");
    TWorld3D World;
    try {
        World.LoadFromFile(File);
        FAIL() << "no error";
    } catch (const EConvertError& E) {
        EXPECT_EQ(std::string(E.what()).rfind(File + ":5: ", 0), 0u) << E.what();
    }
    ExpectEmpty(World);
}

struct TIntCase {
    // The text is a bare word or a whole line; Value matters only when Valid is true.
    const char* Text;
    bool Valid;
    int32_t Value;
};

TEST(W3dReader, IntegerTextForms) {
    // Leading spaces are allowed, but a tab or a trailing space is not. Hexadecimal may fill all
    // 32 bits, so $FFFFFFFF wraps to -1, while decimal 2147483648, one above the largest int32_t,
    // is refused.
    const TIntCase Cases[] = {
        {"12", true, 12},         {"  12", true, 12},      {"-3", true, -3},
        {"+4", true, 4},          {"$1F", true, 31},       {"0x1f", true, 31},
        {"-$10", true, -16},      {"$FFFFFFFF", true, -1}, {"-2147483648", true, INT32_MIN},
        {"2147483648", false, 0}, {"12 ", false, 0},       {"", false, 0},
        {"   ", false, 0},        {"1.5", false, 0},       {"0x", false, 0},
        {"$", false, 0},          {"1e3", false, 0},       {"\t1", false, 0},
    };
    for (const TIntCase& Case : Cases) {
        int32_t Value = 0;
        EXPECT_EQ(TryReadW3dInt(Case.Text, Value), Case.Valid) << "'" << Case.Text << "'";
        // After a refusal the content of Value is left unchecked, so callers should not rely on
        // it.
        if (Case.Valid) {
            EXPECT_EQ(Value, Case.Value) << Case.Text;
        }
    }
}

} // namespace
