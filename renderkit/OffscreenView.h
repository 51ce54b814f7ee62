// OffscreenView.h -- a picture drawn at a size of its own and scaled onto the window:
// what full screen uses where the display cannot switch to the mode the player chose
// (an X server or a Wayland desktop with one mode, many multi-monitor desktops). The
// frame goes into an off-screen framebuffer (GL_EXT_framebuffer_object, entry points
// looked up at run time) of the chosen size, which at present time is scaled onto the
// window's back buffer keeping its shape, black where the shapes differ.
//
// Needs the GL context current; its GL names live and die with that context. Plain data:
// Stop deletes the names, Forget drops them (their context gone); a copy names the same
// framebuffer.
#pragma once
#include <cstdint>

// Where a Width x Height picture shows on a ScreenWidth x ScreenHeight window: as large
// as fits with its shape kept, centred. Scale is the factor; Whole when it is a whole
// number, so every picture pixel becomes a block of screen pixels of one colour.
struct TPicturePlace {
    int X = 0, Y = 0, Width = 0, Height = 0; // in window pixels, rows from the bottom
    double Scale = 1;
    bool Whole = true;
};
TPicturePlace PlacePicture(int Width, int Height, int ScreenWidth, int ScreenHeight);

class TOffscreenView {
public:
    // Makes (or remakes at a new size) the framebuffer: colour and depth of Width x
    // Height, and binds it, so drawing goes there. False, and nothing changed, when the
    // context lacks the extension or the framebuffer cannot be completed.
    bool Start(int Width, int Height);
    // Deletes the framebuffer and binds the window's again.
    void Stop();
    // Forgets the names without deleting them: their context is gone.
    void Forget();
    bool Active() const { return FFramebuffer != 0; }
    int Width() const { return FWidth; }
    int Height() const { return FHeight; }

    // Draws to the framebuffer again (after Show), with the viewport over it.
    void Bind();
    // Scales the picture onto the window's back buffer (cleared to black first) and
    // leaves the window's framebuffer bound with the viewport over the whole window;
    // every GL state it changes is put back.
    void Show(int ScreenWidth, int ScreenHeight);

private:
    uint32_t FFramebuffer = 0, FColour = 0, FDepth = 0;
    int FWidth = 0, FHeight = 0;
    int FTextureWidth = 0, FTextureHeight = 0; // powers of two holding the picture
};
