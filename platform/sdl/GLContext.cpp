// GLContext.cpp -- OpenGL contexts on the forms' SDL windows, and the swap interval
// that keeps the frame rate the pacer's on every display.
#include "platform/sdl/GLContext.h"

#include <cstdlib>
#include <map>

#include "platform/core/Errors.h"
#include "platform/sdl/Application.h"
#include "platform/sdl/PlatformPrivate.h"

namespace {
// Every live context and the window it was made for.
std::map<TGLContext, TWindowHandle>& Contexts() {
    static std::map<TGLContext, TWindowHandle> contexts;
    return contexts;
}

TFramePacer* Pacer() {
    return Application() ? &Application()->Pacer : nullptr;
}
} // namespace

TGLContext CreateGLContext(TWindowHandle window, int /*colorBits*/, int depthBits) {
    if (!window) throw EGLError("Cannot create an OpenGL context: no window");
    // The colour bits were fixed with the window's visual (8 bits a channel, the
    // desktop's depth); asking again here only matters to EGL, which chooses its
    // configuration now.
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, depthBits);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) throw EGLError(std::string("Cannot create an OpenGL context: ") + SDL_GetError());
    Contexts()[context] = window;
    // SDL made it current; the swap interval belongs to the current context.
    UpdateSwapInterval(window);
    return context;
}

void ActivateGLContext(TWindowHandle window, TGLContext context) {
    if (!window || !context) return;
    if (SDL_GL_MakeCurrent(window, context) != 0)
        throw EGLError(std::string("Cannot activate the OpenGL context: ") + SDL_GetError());
    UpdateSwapInterval(window);
}

void DeactivateGLContext() {
    SDL_GL_MakeCurrent(nullptr, nullptr);
}

void DeleteGLContext(TGLContext context) {
    if (!context) return;
    if (SDL_GL_GetCurrentContext() == context) DeactivateGLContext();
    SDL_GL_DeleteContext(context);
    Contexts().erase(context);
}

void SwapGLWindow(TWindowHandle window) {
    if (window) SDL_GL_SwapWindow(window);
}

void* GLProcAddress(const char* Name) {
    return SDL_GL_GetProcAddress(Name);
}

bool GLExtensionSupported(const char* Name) {
    return SDL_GL_GetCurrentContext() && SDL_GL_ExtensionSupported(Name) == SDL_TRUE;
}

bool WindowHasGLContext(TWindowHandle window) {
    for (const auto& entry : Contexts())
        if (entry.second == window) return true;
    return false;
}

void UpdateSwapInterval(TWindowHandle window) {
    // Only while one of our contexts is current on this window: the interval is a
    // property of the current context.
    SDL_GLContext current = SDL_GL_GetCurrentContext();
    if (!window || !current || SDL_GL_GetCurrentWindow() != window) return;
    TFramePacer* pacer = Pacer();
    SDL_DisplayMode mode{};
    const int display = SDL_GetWindowDisplayIndex(window);
    const bool modeKnown = display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0;
    if (pacer && pacer->FollowDisplay)
        pacer->FramesPerSecond =
            modeKnown && mode.refresh_rate > 0 ? uint32_t(mode.refresh_rate) : 60;
    const int rate = pacer ? int(pacer->FramesPerSecond) : 60;
    // The game applies per-frame constants tuned for 60 frames a second, so vsync is
    // used only where the display refreshes at that rate (59.94 Hz reads as 59 or 60).
    // On a 144 Hz display, or a virtual one without a rate, swaps do not wait and the
    // pacer alone keeps the rate. With the pacer off (fake clocks, timedemos) the loop
    // runs as fast as it can, and swaps must not wait for the display either.
    // With no cap the display's refresh is the only pace there is, whatever its rate;
    // with vsync turned off swaps never wait.
    const bool paced = !pacer || pacer->Enabled;
    const bool wanted = !pacer || pacer->VSync;
    const bool uncapped = pacer && !pacer->Capped;
    const bool displayAtRate = modeKnown && mode.refresh_rate != 0 &&
                               (uncapped || std::abs(mode.refresh_rate - rate) <= 1);
    const bool synced = paced && wanted && displayAtRate && SDL_GL_SetSwapInterval(1) == 0;
    if (!synced) SDL_GL_SetSwapInterval(0);
    if (pacer) pacer->DisplaySynced = synced;
}
