// GLContext.cpp -- the slot table: creating, resizing, presenting and releasing GL
// views, and the full-screen display mode that goes with them.
#include "renderkit/GLContext.h"

#include <GL/gl.h>

#include "platform/core/MessageBox.h"
#include "platform/sdl/Display.h"
#include "renderkit/OffscreenView.h"

std::array<TGLSlot, MaxGLSlots>& GLSlots = RenderKit().GLSlots;
uint8_t& GLSlotCount = RenderKit().GLSlotCount;
bool& FullScreenActive = RenderKit().FullScreenActive;
uint16_t& FullScreenWidth = RenderKit().FullScreenWidth;
uint16_t& FullScreenHeight = RenderKit().FullScreenHeight;
uint16_t& FullScreenBits = RenderKit().FullScreenBits;
TForm*& SavedForm = RenderKit().SavedForm;
TBorderStyle& SavedBorderStyle = RenderKit().SavedBorderStyle;
float& ZNear = RenderKit().ZNear;
float& ZFar = RenderKit().ZFar;

namespace {

const char* const GLWindowErrorText = "Error 1 initializing GL window";
constexpr int WindowedColorBits = 32;
constexpr int DepthBits = 24;
constexpr uint8_t FullScreenSlot = 1; // full screen is refused while any slot exists

// The slot of that number while it is in use, else null.
TGLSlot* SlotInUse(uint8_t Slot) {
    if (Slot < 1 || Slot > MaxGLSlots) return nullptr;
    TGLSlot& slot = GLSlots[Slot - 1];
    return slot.RenderingContext ? &slot : nullptr;
}

void RequestDisplayMode(int Width, int Height, int Bits) {
    TDevMode request;
    request.PelsWidth = uint32_t(Width);
    request.PelsHeight = uint32_t(Height);
    request.BitsPerPel = uint32_t(Bits);
    ChangeDisplaySettings(&request, CDS_FULLSCREEN); // an unavailable mode is not reported
}

// Binds a new context to Window in slot number Slot and makes it current. If the
// context cannot be made the error goes on to the caller and the slot stays free.
void FillSlot(uint8_t Slot, TWindowHandle Window, int ColorBits) {
    TGLSlot& slot = GLSlots[Slot - 1];
    slot = TGLSlot();
    TGLContext context = CreateGLContext(Window, ColorBits, DepthBits);
    try {
        ActivateGLContext(Window, context);
    } catch (...) {
        DeleteGLContext(context); // a context that cannot be made current is no use
        throw;
    }
    slot.Window = Window;
    slot.DeviceContext = Window;
    slot.RenderingContext = context;
}

// The drawable size the full-screen viewport was last set to (RenderKitState.h).
int& FullScreenViewportWidth = RenderKit().FullScreenViewportWidth;
int& FullScreenViewportHeight = RenderKit().FullScreenViewportHeight;

// Where full-screen frames are drawn, and whether this frame's picture is on the window
// already (RenderKitState.h).
TOffscreenView& FullScreenPicture = RenderKit().FullScreenPicture;
bool& FullScreenPictureShown = RenderKit().FullScreenPictureShown;

// Chooses where full-screen frames are drawn for the window's drawable size, and sets the
// viewport over it. False when nothing changed.
bool FollowFullScreenDrawable(TForm* Form) {
    if (Form->DrawableWidth() == FullScreenViewportWidth &&
        Form->DrawableHeight() == FullScreenViewportHeight &&
        FullScreenPicture.Active() == OffscreenFullScreen())
        return false;
    FullScreenViewportWidth = Form->DrawableWidth();
    FullScreenViewportHeight = Form->DrawableHeight();
    const bool modeTaken =
        FullScreenViewportWidth == FullScreenWidth && FullScreenViewportHeight == FullScreenHeight;
    if (modeTaken || !FullScreenPicture.Start(FullScreenWidth, FullScreenHeight))
        FullScreenPicture.Stop();
    FullScreenFrameViewport();
    return true;
}

// The viewport over the full-screen frame, the off-screen picture's or the window's
// whole drawable (the window can be larger than the mode asked for, and the platform
// scales the form's logical size onto it), then the toolkit's resize (identity, clear).
void FitFullScreenViewport(TForm* Form) {
    FullScreenViewportWidth = FullScreenViewportHeight = -1; // decide again
    FollowFullScreenDrawable(Form);
    if (FullScreenPicture.Active())
        ResizeGLViewport(FullScreenPicture.Width(), FullScreenPicture.Height(), FullScreenSlot);
    else
        ResizeGLViewport(FullScreenViewportWidth, FullScreenViewportHeight, FullScreenSlot);
}

} // namespace

