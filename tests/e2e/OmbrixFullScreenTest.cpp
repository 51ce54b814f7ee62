// OmbrixFullScreenTest.cpp -- TOmbrix full screen: the view on the owner form in the
// component's display mode, switching to a window and back at run time, and the
// desktop mode restored at destruction. Full screen takes the whole display, so these
// run with the end-to-end tests, which run alone.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <memory>

#include "engine/Ombrix.h"
#include "platform/sdl/Display.h"
#include "renderkit/GLContext.h"
#include "support/EngineFixture.h"
#include "support/GLTestContext.h"

namespace {

// The display switch acts on the application's main form, which this form is.
class OmbrixFullScreenTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_EQ(Application()->MainForm(), Form.get());
        Ombrix->DisplayWidth = 640;
        Ombrix->DisplayHeight = 480;
        Ombrix->SetFullScreen(true);
    }
};

} // namespace

TEST_F(OmbrixFullScreenTest, InitializeTakesTheFormToTheDisplayMode) {
    bool clicked = false;
    Ombrix->OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int, int) { clicked = true; };

    ASSERT_TRUE(Ombrix->Initialize());
    EXPECT_EQ(InitializeCount, 1);
    EXPECT_TRUE(DisplayModeChanged());
    EXPECT_EQ(FullScreenWidth, 640);
    EXPECT_EQ(FullScreenHeight, 480);
    EXPECT_EQ(FullScreenBits, 16);
    EXPECT_EQ(Form->BorderStyle(), TBorderStyle::bsNone);
    EXPECT_EQ(Form->FormStyle, TFormStyle::fsStayOnTop);
    EXPECT_TRUE(Form->Visible());
    EXPECT_FALSE(Ombrix->Visible()) << "the form's window shows the view";
    EXPECT_TRUE(glIsEnabled(GL_LIGHTING));

    // The form's window gets the buttons now, with the component's handler.
    ASSERT_TRUE(Form->OnMouseDown);
    Form->OnMouseDown(Form.get(), TMouseButton::mbLeft, 0, 1, 1);
    EXPECT_TRUE(clicked);
}

TEST_F(OmbrixFullScreenTest, FormKeepsItsOwnMouseHandlers) {
    int formClicks = 0, componentClicks = 0;
    Form->OnMouseUp = [&](TObject*, TMouseButton, TShiftState, int, int) { formClicks++; };
    Ombrix->OnMouseUp = [&](TObject*, TMouseButton, TShiftState, int, int) { componentClicks++; };
    ASSERT_TRUE(Ombrix->Initialize());
    Form->OnMouseUp(Form.get(), TMouseButton::mbLeft, 0, 1, 1);
    EXPECT_EQ(formClicks, 1);
    EXPECT_EQ(componentClicks, 0);
}

TEST_F(OmbrixFullScreenTest, SwitchingToAWindowAndBackRecreatesTheView) {
    ASSERT_TRUE(Ombrix->Initialize());

    Ombrix->SetFullScreen(false);
    EXPECT_FALSE(DisplayModeChanged());
    EXPECT_EQ(Form->BorderStyle(), TBorderStyle::bsSizeable) << "the saved style is back";
    EXPECT_EQ(Form->WindowState(), TWindowState::wsNormal);
    EXPECT_TRUE(Ombrix->Visible());
    EXPECT_TRUE(Ombrix->Initialized());
    EXPECT_FALSE(FullScreenActive);
    EXPECT_EQ(GLSlotCount, 1);
    EXPECT_EQ(InitializeCount, 2);

    Ombrix->SetFullScreen(true);
    EXPECT_TRUE(DisplayModeChanged());
    EXPECT_TRUE(Ombrix->Initialized());
    EXPECT_EQ(InitializeCount, 3);
}

TEST_F(OmbrixFullScreenTest, DestructionRestoresTheDesktopMode) {
    ASSERT_TRUE(Ombrix->Initialize());
    Ombrix.reset();
    EXPECT_FALSE(DisplayModeChanged());
    EXPECT_EQ(GLSlotCount, 0);
}

TEST(OmbrixFullScreenOrphanTest, WithoutAnOwnerFormFailsSilently) {
    TestApplication();
    TestMessages().clear();
    ResetGLSlotsForTests();
    TOmbrix ombrix(nullptr);
    ombrix.SetFullScreen(true);
    EXPECT_FALSE(ombrix.Initialize());
    EXPECT_FALSE(ombrix.Initialized());
    EXPECT_TRUE(TestMessages().empty());
    EXPECT_FALSE(DisplayModeChanged());
}
