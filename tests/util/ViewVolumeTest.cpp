// ViewVolumeTest.cpp -- which spheres the game's view sees, and how large they show.
#include <gtest/gtest.h>

#include <cmath>

#include "util/ViewVolume.h"

namespace {

const double Pi = std::acos(-1.0);

// gluPerspective(FovY, Aspect, Near, Far) as OpenGL stores it, column by column.
void Perspective(double FovY, double Aspect, double Near, double Far, float M[16]) {
    const double f = 1 / std::tan(FovY * Pi / 360);
    for (int i = 0; i < 16; ++i)
        M[i] = 0;
    M[0] = float(f / Aspect);
    M[5] = float(f);
    M[10] = float((Far + Near) / (Near - Far));
    M[11] = -1;
    M[14] = float(2 * Far * Near / (Near - Far));
}

// A model-view that turns the world by Degrees about y, then moves it by (X, Y, Z).
void TurnThenMove(double Degrees, float X, float Y, float Z, float M[16]) {
    const double a = Degrees * Pi / 180;
    const float c = float(std::cos(a)), s = float(std::sin(a));
    const float m[16] = {c, 0, -s, 0, 0, 1, 0, 0, s, 0, c, 0, X, Y, Z, 1};
    for (int i = 0; i < 16; ++i)
        M[i] = m[i];
}

} // namespace

TEST(ViewVolume, SpheresInsideAndOutsideTheGamesView) {
    float projection[16], modelView[16];
    Perspective(50, 1.33, 0.1, 1000, projection);
    TurnThenMove(0, 0, 0, 0, modelView);
    const TViewVolume view = MakeViewVolume(projection, modelView, 480);
    // At depth 10 the view reaches tan(25 degrees) * 10 = 4.663 up and 1.33 times that,
    // 6.202, to the side.
    const struct {
        TVector3 Centre;
        float Radius;
        bool Seen;
    } cases[] = {
        {{0, 0, -10}, 0.1f, true},      {{0, 0, 10}, 0.1f, false}, // behind the eye
        {{0, 0, 10}, 10.5f, true},      // behind, but reaching past the eye
        {{6.1f, 0, -10}, 0.01f, true},  // just inside the right edge
        {{6.4f, 0, -10}, 0.1f, false},  // just outside it (0.18 from the plane)
        {{6.4f, 0, -10}, 0.2f, true},   // ... and grazing it
        {{0, 4.9f, -10}, 0.1f, false},  // above the top edge by 0.21
        {{0, -4.9f, -10}, 0.25f, true}, // below the bottom edge, reaching in
        {{0, 0, -0.05f}, 0.01f, false}, // nearer than the near plane
        {{0, 0, -1001}, 0.5f, false},   // beyond the far plane
        {{0, 0, -1001}, 1.5f, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SphereInView(view, c.Centre, c.Radius), c.Seen)
            << c.Centre.x << ", " << c.Centre.y << ", " << c.Centre.z << " r " << c.Radius;
}

TEST(ViewVolume, PlanesFollowTheCamera) {
    float projection[16], modelView[16];
    Perspective(50, 1.33, 0.1, 1000, projection);
    // The world turned a quarter turn about y and moved 5 back: a point on the world's +x
    // axis comes to lie straight ahead of the eye, and one on -x behind it.
    TurnThenMove(90, 0, 0, -5, modelView);
    const TViewVolume view = MakeViewVolume(projection, modelView, 480);
    EXPECT_TRUE(SphereInView(view, {3, 0, 0}, 0.1f));
    EXPECT_FALSE(SphereInView(view, {-6, 0, 0}, 0.1f));
    // The world's -z axis runs off to the eye's left: far along it is out of view.
    EXPECT_FALSE(SphereInView(view, {0, 0, -30}, 0.1f));
}

TEST(ViewVolume, ProjectedRadiusInPixels) {
    float projection[16], modelView[16];
    Perspective(50, 1.33, 0.1, 1000, projection);
    TurnThenMove(0, 0, 0, -2, modelView);
    const TViewVolume view = MakeViewVolume(projection, modelView, 480);
    // 240 pixels from the centre to the top edge cover tan(25 degrees) at depth 1.
    const double pixelsAtDepthOne = 240 / std::tan(25 * Pi / 180);
    EXPECT_NEAR(ProjectedRadiusPixels(view, {0, 0, -8}, 0.5f), 0.5 * pixelsAtDepthOne / 10, 1e-3);
    EXPECT_NEAR(ProjectedRadiusPixels(view, {3, 1, -3}, 0.2f), 0.2 * pixelsAtDepthOne / 5, 1e-3);
    // At or behind the eye it is as large as it gets.
    EXPECT_GT(ProjectedRadiusPixels(view, {0, 0, 2}, 0.1f), 1e6);
    EXPECT_GT(ProjectedRadiusPixels(view, {0, 0, 5}, 0.1f), 1e6);
}
