// GLContext.h -- the render toolkit's OpenGL slots: creating a GL view on a window or
// full screen on a form, presenting, resizing, changing the display mode, releasing
// (which puts the desktop mode back), plus the fixed GL state every drawing relies on,
// the unit quad and the lighting switch.
//
// Module-wide state: one table of four slots, held with the rest of the toolkit's state
// in RenderKit() (RenderKitState.h). The game only ever uses slot 1. Slot numbers start
// at 1; a result of 0 means no slot was created.
#pragma once
#include <array>
#include <cstdint>

#include "platform/sdl/Forms.h"
#include "platform/sdl/GLContext.h"
#include "renderkit/RenderKitState.h"

// GLSlots[n - 1] is slot number n.
extern std::array<TGLSlot, MaxGLSlots>& GLSlots;
// Slots in use; a new slot always takes number GLSlotCount + 1, and after a release the
// count names the highest slot still in use.
extern uint8_t& GLSlotCount;
// Set by a successful CreateGLFullScreen, cleared at the start of every CreateGLWindow;
// a release leaves it set, so releasing a second slot also restores the desktop mode.
extern bool& FullScreenActive;
// The display mode last requested by CreateGLFullScreen or ChangeGLResolution.
extern uint16_t &FullScreenWidth, &FullScreenHeight, &FullScreenBits;
// The form CreateGLFullScreen made borderless and its border style before; the window
// component gives the style back when it leaves full screen.
extern TForm*& SavedForm;
extern TBorderStyle& SavedBorderStyle;
// Near and far clipping distances (world units) of the default projection; the window
// component's own projection uses them too.
extern float& ZNear;
extern float& ZFar;

// A windowed slot on Window (32 colour bits, 24 depth bits), made current, with the fixed
// GL state set. No free slot or a null window: "Error 1 initializing GL window" and 0.
// An error of the context creation (EGLError) goes to the caller; the slot stays free.
uint8_t CreateGLWindow(TWindowHandle Window);
// Switches the display to Width x Height x Bits (the platform takes the closest mode it
// has), makes Form borderless and maximized, and creates slot 1 on it. Returns 0 with no
// message while any slot exists or without a form.
uint8_t CreateGLFullScreen(TForm* Form, int Width, int Height, int Bits);
// Switches the full-screen mode while the program runs; nothing while windowed or when
// the mode is the one already in force.
void ChangeGLResolution(TForm* Form, int Width, int Height, int Bits);
// glViewport(0, 0, Width, Height) (a height of 0 counts as 1), reset of the current
// matrix and a clear, for a slot in use; nothing for any other slot number.
void ResizeGLViewport(int Width, int Height, uint8_t Slot);
// Presents the slot's frame. In full screen the frame may have been drawn off screen (see
// OffscreenFullScreen): it is scaled onto the window first, and the next frame is drawn
// off screen again.
void SwapGLBuffers(uint8_t Slot);

// True while full-screen frames are drawn off screen at the mode's size because the
// window did not take that size (the display cannot switch modes): at present time the
// picture is scaled onto the window, its shape kept, black around it.
bool OffscreenFullScreen();
// Puts the off-screen picture of the frame drawn so far on the window's back buffer, as
// the swap would, and leaves the window bound with the viewport over all of it: for
// reading the frame back as the screen shows it. Nothing when frames go to the window.
void ShowFullScreenPicture();
// glViewport over what full-screen frames are drawn on: the off-screen picture, or the
// whole window.
void FullScreenFrameViewport();
// Releases a slot (restoring the desktop mode while FullScreenActive); errors are
// swallowed. Slot 0, a slot above GLSlotCount or one already released: nothing.
void ReleaseGLContext(uint8_t Slot);
void ReleaseAllGLContexts();

// The fixed state: default projection (50 degrees, aspect 1.33, ZNear..ZFar), modelview
// current, alpha blending, depth test, texturing, back-face culling, colour material,
// separate specular colour. Needs a current context; lighting stays off.
void SetupGLState();
// Compiles the unit square (-1..1 in x and y at z = 0, front facing +z) into List; a List
// of 0 gets a new display-list name. Needs a current context.
void BuildQuadList(uint32_t& List, bool Textured, bool WithNormals, bool DoubleSided,
                   bool Mirrored);
// GL_LIGHTING and GL_LIGHT0 on. Needs a current context.
void EnableLighting();
// The model-view matrix (current since SetupGLState) back to identity, where each
// frame's drawing starts. Needs a current context.
void ResetModelView();

// Puts the module state back to its start values (tests); releases nothing. The same as
// ResetRenderKitState().
void ResetGLSlotsForTests();
