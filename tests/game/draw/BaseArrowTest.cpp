// BaseArrowTest.cpp -- the arrow back to the base: for a table of eyes and buildings,
// whether it shows, which way it points, where on the edge it sits and how opaque it is;
// and the captions of the sound cues: which events make one and how long it stays.
#include <gtest/gtest.h>

#include <cmath>

#include "game/draw/BaseArrow.h"
#include "game/draw/PlayOverlay.h"

namespace {

// The half view's extents at one unit ahead, as the play view projects.
const double HalfHeight = std::tan(25 * 3.14159265358979323846 / 180);
const double HalfWidth = HalfHeight * 1.33;

struct TArrowCase {
    const char* Name;
    TCameraPose Eye;
    TVector3 Centre, HalfSize;
    bool Shown;
    float Angle, X, Y, Alpha; // checked when Shown
};

// Looking down -z with y up (right is +x), and the same eye turned to look down +x.
const TCameraPose Ahead{{0, 0, 0}, {0, 0, -1}, {0, 1, 0}};
const TCameraPose East{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
// Rolled a quarter turn to the right: the eye's up is the world's +x.
const TCameraPose Rolled{{0, 0, 0}, {0, 0, -1}, {1, 0, 0}};

class BaseArrow : public testing::TestWithParam<TArrowCase> {};

TEST_P(BaseArrow, PointsTowardTheBuilding) {
    const TArrowCase& c = GetParam();
    const TBaseArrow arrow = BaseArrowFor(c.Eye, c.Centre, c.HalfSize);
    ASSERT_EQ(arrow.Shown, c.Shown);
    if (!c.Shown) {
        EXPECT_EQ(arrow.Alpha, 0);
        return;
    }
    // Angles near 0 compare across the wrap.
    EXPECT_NEAR(std::remainder(arrow.Angle - c.Angle, 360.0), 0, 0.05);
    EXPECT_NEAR(arrow.X, c.X, 1e-4);
    EXPECT_NEAR(arrow.Y, c.Y, 1e-4);
    EXPECT_NEAR(arrow.Alpha, c.Alpha, 1e-3);
    // The tip stays on the edge's square, inside the view.
    EXPECT_NEAR(std::fmax(std::fabs(arrow.X), std::fabs(arrow.Y)), BaseArrowEdge, 1e-4);
}

const float E = BaseArrowEdge;
// A building small enough to count as its middle.
const TVector3 Small = {0.001f, 0.001f, 0.001f};
// Just outside the right edge (10 % of the half width beyond it), 100 units ahead.
const float EdgeX = float(1.1 * HalfWidth * 100);

INSTANTIATE_TEST_SUITE_P(
    Poses, BaseArrow,
    testing::Values(
        TArrowCase{"AheadInView", Ahead, {0, 0, -100}, Small, false, 0, 0, 0, 0},
        TArrowCase{"NearTheEdgeStillInView",
                   Ahead,
                   {float(0.9 * HalfWidth * 100), 0, -100},
                   Small,
                   false,
                   0,
                   0,
                   0,
                   0},
        TArrowCase{"JustOffTheRightFading", Ahead, {EdgeX, 0, -100}, Small, true, 0, E, 0, 0.4f},
        TArrowCase{"ToTheRight", Ahead, {100, 0, 0}, Small, true, 0, E, 0, 1},
        TArrowCase{"ToTheLeft", Ahead, {-100, 0, 0}, Small, true, 180, -E, 0, 1},
        TArrowCase{"Above", Ahead, {0, 100, 0}, Small, true, 90, 0, E, 1},
        TArrowCase{"StraightBehindPointsDown", Ahead, {0, 0, 100}, Small, true, 270, 0, -E, 1},
        // Behind and to the left: the side it lies on, at the view's aspect.
        // Behind, as far left as up: on screen, up and left alike (the view is wider).
        TArrowCase{"BehindLeftAndUp", Ahead, {-100, 100, 50}, Small, true, 135, -E / 1.33f, E, 1},
        TArrowCase{"TurnedEastBaseNorth", East, {0, 0, -100}, Small, true, 180, -E, 0, 1},
        TArrowCase{"RolledBaseRight", Rolled, {100, 0, 0}, Small, true, 90, 0, E, 1},
        TArrowCase{"EyeAmongTheBuildings", Ahead, {0, 0, 100}, {150, 150, 150}, false, 0, 0, 0, 0},
        // Its middle off to the right, but its left end in view.
        TArrowCase{"ACornerShows",
                   Ahead,
                   {float(3 * HalfWidth * 100), 0, -100},
                   {float(2.5 * HalfWidth * 100), 1, 1},
                   false,
                   0,
                   0,
                   0,
                   0},
        TArrowCase{"NoBuilding", Ahead, {0, 0, 100}, {0, 0, 0}, false, 0, 0, 0, 0},
        TArrowCase{"NotANumber", Ahead, {NAN, 0, 0}, Small, false, 0, 0, 0, 0}),
    [](const testing::TestParamInfo<TArrowCase>& Info) { return std::string(Info.param.Name); });

TEST(Captions, TheirCuesShowThemForTwoSeconds) {
    TCaptions captions;
    TPlayEvents events = {PlayEvent(peFlyBurnt, 2), PlayEvent(peLaserEmpty)};
    captions.Hear(events, 1000);
    EXPECT_EQ(captions.Showing(1000), (std::vector<TCaptionKind>{ckLaserEmpty}));
    captions.Hear({PlayEvent(peLastSeconds, 9), BounceEvent({}, 3, 0.5f)}, 1500);
    EXPECT_EQ(captions.Showing(1500),
              (std::vector<TCaptionKind>{ckLaserEmpty, ckTimeRunningOut, ckCraftHit}));
    EXPECT_EQ(captions.Showing(1000 + CaptionMs),
              (std::vector<TCaptionKind>{ckLaserEmpty, ckTimeRunningOut, ckCraftHit}));
    EXPECT_EQ(captions.Showing(1001 + CaptionMs),
              (std::vector<TCaptionKind>{ckTimeRunningOut, ckCraftHit}));
    // Heard again, a cue's caption stays longer and moves after the others.
    captions.Hear({PlayEvent(peLastSeconds, 8)}, 2000);
    EXPECT_EQ(captions.Showing(3001), (std::vector<TCaptionKind>{ckCraftHit, ckTimeRunningOut}));
    EXPECT_EQ(captions.Showing(4001), std::vector<TCaptionKind>{});
    // Across the tick counter's wrap.
    TCaptions wrapped;
    wrapped.Hear({PlayEvent(peLaserEmpty)}, 0xFFFFFF00u);
    EXPECT_EQ(wrapped.Showing(0x100), (std::vector<TCaptionKind>{ckLaserEmpty}));
    EXPECT_EQ(TCaptions().Showing(0), std::vector<TCaptionKind>{});
}

TEST(Captions, SayWhatTheyStandFor) {
    EXPECT_EQ(CaptionText(ckLaserEmpty), "Laser tyhj\xE4");
    EXPECT_EQ(CaptionText(ckTimeRunningOut), "Aika loppumassa");
    EXPECT_EQ(CaptionText(ckCraftHit), "Alus osui");
}

} // namespace
