// FlyDetailGLTest.cpp -- the flies' levels of detail as the game loads and draws them:
// the generated levels load beside the full frames, a missing level draws at full
// detail, and at each switch point the two levels look alike on screen.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <vector>

#include "game/draw/FlyDetail.h"
#include "game/draw/GameAssets.h"
#include "game/rules/GameState.h"
#include "platform/core/PngWriter.h"
#include "renderkit/GLContext.h"
#include "support/GLTestContext.h"
#include "support/TempDir.h"
#include "world/T3DWorld.h"

namespace {

constexpr float FlySize = 20; // the game's fitting of a fly frame
constexpr int ViewWidth = 320, ViewHeight = 240;
// A channel that moves by more than this counts as a visible change.
constexpr int VisibleStep = 48;

std::string BuildFolder() {
    return std::string(KELVARO_BIN_DIR) + "/";
}

// The three frames from the build's content and their lower levels from ExeDir, the way
// LoadAssets loads them.
void LoadFlies(TGameState& Game, TGameAssets& Assets, const std::string& ExeDir) {
    Game.ExeDir = ExeDir;
    TWorld3D scratch;
    for (int k = 1; k <= 3; ++k) {
        scratch.LoadFromFile(BuildFolder() + "objects/Fly" + std::to_string(k) + ".w3d");
        const float fit = scratch.FObjects.at(0).FitScale(FlySize);
        scratch.FObjects[0].FitToSize(FlySize);
        scratch.BuildDisplayList(Assets.FlyLists[k - 1], true);
        Assets.FlyRadius = std::max(Assets.FlyRadius, scratch.DrawnRadius());
        LoadFlyDetail(Game, Assets, scratch, k, fit);
    }
}

using TImage = std::vector<uint8_t>;

// One fly in the middle of the view (the game's projection), at the depth where its
// bounding sphere shows RadiusPixels in radius, turned by Heading, tipped towards the
// eye, and moved ShiftPixels to the right.
TImage DrawFly(uint32_t List, float FlyRadius, double RadiusPixels, float Heading,
               double ShiftPixels) {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glLoadIdentity();
    const GLfloat light[4] = {30, 10, 0, 1};
    glLightfv(GL_LIGHT0, GL_POSITION, light);
    const double pixelsAtDepthOne = ViewHeight / 2.0 / std::tan(25 * std::acos(-1.0) / 180);
    const double depth = FlyRadius * pixelsAtDepthOne / RadiusPixels;
    glTranslatef(float(ShiftPixels * depth / pixelsAtDepthOne), 0, float(-depth));
    glRotatef(25, 1, 0, 0);
    glRotatef(Heading, 0, 1, 0);
    glCallList(List);
    TImage pixels(size_t(ViewWidth) * ViewHeight * 3);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, ViewWidth, ViewHeight, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

int VisiblyChanged(const TImage& A, const TImage& B) {
    int changed = 0;
    for (size_t i = 0; i < A.size(); i += 3) {
        int largest = 0;
        for (size_t c = 0; c < 3; ++c)
            largest = std::max(largest, std::abs(int(A[i + c]) - int(B[i + c])));
        if (largest > VisibleStep) ++changed;
    }
    return changed;
}

// With KELVARO_FLY_DETAIL_SHOTS=folder, the pictures at each switch point go there as
// PNG images (top row first), for people to look at: "switch-L-at-R-level-N.png".
void SaveShot(const TImage& Pixels, const std::string& Name) {
    const char* folder = std::getenv("KELVARO_FLY_DETAIL_SHOTS");
    if (!folder) return;
    TImage topFirst(Pixels.size());
    const size_t row = size_t(ViewWidth) * 3;
    for (int y = 0; y < ViewHeight; ++y)
        std::copy_n(Pixels.begin() + long(y * row), row,
                    topFirst.begin() + long((ViewHeight - 1 - y) * row));
    WritePngFile(std::string(folder) + "/" + Name + ".png", ViewWidth, ViewHeight, 3, topFirst);
}

class FlyDetailGL : public ::testing::Test {
protected:
    void SetUp() override {
        GL = std::make_unique<TGLTestContext>(ViewWidth, ViewHeight);
        EnableLighting();
    }
    void TearDown() override { GL.reset(); }

    // Pixels visibly changed, summed over three frames and six headings: between Level
    // and the level below it (Shift 0), or between Level and itself moved by Shift.
    int Changed(const TGameAssets& Assets, int Level, double RadiusPixels, double Shift) {
        int sum = 0;
        for (int frame = 0; frame < 3; ++frame)
            for (float heading : {0.f, 50.f, 100.f, 160.f, 230.f, 300.f}) {
                const uint32_t list = FlyDetailList(Assets, Level, frame);
                const TImage a = DrawFly(list, Assets.FlyRadius, RadiusPixels, heading, 0);
                const TImage b =
                    Shift == 0 ? DrawFly(FlyDetailList(Assets, Level + 1, frame), Assets.FlyRadius,
                                         RadiusPixels, heading, 0)
                               : DrawFly(list, Assets.FlyRadius, RadiusPixels, heading, Shift);
                sum += VisiblyChanged(a, b);
            }
        return sum;
    }

    std::unique_ptr<TGLTestContext> GL;
};

} // namespace

TEST_F(FlyDetailGL, GeneratedLevelsLoadBesideTheFullFrames) {
    TGameState game;
    TGameAssets assets;
    LoadFlies(game, assets, BuildFolder());
    std::set<uint32_t> lists(std::begin(assets.FlyLists), std::end(assets.FlyLists));
    for (const auto& level : assets.FlyDetailLists)
        for (const uint32_t list : level) {
            EXPECT_TRUE(glIsList(list));
            lists.insert(list);
        }
    EXPECT_EQ(lists.size(), 9u);
    // About a fly's half length, the wings spread: the sphere holds every level.
    EXPECT_GT(assets.FlyRadius, 0.1f);
    EXPECT_LT(assets.FlyRadius, 0.2f);
}

TEST_F(FlyDetailGL, MissingLevelFilesDrawAtFullDetail) {
    TTempDir folder;
    // Only level 1 of frame 2 is there.
    std::ifstream level(BuildFolder() + "objects/Fly2.lod1.w3d", std::ios::binary);
    std::ostringstream bytes;
    bytes << level.rdbuf();
    folder.WriteFile("objects/Fly2.lod1.w3d", bytes.str());
    TGameState game;
    TGameAssets assets;
    LoadFlies(game, assets, folder.Path());
    const struct {
        int Level, Frame;
        bool Own; // drawn from the level's own list
    } cases[] = {{0, 0, true},  {1, 0, false}, {2, 0, false}, {1, 1, true},
                 {2, 1, false}, {1, 2, false}, {2, 2, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.Level << " frame " << c.Frame);
        const uint32_t list = FlyDetailList(assets, c.Level, c.Frame);
        EXPECT_EQ(list == assets.FlyLists[c.Frame], !c.Own || c.Level == 0);
        EXPECT_TRUE(glIsList(list));
    }
}

TEST_F(FlyDetailGL, EachSwitchChangesFewerPixelsThanAHalfPixelMove) {
    TGameState game;
    TGameAssets assets;
    LoadFlies(game, assets, BuildFolder());
    const struct {
        int Level; // switching between this level and the next
        double RadiusPixels;
    } switches[] = {{0, FlyFullDetailPixels}, {1, FlyCoarseDetailPixels}};
    for (const auto& s : switches) {
        SCOPED_TRACE(testing::Message() << "level " << s.Level << " at " << s.RadiusPixels);
        const int switched = Changed(assets, s.Level, s.RadiusPixels, 0);
        const int moved = Changed(assets, s.Level, s.RadiusPixels, 0.5);
        EXPECT_GT(switched, 0) << "the levels differ";
        EXPECT_LT(switched, moved);
        RecordProperty("level" + std::to_string(s.Level) + "_switched", switched);
        RecordProperty("level" + std::to_string(s.Level) + "_moved", moved);
        for (const int level : {s.Level, s.Level + 1})
            SaveShot(
                DrawFly(FlyDetailList(assets, level, 0), assets.FlyRadius, s.RadiusPixels, 50, 0),
                "switch-" + std::to_string(s.Level) + "-at-" + std::to_string(int(s.RadiusPixels)) +
                    "px-level-" + std::to_string(level));
    }
}
