// ObjectPass.h -- the GL state one object pass (TOmbrix::RenderObjects) has last set,
// so that it switches blending, polygon mode and lighting only when they change
// between objects. Private to the engine's object drawing.
#pragma once

class TOmbrix;

struct TObjectPass {
    const TOmbrix& Engine;
    bool Additive = false; // blend (source alpha, one) in force
    bool Wire = false;     // polygons drawn as lines
    bool Lit = false;      // GL_LIGHTING on

    // Each issues its GL call only when Value differs from what the pass last set.
    void SetAdditive(bool Value);
    void SetWire(bool Value);
    void SetLit(bool Value);
};
