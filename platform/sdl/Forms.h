// Forms.h -- windows and controls as the class library has them, on SDL2: a TForm is a
// top-level SDL window (always GL-capable); a TWinControl child occupies a rectangle of
// its form's client area and gets the mouse messages over it while visible.
//
// Coordinates are logical client pixels: the form's Width x Height, which in full
// screen is the requested display mode even when the real window is larger (the
// platform scales). Mouse steering: the game wraps and re-centres the pointer with
// SetCursorPos, which Wayland forbids. So while the mouse is captured the platform
// uses SDL's relative mouse mode and keeps a virtual pointer: relative motion moves it
// (clamped to the client area), mouse messages report it, and SetCursorPos moves it
// and produces a mouse-move message at the new place, as Windows does.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Keys.h"
#include "platform/sdl/Canvas.h"

struct SDL_Window;
using TWindowHandle = SDL_Window*;

class TObject {
public:
    virtual ~TObject() = default;
};

class TComponent : public TObject {
public:
    explicit TComponent(TComponent* owner) : FOwner(owner) {}
    TComponent* Owner() const { return FOwner; }
    // Never designing here: kept so the algorithms that test it read as written.
    bool Designing() const { return false; }

private:
    TComponent* FOwner;
};

using TNotifyEvent = std::function<void(TObject* Sender)>;
using TMouseEvent =
    std::function<void(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y)>;
using TMouseMoveEvent = std::function<void(TObject* Sender, TShiftState Shift, int X, int Y)>;
using TKeyEvent = std::function<void(TObject* Sender, uint16_t& Key, TShiftState Shift)>;
using TMouseWheelEvent = std::function<void(TObject* Sender, TShiftState Shift, int WheelDelta,
                                            int MouseX, int MouseY, bool& Handled)>;
enum class TCloseAction { caNone, caHide, caFree, caMinimize };
using TCloseEvent = std::function<void(TObject* Sender, TCloseAction& Action)>;

enum class TAlign { alNone, alClient };
enum class TBorderStyle { bsSizeable, bsNone };
enum class TWindowState { wsNormal, wsMaximized };
enum class TFormStyle { fsNormal, fsStayOnTop };
enum class TCursor { crDefault, crNone };

class TWinControl;
class TForm;

// A windowed control: position and size inside its parent form's client area.
class TWinControl : public TComponent {
public:
    explicit TWinControl(TComponent* owner);
    ~TWinControl() override;

    TForm* ParentForm() const { return FParent; }
    void SetParent(TForm* form);

    int Left = 0, Top = 0;
    int Width() const { return FWidth; }
    int Height() const { return FHeight; }
    void SetBounds(int left, int top, int width, int height); // calls WMSize when the size changes
    void SetWidth(int w) { SetBounds(Left, Top, w, FHeight); }
    void SetHeight(int h) { SetBounds(Left, Top, FWidth, h); }

    TAlign Align = TAlign::alNone;
    bool ShowHint = false;
    TColor Color = clBtnFace;
    std::string Text;
    bool Visible() const { return FVisible; }
    void Show();
    void Hide();
    // Asks for WMPaint at the next message pass.
    void Invalidate();

    TMouseEvent OnMouseDown, OnMouseUp;

    // Window messages. The defaults do what the class library's base does.
    virtual void WMPaint(TCanvas& canvas);
    virtual void WMSize();
    virtual void WMMouseMove(int x, int y, TShiftState shift);
    virtual void MouseDown(TMouseButton button, TShiftState shift, int x, int y);
    virtual void MouseUp(TMouseButton button, TShiftState shift, int x, int y);

    // The window the control draws into (its form's).
    TWindowHandle Handle() const;

protected:
    // Called when SetBounds changed the size (before WMSize) and when Show or Hide
    // changed the visibility; forms apply them to their window.
    virtual void SizeChanged() {}
    virtual void VisibleChanged() {}

    TForm* FParent = nullptr;
    int FWidth = 0, FHeight = 0;
    bool FVisible = true;
};

