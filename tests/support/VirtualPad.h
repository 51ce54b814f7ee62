// VirtualPad.h -- a game pad plugged in for a test, on SDL's virtual joysticks, so tests
// above the platform drive the real input path without including SDL themselves.
#pragma once
#include <cstdint>

class TVirtualPad {
public:
    enum TAxis { LeftX, LeftY, RightX, RightY };
    enum TButton { A, B, Back, Start, Y, DPadUp, DPadDown, DPadLeft, DPadRight };

    // Plugs in a pad SDL knows as a game controller; the application's next message
    // pass opens it. Throws std::runtime_error when SDL cannot make one.
    TVirtualPad();
    // Unplugs it.
    ~TVirtualPad();
    TVirtualPad(const TVirtualPad&) = delete;
    TVirtualPad& operator=(const TVirtualPad&) = delete;

    // Fraction -1..1 of full deflection (y down); pressed or released.
    void SetAxis(TAxis Axis, double Fraction);
    void SetButton(TButton Button, bool Pressed);

private:
    void* FJoystick = nullptr; // an SDL_Joystick
};

// Closes a virtual joystick opened by a test and unplugs it (null does nothing). Takes an
// SDL_Joystick* as void* so this header stays free of SDL.
void UnplugVirtualJoystick(void* Joystick);
