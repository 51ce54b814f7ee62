// OffscreenViewTest.cpp -- the off-screen picture of full screen: where it goes on the
// window, and a real framebuffer drawn into and scaled onto a window.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include "renderkit/OffscreenView.h"
#include "support/GLTestContext.h"

TEST(PlacePicture, LargestFitKeepingTheShapeCentred) {
    const struct {
        int Width, Height, ScreenWidth, ScreenHeight;
        int X, Y, PlacedWidth, PlacedHeight;
        bool Whole;
    } cases[] = {
        {640, 480, 1280, 1024, 0, 32, 1280, 960, true},    // doubled, bars above and below
        {1024, 768, 1280, 1024, 0, 32, 1280, 960, false},  // 1.25 times
        {1280, 1024, 1280, 1024, 0, 0, 1280, 1024, true},  // the screen's own size
        {800, 600, 1920, 1080, 240, 0, 1440, 1080, false}, // bars left and right
        {640, 480, 1920, 1440, 0, 0, 1920, 1440, true},    // three times
        {1280, 1024, 1024, 768, 32, 0, 960, 768, false},   // shrunk
    };
    for (const auto& c : cases) {
        const TPicturePlace p = PlacePicture(c.Width, c.Height, c.ScreenWidth, c.ScreenHeight);
        EXPECT_EQ(p.X, c.X) << c.Width << "x" << c.Height;
        EXPECT_EQ(p.Y, c.Y) << c.Width << "x" << c.Height;
        EXPECT_EQ(p.Width, c.PlacedWidth) << c.Width << "x" << c.Height;
        EXPECT_EQ(p.Height, c.PlacedHeight) << c.Width << "x" << c.Height;
        EXPECT_EQ(p.Whole, c.Whole) << c.Width << "x" << c.Height;
    }
}

// A 64x48 picture, red on its left half and green on its right, on a 128x128 window:
// doubled to 128x96 with 16 black rows below and above, the state around it untouched.
TEST(OffscreenView, DrawsOffScreenAndScalesOntoTheWindow) {
    TGLTestContext gl(128, 128);
    TOffscreenView view;
    ASSERT_TRUE(view.Start(64, 48));
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    EXPECT_EQ(viewport[2], 64);
    EXPECT_EQ(viewport[3], 48);
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 0, 32, 48);
    glClearColor(1, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glScissor(32, 0, 32, 48);
    glClearColor(0, 1, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0.2f, 0.2f, 0.2f, 1);
    glEnable(GL_LIGHTING);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE);

    view.Show(128, 128);
    glGetIntegerv(GL_VIEWPORT, viewport);
    EXPECT_EQ(viewport[2], 128);
    EXPECT_EQ(viewport[3], 128);
    const struct {
        int X, Y;
        uint8_t R, G;
    } pixels[] = {{0, 16, 255, 0},    {63, 111, 255, 0}, {64, 16, 0, 255},
                  {127, 111, 0, 255}, {10, 15, 0, 0},    {100, 112, 0, 0}};
    for (const auto& p : pixels) {
        const TPixel got = ReadPixel(p.X, p.Y);
        EXPECT_EQ(got.R, p.R) << p.X << ", " << p.Y;
        EXPECT_EQ(got.G, p.G) << p.X << ", " << p.Y;
        EXPECT_EQ(got.B, 0) << p.X << ", " << p.Y;
    }
    EXPECT_TRUE(glIsEnabled(GL_LIGHTING));
    GLint dst = 0;
    glGetIntegerv(GL_BLEND_DST, &dst);
    EXPECT_EQ(dst, GL_ONE);
    GLfloat clear[4];
    glGetFloatv(GL_COLOR_CLEAR_VALUE, clear);
    EXPECT_FLOAT_EQ(clear[0], 0.2f);

    // Back to the picture for the next frame; then gone.
    view.Bind();
    glGetIntegerv(GL_VIEWPORT, viewport);
    EXPECT_EQ(viewport[2], 64);
    view.Stop();
    EXPECT_FALSE(view.Active());
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}
