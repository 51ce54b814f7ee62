// RenderKitState.h -- all of the render toolkit's module state in one object: the GL
// slot table, the full-screen mode and the form it took over, the default projection's
// clipping distances, and the texture loaders' filter settings. The names the toolkit's
// callers use (GLSlots, FullScreenActive, TextureFilter, ...) are references into the
// one instance, so a test puts all of it back with ResetRenderKitState().
#pragma once
#include <GL/gl.h>

#include <array>
#include <cstdint>

#include "platform/sdl/Forms.h"
#include "platform/sdl/GLContext.h"
#include "renderkit/OffscreenView.h"

constexpr uint8_t MaxGLSlots = 4;

// A window bound to its GL rendering context. SDL has no device context apart from the
// window, so DeviceContext is the window again; it is kept so that a slot is in use
// exactly while it holds all three.
struct TGLSlot {
    TWindowHandle Window = nullptr;
    TWindowHandle DeviceContext = nullptr;
    TGLContext RenderingContext = nullptr;
};

struct TRenderKitState {
    // Slots (GLContext.h).
    std::array<TGLSlot, MaxGLSlots> GLSlots{};
    uint8_t GLSlotCount = 0;
    bool FullScreenActive = false;
    uint16_t FullScreenWidth = 0, FullScreenHeight = 0, FullScreenBits = 0;
    TForm* SavedForm = nullptr;
    TBorderStyle SavedBorderStyle = TBorderStyle::bsSizeable;
    float ZNear = 0.1f;
    float ZFar = 1000.0f;
    // The drawable size the full-screen viewport was last set to. The window reaches its
    // full-screen size only once the window system has handled the switch, which can be
    // after CreateGLFullScreen or ChangeGLResolution returned, so presenting checks it.
    int FullScreenViewportWidth = 0, FullScreenViewportHeight = 0;
    // Where the window did not take the mode's size (a display that cannot switch modes
    // gives a desktop-sized window), full-screen frames are drawn off screen at the
    // mode's size and scaled onto the window when presented; where it did, on the window.
    TOffscreenView FullScreenPicture;
    // The picture of the frame being drawn is on the window's back buffer already (a
    // frame capture put it there), so the swap must not draw it again over what came after.
    bool FullScreenPictureShown = false;

    // Texture loading (Textures.h).
    int32_t TextureFilter = GL_LINEAR;
    bool UseMipmaps = false;
};

// The toolkit's one state object.
TRenderKitState& RenderKit();
// Back to the start values; releases nothing (tests, after their contexts are gone).
void ResetRenderKitState();
