// GLTileMapsTest.cpp -- which cells the tile walks draw, and in what order: the walk on
// its own for a table of cameras, and the lists the pass really calls, counted through
// feedback-mode markers.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/GLObjects.h"
#include "support/GLFeedback.h"
#include "support/SceneFixture.h"

namespace {

using TCells = std::vector<std::vector<int>>; // {i, j} or {i, j, k}, in drawing order

// A Width x Height map whose every cell has its own tile, tile n with list n + 1000, so
// a visited list names its cell.
std::unique_ptr<TGLTileMap> Map2D(int Width, int Height, float X = 0, float Y = 0) {
    auto Map = std::make_unique<TGLTileMap>(nullptr);
    TGLTileMap& M = *Map;
    M.MapWidth = Width;
    M.MapHeight = Height;
    M.X = X;
    M.Y = Y;
    for (int n = 0; n < Width * Height; ++n) {
        M.Tiles.push_back(uint16_t(n));
        M.TileLists.push_back(uint32_t(n + 1000));
    }
    return Map;
}

TCells Walk(const TGLTileMap& M, float CameraX, float CameraY, float Distance) {
    TCells Cells;
    M.WalkTiles(CameraX, CameraY, Distance, [&](const TTileCell& C) {
        EXPECT_EQ(C.List, uint32_t(C.I + C.J * M.MapWidth + 1000));
        Cells.push_back({C.I, C.J});
    });
    return Cells;
}

struct TWalkCase {
    const char* Name;
    int Width, Height;
    float MapX, CameraX, CameraY, Distance;
    TCells Cells;
};

class TileWalk2D : public testing::TestWithParam<TWalkCase> {};

TEST_P(TileWalk2D, DrawsCellsNearerThanTheDistanceInOrder) {
    const TWalkCase& C = GetParam();
    EXPECT_EQ(Walk(*Map2D(C.Width, C.Height, C.MapX), C.CameraX, C.CameraY, C.Distance), C.Cells);
}

INSTANTIATE_TEST_SUITE_P(
    Cameras, TileWalk2D,
    testing::Values(
        // i outer, j inner; the corners at 1.414 are in, the cells at 2 are not.
        TWalkCase{"Centre",
                  5,
                  5,
                  0,
                  2,
                  2,
                  1.5f,
                  {{1, 1}, {1, 2}, {1, 3}, {2, 1}, {2, 2}, {2, 3}, {3, 1}, {3, 2}, {3, 3}}},
        TWalkCase{"StrictlyLess", 5, 5, 0, 0, 0, 1, {{0, 0}}},
        // The map's position shifts the walk: cells 1..3 of a map at x = 10.
        TWalkCase{
            "Offset", 5, 5, 10, 12, 0, 1.5f, {{1, 0}, {1, 1}, {2, 0}, {2, 1}, {3, 0}, {3, 1}}},
        // Far outside the map no cell is drawn, however large the distance: the square
        // around the camera's cell is only as wide as the map's diagonal.
        TWalkCase{"FarOutside", 5, 5, 0, 100, 100, 1000, {}},
        // Centre cells round halves to even: -2.5 gives -2, whose square (radius 3 on a
        // 2 x 2 map) reaches columns 0 and 1; -3.5 gives -4, which reaches none.
        TWalkCase{"HalfToEvenIn", 2, 2, 0, -2.5f, 0, 10, {{0, 0}, {0, 1}, {1, 0}, {1, 1}}},
        TWalkCase{"HalfToEvenOut", 2, 2, 0, -3.5f, 0, 10, {}},
        TWalkCase{"NoDistance", 5, 5, 0, 2, 2, 0, {}}, TWalkCase{"EmptyMap", 0, 0, 0, 0, 0, 4, {}}),
    [](const testing::TestParamInfo<TWalkCase>& I) { return std::string(I.param.Name); });

TEST(TileWalk, CellsWithoutAListDrawNothing) {
    const auto Map = Map2D(3, 1);
    TGLTileMap& M = *Map;
    M.TileLists = {0, 7}; // tile 0 has list 0, tile 1 list 7, tile 2 none at all
    TCells Cells;
    M.WalkTiles(1, 0, 4, [&](const TTileCell& C) { Cells.push_back({C.I, int(C.List)}); });
    EXPECT_EQ(Cells, (TCells{{1, 7}}));

    // A Tiles array shorter than the map: the cells it does not reach draw nothing.
    M.TileLists = {5, 6, 7};
    M.Tiles.resize(2);
    Cells.clear();
    M.WalkTiles(1, 0, 4, [&](const TTileCell& C) { Cells.push_back({C.I, int(C.List)}); });
    EXPECT_EQ(Cells, (TCells{{0, 5}, {1, 6}}));
}

TEST(TileWalk, ThreeDimensionsIncludeDepth) {
    TGLTileMap3D M(nullptr);
    M.MapWidth = M.MapHeight = M.MapDepth = 3;
    for (int n = 0; n < 27; ++n) {
        M.Tiles.push_back(uint16_t(n));
        M.TileLists.push_back(uint32_t(n + 1000));
    }
    TCells Cells;
    auto Visit = [&](const TTileCell& C) {
        EXPECT_EQ(C.List, uint32_t(C.I + 3 * (C.J + 3 * C.K) + 1000));
        Cells.push_back({C.I, C.J, C.K});
    };
    // The centre and its six face neighbours; i outer, then j, then k.
    M.WalkTiles(1, 1, 1, 1.01f, Visit);
    EXPECT_EQ(
        Cells,
        (TCells{{0, 1, 1}, {1, 0, 1}, {1, 1, 0}, {1, 1, 1}, {1, 1, 2}, {1, 2, 1}, {2, 1, 1}}));
    // Height counts here: the same camera 2.5 above the top layer reaches only the cell
    // right below it.
    Cells.clear();
    M.WalkTiles(1, 1, 4.5f, 2.6f, Visit);
    EXPECT_EQ(Cells, (TCells{{1, 1, 2}}));
}

// ---- the pass ----

using TileMapPass = SceneTest;

std::vector<float> MarkersOfPass(TOmbrix& Ombrix) {
    return RecordFeedback([&] { Ombrix.RenderObjects(); }).PassThrough;
}

TEST_F(TileMapPass, CallsTheListsOfTheWalkAndIsNeverCulledWhole) {
    // A 100 x 100 map whose origin is 70 units from the camera: as an object it would
    // be culled, as a map the cells around the camera are drawn.
    TGLTileMap& M = Ombrix->AddObject<TGLTileMap>();
    M.X = M.Y = -50;
    M.MapWidth = M.MapHeight = 100;
    M.Tiles.assign(100 * 100, 0);
    M.Tiles[50 + 50 * 100] = 1; // the camera's cell
    M.Tiles[51 + 50 * 100] = 2; // one unit away in x
    M.Tiles[50 + 53 * 100] = 3; // three in y
    M.Tiles[55 + 50 * 100] = 4; // five in x: out of reach
    M.TileLists = {0, MarkerList(1), MarkerList(2), MarkerList(3), MarkerList(4)};
    Ombrix->RenderDistance = 4;
    EXPECT_EQ(MarkersOfPass(*Ombrix), (std::vector<float>{1, 3, 2}));

    M.Visible = false;
    EXPECT_TRUE(MarkersOfPass(*Ombrix).empty());
}

TEST_F(TileMapPass, CellsAreDrawnAtTheirOffsetInTheMap) {
    // Each tile list draws a point at its cell's origin.
    const GLuint Point = glGenLists(1);
    glNewList(Point, GL_COMPILE);
    glBegin(GL_POINTS);
    glVertex3f(0, 0, 0);
    glEnd();
    glEndList();
    TGLTileMap3D& M = Ombrix->AddObject<TGLTileMap3D>();
    M.X = -1;
    M.Y = -0.5f;
    M.MapWidth = 3;
    M.MapHeight = M.MapDepth = 1;
    M.Tiles = {0, 0, 0};
    M.TileLists = {Point};
    // The distance test uses the unscaled cell offsets: cells at 1.12, 0.5 and 1.12
    // units, so only the middle one is within 1. Drawn, the half scale puts it at
    // x = -1 + 0.5 = -0.5, y = -0.5: window pixel (24, 24).
    Ombrix->RenderDistance = 1;
    M.ScaleX = 0.5f;
    const TFeedback F = RecordFeedback([&] { Ombrix->RenderObjects(); });
    ASSERT_EQ(F.Points.size(), 1u);
    EXPECT_NEAR(F.Points[0].X, 24, 1e-3);
    EXPECT_NEAR(F.Points[0].Y, 24, 1e-3);
}

} // namespace
