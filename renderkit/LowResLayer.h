// LowResLayer.h -- a layer at a fraction of the view's resolution for faint, soft things
// that cover much of the view (smoke puffs close to the eye): drawn into the layer they
// shade a fraction of the pixels, and the layer is blended onto the view once. What is
// drawn into it blends with its colour premultiplied, so the one blend of the layer gives
// what the same draws blended onto the view one by one would have given, at the layer's
// resolution.
//
// Uses GL_EXT_framebuffer_object and glBlendFuncSeparate (OpenGL 1.4), looked up at run
// time; without them Begin says no and the caller draws as usual. Needs the GL context
// current; its GL names live and die with that context. Plain data: Release deletes the
// names, Forget drops them (their context gone).
#pragma once
#include <cstdint>

class TLowResLayer {
public:
    // Remembers the bound framebuffer and viewport, binds the layer (made, or remade, at
    // 1/Divisor of the viewport's size) with the viewport over it, clears its colour to
    // transparent and its depth to far. The caller then draws what may hide the layer's
    // contents into the depth buffer (colour writes off), then calls BlendInto. False,
    // and nothing changed, when the context cannot.
    bool Begin(int Divisor);
    // Sets the blending for drawing into the layer: colour as (source alpha, one minus
    // source alpha), alpha as (one, one minus source alpha), so the layer holds the
    // premultiplied colour of everything drawn and how much it covers.
    void BlendInto();
    // Binds the view's framebuffer and viewport again and blends the layer over the whole
    // viewport (one, one minus source alpha), linearly filtered. Leaves the normal blend
    // function (source alpha, one minus source alpha); every other state it changes is put
    // back.
    void End();

    void Release();
    void Forget();
    bool Made() const { return FFramebuffer != 0; }

private:
    bool Make(int Width, int Height);

    uint32_t FFramebuffer = 0, FColour = 0, FDepth = 0;
    int FWidth = 0, FHeight = 0;
    int FTextureWidth = 0, FTextureHeight = 0;
    // The view's, restored by End.
    int32_t FViewFramebuffer = 0;
    int32_t FViewport[4] = {};
};
