// Forms.cpp -- TWinControl and TForm: parents and children, bounds and client
// alignment, visibility, border style and window state on the form's SDL window.
#include "platform/sdl/Forms.h"

#include <algorithm>
#include <stdexcept>

#include "platform/sdl/Application.h"
#include "platform/sdl/PlatformPrivate.h"

// --- TWinControl ---

TWinControl::TWinControl(TComponent* owner) : TComponent(owner) {
    // A control created on a form lives on it, as the form designer would place it.
    if (auto* form = dynamic_cast<TForm*>(owner)) SetParent(form);
}

TWinControl::~TWinControl() {
    SetParent(nullptr);
}

void TWinControl::SetParent(TForm* form) {
    if (form == FParent) return;
    if (FParent) {
        auto& siblings = FParent->FControls;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
        FParent->Invalidate();
    }
    FParent = form;
    if (form) {
        form->FControls.push_back(this);
        form->RealignControls();
        form->Invalidate();
    }
}

void TWinControl::SetBounds(int left, int top, int width, int height) {
    Left = left;
    Top = top;
    if (width == FWidth && height == FHeight) return;
    FWidth = width;
    FHeight = height;
    SizeChanged();
    WMSize();
}

void TWinControl::Show() {
    if (FVisible) return;
    FVisible = true;
    VisibleChanged();
    // A control that was hidden took no part in its parent's alignment.
    if (FParent) FParent->RealignControls();
    Invalidate();
}

void TWinControl::Hide() {
    if (!FVisible) return;
    FVisible = false;
    VisibleChanged();
    Invalidate();
}

void TWinControl::Invalidate() {
    TForm* form = FParent ? FParent : dynamic_cast<TForm*>(this);
    if (form) form->FPaintPending = true;
}

void TWinControl::WMPaint(TCanvas& canvas) {
    // The class library's background erase.
    canvas.Brush.Color = Color;
    canvas.Brush.Style = TBrushStyle::bsSolid;
    canvas.FillRect(TRect{0, 0, FWidth, FHeight});
}

void TWinControl::WMSize() {}

void TWinControl::WMMouseMove(int, int, TShiftState) {}

void TWinControl::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    if (OnMouseDown) OnMouseDown(this, button, shift, x, y);
}

void TWinControl::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
    if (OnMouseUp) OnMouseUp(this, button, shift, x, y);
}

TWindowHandle TWinControl::Handle() const {
    if (FParent) return FParent->Handle();
    if (auto* form = dynamic_cast<const TForm*>(this)) return form->Handle();
    return nullptr;
}

// --- TForm ---

namespace {
constexpr int DefaultFormWidth = 320;
constexpr int DefaultFormHeight = 240;

SDL_Window* CreateFormWindow(int width, int height) {
    // On X11 the window's visual is chosen when the window is created, so the GL
    // attributes must be in place before: double buffer, 24-bit depth, 8 bits a colour.
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    const uint32_t flags = SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | SDL_WINDOW_ALLOW_HIGHDPI;
    SDL_Window* window =
        SDL_CreateWindow("", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (!window) {
        // A desktop with fewer colour bits (16-bit X servers) has no 8-bit visual.
        SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 0);
        SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 0);
        SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 0);
        window = SDL_CreateWindow("", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                  flags);
    }
    if (!window) throw std::runtime_error(std::string("Cannot create a window: ") + SDL_GetError());
    return window;
}
} // namespace

TForm::TForm(TComponent* owner) : TWinControl(owner) {
    if (!Application()) throw std::logic_error("A form needs the application object");
    SetParent(nullptr); // forms are top-level windows, whoever owns them
    FVisible = false;
    FWidth = DefaultFormWidth;
    FHeight = DefaultFormHeight;
    FWindow = CreateFormWindow(FWidth, FHeight);
    Application()->RegisterForm(this);
}

TForm::~TForm() {
    SetMouseCapture(false);
    for (TWinControl* control : std::vector<TWinControl*>(FControls))
        control->SetParent(nullptr);
    if (Application()) Application()->UnregisterForm(this);
    SDL_DestroyWindow(FWindow);
}

void TForm::SetBorderStyle(TBorderStyle style) {
    FBorderStyle = style;
    SDL_SetWindowBordered(FWindow, style == TBorderStyle::bsNone ? SDL_FALSE : SDL_TRUE);
    ApplyWindowState();
}

