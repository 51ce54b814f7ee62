// FullScreenResolutionTest.cpp -- "Resolution" on a display that cannot switch modes
// (Xvfb has one, here 1280x1024): full screen draws the picture at the chosen size and
// scales it onto the screen keeping its shape. Captured at 640x480 every picture pixel
// is a 2x2 block between black bars; at 1280x1024 it is the screen's own detail.
#include <gtest/gtest.h>

#include <string>

#include "FrameImage.h"
#include "ProgramCopy.h"

namespace {

// Into a game, so the frame has the sky, the building, the craft and the texts.
const char* const Script = "frame 3 key 27\nframe 18 move 300 100\nframe 20 key 13\n";

std::string CaptureAt(TProgramCopy& Program, int Resolution) {
    Program.SetScreen("1280x1024");
    Program.Folder().WriteFile("peli.ini",
                               "[Settings]\r\nResolution=" + std::to_string(Resolution) + "\r\n");
    Program.Folder().WriteFile("game.txt", Script);
    const std::string file = "r" + std::to_string(Resolution) + ".png";
    EXPECT_EQ(Program.Run("--fullscreen --script game.txt --clock-step 50 --frames 72 "
                          "--capture-at 70:" +
                          file),
              0);
    return Program.Folder().File(file);
}

bool Same(const TRgb& A, const TRgb& B) {
    return A.R == B.R && A.G == B.G && A.B == B.B;
}

// Of the 2x2 blocks with their top left corner at even (x, y) in rows Top..Bottom, how
// many are not of one colour.
int MixedBlocks(const TFrameImage& Image, int Top, int Bottom) {
    int mixed = 0;
    for (int y = Top; y + 1 <= Bottom; y += 2)
        for (int x = 0; x + 1 < Image.Width(); x += 2) {
            const TRgb p = Image.At(x, y);
            if (!Same(p, Image.At(x + 1, y)) || !Same(p, Image.At(x, y + 1)) ||
                !Same(p, Image.At(x + 1, y + 1)))
                ++mixed;
        }
    return mixed;
}

int BlackPixels(const TFrameImage& Image, int Top, int Bottom) {
    return Image.CountNear({0, Top, Image.Width() - 1, Bottom}, {0, 0, 0}, 0);
}

} // namespace

TEST(FullScreenResolution, At640x480ThePictureIsScaledTwiceBetweenBars) {
    TProgramCopy program;
    const TFrameImage image(CaptureAt(program, 0));
    ASSERT_EQ(image.Width(), 1280);
    ASSERT_EQ(image.Height(), 1024);
    // 640x480 doubled is 1280x960: 32 black rows above and below.
    EXPECT_EQ(BlackPixels(image, 0, 31), 1280 * 32);
    EXPECT_EQ(BlackPixels(image, 992, 1023), 1280 * 32);
    EXPECT_LT(BlackPixels(image, 32, 991), 1280 * 960 / 10) << "the picture is there";
    EXPECT_EQ(MixedBlocks(image, 32, 991), 0);
}

TEST(FullScreenResolution, At1280x1024ThePictureHasTheScreensDetail) {
    TProgramCopy program;
    const TFrameImage image(CaptureAt(program, 3));
    ASSERT_EQ(image.Width(), 1280);
    ASSERT_EQ(image.Height(), 1024);
    EXPECT_LT(BlackPixels(image, 0, 31), 1280 * 32 / 2);
    EXPECT_LT(BlackPixels(image, 992, 1023), 1280 * 32 / 2);
    // Edges, texts and textures fall across block boundaries all over the picture.
    EXPECT_GT(MixedBlocks(image, 0, 1023), 640 * 512 / 20);
}
