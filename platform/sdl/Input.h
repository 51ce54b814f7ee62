// Input.h -- TDXInput: the polled input states the game flies with (four directions and
// buttons 1 to 32), fed by held keys through bindings, and by a joystick or game pad.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/InputStates.h"

class TDXInput {
public:
    TDXInput();
    ~TDXInput();

    // Keys (virtual-key codes) bound to each state; a state is held while any is.
    std::vector<uint16_t> KeyBindings[isStateCount];
    // Which of the pad's own states holds each state (-1: none); each its own at first.
    // So a pad button can be bound elsewhere: the game's fire state may follow another
    // button than the first.
    std::array<int16_t, isStateCount> PadSources = IdentityPadSources();
    static std::array<int16_t, isStateCount> IdentityPadSources();
    bool KeyboardEnabled = true;
    bool JoystickEnabled = true;
    // Joystick axes are read on a -Range..Range scale; a stick within DeadZone of the
    // centre (its distance, whatever the direction) is at rest. Beyond it the stick
    // gives one or two directions by its eight 45-degree sectors.
    int JoystickRange = 1000;
    int JoystickDeadZone = 50;

    // Refreshes States from held keys and the first game pad / joystick. Reads nothing
    // (all states clear) while the application is inactive.
    void Update();
    TDXInputStates States;

    // Right-stick turning of a game pad since the last Update, in the same units as
    // mouse pixels (x to the right, y down), for the game's steering (0 without a pad).
    // It grows with the time between Updates, so the turn speed does not follow the
    // frame rate.
    float LookX = 0, LookY = 0;
    // A game pad's Start and Back buttons are held (the menus take them as Enter and
    // Escape). They also hold their button states, as every pad button does.
    bool PadStart = false, PadBack = false;
    // The pad's own A, B and Y buttons and its directions (d-pad, or the left stick pushed
    // at least half way), apart from the keys that hold the same states, for the menus.
    bool PadA = false, PadB = false, PadY = false;
    bool PadUp = false, PadDown = false, PadLeft = false, PadRight = false;
    // A game pad or joystick is plugged in (read even while another program is in front,
    // so that a pad going away then is still seen).
    bool PadConnected = false;
    // Its shoulder buttons (a replay's speed).
    bool PadLeftShoulder = false, PadRightShoulder = false;

    // Tests: hold or release a key as if pressed, without a window system.
    static void SetKeyHeld(uint16_t key, bool held);
    static bool KeyHeld(uint16_t key);

private:
    uint32_t FLastUpdate = 0; // GetTickCount at the previous Update that read the devices
    bool FReadBefore = false;
};

// Adds game-controller mappings (SDL's gamecontrollerdb.txt format) from a file, so pads
// SDL does not know map their sticks and buttons right. A missing file adds nothing.
// Returns the number of mappings added, or -1 when SDL takes none of it. EFileError
// naming the file when it is no regular file, cannot be read, or holds more than
// MaxControllerMappingsBytes: SDL's community database is well under that, and SDL's
// reading grows with the square of the lines (a megabyte of distinct lines takes it
// seconds).
constexpr uint64_t MaxControllerMappingsBytes = uint64_t(1) << 20;
int LoadGameControllerMappings(const std::string& path);
