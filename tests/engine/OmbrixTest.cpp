// OmbrixTest.cpp -- TOmbrix in a window: settings after construction, initialization on
// activation, the view's state, size and projection, clearing, switching mode, the
// object list, the mouse (also the full-screen virtual cursor) and the placeholder.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/Ombrix.h"
#include "platform/sdl/Display.h"
#include "renderkit/GLContext.h"
#include "support/EngineFixture.h"
#include "support/GLTestContext.h"

namespace {

// Records its destruction, to see the component free what it owns.
struct TCountedObject : TGLObject {
    TCountedObject(TOmbrix* Engine, float Order, int* Freed) : TGLObject(Engine), Freed(Freed) {
        // The order is set during construction, so the object already carries its sort key when
        // AddObject receives it.
        SetDrawOrder(Order);
    }
    // Counts through the caller's pointer, so several objects can share one counter: two of them
    // freed by Finalize make it 2.
    ~TCountedObject() override { ++*Freed; }
    int* Freed;
};

// A 320 x 240 form with an uninitialized component.
class OmbrixTest : public EngineTest {};

const std::array<float, 16> Identity{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

} // namespace

TEST_F(OmbrixTest, ConstructionGivesThePublishedDefaults) {
    EXPECT_TRUE(Ombrix->AutoInitialize);
    EXPECT_EQ(Ombrix->Bits, 16);
    EXPECT_FALSE(Ombrix->Collisions);
    EXPECT_TRUE(Ombrix->Lighting());
    EXPECT_EQ(Ombrix->DisplayWidth, 1024);
    EXPECT_EQ(Ombrix->DisplayHeight, 768);
    EXPECT_EQ(Ombrix->FileName, "");
    EXPECT_FALSE(Ombrix->FullScreen());
    EXPECT_EQ(Ombrix->RenderDistance, 4.0f);
    EXPECT_TRUE(Ombrix->Stretch);
    EXPECT_TRUE(Ombrix->UseZBuffer);
    EXPECT_FALSE(Ombrix->Initialized());
    EXPECT_EQ(Ombrix->Width(), 200);
    EXPECT_EQ(Ombrix->Height(), 160);
    EXPECT_EQ(Ombrix->Color, clBlack);
    // A placeholder paint is what fills the text with the size, so before the first WMPaint it is
    // empty.
    EXPECT_EQ(Ombrix->Text, "");
    EXPECT_EQ(Ombrix->CameraZ, 10.0f);
    EXPECT_EQ(Ombrix->ObjectCount(), 0);
}

TEST_F(OmbrixTest, InitializeCreatesTheViewOnlyOnce) {
    EXPECT_TRUE(Ombrix->Initialize());
    EXPECT_TRUE(Ombrix->Initialized());
    EXPECT_EQ(InitializeCount, 1);
    EXPECT_EQ(GLSlotCount, 1);
    // The slot records the form's window handle, so the view is tied to the form's window and not
    // to one of the component's own.
    EXPECT_EQ(GLSlots[0].Window, Form->Handle());

    // False here does not mean that there is no view: only the call that creates one returns true.
    // Callers that need the state have to ask Initialized().
    EXPECT_FALSE(Ombrix->Initialize());
    EXPECT_EQ(InitializeCount, 1);
    EXPECT_EQ(GLSlotCount, 1);
}

TEST_F(OmbrixTest, WithoutAFormTheViewFailsAndActivationRetries) {
    // Detaching the component from its form is enough to make the view fail. The failure raises no
    // OnInitialize and leaves one message, and it is not remembered, so the activation after
    // reattaching succeeds.
    Ombrix->SetParent(nullptr);
    EXPECT_FALSE(Ombrix->Initialize());
    EXPECT_FALSE(Ombrix->Initialized());
    EXPECT_EQ(InitializeCount, 0);
    EXPECT_EQ(TestMessages(), std::vector<std::string>{"Error 1 initializing GL window"});

    Ombrix->SetParent(Form.get());
    TMessage activate{AppActivateMessage};
    // The hook returns false even though this very message creates the view.
    EXPECT_FALSE(Ombrix->AppMessageHook(activate));
    EXPECT_TRUE(Ombrix->Initialized());
    EXPECT_EQ(InitializeCount, 1);
}

struct TSwitchCase {
    bool Lighting, UseZBuffer;
};
// OmbrixTest is a plain fixture, so the parameter comes in through WithParamInterface, which
// TEST_P needs for GetParam.
class OmbrixSwitchTest : public OmbrixTest, public ::testing::WithParamInterface<TSwitchCase> {};

// Covers both routes of the lighting switch: a value set before the view exists is stored and
// applied by Initialize, while one set afterwards reaches GL at once. GL_LIGHT0 follows
// GL_LIGHTING in both.
TEST_P(OmbrixSwitchTest, InitializeAppliesLightingAndDepthTest) {
    Ombrix->SetLighting(GetParam().Lighting);
    Ombrix->UseZBuffer = GetParam().UseZBuffer;
    ASSERT_TRUE(Ombrix->Initialize());
    EXPECT_EQ(bool(glIsEnabled(GL_LIGHTING)), GetParam().Lighting);
    EXPECT_EQ(bool(glIsEnabled(GL_LIGHT0)), GetParam().Lighting);
    EXPECT_EQ(bool(glIsEnabled(GL_DEPTH_TEST)), GetParam().UseZBuffer);

    Ombrix->SetLighting(!GetParam().Lighting);
    EXPECT_EQ(bool(glIsEnabled(GL_LIGHTING)), !GetParam().Lighting);
    EXPECT_EQ(bool(glIsEnabled(GL_LIGHT0)), !GetParam().Lighting);
}

// The case with lighting but no depth test sets the two switches apart; with only the equal pairs,
// an exchange of the two would go unnoticed.
INSTANTIATE_TEST_SUITE_P(Settings, OmbrixSwitchTest,
                         ::testing::Values(TSwitchCase{true, true}, TSwitchCase{false, false},
                                           TSwitchCase{true, false}),
                         [](const auto& info) {
                             // The parts join to LitDepth, UnlitNoDepth and LitNoDepth; googletest
                             // needs these suffixes to be unique and free of spaces.
                             return std::string(info.param.Lighting ? "Lit" : "Unlit") +
                                    (info.param.UseZBuffer ? "Depth" : "NoDepth");
                         });

TEST_F(OmbrixTest, ActivationMessageInitializesThroughTheApplicationHook) {
    // Deactivation goes first to show that the hook picks out its message and does not initialize
    // on whatever arrives. Posting only queues; ProcessMessages does the delivery.
    TestApplication().PostMessage(AppDeactivateMessage);
    TestApplication().ProcessMessages();
    EXPECT_FALSE(Ombrix->Initialized());

    TestApplication().PostMessage(AppActivateMessage);
    TestApplication().ProcessMessages();
    EXPECT_TRUE(Ombrix->Initialized());
    EXPECT_EQ(InitializeCount, 1);
}

TEST_F(OmbrixTest, ActivationLeavesTheViewAloneWithoutAutoInitialize) {
    Ombrix->AutoInitialize = false;
    TMessage activate{AppActivateMessage};
    Ombrix->AppMessageHook(activate);
    EXPECT_FALSE(Ombrix->Initialized());
}

TEST_F(OmbrixTest, DestructionRemovesTheHook) {
    Ombrix.reset();
    TestApplication().PostMessage(AppActivateMessage);
    TestApplication().ProcessMessages(); // must not reach the freed component
    // An activation that still created a view would have taken a slot, so the zero shows that
    // nothing answered the message.
    EXPECT_EQ(GLSlotCount, 0);
}

TEST_F(OmbrixTest, SizeChangeBeforeTheViewOnlyRaisesOnResize) {
    int resized = 0;
    Ombrix->OnResize = [&](TObject* Sender) {
        EXPECT_EQ(Sender, Ombrix.get());
        resized++;
    };
    // Width and height both change, from 200 x 160 to 300 x 100, yet a single SetBounds raises a
    // single OnResize.
    Ombrix->SetBounds(0, 0, 300, 100);
    EXPECT_EQ(resized, 1);
    EXPECT_EQ(GLSlotCount, 0);
}

class OmbrixStretchTest : public OmbrixTest, public ::testing::WithParamInterface<bool> {};

TEST_P(OmbrixStretchTest, SizeChangeSetsViewportAndProjection) {
    const bool stretch = GetParam();
    Ombrix->Stretch = stretch;
    ASSERT_TRUE(Ombrix->Initialize());
    // Moves the model-view matrix away from identity, so that a resize which reset it would show
    // up in the comparison below.
    glTranslatef(1, 2, 3);
    const std::array<float, 16> modelView = ReadMatrix(GL_MODELVIEW_MATRIX);

    Ombrix->SetBounds(0, 0, 300, 100);
    // With Stretch the aspect is the fixed 1.33 whatever the size; without it, it follows the
    // component, here 300 / 100 = 3.
    const double aspect = stretch ? 1.33 : 3.0;
    // The planes go through float first: 0.1f widened to double is slightly more than 0.1, and the
    // expected matrix is built from that same rounded value.
    EXPECT_TRUE(MatricesNear(PerspectiveMatrix(45.0, aspect, double(0.1f), double(1000.0f)),
                             ReadMatrix(GL_PROJECTION_MATRIX)));
    // The matrix mode is GL state that outlasts the resize. Left on projection, the next transform
    // meant for the scene would change the projection instead.
    GLint mode = 0;
    glGetIntegerv(GL_MATRIX_MODE, &mode);
    EXPECT_EQ(mode, GL_MODELVIEW);
    EXPECT_EQ(ReadMatrix(GL_MODELVIEW_MATRIX), modelView) << "the model-view matrix is kept";

    // The component's rectangle, counted from the bottom, in drawable pixels.
    const double sx = double(Form->DrawableWidth()) / FormWidth;
    // GL counts y from the bottom edge. On a form 240 high, a component 100 high at the top starts
    // 140 up, so the viewport is {0, 140, 300, 100}, or {0, 280, 600, 200} when the drawable has
    // twice the form's size.
    const double sy = double(Form->DrawableHeight()) / FormHeight;
    EXPECT_EQ(ReadViewport(),
              (std::array<int, 4>{0, int(std::lround((FormHeight - 100) * sy)),
                                  int(std::lround(300 * sx)), int(std::lround(100 * sy))}));
}

INSTANTIATE_TEST_SUITE_P(Stretch, OmbrixStretchTest, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "On" : "Off"); });

