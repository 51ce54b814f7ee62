// GLObjects.h -- the kinds of scene object: sprites from the component's animation file,
// w3d models in display lists, and 2D and 3D grids of display lists (tile maps).
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/GLObject.h"

// A frame of a picture of the component's AniFile on the sprite quad, always unlit.
class TGLSprite : public TGLObject {
public:
    using TGLObject::TGLObject;
    uint16_t Frame = 0; // frame number within the picture
    int32_t Anim = 0;   // picture number in the component's AniFile

protected:
    bool DrawnLit() const override { return false; }
    void Draw(TObjectPass& Pass) const override;
};

// Texturing modes of a TGLModel in the pass (its Mode).
constexpr uint8_t ModelUntextured = 0;   // texturing off while the list runs
constexpr uint8_t ModelTextured = 1;     // Texture bound
constexpr uint8_t ModelEyeLinear = 2;    // Texture bound, s and t generated, s eye-linear
constexpr uint8_t ModelObjectLinear = 3; // the same with s object-linear

// A w3d model compiled into a display list.
class TGLModel : public TGLObject {
public:
    using TGLObject::TGLObject;
    // Deletes DisplayList: the model owns it (the context must still be current for the
    // name to be freed; once the context is gone the list is gone with it).
    ~TGLModel() override;

    // Loads the w3d file, bakes the object's colour (and Texture, when set) into its
    // materials and compiles it into DisplayList; Mode becomes 1. Needs a current context.
    void LoadFromFile(const std::string& FileName);

    uint32_t Texture = 0;     // when not 0: every material's texture, bound before drawing
    uint32_t DisplayList = 0; // the compiled model
    // The model compiled blending every material, for additive drawing: DisplayList
    // draws opaque materials unblended, right only under the normal blend function.
    // 0 when the two would be the same. Owned like DisplayList.
    uint32_t BlendedList = 0;
    uint8_t Mode = ModelUntextured;
    bool Wireframe = false; // polygons as lines

protected:
    void Draw(TObjectPass& Pass) const override;
};

// One cell a tile walk draws: its place in the map and the display list of its tile.
struct TTileCell {
    int32_t I = 0, J = 0, K = 0;
    uint32_t List = 0;
};
using TTileVisit = std::function<void(const TTileCell&)>;

// A 2D grid of display lists, cell (i, j) the unit cell at (i, j) in the map's own
// coordinates. Only cells within RenderDistance of the camera are drawn.
class TGLTileMap : public TGLObject {
public:
    using TGLObject::TGLObject;
    std::vector<uint16_t> Tiles;     // tile number of cell (i, j) at i + j * MapWidth
    std::vector<uint32_t> TileLists; // display list of each tile number; 0 draws nothing
    int32_t MapWidth = 0, MapHeight = 0;

    // Hands Visit the cells the pass draws for the camera at (CameraX, CameraY) and the
    // culling radius Distance, in drawing order, each with its display list.
    void WalkTiles(float CameraX, float CameraY, float Distance, const TTileVisit& Visit) const;

protected:
    bool CulledByDistance() const override { return false; }
    void Draw(TObjectPass& Pass) const override;
};

// A 3D grid of display lists, cell (i, j, k) at index i + MapWidth * (j + MapHeight * k).
class TGLTileMap3D : public TGLObject {
public:
    using TGLObject::TGLObject;
    std::vector<uint16_t> Tiles;
    std::vector<uint32_t> TileLists;
    int32_t MapWidth = 0, MapHeight = 0, MapDepth = 0;

    void WalkTiles(float CameraX, float CameraY, float CameraZ, float Distance,
                   const TTileVisit& Visit) const;

protected:
    bool CulledByDistance() const override { return false; }
    void Draw(TObjectPass& Pass) const override;
};
