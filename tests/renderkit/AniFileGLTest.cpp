// AniFileGLTest.cpp -- animation sheets cut into frame textures on a real GL context:
// frame contents and filters, reuse of names, deleting pictures, binding frames.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "renderkit/AniFile.h"
#include "renderkit/Textures.h"
#include "support/GLTestContext.h"
#include "support/ImageWriters.h"
#include "support/TempDir.h"

namespace {

using AniFileGL = GLTest;

// A colour without its alpha, which the tests check separately; the comparison is there for
// EXPECT_EQ.
struct TRGB {
    uint8_t R, G, B;
    bool operator==(const TRGB& O) const { return R == O.R && G == O.G && B == O.B; }
};

// Frame k of a sheet of Size-pixel frames with Gap-pixel black gaps is filled with
// FrameColour(k, Shade), except its top-left pixel, which is black.
TRGB FrameColour(int K, int Shade) {
    // Red tells the frames apart and fits a byte up to K = 12 (250); K = 13 would wrap to 14. Blue
    // is fixed at 200, so no frame colour can be black, the colour that turns transparent.
    return TRGB{uint8_t(10 + 20 * K), uint8_t(Shade), 200};
}

// Draws a sheet and saves it as a BMP in Dir, replacing one of the same name, which the reload
// tests depend on.
void WriteSheet(const TTempDir& Dir, const std::string& Name, int Width, int Height, int Size,
                int Gap, int Shade = 100) {
    // The last column has no gap after it, so one is added before dividing: 131 pixels with
    // 32-pixel frames and a gap of 1 give 132 / 33 = 4 columns.
    const int Step = Size + Gap, Cols = (Width + Gap) / Step;
    TBytes RGB(size_t(Width) * Height * 3, 0);
    for (int Y = 0; Y < Height; ++Y)
        for (int X = 0; X < Width; ++X) {
            const int C = X / Step, R = Y / Step, FX = X % Step, FY = Y % Step;
            // The buffer starts out black, so skipping a pixel leaves the gaps and each frame's
            // top-left corner black.
            if (FX >= Size || FY >= Size || (FX == 0 && FY == 0)) continue;
            // Frames are numbered along the rows. A cut-off last column is drawn but not counted
            // in Cols, so its numbers are unique only on a one-row sheet: at width 150, Cols is 4
            // and x = 132 starts frame 4.
            const TRGB Colour = FrameColour(R * std::max(Cols, 1) + C, Shade);
            uint8_t* P = &RGB[(size_t(Y) * Width + X) * 3];
            P[0] = Colour.R;
            P[1] = Colour.G;
            P[2] = Colour.B;
        }
    const TBytes Bmp = EncodeBmp(Width, Height, RGB);
    Dir.WriteFile(Name, std::string(Bmp.begin(), Bmp.end()));
}

// A texture read back from GL, always taken as square; X and Y must be below Side, as the
// accessors do not check them.
struct TTexture {
    int Side = 0;
    std::vector<uint8_t> RGBA;
    TRGB RGB(int X, int Y) const {
        const uint8_t* P = &RGBA[(size_t(Y) * Side + X) * 4];
        return TRGB{P[0], P[1], P[2]};
    }
    uint8_t Alpha(int X, int Y) const { return RGBA[(size_t(Y) * Side + X) * 4 + 3]; }
};

// Leaves Name bound, as MagFilter does, so a test that watches the binding must set it again
// afterwards. The buffer is sized from the width alone, so the texture must be square.
TTexture ReadTexture(uint32_t Name) {
    TTexture T;
    glBindTexture(GL_TEXTURE_2D, Name);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &T.Side);
    T.RGBA.resize(size_t(T.Side) * T.Side * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, T.RGBA.data());
    return T;
}

GLint MagFilter(uint32_t Name) {
    GLint Filter = 0;
    glBindTexture(GL_TEXTURE_2D, Name);
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, &Filter);
    return Filter;
}

GLuint Bound() {
    GLint Name = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &Name);
    return GLuint(Name);
}

