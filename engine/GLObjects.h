// GLObjects.h -- the engine's scene objects: things placed in the scene that the window
// component draws in one pass per frame (TOmbrix::RenderObjects), in ascending DrawOrder.
//
// Ownership: objects that take part in the pass are made by the component
// (TOmbrix::AddObject<T>()), which keeps them in its list and frees them
// (DeleteObject, DeleteAllObjects, Finalize, destruction). An object constructed
// directly belongs to whoever constructed it and is in no list, even when given an
// engine; that is the "created with no component" case.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/Forms.h"  // TObject, TNotifyEvent

class TOmbrix;
struct TObjectPass;

class TGLObject : public TObject {
public:
    explicit TGLObject(TOmbrix* Engine) : Engine(Engine) {}
    TGLObject(const TGLObject&) = delete;
    TGLObject& operator=(const TGLObject&) = delete;

    // Sort key of the component's list; lower values are drawn first. Setting it
    // re-sorts the owner's list.
    float DrawOrder() const { return FDrawOrder; }
    void SetDrawOrder(float Value);

    // When assigned, replaces the built-in drawing. Sender is the component, not the
    // object; the pass gives such an object no colour or transform of its own.
    TNotifyEvent OnDraw;
    TOmbrix* const Engine;  // the component that draws the object; null for none

    float X = 0, Y = 0, Z = 0;  // world units
    float ColorR = 1, ColorG = 1, ColorB = 1, ColorA = 1;
    float AngleZ = 0, AngleX = 0, AngleY = 0;  // degrees, applied z, then x, then y
    float ScaleX = 1, ScaleY = 1, ScaleZ = 1;
    bool Additive = false;  // blend (source alpha, one) instead of normal alpha blending
    bool Visible = true;

    // glRotatef for each non-zero angle, about z, x and y in that order.
    virtual void ApplyRotation() const;

protected:
    friend class TOmbrix;
    // Whether the pass skips the object when it is RenderDistance or more from the camera
    // in the x-y plane. Tile maps are never culled as a whole.
    virtual bool CulledByDistance() const { return true; }
    // Whether the object wants lighting when the component's Lighting is on.
    virtual bool DrawnLit() const { return true; }
    // The class's own drawing, after the pass has set colour, transform and blending.
    virtual void Draw(TObjectPass& /*Pass*/) const {}

private:
    float FDrawOrder = 0;
};

// A frame of a picture of the component's AniFile on the sprite quad, always unlit.
class TGLSprite : public TGLObject {
public:
    using TGLObject::TGLObject;
    uint16_t Frame = 0;  // frame number within the picture
    int32_t Anim = 0;    // picture number in the component's AniFile

protected:
    bool DrawnLit() const override { return false; }
    void Draw(TObjectPass& Pass) const override;
};

// Texturing modes of a TGLModel in the pass (its Mode).
constexpr uint8_t ModelUntextured = 0;    // texturing off while the list runs
constexpr uint8_t ModelTextured = 1;      // Texture bound
constexpr uint8_t ModelEyeLinear = 2;     // Texture bound, s and t generated, s eye-linear
constexpr uint8_t ModelObjectLinear = 3;  // the same with s object-linear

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

    uint32_t Texture = 0;      // when not 0: every material's texture, bound before drawing
    uint32_t DisplayList = 0;  // the compiled model
    uint8_t Mode = ModelUntextured;
    bool Wireframe = false;  // polygons as lines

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
    std::vector<uint16_t> Tiles;      // tile number of cell (i, j) at i + j * MapWidth
    std::vector<uint32_t> TileLists;  // display list of each tile number; 0 draws nothing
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