uint8_t CreateGLWindow(TWindowHandle Window) {
    FullScreenActive = false;
    if (GLSlotCount >= MaxGLSlots || !Window) {
        ShowMessage(GLWindowErrorText);
        return 0;
    }
    const uint8_t slot = GLSlotCount + 1;
    // GL and GLU are linked, so there is no library start-up to run here.
    FillSlot(slot, Window, WindowedColorBits);
    GLSlotCount++;
    SetupGLState();
    return slot; // the window component sets the viewport at its next size change
}

uint8_t CreateGLFullScreen(TForm* Form, int Width, int Height, int Bits) {
    if (GLSlotCount > 0 || !Form) return 0;
    const uint8_t slot = GLSlotCount + 1;

    RequestDisplayMode(Width, Height, Bits);
    SavedForm = Form;
    SavedBorderStyle = Form->BorderStyle();
    Form->SetBorderStyle(TBorderStyle::bsNone);
    Form->SetWindowState(TWindowState::wsMaximized);

    try {
        FillSlot(slot, Form->Handle(), Bits);
    } catch (...) {
        // Without a view the program goes on in a window; leaving the display in the
        // game's mode would strand the player there.
        ChangeDisplaySettings(nullptr, 0);
        throw;
    }
    FullScreenActive = true;
    FullScreenWidth = uint16_t(Width);
    FullScreenHeight = uint16_t(Height);
    FullScreenBits = uint16_t(Bits);
    GLSlotCount++;

    SetupGLState();
    FitFullScreenViewport(Form);
    Form->Show();
    return slot;
}

void ChangeGLResolution(TForm* Form, int Width, int Height, int Bits) {
    if (!FullScreenActive) return;
    if (Width == FullScreenWidth && Height == FullScreenHeight && Bits == FullScreenBits) return;
    FullScreenWidth = uint16_t(Width);
    FullScreenHeight = uint16_t(Height);
    FullScreenBits = uint16_t(Bits);
    RequestDisplayMode(Width, Height, Bits);
    if (!Form) return;
    Form->SetClientSize(Width, Height);
    FitFullScreenViewport(Form);
    Form->Show();
}

void ResizeGLViewport(int Width, int Height, uint8_t Slot) {
    if (!SlotInUse(Slot)) return;
    glViewport(0, 0, Width, Height == 0 ? 1 : Height);
    glLoadIdentity(); // the modelview matrix, current since SetupGLState
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void SwapGLBuffers(uint8_t Slot) {
    TGLSlot* slot = SlotInUse(Slot);
    if (!slot) return;
    const bool fullScreen = FullScreenActive && Slot == FullScreenSlot;
    if (fullScreen) ShowFullScreenPicture();
    SwapGLWindow(slot->DeviceContext);
    FullScreenPictureShown = false;
    if (!fullScreen) return;
    // Only the viewport (and where frames are drawn) follows the window: the next frame
    // clears and draws as usual.
    if (!SavedForm || !FollowFullScreenDrawable(SavedForm)) FullScreenPicture.Bind();
}

bool OffscreenFullScreen() {
    return FullScreenActive && FullScreenPicture.Active();
}

void ShowFullScreenPicture() {
    if (!OffscreenFullScreen() || FullScreenPictureShown) return;
    FullScreenPicture.Show(FullScreenViewportWidth, FullScreenViewportHeight);
    FullScreenPictureShown = true;
}

void FullScreenFrameViewport() {
    if (OffscreenFullScreen())
        FullScreenPicture.Bind();
    else
        glViewport(0, 0, FullScreenViewportWidth, FullScreenViewportHeight);
}

void ReleaseGLContext(uint8_t Slot) {
    if (Slot == 0 || Slot > GLSlotCount) return;
    TGLSlot& slot = GLSlots[Slot - 1];
    if (slot.RenderingContext) {
        try {
            ActivateGLContext(slot.DeviceContext, slot.RenderingContext);
            FullScreenPicture.Stop();
            if (FullScreenActive) {
                ChangeDisplaySettings(nullptr, 0); // back to the desktop mode
                ShowCursor(true);
                ShowWindow(slot.Window, SW_SHOWNORMAL);
            }
            DeactivateGLContext();
            DeleteGLContext(slot.RenderingContext);
        } catch (...) {
            // A failing release must not keep the program from going on or ending.
        }
        FullScreenPicture.Forget(); // gone with the context in any case
        FullScreenPictureShown = false;
        slot = TGLSlot();
    }
    if (Slot == GLSlotCount) {
        GLSlotCount--;
        while (GLSlotCount > 0 && !GLSlots[GLSlotCount - 1].RenderingContext)
            GLSlotCount--;
    }
}

void ReleaseAllGLContexts() {
    if (GLSlotCount < 1) return;
    glFlush();
    for (uint8_t slot = GLSlotCount; slot >= 1; slot--)
        ReleaseGLContext(slot);
}

void ResetGLSlotsForTests() {
    ResetRenderKitState();
}
