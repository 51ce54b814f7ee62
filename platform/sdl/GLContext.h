// GLContext.h -- OpenGL contexts on SDL windows (the "OpenGL loader" of the design:
// here GL and GLU are linked, not loaded at run time).
#pragma once
#include "platform/sdl/Forms.h"

using TGLContext = void*; // an SDL_GLContext

// Creates a double-buffered RGBA context with a depth buffer for the window. Colour
// bits are a wish: the window's visual decides (a 16-bit wish on a 24-bit desktop
// gives 24). Throws EGLError with the reason when no context can be made.
TGLContext CreateGLContext(TWindowHandle window, int colorBits, int depthBits);
// Makes the context current on the window (no-op for nulls).
void ActivateGLContext(TWindowHandle window, TGLContext context);
void DeactivateGLContext();
void DeleteGLContext(TGLContext context);
// Presents the back buffer. Swaps do not wait for vsync unless the display runs at the
// pacer's rate, so the frame rate stays the pacer's on every display.
void SwapGLWindow(TWindowHandle window);
// The current context's entry point of that name (an extension's), or null. GL itself
// is linked; only extensions are looked up at run time.
void* GLProcAddress(const char* Name);
// Whether the current context offers the extension.
bool GLExtensionSupported(const char* Name);