// A top-level window.
class TForm : public TWinControl {
public:
    // Creates the SDL window hidden, GL-capable, centred, with the default GL
    // attributes set (double buffer, 24-bit depth), and registers with Application().
    explicit TForm(TComponent* owner = nullptr);
    ~TForm() override;

    std::string Caption;
    TFont Font;
    TBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TBorderStyle style);
    TWindowState WindowState() const { return FWindowState; }
    void SetWindowState(TWindowState state);
    // The window is maximised now, by the program or by the player (not full screen).
    bool Maximized() const;
    TFormStyle FormStyle = TFormStyle::fsNormal;
    void SetCursor(TCursor cursor);
    // Resizable by the player (windowed play); off by default.
    void SetResizable(bool resizable);

    // The client size as the form sees it (logical pixels) and the window's real size
    // in drawable pixels (for the GL viewport on HiDPI or a larger full-screen window).
    void SetClientSize(int width, int height);
    int DrawableWidth() const;
    int DrawableHeight() const;

    void Show();
    // Runs OnClose, then hides the window; closing the main form ends the loop.
    void Close();
    bool Closed() const { return FClosed; }

    // Controls on this form, in creation order.
    const std::vector<TWinControl*>& Controls() const { return FControls; }

    // A canvas for measuring text in this form's Font (it draws into a scratch bitmap).
    TCanvas& Canvas();

    TWindowHandle Handle() const { return FWindow; }

    TNotifyEvent OnCreate;
    TCloseEvent OnClose;
    TKeyEvent OnKeyDown;
    TMouseMoveEvent OnMouseMove;
    TMouseWheelEvent OnMouseWheel;

    // Mouse capture: relative mode with the virtual pointer. Capture follows focus;
    // in a window the player releases it with Ctrl+G and takes it back with a click.
    void SetMouseCapture(bool capture);
    bool MouseCaptured() const { return FCaptured; }
    // The virtual pointer, client coordinates.
    void MovePointer(int x, int y); // SetCursorPos lands here
    int PointerX() const { return FPointerX; }
    int PointerY() const { return FPointerY; }

    // Delivery of platform events, called by the application's loop (and by tests
    // to script input without a window system).
    // repeat: the keyboard's auto-repeat of a held key (KeyRepeat tells OnKeyDown).
    void DeliverKeyDown(uint16_t key, TShiftState shift, bool repeat = false);
    // While OnKeyDown runs: the key-down is an auto-repeat, not a new press.
    bool KeyRepeat() const { return FKeyRepeat; }
    void DeliverMouseMove(int x, int y, TShiftState shift);        // client coordinates
    void DeliverRelativeMotion(int dx, int dy, TShiftState shift); // moves the virtual pointer
    void DeliverMouseButton(bool down, TMouseButton button, TShiftState shift);
    void DeliverWheel(int delta, TShiftState shift); // 120 per notch
    void DeliverResize(int width, int height);       // client area changed
    void DeliverPaint();

    void AddControl(TWinControl* control);
    void RemoveControl(TWinControl* control);

private:
    friend class TWinControl;
    friend struct TPlatformAccess;
    void SizeChanged() override;
    void VisibleChanged() override;
    TWinControl* ControlAt(int x, int y) const;
    void RealignControls();
    void ApplyWindowState();

    TWindowHandle FWindow = nullptr;
    std::vector<TWinControl*> FControls;
    std::unique_ptr<TBitmap> FMeasureBitmap;
    TBorderStyle FBorderStyle = TBorderStyle::bsSizeable;
    TWindowState FWindowState = TWindowState::wsNormal;
    bool FClosed = false;
    bool FCaptured = false;
    int FPointerX = 0, FPointerY = 0;
    bool FPaintPending = false;
    // In a display-mode switch the logical size is the requested mode's; the windowed
    // size is kept to come back to.
    bool FFullScreen = false;
    int FWindowedWidth = 0, FWindowedHeight = 0;
    bool FCursorHidden = false;
    bool FCaptureReleased = false; // the player let the pointer go with Ctrl+G
    bool FKeyRepeat = false;
};