void TForm::SetWindowState(TWindowState state) {
    FWindowState = state;
    ApplyWindowState();
}

bool TForm::Maximized() const {
    const uint32_t flags = SDL_GetWindowFlags(FWindow);
    return !FFullScreen && (flags & SDL_WINDOW_MAXIMIZED) && !(flags & SDL_WINDOW_FULLSCREEN);
}

void TForm::ApplyWindowState() {
    // In a display-mode switch the window already covers the screen in that mode.
    if (FFullScreen) return;
    const uint32_t flags = SDL_GetWindowFlags(FWindow);
    if (FWindowState == TWindowState::wsMaximized) {
        // Borderless and maximized is the class library's way of covering the screen.
        if (FBorderStyle == TBorderStyle::bsNone) {
            SDL_SetWindowFullscreen(FWindow, SDL_WINDOW_FULLSCREEN_DESKTOP);
        } else {
            if (flags & SDL_WINDOW_FULLSCREEN) SDL_SetWindowFullscreen(FWindow, 0);
            SDL_MaximizeWindow(FWindow);
        }
        return;
    }
    if (flags & SDL_WINDOW_FULLSCREEN) SDL_SetWindowFullscreen(FWindow, 0);
    if (flags & SDL_WINDOW_MAXIMIZED) SDL_RestoreWindow(FWindow);
}

void TForm::SetCursor(TCursor cursor) {
    FCursorHidden = cursor == TCursor::crNone;
    UpdateCursorVisibility();
}

void TForm::SetResizable(bool resizable) {
    SDL_SetWindowResizable(FWindow, resizable ? SDL_TRUE : SDL_FALSE);
}

void TForm::SetClientSize(int width, int height) {
    SetBounds(Left, Top, width, height);
}

void TForm::SizeChanged() {
    if (!FFullScreen) {
        int w = 0, h = 0;
        SDL_GetWindowSize(FWindow, &w, &h);
        if ((w != FWidth || h != FHeight) && FWidth > 0 && FHeight > 0) {
            SDL_SetWindowSize(FWindow, FWidth, FHeight);
            if (!FVisible) // a form opens centred at its final size
                SDL_SetWindowPosition(FWindow, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
        }
    }
    RealignControls();
    Invalidate();
}

int TForm::DrawableWidth() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(FWindow, &w, &h);
    return w;
}

int TForm::DrawableHeight() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(FWindow, &w, &h);
    return h;
}

void TForm::Show() {
    // Showing a form that is already visible brings it to the front again.
    FVisible = true;
    VisibleChanged();
}

void TForm::VisibleChanged() {
    if (FVisible) {
        SDL_SetWindowTitle(FWindow, Cp1252ToUtf8(Caption).c_str());
        SDL_ShowWindow(FWindow);
        SDL_RaiseWindow(FWindow);
        FClosed = false;
        FPaintPending = true;
        UpdateCursorVisibility();
    } else {
        SetMouseCapture(false);
        SDL_HideWindow(FWindow);
    }
}

void TForm::Close() {
    TCloseAction action = TCloseAction::caHide;
    if (OnClose) OnClose(this, action);
    if (action == TCloseAction::caNone) return;
    // The application's loop ends once its main form reports Closed.
    FClosed = true;
    Hide();
}

void TForm::AddControl(TWinControl* control) {
    if (control) control->SetParent(this);
}

void TForm::RemoveControl(TWinControl* control) {
    if (control && control->ParentForm() == this) control->SetParent(nullptr);
}

void TForm::RealignControls() {
    // Hidden controls take no part in alignment (the engine's full-screen view relies
    // on this to keep its own size).
    for (TWinControl* control : FControls)
        if (control->Align == TAlign::alClient && control->Visible())
            control->SetBounds(0, 0, FWidth, FHeight);
}

void TForm::DeliverKeyDown(uint16_t key, TShiftState shift, bool repeat) {
    FKeyRepeat = repeat;
    try {
        if (OnKeyDown) OnKeyDown(this, key, shift);
    } catch (...) {
        FKeyRepeat = false;
        throw;
    }
    FKeyRepeat = false;
}

void TForm::DeliverResize(int width, int height) {
    // In a display-mode switch the form keeps the mode's size whatever the window's.
    if (FFullScreen) return;
    SetBounds(Left, Top, width, height);
}
