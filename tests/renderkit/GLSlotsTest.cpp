// GLSlotsTest.cpp -- the slot table's rules on windowed slots: numbering, the fifth slot,
// release counting, which slot numbers the viewport and swap act on, and full screen
// refused while a slot exists.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/sdl/Display.h"
#include "renderkit/GLContext.h"
#include "renderkit/Textures.h"
#include "support/GLTestContext.h"

namespace {

const char* const GLWindowError = "Error 1 initializing GL window";

// Forms with a slot each, beyond the fixture's slot 1; their slots are released before
// their windows go.
struct TExtraSlots {
    std::vector<std::unique_ptr<TForm>> Forms;
    std::vector<uint8_t> Slots;

    ~TExtraSlots() {
        for (auto slot = Slots.rbegin(); slot != Slots.rend(); ++slot)
            if (*slot) ReleaseGLContext(*slot);
    }

    uint8_t Add() {
        Forms.push_back(std::make_unique<TForm>());
        Forms.back()->SetClientSize(32, 32);
        Slots.push_back(CreateGLWindow(Forms.back()->Handle()));
        return Slots.back();
    }
};

} // namespace

using GLSlotsTest = GLTest;

TEST_F(GLSlotsTest, SlotsAreNumberedFromOneAndAFifthIsRefused) {
    EXPECT_EQ(GL->Slot(), 1);
    TExtraSlots extra;
    EXPECT_EQ(extra.Add(), 2);
    EXPECT_EQ(extra.Add(), 3);
    EXPECT_EQ(extra.Add(), 4);
    EXPECT_EQ(GLSlotCount, 4);
    EXPECT_TRUE(TestMessages().empty());

    EXPECT_EQ(extra.Add(), 0);
    EXPECT_EQ(GLSlotCount, 4);
    EXPECT_EQ(TestMessages(), std::vector<std::string>{GLWindowError});
    ReleaseAllGLContexts();
    EXPECT_EQ(GLSlotCount, 0);
}

TEST_F(GLSlotsTest, NullWindowIsRefusedWithTheMessage) {
    FullScreenActive = true; // cleared by any CreateGLWindow, also a failing one
    EXPECT_EQ(CreateGLWindow(nullptr), 0);
    EXPECT_FALSE(FullScreenActive);
    EXPECT_EQ(GLSlotCount, 1);
    EXPECT_EQ(TestMessages(), std::vector<std::string>{GLWindowError});
}

TEST_F(GLSlotsTest, ReleaseCountsOutOnlyFromTheTop) {
    TExtraSlots extra;
    ASSERT_EQ(extra.Add(), 2);

    ReleaseGLContext(1);
    EXPECT_EQ(GLSlotCount, 2) << "slot 2 is still in use";
    EXPECT_EQ(GLSlots[0].RenderingContext, nullptr);
    EXPECT_EQ(GLSlots[0].Window, nullptr);
    EXPECT_EQ(GLSlots[0].DeviceContext, nullptr);

    ReleaseGLContext(1); // already released: nothing happens
    EXPECT_EQ(GLSlotCount, 2);

    ReleaseGLContext(2);
    EXPECT_EQ(GLSlotCount, 0) << "the count drops past released slots";

    // A released number is taken again once the count has dropped below it.
    TExtraSlots again;
    EXPECT_EQ(again.Add(), 1);
}

TEST_F(GLSlotsTest, ReleaseOfSlotZeroOrAboveTheCountDoesNothing) {
    for (uint8_t slot : {uint8_t(0), uint8_t(2), uint8_t(5)}) {
        ReleaseGLContext(slot);
        EXPECT_EQ(GLSlotCount, 1) << "slot " << int(slot);
        EXPECT_NE(GLSlots[0].RenderingContext, nullptr);
    }
}

