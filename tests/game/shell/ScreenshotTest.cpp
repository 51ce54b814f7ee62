// ScreenshotTest.cpp -- the screenshot's file name and contents (top row first, the
// frame's own colours), and the frame-rate read-out drawn without changing the GL state
// the game's drawing relies on.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include "game/draw/FpsOverlay.h"
#include "game/shell/Screenshot.h"
#include "renderkit/ImageDecode.h"
#include "support/GLTestContext.h"
#include "support/TempDir.h"

// Checks the screenshot and the frame-rate text at two levels. Names and texts are compared as
// plain strings, while the drawing tests run in a real GL context from the GLTest fixture: they
// paint a known picture or set a known state, call the code, then read back the PNG, the pixels or
// the GL state. GL state outlives a call, so each drawing test sets what it depends on before it
// draws.
TEST(ScreenshotName, DateAndTimeThenACountForTheSameSecond) {
    std::tm time{};
    // std::tm counts years from 1900 and months from 0, so month 5 is June and must come out as
    // 06.
    time.tm_year = 2024 - 1900;
    time.tm_mon = 5;
    time.tm_mday = 9;
    time.tm_hour = 7;
    time.tm_min = 3;
    time.tm_sec = 5;
    EXPECT_EQ(ScreenshotFileName(time), "kelvaro-2024-06-09_07-03-05.png");
    EXPECT_EQ(ScreenshotFileName(time, 2), "kelvaro-2024-06-09_07-03-05-2.png");
}

using ScreenshotGL = GLTest;

TEST_F(ScreenshotGL, SavesTheBackBufferTopRowFirst) {
    const int w = GL->Form().DrawableWidth(), h = GL->Form().DrawableHeight();
    // glClear obeys the scissor box, so the test must be off for blue to fill the whole buffer.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 1, 1); // blue below
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
    // GL counts rows from the bottom, so y = h / 2 starts the upper half. The height h - h / 2
    // covers the odd row too: 349 rows split into 174 and 175.
    glScissor(0, h / 2, w, h - h / 2); // red in the upper half
    glClearColor(1, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 0);

    TTempDir dir;
    const std::string first = SaveScreenshot(dir.Path(), w, h);
    const std::string second = SaveScreenshot(dir.Path(), w, h); // the same second, often
    // Two shots within one second have the same date and time, so the second needs a count or it
    // would overwrite the first.
    EXPECT_NE(first, second);
    const TDecodedImage image = ReadPngFile(first);
    ASSERT_EQ(int(image.Width), w);
    ASSERT_EQ(int(image.Height), h);
    ASSERT_EQ(image.Channels, 3);
    // Row 0 of the PNG is the top, the reverse of GL's order. A file saved without flipping the
    // rows would show blue here and red at the bottom.
    const uint8_t* top = image.Pixel(0, 0);
    const uint8_t* bottom = image.Pixel(uint32_t(w - 1), uint32_t(h - 1));
    EXPECT_EQ((std::vector<int>{top[0], top[1], top[2]}), (std::vector<int>{255, 0, 0}));
    EXPECT_EQ((std::vector<int>{bottom[0], bottom[1], bottom[2]}), (std::vector<int>{0, 0, 255}));
}

TEST(FrameRateText, NumberAndUnit) {
    EXPECT_EQ(FramesPerSecondText(60), "60 fps");
    EXPECT_EQ(FramesPerSecondText(0), "0 fps");
}

using FrameRateGL = GLTest;

TEST_F(FrameRateGL, DrawsInTheLowerLeftAndLeavesTheStateAsItWas) {
    // Leaves a perspective projection, lighting and depth test on, as a 3D scene would, so a
    // drawing that forgets to save or restore one of the states checked below is caught.
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glFrustum(-0.0553, 0.0553, -0.0416, 0.0416, 0.1, 1000); // 45 degrees, 4:3
    glMatrixMode(GL_MODELVIEW);
    glEnable(GL_LIGHTING);
    glEnable(GL_DEPTH_TEST);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // 0.25 is exact in binary and differs from the other channels, so a colour left changed shows
    // in the green value read back.
    glColor4f(0.5f, 0.25f, 0.125f, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    DrawFramesPerSecond(0, 60); // untextured: solid glyph boxes

    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    EXPECT_TRUE(glIsEnabled(GL_LIGHTING));
    EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
    GLint dst = 0;
    glGetIntegerv(GL_BLEND_DST, &dst);
    EXPECT_EQ(dst, GL_ONE_MINUS_SRC_ALPHA);
    GLfloat colour[4];
    glGetFloatv(GL_CURRENT_COLOR, colour);
    EXPECT_FLOAT_EQ(colour[1], 0.25f);
    GLint matrixMode = 0;
    glGetIntegerv(GL_MATRIX_MODE, &matrixMode);
    EXPECT_EQ(matrixMode, GL_MODELVIEW);

    // Something lit in the lower left quarter, nothing in the upper right.
    const int w = GL->Form().DrawableWidth(), h = GL->Form().DrawableHeight();
    int lit = 0;
    // Rows count up from the bottom, so this scans the lowest quarter of the height and the left
    // half of the width. Taking red above 0 as lit relies on the clear having left black.
    for (int y = 0; y < h / 4; ++y)
        for (int x = 0; x < w / 2; ++x)
            if (ReadPixel(x, y).R > 0) ++lit;
    EXPECT_GT(lit, 0);
    EXPECT_EQ(ReadPixel(w - 2, h - 2).R, 0);
}
