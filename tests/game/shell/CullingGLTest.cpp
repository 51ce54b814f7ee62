// CullingGLTest.cpp -- the play screen drawn by the real main form with flies and smoke
// puffs set around the edges of the view: left out when outside it, the frame is the
// same to the last pixel as when everything is issued.
#include <GL/gl.h>

#include <cmath>
#include <memory>
#include <vector>

#include "game/rules/ScreenFlow.h"
#include "game/shell/MainForm.h"
#include "renderkit/GLViewVolume.h"
#include "support/GLTestContext.h"
#include "support/GameTestSupport.h"
#include "support/PrivateDisplay.h"

namespace {

// A puff is the unit quad scaled by 0.2 and turned about the vertical.
const float PuffRadius = 0.2f * std::sqrt(2.0f);

using TFrame = std::vector<uint8_t>;

class Culling : public ::testing::Test {
protected:
    static void SetUpTestSuite() { UsePrivateDisplay(); }

    void SetUp() override {
        App = &TestApplication();
        Form = std::make_unique<TMainForm>();
        Form->Shell->ApplyViewOption(TViewOption::Windowed);
        App->SetActive(false);
        App->SetActive(true);
        Clock.Now += 16;
        App->ProcessMessages();
        ASSERT_TRUE(Form->Ombrix->Initialized());
        NewGame(Form->Game, *Form);
        Form->Game.FadeIn = false;
        Form->Game.FadeAlpha = 0;
        Form->Game.FlyCount = 0;
        Form->Game.SmokeCount = 0;
        // The camera as DrawScene places it: its matrix stays in force afterwards.
        Draw();
        glGetFloatv(GL_MODELVIEW_MATRIX, Camera);
        View = CurrentViewVolume();
    }
    void TearDown() override {
        Form.reset();
        App->ProcessMessages();
    }

    TFrame Draw() {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glLoadIdentity();
        Form->DrawScene();
        GLint viewport[4];
        glGetIntegerv(GL_VIEWPORT, viewport);
        TFrame pixels(size_t(viewport[2]) * size_t(viewport[3]) * 4);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, viewport[2], viewport[3], GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        return pixels;
    }

    TFrame DrawWithCulling(bool Cull) {
        Form->DrawOptions.CullUnseen = Cull;
        return Draw();
    }

    // The world point at eye-space (X, Y, -Depth) of the camera: the camera matrix is a
    // turn and a move, so its inverse is the transposed turn after the move back.
    TVector3 World(double X, double Y, double Depth) const {
        const double eye[3] = {X - Camera[12], Y - Camera[13], -Depth - Camera[14]};
        double w[3];
        for (int r = 0; r < 3; ++r)
            w[r] = Camera[4 * r] * eye[0] + Camera[4 * r + 1] * eye[1] + Camera[4 * r + 2] * eye[2];
        return MakeVector(float(w[0]), float(w[1]), float(w[2]));
    }

    // Centres along every edge of the view at a few depths, from a radius inside it to
    // beyond its reach: inside, across the edge, just outside.
    std::vector<TVector3> AroundTheEdges(float Radius, int Count) const {
        const double tanHalf = std::tan(25 * std::acos(-1.0) / 180);
        std::vector<TVector3> points;
        const double depths[] = {0.7, 1.6, 3.1};
        const double offsets[] = {-0.6, 0.2, 0.45, 0.7, 1.3}; // times Radius, outwards
        for (int i = 0; int(points.size()) < Count; ++i) {
            const double depth = depths[i % 3];
            const double offset = offsets[(i / 3) % 5] * Radius;
            const double edgeY = depth * tanHalf, edgeX = edgeY * 1.33;
            const double along = ((i * 7) % 9 - 4) / 5.0; // -0.8 .. 0.8 along the edge
            switch ((i / 15) % 4) {
            case 0:
                points.push_back(World(edgeX + offset, along * edgeY, depth));
                break;
            case 1:
                points.push_back(World(-edgeX - offset, along * edgeY, depth));
                break;
            case 2:
                points.push_back(World(along * edgeX, edgeY + offset, depth));
                break;
            default:
                points.push_back(World(along * edgeX, -edgeY - offset, depth));
            }
        }
        return points;
    }

    struct TCounts {
        int Outside = 0, Across = 0, Inside = 0;
    };
    TCounts Classify(const std::vector<TVector3>& Centres, float Radius) const {
        TCounts c;
        for (const TVector3& p : Centres) {
            if (!SphereInView(View, p, Radius))
                ++c.Outside;
            else if (!SphereInView(View, p, -Radius))
                ++c.Across;
            else
                ++c.Inside;
        }
        return c;
    }

    TFakeClock Clock;
    TApplication* App = nullptr;
    std::unique_ptr<TMainForm> Form;
    GLfloat Camera[16] = {};
    TViewVolume View;
};

} // namespace

TEST_F(Culling, FliesOutsideTheViewAreLeftOutWithoutChangingAPixel) {
    TGameState& game = Form->Game;
    const float flyRadius = Form->Assets.FlyRadius;
    const std::vector<TVector3> centres = AroundTheEdges(flyRadius, MaxFlies);
    const TCounts counts = Classify(centres, flyRadius);
    EXPECT_GT(counts.Outside, 5);
    EXPECT_GT(counts.Across, 5);
    const TFrame none = Draw();
    game.FlyCount = int32_t(centres.size());
    for (int i = 0; i < game.FlyCount; ++i) {
        game.Flies[i].Position = centres[size_t(i)];
        game.Flies[i].Heading = float(i * 37 % 360);
        game.Flies[i].Moving = false; // drawn in frame 0: no wing beat drawn at random
    }
    const TFrame culled = DrawWithCulling(true);
    EXPECT_NE(culled, none) << "flies across the edges show";
    EXPECT_TRUE(culled == DrawWithCulling(false));
}

TEST_F(Culling, SmokePuffsOutsideTheViewAreLeftOutWithoutChangingAPixel) {
    TGameState& game = Form->Game;
    const std::vector<TVector3> centres = AroundTheEdges(PuffRadius, SmokeSlots);
    const TCounts counts = Classify(centres, PuffRadius);
    EXPECT_GT(counts.Outside, 10);
    EXPECT_GT(counts.Across, 10);
    const TFrame none = Draw();
    game.SmokeCount = int32_t(centres.size());
    for (int i = 0; i < game.SmokeCount; ++i) {
        game.Smokes[i].Position = centres[size_t(i)];
        game.Smokes[i].Alpha = 0.8f;
    }
    const TFrame culled = DrawWithCulling(true);
    EXPECT_NE(culled, none) << "puffs across the edges show";
    EXPECT_TRUE(culled == DrawWithCulling(false));
}