// Builds the text of a list: the number of pictures, then two lines for each. The first holds
// file, name, width, height, frame size, gap and frame count; the second holds two flags and may
// be empty.
std::string Description(const std::vector<std::string>& Lines) {
    std::string Text;
    for (const std::string& L : Lines)
        Text += L + "\n";
    return Text;
}

TEST_F(AniFileGL, WorkedExampleCutsEightKeyedNearestFrames) {
    TTempDir Dir;
    WriteSheet(Dir, "boom.bmp", 131, 65, 32, 1);
    TAniFile Ani;
    Ani.LoadFromFile(Dir.WriteFile(
        "anim.txt", Description({"1", "boom.bmp explosion 131 65 32 1 8", "true false"})));
    // The global filter starts as linear while this sheet needs nearest, so the check after
    // loading would catch a changed filter left behind.
    ASSERT_EQ(TextureFilter, GL_LINEAR);
    Ani.LoadPictures(Dir.Path(), false);
    EXPECT_EQ(TextureFilter, GL_LINEAR); // put back
    EXPECT_TRUE(Ani.TexturesMade());
    const TAniPic& P = Ani.Pics()[0];
    ASSERT_EQ(P.FrameCount, 8);
    ASSERT_EQ(P.Frames.size(), 8u);
    for (int K = 0; K < 8; ++K) {
        ASSERT_NE(P.Frames[K], 0u);
        const TTexture T = ReadTexture(P.Frames[K]);
        ASSERT_EQ(T.Side, 32) << K;
        EXPECT_EQ(T.Alpha(0, 0), 0) << K; // black: transparent
        // The pixels just inside two opposite corners: a cut that is off by one would show gap
        // black or a neighbour's colour at one of them.
        EXPECT_EQ(T.RGB(1, 1), FrameColour(K, 100)) << K;
        EXPECT_EQ(T.RGB(31, 31), FrameColour(K, 100)) << K;
        EXPECT_EQ(T.Alpha(31, 31), 255) << K;
        EXPECT_EQ(MagFilter(P.Frames[K]), GL_NEAREST) << K;
    }
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST_F(AniFileGL, FrameReachingPastTheSheetIsBlackBeyondIt) {
    TTempDir Dir;
    WriteSheet(Dir, "wide.bmp", 150, 32, 32, 1);
    TAniFile Ani;
    // Zeros for width, height and count: the grid is then worked out from the sheet itself.
    Ani.LoadFromFile(
        Dir.WriteFile("anim.txt", Description({"1", "wide.bmp w 0 0 32 1 0", "true true"})));
    Ani.LoadPictures(Dir.Path(), false);
    const TAniPic& P = Ani.Pics()[0];
    // The partial column counts as a frame: columns start at 0, 33, 66, 99 and 132, all inside
    // 150.
    ASSERT_EQ(P.Cols, 5);
    ASSERT_EQ(P.Frames.size(), 5u);
    // Column 4 starts at x = 132; the sheet ends at 150, 18 pixels in.
    const TTexture T = ReadTexture(P.Frames[4]);
    // Sheet pixel 132 + 17 = 149, the last one there is; the next lies outside, and its black
    // becomes transparent.
    EXPECT_EQ(T.RGB(17, 5), FrameColour(4, 100));
    EXPECT_EQ(T.Alpha(18, 5), 0);
    EXPECT_EQ(MagFilter(P.Frames[4]), GL_LINEAR); // Smooth
}

TEST_F(AniFileGL, FramesThatAreNoPowerOfTwoAreResampled) {
    TTempDir Dir;
    WriteSheet(Dir, "odd.bmp", 40, 20, 20, 0);
    TAniFile Ani;
    Ani.LoadFromFile(Dir.WriteFile("anim.txt", Description({"1", "odd.bmp o 0 0 20 0 0", ""})));
    Ani.LoadPictures(Dir.Path(), false);
    ASSERT_EQ(Ani.Pics()[0].Frames.size(), 2u);
    const TTexture T = ReadTexture(Ani.Pics()[0].Frames[1]);
    // 20 pixels become 16. The sample is taken at the centre, far from the black corner pixel that
    // resampling could blend in.
    EXPECT_EQ(T.Side, 16);
    EXPECT_EQ(T.RGB(8, 8), FrameColour(1, 100));
}

TEST_F(AniFileGL, SecondLoadReusesTheNamesAndReplacesTheImages) {
    TTempDir Dir;
    WriteSheet(Dir, "boom.bmp", 131, 65, 32, 1, 100);
    TAniFile Ani;
    Ani.LoadFromFile(
        Dir.WriteFile("anim.txt", Description({"1", "boom.bmp e 0 0 32 1 0", "false false"})));
    Ani.LoadPictures(Dir.Path(), false);
    // A copy, not a reference: the second load works on the same vector.
    const std::vector<uint32_t> First = Ani.Pics()[0].Frames;
    WriteSheet(Dir, "boom.bmp", 131, 65, 32, 1, 222);
    Ani.LoadPictures(Dir.Path(), false);
    EXPECT_EQ(Ani.Pics()[0].Frames, First);
    // The new shade changes only green, so frame 3 goes from (70, 100, 200) to (70, 222, 200)
    // under its old name.
    EXPECT_EQ(ReadTexture(First[3]).RGB(5, 5), FrameColour(3, 222));
}

TEST_F(AniFileGL, ASheetWithFewerFramesGivesTheSurplusTexturesBack) {
    TTempDir Dir;
    WriteSheet(Dir, "boom.bmp", 131, 65, 32, 1);
    TAniFile Ani;
    Ani.LoadFromFile(
        Dir.WriteFile("anim.txt", Description({"1", "boom.bmp e 0 0 32 1 0", "false false"})));
    Ani.LoadPictures(Dir.Path(), false);
    const std::vector<uint32_t> Eight = Ani.Pics()[0].Frames;
    ASSERT_EQ(Eight.size(), 8u);
    WriteSheet(Dir, "boom.bmp", 65, 32, 32, 1); // two frames now
    Ani.LoadPictures(Dir.Path(), false);
    // The first two names stay, in order; the other six must be deleted in GL, not just dropped
    // from the list.
    EXPECT_EQ(Ani.Pics()[0].Frames, std::vector<uint32_t>(Eight.begin(), Eight.begin() + 2));
    for (size_t K = 2; K < Eight.size(); ++K)
        EXPECT_FALSE(glIsTexture(Eight[K])) << "frame " << K;
}

// The sheets hold 2, 1 and 3 frames, so textures that ended up with the wrong picture would show.
TEST_F(AniFileGL, DeletePictureMovesTheRestDownWithTheirTextures) {
    TTempDir Dir;
    WriteSheet(Dir, "a.bmp", 64, 32, 32, 0);
    WriteSheet(Dir, "b.bmp", 32, 32, 32, 0);
    WriteSheet(Dir, "c.bmp", 96, 32, 32, 0);
    TAniFile Ani;
    Ani.LoadFromFile(
        Dir.WriteFile("anim.txt", Description({"3", "a.bmp a 0 0 32 0 0", "", "b.bmp b 0 0 32 0 0",
                                               "", "c.bmp c 0 0 32 0 0", ""})));
    Ani.LoadPictures(Dir.Path(), false);
    // Copies, since the names are still needed once their pictures are gone.
    const std::vector<uint32_t> A = Ani.Pics()[0].Frames, B = Ani.Pics()[1].Frames,
                                C = Ani.Pics()[2].Frames;
    ASSERT_EQ(A.size(), 2u);
    ASSERT_EQ(C.size(), 3u);

    // One past the end and a negative index: both must be ignored.
    Ani.DeletePicture(3);
    Ani.DeletePicture(-1);
    ASSERT_EQ(Ani.Count(), 3);
    Ani.DeletePicture(0);
    ASSERT_EQ(Ani.Count(), 2);
    ASSERT_EQ(Ani.Pics().size(), 2u);
    EXPECT_EQ(Ani.Pics()[0].PictureFile, "b.bmp");
    EXPECT_EQ(Ani.Pics()[0].Frames, B);
    EXPECT_EQ(Ani.Pics()[1].Frames, C);
    for (uint32_t Name : A)
        EXPECT_FALSE(glIsTexture(Name));
    // Moving a picture down must not free its textures, and equal names alone would not show that.
    for (uint32_t Name : C)
        EXPECT_TRUE(glIsTexture(Name));

    Ani.Clear();
    EXPECT_FALSE(Ani.TexturesMade());
    for (uint32_t Name : C)
        EXPECT_FALSE(glIsTexture(Name));
}

TEST_F(AniFileGL, BindFrameBindsOnlyFramesThatExist) {
    TTempDir Dir;
    WriteSheet(Dir, "boom.bmp", 131, 65, 32, 1);
    TAniFile Ani;
    // One good picture, one whose sheet is missing and one with frame size 0 that still claims
    // nine frames. Only the missing sheet is reported.
    Ani.LoadFromFile(Dir.WriteFile(
        "anim.txt", Description({"3", "boom.bmp e 0 0 32 1 0", "", "lost.bmp l 64 64 32 0 4", "",
                                 "boom.bmp zero 0 0 0 0 9", ""})));
    Ani.LoadPictures(Dir.Path(), false);
    ASSERT_EQ(TestMessages(), std::vector<std::string>{"lost.bmp not found!"});
    const TAniPic& Boom = Ani.Pics()[0];

    // A known texture is bound before each call, so a BindFrame that bound 0 would be noticed as
    // well as one that bound a wrong frame.
    GLuint Sentinel = 0;
    glGenTextures(1, &Sentinel);
    // In order: one past the last frame, the largest frame number, the picture without a sheet,
    // the one with frame size 0, one past the last picture, and the largest picture number.
    const struct {
        uint16_t Pic, Frame;
    } Nothing[] = {{0, 8}, {0, 65535}, {1, 0}, {2, 0}, {3, 0}, {65535, 0}};
    for (const auto& C : Nothing) {
        glBindTexture(GL_TEXTURE_2D, Sentinel);
        Ani.BindFrame(C.Pic, C.Frame);
        EXPECT_EQ(Bound(), Sentinel) << C.Pic << "/" << C.Frame;
    }
    Ani.BindFrame(0, 7);
    EXPECT_EQ(Bound(), Boom.Frames[7]);
    Ani.BindFrame(0, 0);
    EXPECT_EQ(Bound(), Boom.Frames[0]);

    // A list measured only has no frames to bind.
    TAniFile Measured;
    Measured.LoadFromFile(Dir.File("anim.txt"));
    // With true, the sheets are only measured: the frame count is filled in but no textures are
    // made.
    Measured.LoadPictures(Dir.Path(), true);
    EXPECT_EQ(Measured.Pics()[0].FrameCount, 8);
    glBindTexture(GL_TEXTURE_2D, Sentinel);
    Measured.BindFrame(0, 0);
    EXPECT_EQ(Bound(), Sentinel);
}

TEST_F(AniFileGL, AFrameLargerThanAnyPictureIsRefusedWithoutTakingItsMemory) {
    TTempDir Dir;
    WriteSheet(Dir, "boom.bmp", 131, 65, 32, 1);
    TAniFile Ani;
    // 65535 would be a 16 GB frame bitmap; 9000 still fits the sheet's grid as one frame.
    Ani.LoadFromFile(Dir.WriteFile(
        "anim.txt", Description({"3", "boom.bmp huge 0 0 65535 0 0", "",
                                 "boom.bmp big 0 0 9000 0 0", "", "boom.bmp e 0 0 32 1 0", ""})));
    Ani.LoadPictures(Dir.Path(), false);
    EXPECT_EQ(TestMessages(),
              (std::vector<std::string>{"boom.bmp: frame size 65535 is larger than 8192 pixels",
                                        "boom.bmp: frame size 9000 is larger than 8192 pixels"}));
    // The refusal applies to each picture on its own and leaves it without frames.
    EXPECT_TRUE(Ani.Pics()[0].Frames.empty());
    EXPECT_TRUE(Ani.Pics()[1].Frames.empty());
    EXPECT_EQ(Ani.Pics()[2].Frames.size(), 8u); // the pictures after them still load
}

} // namespace
