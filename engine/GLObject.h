// GLObject.h -- the base of the engine's scene objects: things placed in the scene that
// the window component draws in one pass per frame (TOmbrix::RenderObjects), in
// ascending DrawOrder. The kinds of object are in GLObjects.h.
//
// Ownership: the objects in a component's list are made by the component
// (TOmbrix::AddObject<T>(...)), which frees them (DeleteObject, DeleteAllObjects,
// Finalize, destruction). An object constructed directly belongs to whoever constructed
// it and is in no list; that is the "object with no component" case.
#pragma once
#include "platform/sdl/Forms.h" // TObject, TNotifyEvent

class TOmbrix;
struct TObjectPass;

class TGLObject : public TObject {
public:
    explicit TGLObject(TOmbrix* Engine) : Engine(Engine) {}
    TGLObject(const TGLObject&) = delete;
    TGLObject& operator=(const TGLObject&) = delete;

    // Sort key of the component's list; lower values are drawn first. Setting it
    // re-sorts the engine's list.
    float DrawOrder() const { return FDrawOrder; }
    void SetDrawOrder(float Value);

    // When assigned, replaces the built-in drawing. Sender is the component, not the
    // object; the pass gives such an object no colour, transform or scale.
    TNotifyEvent OnDraw;
    TOmbrix* const Engine; // the component that owns and draws the object; null for none

    float X = 0, Y = 0, Z = 0; // world units
    float ColorR = 1, ColorG = 1, ColorB = 1, ColorA = 1;
    float AngleZ = 0, AngleX = 0, AngleY = 0; // degrees, applied z, then x, then y
    float ScaleX = 1, ScaleY = 1, ScaleZ = 1;
    bool Additive = false; // blend (source alpha, one) instead of normal alpha blending
    bool Visible = true;

    // glRotatef for each non-zero angle, about z, x and y in that order.
    virtual void ApplyRotation() const;

protected:
    friend class TOmbrix;
    // Whether the pass skips the object when it is RenderDistance or more from the
    // camera in the x-y plane. Tile maps are never culled as a whole.
    virtual bool CulledByDistance() const { return true; }
    // Whether the object is drawn lit when the component's Lighting is on.
    virtual bool DrawnLit() const { return true; }
    // The kind's own drawing, after the pass has set colour, transform and blending.
    virtual void Draw(TObjectPass& /*Pass*/) const {}

private:
    float FDrawOrder = 0;
};