TEST_F(GLSlotsTest, ResizeSetsViewportResetsTheMatrixAndClears) {
    glTranslatef(1, 2, 3);
    glClearColor(1, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glClearColor(0, 0, 0, 0);

    ResizeGLViewport(40, 30, 1);
    EXPECT_EQ(ReadViewport(), (std::array<int, 4>{0, 0, 40, 30}));
    const std::array<float, 16> identity{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    EXPECT_EQ(ReadMatrix(GL_MODELVIEW_MATRIX), identity);
    EXPECT_EQ(ReadPixel(5, 5).R, 0) << "cleared";

    ResizeGLViewport(40, 0, 1);
    EXPECT_EQ(ReadViewport(), (std::array<int, 4>{0, 0, 40, 1})) << "height 0 counts as 1";
}

TEST_F(GLSlotsTest, ResizeAndSwapIgnoreSlotsNotInUse) {
    TExtraSlots extra;
    ASSERT_EQ(extra.Add(), 2);
    ReleaseGLContext(1);
    // Slot 2 is current again for reading back; slot 1 is released but counted.
    ActivateGLContext(GLSlots[1].Window, GLSlots[1].RenderingContext);
    glViewport(1, 2, 3, 4);
    glTranslatef(1, 2, 3);
    const std::array<float, 16> moved = ReadMatrix(GL_MODELVIEW_MATRIX);

    for (uint8_t slot : {uint8_t(0), uint8_t(1), uint8_t(5), uint8_t(255)}) {
        ResizeGLViewport(20, 20, slot);
        SwapGLBuffers(slot);
        EXPECT_EQ(ReadViewport(), (std::array<int, 4>{1, 2, 3, 4})) << "slot " << int(slot);
        EXPECT_EQ(ReadMatrix(GL_MODELVIEW_MATRIX), moved) << "slot " << int(slot);
    }
    SwapGLBuffers(2); // in use: presents
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST_F(GLSlotsTest, FullScreenIsRefusedWhileASlotExists) {
    EXPECT_EQ(CreateGLFullScreen(&GL->Form(), 640, 480, 16), 0);
    EXPECT_EQ(GLSlotCount, 1);
    EXPECT_FALSE(DisplayModeChanged());
    EXPECT_FALSE(FullScreenActive);
    EXPECT_EQ(GL->Form().BorderStyle(), TBorderStyle::bsSizeable);
    EXPECT_TRUE(TestMessages().empty());
}

TEST(GLSlotsNoContextTest, FullScreenWithoutAFormIsRefused) {
    TestApplication();
    ResetGLSlotsForTests();
    EXPECT_EQ(CreateGLFullScreen(nullptr, 640, 480, 16), 0);
    EXPECT_EQ(GLSlotCount, 0);
    EXPECT_FALSE(DisplayModeChanged());
}

TEST_F(GLSlotsTest, ChangeResolutionWhileWindowedDoesNothing) {
    const int width = GL->Form().Width();
    ChangeGLResolution(&GL->Form(), 800, 600, 16);
    EXPECT_EQ(FullScreenWidth, 0);
    EXPECT_EQ(GL->Form().Width(), width);
    EXPECT_FALSE(DisplayModeChanged());
}

// The names the toolkit's callers use are the one state object's fields, and one reset
// puts every one of them back.
TEST(RenderKitStateTest, NamesAreTheStateObjectAndOneResetClearsAll) {
    EXPECT_EQ(&GLSlotCount, &RenderKit().GLSlotCount);
    EXPECT_EQ(&TextureFilter, &RenderKit().TextureFilter);
    FullScreenActive = true;
    FullScreenWidth = 800;
    ZFar = 5;
    TextureFilter = GL_NEAREST;
    UseMipmaps = true;
    ResetRenderKitState();
    EXPECT_FALSE(FullScreenActive);
    EXPECT_EQ(FullScreenWidth, 0);
    EXPECT_EQ(ZFar, 1000.0f);
    EXPECT_EQ(TextureFilter, GL_LINEAR);
    EXPECT_FALSE(UseMipmaps);
}
