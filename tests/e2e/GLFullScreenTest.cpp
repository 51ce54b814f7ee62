// GLFullScreenTest.cpp -- full-screen slots: the display-mode switch, the borderless
// maximized form, changing the resolution while running, and the desktop mode, cursor
// and window coming back at release. Full screen takes the whole display, so these run
// with the end-to-end tests, which run alone.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <memory>

#include "platform/core/Clock.h"
#include "platform/sdl/Display.h"
#include "renderkit/GLContext.h"
#include "support/GLTestContext.h"
#include "support/PrivateDisplay.h"

namespace {

// The pointer's display count now.
int CursorCount() {
    ShowCursor(true);
    return ShowCursor(false);
}

// The display switch acts on the application's main form, which this form is.
class GLFullScreenTest : public ::testing::Test {
protected:
    // Windows of tests running beside these on a shared display keep the full-screen
    // window from reaching its size.
    static void SetUpTestSuite() { UsePrivateDisplay(); }

    void SetUp() override {
        TestApplication();
        ResetGLSlotsForTests();
        Form = std::make_unique<TForm>();
        Form->SetClientSize(320, 240);
        ASSERT_EQ(Application()->MainForm(), Form.get());
    }
    void TearDown() override {
        ReleaseAllGLContexts();
        Form.reset();
        ResetGLSlotsForTests();
    }

    std::array<int, 4> DrawableViewport() const {
        return {0, 0, Form->DrawableWidth(), Form->DrawableHeight()};
    }

    // The window system resizes the window some time after the switch while the frame
    // loop goes on. True once a presented frame left the viewport over what frames are
    // drawn on, for a window covering at least Width x Height: its whole drawable when
    // the window took the mode's size, else the off-screen picture of the mode's size,
    // which presenting scales onto the window (waits at most two seconds).
    ::testing::AssertionResult ViewportFollowsTheWindow(int Width, int Height) {
        for (int i = 0; i < 200; i++) {
            TestApplication().ProcessMessages();
            SwapGLBuffers(1);
            const bool modeTaken =
                Form->DrawableWidth() == Width && Form->DrawableHeight() == Height;
            const std::array<int, 4> frame =
                modeTaken ? DrawableViewport() : std::array<int, 4>{0, 0, Width, Height};
            if (Form->DrawableWidth() >= Width && Form->DrawableHeight() >= Height &&
                OffscreenFullScreen() == !modeTaken && ReadViewport() == frame)
                return ::testing::AssertionSuccess();
            SleepMilliseconds(10);
        }
        const std::array<int, 4> viewport = ReadViewport();
        return ::testing::AssertionFailure()
               << "drawable " << Form->DrawableWidth() << " x " << Form->DrawableHeight()
               << ", viewport " << viewport[2] << " x " << viewport[3]
               << (OffscreenFullScreen() ? ", off screen" : "");
    }

    std::unique_ptr<TForm> Form;
};

} // namespace

TEST_F(GLFullScreenTest, CreatesSlotOneInTheRequestedMode) {
    // 16 bits on the 24-bit test display: the closest mode is taken, not a failure.
    ASSERT_EQ(CreateGLFullScreen(Form.get(), 640, 480, 16), 1);
    EXPECT_EQ(GLSlotCount, 1);
    EXPECT_TRUE(FullScreenActive);
    EXPECT_EQ(FullScreenWidth, 640);
    EXPECT_EQ(FullScreenHeight, 480);
    EXPECT_EQ(FullScreenBits, 16);
    EXPECT_TRUE(DisplayModeChanged());

    EXPECT_EQ(SavedForm, Form.get());
    EXPECT_EQ(SavedBorderStyle, TBorderStyle::bsSizeable);
    EXPECT_EQ(Form->BorderStyle(), TBorderStyle::bsNone);
    EXPECT_EQ(Form->WindowState(), TWindowState::wsMaximized);
    EXPECT_TRUE(Form->Visible());
    EXPECT_EQ(Form->Width(), 640) << "the form's logical size is the mode's";
    EXPECT_EQ(Form->Height(), 480);

    EXPECT_TRUE(ViewportFollowsTheWindow(640, 480)) << "the viewport covers the frame";
    EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST)) << "the fixed state is set";
}

TEST_F(GLFullScreenTest, SameResolutionTouchesNothing) {
    ASSERT_EQ(CreateGLFullScreen(Form.get(), 640, 480, 16), 1);
    glViewport(1, 2, 3, 4);
    ChangeGLResolution(Form.get(), 640, 480, 16);
    EXPECT_EQ(ReadViewport(), (std::array<int, 4>{1, 2, 3, 4}));
    EXPECT_EQ(Form->Width(), 640);
}

TEST_F(GLFullScreenTest, NewResolutionResizesFormAndViewport) {
    ASSERT_EQ(CreateGLFullScreen(Form.get(), 640, 480, 16), 1);
    ChangeGLResolution(Form.get(), 800, 600, 16);
    EXPECT_EQ(FullScreenWidth, 800);
    EXPECT_EQ(FullScreenHeight, 600);
    EXPECT_EQ(Form->Width(), 800);
    EXPECT_EQ(Form->Height(), 600);
    EXPECT_TRUE(DisplayModeChanged());
    EXPECT_TRUE(ViewportFollowsTheWindow(800, 600));
}

TEST_F(GLFullScreenTest, ReleaseRestoresDesktopCursorAndWindow) {
    ASSERT_EQ(CreateGLFullScreen(Form.get(), 640, 480, 16), 1);
    const int cursor = CursorCount();

    ReleaseAllGLContexts();
    EXPECT_EQ(GLSlotCount, 0);
    EXPECT_FALSE(DisplayModeChanged());
    EXPECT_EQ(CursorCount(), cursor + 1);
    EXPECT_EQ(Form->WindowState(), TWindowState::wsNormal);
    EXPECT_TRUE(Form->Visible());
    EXPECT_TRUE(FullScreenActive) << "stays set until the next CreateGLWindow";
    ShowCursor(false);
}
