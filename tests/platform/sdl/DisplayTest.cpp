// DisplayTest.cpp -- display modes on the test display (a 24-bit Xvfb screen), the
// pointer's display count, and GL contexts on forms.
#include <GL/gl.h>

#include "PlatformFixture.h"
#include "platform/core/Errors.h"
#include "platform/sdl/Display.h"
#include "platform/sdl/GLContext.h"

TEST_F(PlatformTest, SixteenBitFullScreenRequestWorksAndRestores) {
    TForm form;
    form.SetClientSize(422, 348);
    TDevMode mode;
    mode.PelsWidth = 1024;
    mode.PelsHeight = 768;
    mode.BitsPerPel = 16;
    EXPECT_TRUE(ChangeDisplaySettings(&mode, CDS_FULLSCREEN));
    EXPECT_TRUE(DisplayModeChanged());
    form.Show();
    App->ProcessMessages();
    // The form's logical size is the requested mode, whatever the display gave.
    EXPECT_EQ(form.Width(), 1024);
    EXPECT_EQ(form.Height(), 768);

    EXPECT_TRUE(ChangeDisplaySettings(nullptr, 0));
    App->ProcessMessages();
    EXPECT_FALSE(DisplayModeChanged());
    EXPECT_EQ(form.Width(), 422);
    EXPECT_EQ(form.Height(), 348);
}

TEST_F(PlatformTest, ShowCursorKeepsADisplayCount) {
    EXPECT_EQ(ShowCursor(false), -1);
    EXPECT_EQ(ShowCursor(false), -2);
    EXPECT_EQ(ShowCursor(true), -1);
    EXPECT_EQ(ShowCursor(true), 0);
}

TEST_F(PlatformTest, GLContextOnAFormClearsAndSwaps) {
    TForm form;
    form.SetClientSize(64, 48);
    form.Show();
    App->ProcessMessages(); // painted once without GL, as before a view exists
    TGLContext context = CreateGLContext(form.Handle(), 16, 24);
    ASSERT_NE(context, nullptr);
    ActivateGLContext(form.Handle(), context);
    GLint depthBits = 0;
    glGetIntegerv(GL_DEPTH_BITS, &depthBits);
    EXPECT_GE(depthBits, 24);
    glClearColor(0.0f, 1.0f, 0.0f, 0.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    unsigned char pixel[4] = {};
    glReadPixels(10, 10, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    EXPECT_EQ(pixel[1], 255);
    SwapGLWindow(form.Handle());
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    DeactivateGLContext();
    DeleteGLContext(context);
}

TEST_F(PlatformTest, GLContextWithoutAWindowThrows) {
    EXPECT_THROW(CreateGLContext(nullptr, 32, 24), EGLError);
}
