// RenderKitState.cpp -- the render toolkit's one state object.
#include "renderkit/RenderKitState.h"

TRenderKitState& RenderKit() {
    static TRenderKitState state;
    return state;
}

void ResetRenderKitState() {
    RenderKit() = TRenderKitState();
}
