// OmbrixMessages.cpp -- TOmbrix's window messages: size (viewport and projection), mouse
// movement (with the virtual cursor of full screen) and the placeholder painted while
// there is no view.
#include <GL/gl.h>
#include <GL/glu.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/Ombrix.h"
#include "platform/sdl/Display.h"
#include "renderkit/GLContext.h"

namespace {

constexpr double ViewFieldOfView = 45.0; // degrees, vertical
constexpr double StretchAspect = 1.33;   // the game's 4:3 layout
const char* const NotInitializedText = "OpenGL Not Initialized";
constexpr TColor SizeTextColor = clLime;
constexpr TColor NoticeTextColor = clSilver;
// The placeholder's lines sit at (Height - PlaceholderTextHeight) div 2 and div 4.
constexpr int PlaceholderTextHeight = 10;

} // namespace

// The component's rectangle as a GL viewport in the form's drawable pixels: SDL draws
// the form's whole window, and its drawable can have more pixels than the form's
// logical size (HiDPI, or a full-screen window larger than the mode asked for).
void TOmbrix::SetViewport() {
    TForm* form = FFullScreen ? FParentForm : ParentForm();
    if (!form || form->Width() <= 0 || form->Height() <= 0) {
        glViewport(0, 0, Width(), Height());
        return;
    }
    if (FFullScreen) {
        FullScreenFrameViewport(); // the off-screen picture's, or the whole drawable
        return;
    }
    const double sx = double(form->DrawableWidth()) / form->Width();
    const double sy = double(form->DrawableHeight()) / form->Height();
    const int bottom = form->Height() - Top - Height(); // GL counts rows from the bottom
    glViewport(int(std::lround(Left * sx)), int(std::lround(bottom * sy)),
               int(std::lround(Width() * sx)), int(std::lround(Height() * sy)));
}

void TOmbrix::WMSize() {
    if (FInitialized) {
        if (FFullScreen) {
            SetBounds(0, 0, DisplayWidth, DisplayHeight);
            if (FParentForm) FParentForm->Invalidate();
        }
        SetViewport();
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        // A zero height would make the quotient undefined; it counts as 1, as the
        // toolkit's viewport does.
        const double aspect = Stretch ? StretchAspect : double(Width()) / std::max(Height(), 1);
        gluPerspective(ViewFieldOfView, aspect, double(ZNear), double(ZFar));
        glMatrixMode(GL_MODELVIEW); // the model-view matrix is left as it was
    }
    if (OnResize) OnResize(this);
}

void TOmbrix::WMMouseMove(int X, int Y, TShiftState) {
    FLastMouseX = MouseX;
    FLastMouseY = MouseY;
    if (FFullScreen) {
        // Virtual cursor: the movement is the distance from the screen's centre, where
        // the system cursor is put back after every message.
        const int centreX = DisplayWidth / 2;
        const int centreY = DisplayHeight / 2;
        MouseDX = float(X - centreX);
        MouseDY = float(Y - centreY);
        MouseX += MouseDX;
        MouseY += MouseDY;
        if (MouseX < 0)
            MouseX = 0;
        else if (MouseX > DisplayWidth - 1)
            MouseX = float(DisplayWidth - 1);
        if (MouseY < 0)
            MouseY = 0;
        else if (MouseY > DisplayHeight - 1)
            MouseY = float(DisplayHeight - 1);
        SetCursorPos(centreX, centreY);
    } else {
        MouseX = float(X);
        MouseY = float(Y);
        MouseDX = MouseX - FLastMouseX;
        MouseDY = MouseY - FLastMouseY;
    }
    if (OnMouseMove) OnMouseMove(this, MouseX, MouseY, MouseDX, MouseDY);
}

void TOmbrix::WMPaint(TCanvas& Canvas) {
    TWinControl::WMPaint(Canvas);
    if (FInitialized) return;

    char size[32];
    std::snprintf(size, sizeof size, "[%d, %d]", Width(), Height());
    Text = size;

    Canvas.Brush.Style = TBrushStyle::bsSolid;
    Canvas.Brush.Color = Color;
    Canvas.FillRect({0, 0, Width(), Height()});

    Canvas.Brush.Style = TBrushStyle::bsClear;
    Canvas.Font = TFont();
    Canvas.Font.Color = SizeTextColor;
    Canvas.TextOut((Width() - Canvas.TextWidth(Text)) / 2, (Height() - PlaceholderTextHeight) / 2,
                   Text);
    Canvas.Font.Color = NoticeTextColor;
    Canvas.TextOut((Width() - Canvas.TextWidth(NotInitializedText)) / 2,
                   (Height() - PlaceholderTextHeight) / 4, NotInitializedText);
}
