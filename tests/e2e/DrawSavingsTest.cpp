// DrawSavingsTest.cpp -- the drawing savings change no pixel: frames a timedemo captures
// with flies and puffs outside the view left out, and with opaque materials drawn
// unblended, are the frames drawn with everything issued and blended. The sky drawn
// after the building's opaque faces changes only a few scattered pixels, where faces
// meet at the same depth; the smoke close to the eye drawn at a quarter of the
// resolution, a few levels. The demo is recorded once and replayed each way.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "FrameImage.h"
#include "ProgramCopy.h"

namespace {

// Frames are 50 ms of the fake clock: the game starts about frame 45; the nose turns
// onto the building, the laser fires from frame 100 on and flies come and go around
// the view's edges.
const char* const Script = R"(frame 3 key 27
frame 18 move 300 100
frame 20 key 13
frame 45 move 165 100
frame 75 move 165 290
frame 76 move 165 300
frame 77 move 165 136
frame 100 hold 32
frame 200 move 215 136
frame 300 move 115 140
)";

// Pixels of a frame (422x348) that the sky's place in the drawing order may change.
constexpr int SkyOrderPixels = 12;

// The largest difference in a channel that the smoke layer may make.
constexpr int SmokeLayerLevels = 24;

// Intro, menu and play.
const int CapturedFrames[] = {10, 30, 90, 110, 130, 150, 220, 290, 360};

std::string Capture(int Frame, const std::string& Run) {
    return Run + std::to_string(Frame) + ".png";
}

std::string CaptureOptions(const std::string& Run) {
    std::string options;
    for (const int frame : CapturedFrames)
        options += " --capture-at " + std::to_string(frame) + ":" + Capture(frame, Run);
    return options;
}

// Records the scripted game for 380 frames into "game.kdm".
void Record(const TProgramCopy& Program) {
    Program.Folder().WriteFile("game.txt", Script);
    ASSERT_EQ(Program.Run("--windowed --script game.txt --clock-step 50 --seed 5 --frames 380 "
                          "--record game.kdm"),
              0);
}

int DifferentPixels(const TFrameImage& A, const TFrameImage& B) {
    return B.CountChanged(
        A, {0, 0, A.Width() - 1, A.Height() - 1},
        [](const TRgb& P, const TRgb& Q) { return P.R != Q.R || P.G != Q.G || P.B != Q.B; });
}

// Pixels that may differ in a frame, and by how much at most in a channel.
struct TFrameBound {
    int Pixels = 0;
    int Levels = 0;
};

void ExpectSameFrames(const TProgramCopy& Program, const std::string& A, const std::string& B,
                      TFrameBound Bound = {}) {
    for (const int frame : CapturedFrames) {
        SCOPED_TRACE("frame " + std::to_string(frame));
        const TFrameImage a(Program.Folder().File(Capture(frame, A)));
        const TFrameImage b(Program.Folder().File(Capture(frame, B)));
        ASSERT_EQ(a.Width(), b.Width());
        ASSERT_EQ(a.Height(), b.Height());
        EXPECT_LE(DifferentPixels(a, b), Bound.Pixels);
        const int levels = Bound.Levels;
        EXPECT_EQ(b.CountChanged(a, {0, 0, a.Width() - 1, a.Height() - 1},
                                 [levels](const TRgb& P, const TRgb& Q) {
                                     return std::abs(P.R - Q.R) > levels ||
                                            std::abs(P.G - Q.G) > levels ||
                                            std::abs(P.B - Q.B) > levels;
                                 }),
                  0)
            << "pixels off by more than " << levels << " levels";
    }
}

} // namespace

TEST(DrawSavings, CullingChangesNoPixelOfATimedemo) {
    const TProgramCopy program;
    Record(program);
    ASSERT_EQ(program.Run("--windowed --timedemo game.kdm >/dev/null" + CaptureOptions("culled")),
              0);
    ASSERT_EQ(program.Run("--windowed --no-culling --timedemo game.kdm >/dev/null" +
                          CaptureOptions("all")),
              0);
    ExpectSameFrames(program, "culled", "all");
}

TEST(DrawSavings, UnblendedOpaqueMaterialsChangeNoPixelOfATimedemo) {
    const TProgramCopy program;
    Record(program);
    ASSERT_EQ(program.Run("--windowed --timedemo game.kdm >/dev/null" + CaptureOptions("some")), 0);
    ASSERT_EQ(program.Run("--windowed --blend-everything --timedemo game.kdm >/dev/null" +
                          CaptureOptions("every")),
              0);
    ExpectSameFrames(program, "some", "every");
}

// Only where a wall meets the ground at the same depth may the ground, now drawn after
// the wall, win a pixel the wall won before: a handful of pixels a frame at most.
TEST(DrawSavings, SkyAfterTheBuildingChangesOnlyAFewPixels) {
    const TProgramCopy program;
    Record(program);
    ASSERT_EQ(program.Run("--windowed --timedemo game.kdm >/dev/null" + CaptureOptions("after")),
              0);
    ASSERT_EQ(program.Run("--windowed --sky-first --timedemo game.kdm >/dev/null" +
                          CaptureOptions("first")),
              0);
    ExpectSameFrames(program, "after", "first", {SkyOrderPixels, 255});
}

// The craft dives onto the hangar and fires into a fly coming at it: by frame 700 (16 ms
// each) the puffs stand right before the eye, and the near ones are drawn through the
// quarter-resolution layer. The smoke's texture shows magnified more than four times
// there, so the layer's frame differs only by a few levels of rounding, a little more
// along the edges of what stands before the smoke.
TEST(DrawSavings, SmokeLayerChangesOnlyAFewLevels) {
    const TProgramCopy program;
    program.Folder().WriteFile("near.txt", R"(frame 3 key 27
frame 18 move 300 100
frame 20 key 13
frame 45 move 165 100
frame 75 move 165 290
frame 76 move 165 300
frame 77 move 165 136
frame 100 hold 32
)");
    ASSERT_EQ(program.Run("--windowed --script near.txt --clock-step 16 --seed 7 --frames 720 "
                          "--record near.kdm"),
              0);
    const auto capture = [&](const std::string& Options, const std::string& Name) {
        ASSERT_EQ(program.Run("--windowed " + Options + " --timedemo near.kdm >/dev/null" +
                              " --capture-at 700:" + Name),
                  0);
    };
    capture("", "layer.png");
    capture("--full-smoke", "full.png");
    const TFrameImage layer(program.Folder().File("layer.png"));
    const TFrameImage full(program.Folder().File("full.png"));
    ASSERT_EQ(layer.Width(), full.Width());
    ASSERT_EQ(layer.Height(), full.Height());
    const TPixelBox all{0, 0, full.Width() - 1, full.Height() - 1};
    const auto offBy = [&](int Levels) {
        return layer.CountChanged(full, all, [Levels](const TRgb& P, const TRgb& Q) {
            return std::abs(P.R - Q.R) > Levels || std::abs(P.G - Q.G) > Levels ||
                   std::abs(P.B - Q.B) > Levels;
        });
    };
    // The layer was used: a frame drawn the same way twice would be equal.
    EXPECT_GT(offBy(0), 0);
    EXPECT_LE(offBy(8), full.Width() * full.Height() / 100);
    EXPECT_EQ(offBy(SmokeLayerLevels), 0);
}
