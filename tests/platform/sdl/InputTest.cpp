// InputTest.cpp -- pads and joysticks into the input states, on SDL's virtual joysticks:
// plugged in while running, stick past the dead zone, d-pad, first button fires.
#include <SDL.h>
#include <sys/stat.h>
#include <unistd.h>

#include "PlatformFixture.h"
#include "platform/core/Errors.h"
#include "platform/sdl/Input.h"
#include "support/TempDir.h"
#include "support/VirtualPad.h"

namespace {
// An axis value on SDL's scale for a position on the component's 0..1000 scale.
int16_t Axis(int onThousand) {
    return int16_t(onThousand * 32767 / 1000);
}

class VirtualPad : public PlatformTest {
protected:
    void Plug(SDL_JoystickType type) {
        Index = SDL_JoystickAttachVirtual(type, 6, 15, 1);
        ASSERT_GE(Index, 0) << SDL_GetError();
        Stick = SDL_JoystickOpen(Index);
        ASSERT_NE(Stick, nullptr);
        App->ProcessMessages(); // the device-added event opens it for the input component
        App->SetActive(true);
    }
    void TearDown() override {
        UnplugVirtualJoystick(Stick);
        PlatformTest::TearDown();
    }
    TDXInputStates Read() {
        App->ProcessMessages(); // SDL takes the new values in while pumping events
        Input.Update();
        return Input.States;
    }

    int Index = -1;
    SDL_Joystick* Stick = nullptr;
    TDXInput Input;
};

TDXInputStates StatesOf(std::initializer_list<int> states) {
    TDXInputStates s;
    for (const int state : states)
        s.set(size_t(state));
    return s;
}
} // namespace

TEST_F(VirtualPad, RawJoystickStickAndButtons) {
    Plug(SDL_JOYSTICK_TYPE_UNKNOWN);
    SDL_JoystickSetVirtualAxis(Stick, 0, Axis(-30)); // 42 from the centre: inside the
    SDL_JoystickSetVirtualAxis(Stick, 1, Axis(30));  // component's dead zone of 50
    EXPECT_EQ(Read(), TDXInputStates());

    SDL_JoystickSetVirtualAxis(Stick, 0, Axis(-500));
    SDL_JoystickSetVirtualAxis(Stick, 1, Axis(300));
    SDL_JoystickSetVirtualButton(Stick, 0, SDL_PRESSED);
    SDL_JoystickSetVirtualButton(Stick, 2, SDL_PRESSED);
    EXPECT_EQ(Read(), StatesOf({isLeft, isDown, isButton1, isButton1 + 2}));

    SDL_JoystickSetVirtualAxis(Stick, 0, 0);
    SDL_JoystickSetVirtualAxis(Stick, 1, 0);
    SDL_JoystickSetVirtualButton(Stick, 0, SDL_RELEASED);
    SDL_JoystickSetVirtualButton(Stick, 2, SDL_RELEASED);
    SDL_JoystickSetVirtualHat(Stick, 0, SDL_HAT_RIGHTUP);
    EXPECT_EQ(Read(), StatesOf({isUp, isRight}));

    // Another program in front: nothing is read.
    App->SetActive(false);
    EXPECT_EQ(Read(), TDXInputStates());
}

TEST_F(VirtualPad, GameControllerStickDpadAndAFires) {
    Plug(SDL_JOYSTICK_TYPE_GAMECONTROLLER);
    ASSERT_TRUE(SDL_IsGameController(Index));
    SDL_JoystickSetVirtualAxis(Stick, SDL_CONTROLLER_AXIS_LEFTY, Axis(-900));
    SDL_JoystickSetVirtualButton(Stick, SDL_CONTROLLER_BUTTON_A, SDL_PRESSED);
    SDL_JoystickSetVirtualButton(Stick, SDL_CONTROLLER_BUTTON_B, SDL_PRESSED);
    EXPECT_EQ(Read(), StatesOf({isUp, isButton1, isButton1 + 1}));

    SDL_JoystickSetVirtualAxis(Stick, SDL_CONTROLLER_AXIS_LEFTY, 0);
    SDL_JoystickSetVirtualButton(Stick, SDL_CONTROLLER_BUTTON_A, SDL_RELEASED);
    SDL_JoystickSetVirtualButton(Stick, SDL_CONTROLLER_BUTTON_B, SDL_RELEASED);
    SDL_JoystickSetVirtualButton(Stick, SDL_CONTROLLER_BUTTON_DPAD_LEFT, SDL_PRESSED);
    EXPECT_EQ(Read(), StatesOf({isLeft}));
}

TEST_F(VirtualPad, TheDeadZoneIsRadialAndTheStickHasEightSectors) {
    Plug(SDL_JOYSTICK_TYPE_GAMECONTROLLER);
    Input.JoystickDeadZone = 240; // the game's
    const struct {
        int X, Y;
        TDXInputStates States;
    } cases[] = {
        {200, 100, {}},                         // a worn stick's rest, off centre diagonally
        {0, -300, StatesOf({isUp})},            //
        {300, -60, StatesOf({isRight})},        // a push with some drift across it
        {-400, -400, StatesOf({isUp, isLeft})}, // a diagonal
        {900, 300, StatesOf({isRight})},        // within 22.5 degrees of right
        {900, 450, StatesOf({isRight, isDown})},
    };
    for (const auto& c : cases) {
        SDL_JoystickSetVirtualAxis(Stick, SDL_CONTROLLER_AXIS_LEFTX, Axis(c.X));
        SDL_JoystickSetVirtualAxis(Stick, SDL_CONTROLLER_AXIS_LEFTY, Axis(c.Y));
        EXPECT_EQ(Read(), c.States) << c.X << ", " << c.Y;
    }
}

TEST(GameControllerMappings, AMissingFileAddsNothing) {
    EXPECT_EQ(LoadGameControllerMappings("/nonexistent/gamecontrollerdb.txt"), 0);
}

// SDL would read any file whole, and a large one of distinct lines takes it minutes:
// what is too large or no file at all is refused by name before SDL sees it.
TEST(GameControllerMappings, WhatIsNoMappingsFileIsRefusedByName) {
    TTempDir dir;
    ASSERT_EQ(mkfifo(dir.File("fifo.txt").c_str(), 0600), 0);
    const std::string huge = dir.WriteFile("huge.txt", "# pads\n");
    ASSERT_EQ(truncate(huge.c_str(), off_t(4) << 30), 0);
    const struct {
        const char* Name;
        const char* Why;
    } cases[] = {{"fifo.txt", "a FIFO (named pipe), not a regular file"},
                 {"huge.txt", "larger than 1048576 bytes"}};
    for (const auto& c : cases) {
        try {
            LoadGameControllerMappings(dir.File(c.Name));
            ADD_FAILURE() << c.Name << " read";
        } catch (const EFileError& e) {
            EXPECT_EQ(std::string(e.what()),
                      "Cannot read file \"" + dir.File(c.Name) + "\": " + c.Why);
        }
    }
}
