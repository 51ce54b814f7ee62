// OmbrixView.cpp -- TOmbrix's OpenGL view: creating it (full screen or windowed) and
// raising OnInitialize, releasing it, switching mode and lighting, and the per-frame
// clear and present.
#include <GL/gl.h>

#include "engine/Ombrix.h"
#include "platform/core/Errors.h"
#include "platform/core/MessageBox.h"
#include "platform/core/Random.h"
#include "renderkit/GLContext.h"

namespace {
constexpr uint8_t ViewSlot = 1; // the only slot the component ever creates
}

bool TOmbrix::Initialize() {
    if (FInitialized) return false;
    Randomize();
    try {
        FInitialized = CreateView();
    } catch (const EGLError& e) {
        // No context on this machine: the player is told, the placeholder stays, and
        // the next activation tries again.
        ShowMessage(e.what());
        FInitialized = false;
    }
    if (!FInitialized) return false;

    BuildQuadList(FSpriteList, /*Textured*/ true, /*WithNormals*/ true, /*DoubleSided*/ true,
                  /*Mirrored*/ false);
    SetLighting(FLighting);
    SortObjects();
    LoadAnimations();
    if (UseZBuffer)
        glEnable(GL_DEPTH_TEST);
    else
        glDisable(GL_DEPTH_TEST);
    if (OnInitialize) OnInitialize(this);
    return true;
}

bool TOmbrix::CreateView() {
    if (!FFullScreen) {
        Show();
        return CreateGLWindow(ParentForm() ? ParentForm()->Handle() : nullptr) > 0;
    }
    if (!FParentForm) return false;
    FParentForm->SetCursor(TCursor::crNone);
    FParentForm->FormStyle = TFormStyle::fsStayOnTop;
    // In full screen the form's window gets the mouse buttons, so it takes over the
    // component's handlers unless it has its own.
    if (!FParentForm->OnMouseDown && OnMouseDown) FParentForm->OnMouseDown = OnMouseDown;
    if (!FParentForm->OnMouseUp && OnMouseUp) FParentForm->OnMouseUp = OnMouseUp;
    // Hidden controls take no part in alignment, so the component sees no size change
    // and the default projection stays in force.
    Hide();
    const bool created = CreateGLFullScreen(FParentForm, DisplayWidth, DisplayHeight, Bits) > 0;
    FParentForm->Show();
    return created;
}

void TOmbrix::Finalize() {
    DeleteAllObjects();
    if (!FInitialized) return;
    FInitialized = false;
    try {
        ReleaseAllGLContexts();
    } catch (...) {
        // The component ends without a view in any case.
    }
}

void TOmbrix::ClearScreen() {
    if (!FInitialized) return;
    glClear(UseZBuffer ? GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT : GL_COLOR_BUFFER_BIT);
}

void TOmbrix::SwapScreen() {
    if (FInitialized) SwapGLBuffers(ViewSlot);
}

void TOmbrix::SetLighting(bool Value) {
    FLighting = Value;
    if (!FInitialized) return;
    // Only the switches: the game places the light while it draws.
    if (Value) {
        EnableLighting();
    } else {
        glDisable(GL_LIGHTING);
        glDisable(GL_LIGHT0);
    }
}

void TOmbrix::SetFullScreen(bool Value) {
    if (Designing() || !FInitialized) {
        FFullScreen = Value; // takes effect at the next Initialize
        return;
    }
    Finalize();
    if (FFullScreen && SavedForm) SavedForm->SetBorderStyle(SavedBorderStyle);
    // The form's stay-on-top style and empty cursor stay as full screen left them.
    FFullScreen = Value;
    Initialize();
}
