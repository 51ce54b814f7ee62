// GLTileMaps.cpp -- the tile walks of the 2D and 3D tile maps: which cells around the
// camera are drawn, and drawing them.
#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/GLObjects.h"
#include "engine/ObjectPass.h"
#include "engine/Ombrix.h"

namespace {

// The integer nearest to V, halves going to the even integer (the default rounding
// mode). Far-off values are held to a range no map reaches, so the conversion is
// always defined; NaN gives 0 and then fails every distance test anyway.
int64_t Nearest(double V) {
    constexpr double Limit = double(int64_t(1) << 40);
    if (std::isnan(V)) return 0;
    return int64_t(std::nearbyint(std::clamp(V, -Limit, Limit)));
}

// The cells [Centre - Radius, Centre + Radius] that lie in [0, Size), as a half-open
// range. Cells outside the map are never drawn, so clipping the square to the map
// first changes neither the cells drawn nor their order.
struct TSpan {
    int64_t First, End;
};
TSpan Clip(int64_t Centre, int64_t Radius, int32_t Size) {
    return {std::max<int64_t>(Centre - Radius, 0), std::min<int64_t>(Centre + Radius + 1, Size)};
}

// Tile number -> display list of the tile at Index, or 0 when nothing is drawn there:
// a cell beyond the Tiles array, a tile number without a list, or a list of 0.
uint32_t ListOfCell(const std::vector<uint16_t>& Tiles, const std::vector<uint32_t>& Lists,
                    int64_t Index) {
    if (Index < 0 || uint64_t(Index) >= Tiles.size()) return 0;
    const uint16_t Tile = Tiles[size_t(Index)];
    return Tile < Lists.size() ? Lists[Tile] : 0;
}

void DrawCell(const TTileCell& Cell) {
    glPushMatrix();
    glTranslatef(float(Cell.I), float(Cell.J), float(Cell.K));
    glCallList(Cell.List);
    glPopMatrix();
}

} // namespace

void TGLTileMap::WalkTiles(float CameraX, float CameraY, float Distance,
                           const TTileVisit& Visit) const {
    const double D = Distance;
    const double Diagonal = std::sqrt(double(MapWidth) * MapWidth + double(MapHeight) * MapHeight);
    const int64_t R = Nearest(std::min(D + 1, Diagonal));
    const TSpan Is = Clip(Nearest(double(CameraX) - X), R, MapWidth);
    const TSpan Js = Clip(Nearest(double(CameraY) - Y), R, MapHeight);
    for (int64_t I = Is.First; I < Is.End; ++I)
        for (int64_t J = Js.First; J < Js.End; ++J) {
            // The distance ignores the map's rotation and scale; the drawing uses them.
            const double DX = I + double(X) - CameraX;
            const double DY = J + double(Y) - CameraY;
            if (!(std::sqrt(DX * DX + DY * DY) < D)) continue;
            const uint32_t List = ListOfCell(Tiles, TileLists, I + J * int64_t(MapWidth));
            if (List != 0) Visit(TTileCell{int32_t(I), int32_t(J), 0, List});
        }
}

void TGLTileMap3D::WalkTiles(float CameraX, float CameraY, float CameraZ, float Distance,
                             const TTileVisit& Visit) const {
    const double D = Distance;
    const double W = float(MapWidth), H = float(MapHeight), Dp = float(MapDepth);
    const int64_t R = Nearest(std::min(D + 1, std::sqrt(W * W + H * H + Dp * Dp)));
    const TSpan Is = Clip(Nearest(double(CameraX) - X), R, MapWidth);
    const TSpan Js = Clip(Nearest(double(CameraY) - Y), R, MapHeight);
    const TSpan Ks = Clip(Nearest(double(CameraZ) - Z), R, MapDepth);
    for (int64_t I = Is.First; I < Is.End; ++I)
        for (int64_t J = Js.First; J < Js.End; ++J)
            for (int64_t K = Ks.First; K < Ks.End; ++K) {
                const double DX = I + double(X) - CameraX;
                const double DY = J + double(Y) - CameraY;
                const double DZ = K + double(Z) - CameraZ;
                if (!(std::sqrt(DX * DX + DY * DY + DZ * DZ) < D)) continue;
                const int64_t Index = I + int64_t(MapWidth) * (J + int64_t(MapHeight) * K);
                const uint32_t List = ListOfCell(Tiles, TileLists, Index);
                if (List != 0) Visit(TTileCell{int32_t(I), int32_t(J), int32_t(K), List});
            }
}

void TGLTileMap::Draw(TObjectPass& Pass) const {
    Pass.SetWire(false);
    WalkTiles(Pass.Engine.CameraX, Pass.Engine.CameraY, Pass.Engine.RenderDistance, DrawCell);
}

void TGLTileMap3D::Draw(TObjectPass& Pass) const {
    Pass.SetWire(false);
    WalkTiles(Pass.Engine.CameraX, Pass.Engine.CameraY, Pass.Engine.CameraZ,
              Pass.Engine.RenderDistance, DrawCell);
}
