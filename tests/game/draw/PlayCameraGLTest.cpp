// PlayCameraGLTest.cpp -- the listener's eye and the drawn view are one: the pose worked
// out without GL matches the model-view matrix DrawScene's camera leaves, for a level
// craft, a turned and rolled one, and with the turn rates tilting the view.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <cmath>

#include "game/draw/PlayCamera.h"
#include "support/GLTestContext.h"

namespace {

struct TCameraCase {
    const char* Name;
    float Yaw, Pitch, Roll; // turns of the craft, radians
    float YawRate, PitchRate, RollRate;
};

class PlayCamera : public GLTest, public testing::WithParamInterface<TCameraCase> {};

// The craft's orientation from three turns (rows: its x, y and z axes in the world).
TMatrix4 Turned(float Yaw, float Pitch, float Roll) {
    const double cy = std::cos(Yaw), sy = std::sin(Yaw), cp = std::cos(Pitch), sp = std::sin(Pitch),
                 cr = std::cos(Roll), sr = std::sin(Roll);
    // Yaw about y, then pitch about the new x, then roll about the new z.
    const double x[3] = {cy * cr + sy * sp * sr, cp * sr, -sy * cr + cy * sp * sr};
    const double y[3] = {-cy * sr + sy * sp * cr, cp * cr, sy * sr + cy * sp * cr};
    const double z[3] = {sy * cp, -sp, cy * cp};
    TMatrix4 m;
    for (int c = 0; c < 3; ++c) {
        m.m[c] = float(x[c]);
        m.m[4 + c] = float(y[c]);
        m.m[8 + c] = float(z[c]);
    }
    m.m[15] = 1;
    return m;
}

TEST_P(PlayCamera, PoseMatchesTheDrawnView) {
    const TCameraCase& c = GetParam();
    TPlayer player;
    player.Position = {10, 26, -6};
    player.Orientation = Turned(c.Yaw, c.Pitch, c.Roll);
    player.YawRate = c.YawRate;
    player.PitchRate = c.PitchRate;
    player.RollRate = c.RollRate;

    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    MultPlayCameraView(player);
    const std::array<float, 16> v = ReadMatrix(GL_MODELVIEW_MATRIX);
    // Column-major: R(r, c) = v[4c + r], the translation is v[12..14]. The eye is where
    // the view puts the origin, -R^T t; its forward and up are R^T (0, 0, -1), R^T (0, 1, 0).
    auto R = [&](int r, int col) { return double(v[4 * col + r]); };
    double eye[3], forward[3], up[3];
    for (int i = 0; i < 3; ++i) {
        eye[i] = -(R(0, i) * v[12] + R(1, i) * v[13] + R(2, i) * v[14]);
        forward[i] = -R(2, i);
        up[i] = R(1, i);
    }
    const TCameraPose pose = PlayCameraPose(player);
    EXPECT_NEAR(pose.Position.x, eye[0], 1e-4);
    EXPECT_NEAR(pose.Position.y, eye[1], 1e-4);
    EXPECT_NEAR(pose.Position.z, eye[2], 1e-4);
    EXPECT_NEAR(pose.Forward.x, forward[0], 1e-5);
    EXPECT_NEAR(pose.Forward.y, forward[1], 1e-5);
    EXPECT_NEAR(pose.Forward.z, forward[2], 1e-5);
    EXPECT_NEAR(pose.Up.x, up[0], 1e-5);
    EXPECT_NEAR(pose.Up.y, up[1], 1e-5);
    EXPECT_NEAR(pose.Up.z, up[2], 1e-5);
}

INSTANTIATE_TEST_SUITE_P(
    Views, PlayCamera,
    testing::Values(TCameraCase{"Level", 0, 0, 0, 0, 0, 0},
                    TCameraCase{"AsAGameStarts", -1.5707963f, 0, 0, 0, 0, 0},
                    TCameraCase{"TurnedAndRolled", 0.7f, -0.4f, 1.1f, 0, 0, 0},
                    TCameraCase{"TiltedByTurnRates", 0.3f, 0.2f, -0.5f, 0.05f, -0.03f, 0.08f}),
    [](const testing::TestParamInfo<TCameraCase>& Info) { return std::string(Info.param.Name); });

} // namespace
