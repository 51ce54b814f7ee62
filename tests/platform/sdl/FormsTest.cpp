// FormsTest.cpp -- mouse routing between a form and its controls, the virtual pointer
// that SetCursorPos moves, client alignment, and wheel notches.
#include <SDL.h>

#include "PlatformFixture.h"
#include "platform/sdl/Display.h"

namespace {
// A control that records the mouse moves and size changes it gets.
class TProbe : public TWinControl {
public:
    using TWinControl::TWinControl;
    // Positions are recorded as they arrive, in the control's own coordinates.
    void WMMouseMove(int x, int y, TShiftState) override { Moves.push_back({x, y}); }
    void WMSize() override { ++Sizes; }
    std::vector<std::pair<int, int>> Moves;
    int Sizes = 0;
};

using TPoints = std::vector<std::pair<int, int>>;
} // namespace

TEST_F(PlatformTest, MouseGoesToTheVisibleControlUnderThePointerElseToTheForm) {
    TForm form;
    form.SetClientSize(400, 300);
    TProbe view(&form);
    view.SetBounds(100, 50, 200, 100);
    TPoints formMoves;
    form.OnMouseMove = [&](TObject*, TShiftState, int x, int y) { formMoves.push_back({x, y}); };
    int viewDowns = 0, formDowns = 0;
    view.OnMouseDown = [&](TObject* s, TMouseButton, TShiftState, int x, int y) {
        EXPECT_EQ(s, &view);
        // The form's (150, 75) less the view's corner (100, 50).
        EXPECT_EQ(std::make_pair(x, y), std::make_pair(50, 25));
        ++viewDowns;
    };
    form.OnMouseDown = [&](TObject* s, TMouseButton, TShiftState, int, int) {
        EXPECT_EQ(s, &form);
        ++formDowns;
    };

    form.DeliverMouseMove(150, 75, 0);
    // A button event carries no position: it goes to whatever lies under the pointer, so the move
    // before it decides who gets it.
    form.DeliverMouseButton(true, TMouseButton::mbLeft, ssLeft);
    // Outside the view, so the form gets it in its own coordinates.
    form.DeliverMouseMove(10, 10, 0);
    EXPECT_EQ(view.Moves, (TPoints{{50, 25}}));
    EXPECT_EQ(formMoves, (TPoints{{10, 10}}));

    // The engine's view hides itself in full screen: the form gets everything.
    view.Hide();
    // The same point as the first move, now reported to the form without the view's offset.
    form.DeliverMouseMove(150, 75, 0);
    form.DeliverMouseButton(true, TMouseButton::mbLeft, ssLeft);
    EXPECT_EQ(view.Moves.size(), 1u);
    EXPECT_EQ(formMoves, (TPoints{{10, 10}, {150, 75}}));
    EXPECT_EQ(viewDowns, 1);
    EXPECT_EQ(formDowns, 1);
}

TEST_F(PlatformTest, RelativeMotionMovesTheVirtualPointerWithinTheClientArea) {
    TForm form;
    form.SetClientSize(400, 300);
    TPoints moves;
    form.OnMouseMove = [&](TObject*, TShiftState, int x, int y) { moves.push_back({x, y}); };
    // The absolute move sets the place from which the relative ones count.
    form.DeliverMouseMove(200, 150, 0);
    form.DeliverRelativeMotion(-30, 20, 0);
    form.DeliverRelativeMotion(-1000, 1000, 0);
    form.DeliverRelativeMotion(5000, -5000, 0);
    // Each axis is clamped on its own to 0..399 and 0..299: from (170, 170), the step (-1000,
    // 1000) ends at (0, 299).
    EXPECT_EQ(moves, (TPoints{{200, 150}, {170, 170}, {0, 299}, {399, 0}}));
}

TEST_F(PlatformTest, SetCursorPosMovesThePointerAndTheMoveArrivesFromTheQueue) {
    TForm form; // the main form
    form.SetClientSize(1024, 768);
    TPoints moves;
    form.OnMouseMove = [&](TObject*, TShiftState, int x, int y) {
        moves.push_back({x, y});
        // The game's wrap: re-centring from inside the handler must not re-enter it.
        if (x < 20) SetCursorPos(1004, y);
    };
    form.DeliverMouseMove(10, 300, 0);
    // The handler has already called SetCursorPos, yet only the original move is recorded: the new
    // one waits in the queue while the pointer itself has moved.
    EXPECT_EQ(moves, (TPoints{{10, 300}}));
    EXPECT_EQ(form.PointerX(), 1004);
    App->ProcessMessages();
    // The queued move has x = 1004, which is not below 20, so the handler does not wrap again.
    EXPECT_EQ(moves, (TPoints{{10, 300}, {1004, 300}}));
    // Relative motion goes on from the new place.
    form.DeliverRelativeMotion(-4, 0, 0);
    EXPECT_EQ(moves.back(), std::make_pair(1000, 300));
}

TEST_F(PlatformTest, ClientAlignedControlsFollowTheFormWhileVisible) {
    TForm form;
    TProbe view(&form);
    // Set before the form is resized, so that SetClientSize does the aligning.
    view.Align = TAlign::alClient;
    form.SetClientSize(422, 348);
    EXPECT_EQ(view.Width(), 422);
    EXPECT_EQ(view.Height(), 348);
    // One call in all: neither the constructor nor setting Align adds another.
    EXPECT_EQ(view.Sizes, 1);

    view.Hide();
    form.SetClientSize(640, 480);
    EXPECT_EQ(view.Width(), 422); // hidden controls are not aligned
    // Showing the control catches up with the size the form took meanwhile.
    view.Show();
    EXPECT_EQ(view.Width(), 640);
    // The resize while hidden made no call, so only Show adds one.
    EXPECT_EQ(view.Sizes, 2);
}

TEST_F(PlatformTest, WheelNotchesArriveAs120) {
    TForm form;
    std::vector<int> deltas;
    form.OnMouseWheel = [&](TObject*, TShiftState, int delta, int, int, bool& handled) {
        // The flag enters false; a handler would set it to claim the notch.
        EXPECT_FALSE(handled);
        deltas.push_back(delta);
    };
    for (const int y : {1, -2}) {
        SDL_Event e{};
        e.type = SDL_MOUSEWHEEL;
        // The window ID is what ties the queued event to this form.
        e.wheel.windowID = SDL_GetWindowID(form.Handle());
        e.wheel.y = y;
        e.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
        SDL_PushEvent(&e);
    }
    App->ProcessMessages();
    // Each event gives one call with y * 120, so two notches down arrive as a single -240 and not
    // as two calls of -120.
    EXPECT_EQ(deltas, (std::vector<int>{120, -240}));
}
