// FormPaint.cpp -- WM_PAINT for forms: the form and its visible controls paint into a
// bitmap that is put on the window, unless an OpenGL view owns the window's picture.
// Also the form's measuring canvas.
#include <memory>

#include "platform/sdl/Canvas.h"
#include "platform/sdl/Forms.h"
#include "platform/sdl/PlatformPrivate.h"

namespace {
void Present(SDL_Window* window, TBitmap& picture) {
    SDL_Surface* target = SDL_GetWindowSurface(window);
    if (!target || picture.Width() <= 0 || picture.Height() <= 0) return;
    SDL_Surface* source =
        SDL_CreateRGBSurfaceWithFormatFrom(picture.ScanLine(0), picture.Width(), picture.Height(),
                                           24, picture.Width() * 3, SDL_PIXELFORMAT_RGB24);
    if (!source) return;
    SDL_BlitScaled(source, nullptr, target, nullptr);
    SDL_FreeSurface(source);
    SDL_UpdateWindowSurface(window);
}
} // namespace

void TForm::DeliverPaint() {
    FPaintPending = false;
    if (FWidth <= 0 || FHeight <= 0) return;
    TBitmap picture(FWidth, FHeight);
    WMPaint(picture.Canvas());
    for (TWinControl* control : std::vector<TWinControl*>(FControls)) {
        if (!control->Visible() || control->Width() <= 0 || control->Height() <= 0) continue;
        TBitmap part(control->Width(), control->Height());
        control->WMPaint(part.Canvas());
        const TRect whole{0, 0, part.Width(), part.Height()};
        const TRect place{control->Left, control->Top, control->Left + part.Width(),
                          control->Top + part.Height()};
        picture.Canvas().CopyRect(place, part.Canvas(), whole);
    }
    // With a GL context the view draws the window; a plain framebuffer would fight it.
    if (FVisible && !WindowHasGLContext(FWindow)) Present(FWindow, picture);
}

TCanvas& TForm::Canvas() {
    if (!FMeasureBitmap) FMeasureBitmap = std::make_unique<TBitmap>(1, 1);
    TCanvas& canvas = FMeasureBitmap->Canvas();
    canvas.Font = Font;
    return canvas;
}

void TPlatformAccess::PaintIfPending(TForm& form) {
    if (form.FPaintPending && form.FVisible) form.DeliverPaint();
}
