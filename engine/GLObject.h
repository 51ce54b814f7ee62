// GLObject.h -- the base of the scene objects that the window component (TOmbrix) owns
// and draws in one pass. Only what the component's list needs is here so far; the
// object kinds (sprites, models, tile maps) and the pass build on it.
#pragma once
#include "platform/Forms.h"

class TOmbrix;

class TGLObject : public TObject {
public:
    explicit TGLObject(TOmbrix* Engine) : Engine(Engine) {}

    float DrawOrder = 0; // sort key of the component's list: lower values draw first
    TOmbrix* Engine;     // the component that owns and draws the object, or null
};
