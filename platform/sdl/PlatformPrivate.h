// PlatformPrivate.h -- what the platform's own files share with each other: the SDL
// event plumbing between the application, the forms and the input devices. Nothing
// outside platform/sdl/ includes this header.
#pragma once
#include <SDL.h>

#include <cstdint>
#include <string>

#include "platform/sdl/Application.h"
#include "platform/sdl/Forms.h"
#include "platform/sdl/Input.h"

// The Windows virtual-key code of an SDL key, 0 for keys the program has no code for.
uint16_t VirtualKeyFromSDL(SDL_Scancode scancode, SDL_Keycode keycode);
// Shift, Ctrl and Alt from SDL's modifier state, plus the mouse buttons held.
TShiftState ShiftStateFromSDL(uint16_t modifiers, uint32_t mouseButtons);
TShiftState CurrentShiftState();

// Game controllers and joysticks: opened as they are plugged in, closed at shutdown.
void HandleControllerEvent(const SDL_Event& event);
void OpenGameControllers(); // those plugged in already
void CloseGameControllers();
bool GameControllerPresent(); // one is open
// What the first device gives beyond the states: a game pad's right stick (each axis
// -1..1 after its dead zone and response curve, y down), its Start, Back, A, B and Y
// buttons, and its d-pad or left stick pushed well over (the menus' directions).
struct TPadExtras {
    float LookX = 0, LookY = 0;
    bool Start = false, Back = false;
    bool A = false, B = false, Y = false;
    bool Up = false, Down = false, Left = false, Right = false;
    bool LeftShoulder = false, RightShoulder = false;
};
// The first pad or joystick's stick, d-pad and buttons, added to states.
void ReadFirstController(int range, int deadZone, std::bitset<isStateCount>& states,
                         TPadExtras& extras);
// Held keys are forgotten when the program loses the keyboard.
void ClearHeldKeys();

// Pointer visibility from ShowCursor's count and the forms' cursors.
void UpdateCursorVisibility();

// Fatal signals (and a second interrupt) put the desktop display mode back before the
// process dies; the first SIGINT, SIGTERM or SIGHUP still closes the program the normal
// way.
// Installed once, by the first application object, after SDL's own handlers.
void InstallSignalRestore();
// The window in a display-mode switch, which the signal handlers take out of it; null
// while none is.
void SetSignalRestoreWindow(SDL_Window* window);
// True once after a stop signal that asks the loop to close the main window (SIGHUP).
bool TakePendingQuit();
// Around a modal message box, whose own loop would ignore a stop signal: while it is up,
// SIGINT, SIGTERM and SIGHUP end the process. BeginMessageBox returns false, and the box
// is not to be shown, when a stop signal came already.
bool BeginMessageBox();
void EndMessageBox();

// Buffer swaps wait for the display only where it refreshes at the pacer's rate.
void UpdateSwapInterval(TWindowHandle window);
bool WindowHasGLContext(TWindowHandle window);

// Access to the private parts of the application and forms for the platform's own
// event handling (one friend instead of a public surface the game could misuse).
struct TPlatformAccess {
    static void DispatchWindowEvent(TApplication& app, const SDL_Event& event);
    static void DispatchInputEvent(TApplication& app, const SDL_Event& event);
    static uint32_t PointerEventType(const TApplication& app) { return app.FPointerEventType; }
    static void FocusChanged(TForm& form, bool focused);
    static void CaptureByPlayer(TForm& form);
    static void ReleaseCaptureByPlayer(TForm& form);
    static void SetPointer(TForm& form, int x, int y);
    static void SetFullScreen(TForm& form, bool fullScreen, int width, int height);
    static bool FullScreen(const TForm& form);
    static bool CursorHidden(const TForm& form) { return form.FCursorHidden; }
    static void PaintIfPending(TForm& form);
};