TEST_F(OmbrixTest, ZeroHeightGivesAFiniteAspect) {
    // Stretch has to be off, since only then does the aspect come from the size; 300 / 0 would
    // otherwise put an infinity or NaN into the matrix.
    Ombrix->Stretch = false;
    ASSERT_TRUE(Ombrix->Initialize());
    Ombrix->SetBounds(0, 0, 300, 0);
    for (float element : ReadMatrix(GL_PROJECTION_MATRIX))
        EXPECT_TRUE(std::isfinite(element));
}

struct TClearCase {
    bool UseZBuffer;
    // The depth expected after ClearScreen: 1.0 when the buffer was cleared, 0.5 when the value
    // written by the test is still there.
    float DepthAfter;
};
class OmbrixClearTest : public OmbrixTest, public ::testing::WithParamInterface<TClearCase> {};

TEST_P(OmbrixClearTest, ClearScreenClearsColourAndDepthAsSet) {
    Ombrix->UseZBuffer = GetParam().UseZBuffer;
    ASSERT_TRUE(Ombrix->Initialize());
    glViewport(0, 0, Form->DrawableWidth(), Form->DrawableHeight());
    // Fills the buffers with values that a default clear does not produce, so a cleared buffer can
    // be told from an untouched one.
    glClearColor(1, 0, 0, 1);
    glClearDepth(0.5);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // Clear values persist in the context. Without this reset, a ClearScreen that sets none of its
    // own would write red and 0.5 again, and a cleared depth would look like a kept one.
    glClearColor(0, 0, 0, 0); // the toolkit's defaults again
    glClearDepth(1.0);

    Ombrix->ClearScreen();
    const TPixel pixel = ReadPixel(10, 10);
    EXPECT_EQ(pixel.R, 0); // the window has no alpha channel to read back
    // Depths read back lie between 0 and 1, so -1 surviving means that glReadPixels wrote nothing.
    float depth = -1;
    glReadPixels(10, 10, 1, 1, GL_DEPTH_COMPONENT, GL_FLOAT, &depth);
    // The depth buffer may hold 0.5 only to its own precision, hence the tolerance.
    EXPECT_NEAR(depth, GetParam().DepthAfter, 1e-3);

    Ombrix->SwapScreen();
    // GL keeps an error flag until it is read, so this also catches errors from earlier calls in
    // the test, not just from the swap.
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

INSTANTIATE_TEST_SUITE_P(ZBuffer, OmbrixClearTest,
                         ::testing::Values(TClearCase{true, 1.0f}, TClearCase{false, 0.5f}),
                         [](const auto& info) {
                             return std::string(info.param.UseZBuffer ? "On" : "Off");
                         });

TEST(OmbrixWithoutViewTest, ClearAndSwapDoNothing) {
    TGLTestContext gl; // some other view is current
    // This component never gets a view, while the context of gl stays current. A GL clear issued
    // by ClearScreen would therefore land in the other view and wipe its red.
    TOmbrix ombrix(&gl.Form());
    glClearColor(1, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    ombrix.ClearScreen();
    ombrix.SwapScreen();
    EXPECT_EQ(ReadPixel(5, 5).R, 255);
}

TEST_F(OmbrixTest, FinalizeFreesObjectsAndReleasesTheView) {
    int freed = 0;
    // The objects are added before Initialize: the list needs no view, and AddObject takes over
    // ownership through the unique_ptr.
    Ombrix->AddObject(std::make_unique<TCountedObject>(Ombrix.get(), 0.0f, &freed));
    Ombrix->AddObject(std::make_unique<TCountedObject>(Ombrix.get(), 1.0f, &freed));
    ASSERT_TRUE(Ombrix->Initialize());

    Ombrix->Finalize();
    EXPECT_EQ(freed, 2);
    EXPECT_EQ(Ombrix->ObjectCount(), 0);
    EXPECT_FALSE(Ombrix->Initialized());
    EXPECT_EQ(GLSlotCount, 0);

    Ombrix->Finalize(); // nothing left to do
    EXPECT_EQ(freed, 2);
}

TEST_F(OmbrixTest, FullScreenBeforeTheViewIsOnlyStored) {
    Ombrix->SetFullScreen(true);
    EXPECT_TRUE(Ombrix->FullScreen());
    EXPECT_EQ(GLSlotCount, 0);
    EXPECT_FALSE(DisplayModeChanged());
    EXPECT_EQ(Form->BorderStyle(), TBorderStyle::bsSizeable);
    Ombrix->SetFullScreen(false);
}

TEST_F(OmbrixTest, ModeSwitchAtRunTimeRecreatesTheView) {
    int freed = 0;
    ASSERT_TRUE(Ombrix->Initialize());
    Ombrix->AddObject(std::make_unique<TCountedObject>(Ombrix.get(), 0.0f, &freed));

    // Setting the value it already has is not a no-op once a view exists. The objects are freed
    // and OnInitialize is raised a second time, so a scene has to be built again after each such
    // call.
    Ombrix->SetFullScreen(false); // windowed to windowed: released and created again
    EXPECT_EQ(freed, 1);
    EXPECT_EQ(Ombrix->ObjectCount(), 0);
    EXPECT_TRUE(Ombrix->Initialized());
    EXPECT_EQ(InitializeCount, 2);
    EXPECT_EQ(GLSlotCount, 1);
}

TEST_F(OmbrixTest, ObjectsAreKeptInDrawOrderAndDeletedInRange) {
    int freed = 0;
    auto* a = Ombrix->AddObject(std::make_unique<TCountedObject>(Ombrix.get(), 2.0f, &freed));
    auto* b = Ombrix->AddObject(std::make_unique<TCountedObject>(Ombrix.get(), 2.0f, &freed));
    auto* c = Ombrix->AddObject(std::make_unique<TCountedObject>(Ombrix.get(), 1.0f, &freed));
    // The exchange sort moves the first 2 past the second when the 1 is swapped in.
    ASSERT_EQ(Ombrix->ObjectCount(), 3);
    // From {a 2, b 2, c 1}, comparing the first place with the third swaps a and c, giving {c, b,
    // a}; b and a are equal and stay. Objects of equal order can thus end up in reverse order of
    // insertion.
    EXPECT_EQ(Ombrix->Objects(0), c);
    EXPECT_EQ(Ombrix->Objects(1), b);
    EXPECT_EQ(Ombrix->Objects(2), a);

    // The valid indices are 0 to 2, so these two lie just outside either end, and both are ignored
    // without freeing anything.
    Ombrix->DeleteObject(-1);
    Ombrix->DeleteObject(3);
    EXPECT_EQ(freed, 0);
    // Deleting the first object frees it and moves the others down one place, so indices held by a
    // caller shift.
    Ombrix->DeleteObject(0);
    EXPECT_EQ(freed, 1);
    EXPECT_EQ(Ombrix->Objects(0), b);
    EXPECT_EQ(Ombrix->Objects(1), a);
}

// ---- mouse ----

TEST_F(OmbrixTest, WindowedMouseReportsPositionsAndDeltasFromTheOrigin) {
    std::vector<std::array<float, 4>> reported;
    Ombrix->OnMouseMove = [&](TObject* Sender, float X, float Y, float dX, float dY) {
        EXPECT_EQ(Sender, Ombrix.get());
        reported.push_back({X, Y, dX, dY});
    };
    // The stored position starts at 0, 0, so the first delta equals the position itself. Each
    // later one is the difference from the previous call: 15 - 10 = 5 and 18 - 20 = -2.
    Ombrix->WMMouseMove(10, 20, 0);
    Ombrix->WMMouseMove(15, 18, 0);
    // A windowed position is not clamped: -3 is reported as it is, with deltas -3 - 15 = -18 and
    // 40 - 18 = 22.
    Ombrix->WMMouseMove(-3, 40, 0);
    const std::vector<std::array<float, 4>> expected{
        {10, 20, 10, 20}, {15, 18, 5, -2}, {-3, 40, -18, 22}};
    EXPECT_EQ(reported, expected);
}

TEST_F(OmbrixTest, FullScreenMouseMovesAVirtualCursorAndRecentres) {
    // Form and component at the full-screen size, so that the pointer can be placed at
    // the centre and the move it produces reaches the component.
    ASSERT_EQ(Application()->MainForm(), Form.get());
    Form->SetClientSize(1024, 768);
    Ombrix->SetBounds(0, 0, 1024, 768);
    Ombrix->SetFullScreen(true); // only stored: no view is needed for the cursor
    Ombrix->MouseX = 1000;
    std::vector<std::array<float, 4>> reported;
    Ombrix->OnMouseMove = [&](TObject*, float X, float Y, float dX, float dY) {
        reported.push_back({X, Y, dX, dY});
    };

    // In full screen the delta is the distance from the centre at 512, 384: 88 and 16. The cursor
    // goes from 1000 to 1088, is clamped to 1023, and from 0 to 16 in y. The reported delta stays
    // the full 88, so movement is still seen at the edge.
    Ombrix->WMMouseMove(600, 400, 0);
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(reported[0], (std::array<float, 4>{1023, 16, 88, 16}));
    EXPECT_EQ(Form->PointerX(), 512);
    EXPECT_EQ(Form->PointerY(), 384);

    TestApplication().ProcessMessages(); // delivers the move the re-centring produced
    ASSERT_EQ(reported.size(), 2u);
    // The pointer's own return to the centre has a delta of zero, so it leaves the cursor alone,
    // but OnMouseMove is still called for it.
    EXPECT_EQ(reported[1], (std::array<float, 4>{1023, 16, 0, 0}));

    // The deltas are 0 - 512 and 0 - 384. In x the cursor reaches 1023 - 512 = 511; in y, 16 - 384
    // = -368 becomes 0.
    Ombrix->WMMouseMove(0, 0, 0); // far up and left: clamped at 0
    EXPECT_EQ(reported.back(), (std::array<float, 4>{511, 0, -512, -384}));
    Ombrix->SetFullScreen(false);
}

// ---- placeholder ----

namespace {

// The box around the pixels of Bitmap that Match accepts; Right and Bottom exclusive.
template <class TMatch> TRect PixelsWhere(const TBitmap& Bitmap, TMatch Match) {
    // Starts inside out, so the first match sets all four sides. Without a match Left keeps the
    // bitmap's width and Right stays 0, which callers test to learn that nothing was found.
    TRect box{Bitmap.Width(), Bitmap.Height(), 0, 0};
    for (int y = 0; y < Bitmap.Height(); y++)
        for (int x = 0; x < Bitmap.Width(); x++)
            if (Match(Bitmap.Pixel(x, y))) {
                // The + 1 makes the far sides exclusive: a lone match at (5, 7) gives left 5, top
                // 7, right 6, bottom 8.
                box.Left = std::min(box.Left, x), box.Right = std::max(box.Right, x + 1);
                box.Top = std::min(box.Top, y), box.Bottom = std::max(box.Bottom, y + 1);
            }
    return box;
}

bool IsLime(TColor c) {
    // Accepts dimmer greens as well as full lime, but no red or blue at all, which rules out white
    // and grey.
    return GetGValue(c) > 96 && GetRValue(c) == 0 && GetBValue(c) == 0;
}
bool IsGrey(TColor c) {
    // Equal channels above 64 leave out the black background and the lime text. White passes too,
    // so an area left unpainted would widen the box.
    return GetRValue(c) > 64 && GetRValue(c) == GetGValue(c) && GetGValue(c) == GetBValue(c);
}

} // namespace

TEST_F(OmbrixTest, PlaceholderShowsSizeAndNoticeCentred) {
    Ombrix->SetBounds(0, 0, 414, 321);
    TBitmap bitmap(414, 321);
    // Starting from white makes the black corners below proof that WMPaint filled the whole area.
    bitmap.Canvas().Brush.Color = clWhite;
    bitmap.Canvas().FillRect({0, 0, 414, 321});

    Ombrix->WMPaint(bitmap.Canvas());
    EXPECT_EQ(Ombrix->Text, "[414, 321]");
    EXPECT_EQ(bitmap.Pixel(0, 0), clBlack) << "filled with the component's colour";
    EXPECT_EQ(bitmap.Pixel(413, 320), clBlack);

    TCanvas& canvas = bitmap.Canvas();
    // WMPaint draws on this same canvas, so the font is put back to the default before the text is
    // measured.
    canvas.Font = TFont();
    const int cell = canvas.TextHeight("[");
    struct {
        bool (*Match)(TColor);
        std::string Text;
        // The y at which the line's text cell begins; its pixels have to lie between this and one
        // text height further down.
        int Top;
    } lines[] = {{IsLime, "[414, 321]", 155}, {IsGrey, "OpenGL Not Initialized", 77}};
    for (const auto& line : lines) {
        SCOPED_TRACE(line.Text);
        const TRect box = PixelsWhere(bitmap, line.Match);
        ASSERT_LT(box.Left, box.Right) << "no text drawn";
        const int left = (414 - canvas.TextWidth(line.Text)) / 2;
        EXPECT_GE(box.Top, line.Top);
        EXPECT_LE(box.Bottom, line.Top + cell);
        EXPECT_GE(box.Left, left - 1);
        EXPECT_LE(box.Right, left + canvas.TextWidth(line.Text) + 1);
        // The middle of 414 is 207. Glyphs need not fill their cells evenly on both sides, so a
        // few pixels of difference are allowed.
        EXPECT_NEAR((box.Left + box.Right) / 2.0, 207, 3) << "centred";
    }
}

TEST_F(OmbrixTest, NoPlaceholderOnceTheViewExists) {
    ASSERT_TRUE(Ombrix->Initialize());
    TBitmap bitmap(200, 160);
    bitmap.Canvas().Brush.Color = clWhite;
    bitmap.Canvas().FillRect({0, 0, 200, 160});
    Ombrix->WMPaint(bitmap.Canvas());
    EXPECT_EQ(Ombrix->Text, "");
    // With no lime pixel found, Left keeps the bitmap's width of 200, so the comparison is false.
    EXPECT_FALSE(PixelsWhere(bitmap, IsLime).Left < 200);
}

// ---- owner form ----

TEST(FindOwnerFormTest, FindsTheFormThroughOwners) {
    TestApplication();
    // Locals are destroyed in reverse order, so the components declared after the form go before
    // their owner does.
    TForm form;
    TWinControl control(&form);
    TWinControl inner(&control);
    TWinControl orphan(nullptr);
    TComponent component(&form);
    EXPECT_EQ(FindOwnerForm(&form), &form);
    EXPECT_EQ(FindOwnerForm(&control), &form);
    // Takes two steps, from inner to control to form, and no parent is set, so the owner chain
    // alone leads there.
    EXPECT_EQ(FindOwnerForm(&inner), &form);
    EXPECT_EQ(FindOwnerForm(&orphan), nullptr);
    EXPECT_EQ(FindOwnerForm(&component), nullptr) << "not a control";
    EXPECT_EQ(FindOwnerForm(nullptr), nullptr);
}
