// PadExtrasTest.cpp -- what a game pad gives beyond the states, on SDL's virtual pads:
// right-stick turning scaled by the time between polls, Start and Back, and mappings
// from a gamecontrollerdb.txt that turn a joystick plugged in before into a game pad.
#include <SDL.h>

#include <cmath>

#include "PlatformFixture.h"
#include "platform/core/Clock.h"
#include "platform/sdl/Input.h"
#include "support/TempDir.h"
#include "support/VirtualPad.h"

namespace {

constexpr uint16_t TestVendor = 0x4B45; // "KE"
constexpr uint16_t MappedProduct = 0x0001;

int16_t Deflection(double Fraction) {
    return int16_t(std::lround(Fraction * 32767));
}

class PadExtras : public PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        SetTickCountSource([this] { return Now; });
    }
    // A vendor and product of its own give the pad a GUID no other test's pads have, so
    // mappings added for it stay with it.
    void Plug(SDL_JoystickType Type, int Axes, int Buttons, uint16_t Product = 0) {
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = uint16_t(Type);
        desc.naxes = uint16_t(Axes);
        desc.nbuttons = uint16_t(Buttons);
        desc.vendor_id = Product ? TestVendor : 0;
        desc.product_id = Product;
        desc.name = "Kelvaro test pad";
        const int index = SDL_JoystickAttachVirtualEx(&desc);
        ASSERT_GE(index, 0) << SDL_GetError();
        Stick = SDL_JoystickOpen(index);
        ASSERT_NE(Stick, nullptr);
        App->ProcessMessages(); // the device-added event opens it for the input component
        App->SetActive(true);
    }
    void TearDown() override {
        UnplugVirtualJoystick(Stick);
        SetTickCountSource(nullptr);
        PlatformTest::TearDown();
    }
    // Polls after Ms milliseconds.
    void PollAfter(uint32_t Ms) {
        Now += Ms;
        App->ProcessMessages(); // SDL takes the new values in while pumping events
        Input.Update();
    }

    uint32_t Now = 100000;
    SDL_Joystick* Stick = nullptr;
    TDXInput Input;
};

} // namespace

TEST_F(PadExtras, RightStickTurnsByTheTimeBetweenPolls) {
    Plug(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX, SDL_CONTROLLER_BUTTON_MAX);
    SDL_JoystickSetVirtualAxis(Stick, SDL_CONTROLLER_AXIS_RIGHTX, Deflection(1.0));
    PollAfter(0); // the first poll has no interval to measure
    EXPECT_EQ(Input.LookX, 0);

    // Full deflection right for 20 ms: 900 pixels a second.
    PollAfter(20);
    EXPECT_NEAR(Input.LookX, 18.0f, 0.05f);
    EXPECT_EQ(Input.LookY, 0);
    // A stall counts as 100 ms at most.
    PollAfter(5000);
    EXPECT_NEAR(Input.LookX, 90.0f, 0.2f);

    // Half way up and past the dead zone: less than half the speed (squared response).
    SDL_JoystickSetVirtualAxis(Stick, SDL_CONTROLLER_AXIS_RIGHTX, 0);
    SDL_JoystickSetVirtualAxis(Stick, SDL_CONTROLLER_AXIS_RIGHTY, Deflection(-0.6));
    PollAfter(20);
    EXPECT_EQ(Input.LookX, 0);
    EXPECT_LT(Input.LookY, -18.0f * 0.2f);
    EXPECT_GT(Input.LookY, -18.0f * 0.5f);

    // Resting slightly off centre: nothing.
    SDL_JoystickSetVirtualAxis(Stick, SDL_CONTROLLER_AXIS_RIGHTX, Deflection(0.12));
    SDL_JoystickSetVirtualAxis(Stick, SDL_CONTROLLER_AXIS_RIGHTY, Deflection(-0.12));
    PollAfter(20);
    EXPECT_EQ(Input.LookX, 0);
    EXPECT_EQ(Input.LookY, 0);
    // The right stick flies nothing.
    EXPECT_EQ(Input.States, TDXInputStates());
}

TEST_F(PadExtras, StartAndBackAreReportedAndNothingWhileInactive) {
    Plug(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX, SDL_CONTROLLER_BUTTON_MAX);
    SDL_JoystickSetVirtualButton(Stick, SDL_CONTROLLER_BUTTON_START, SDL_PRESSED);
    PollAfter(16);
    EXPECT_TRUE(Input.PadStart);
    EXPECT_FALSE(Input.PadBack);
    SDL_JoystickSetVirtualButton(Stick, SDL_CONTROLLER_BUTTON_START, SDL_RELEASED);
    SDL_JoystickSetVirtualButton(Stick, SDL_CONTROLLER_BUTTON_BACK, SDL_PRESSED);
    SDL_JoystickSetVirtualAxis(Stick, SDL_CONTROLLER_AXIS_RIGHTX, Deflection(1.0));
    PollAfter(16);
    EXPECT_FALSE(Input.PadStart);
    EXPECT_TRUE(Input.PadBack);

    App->SetActive(false);
    PollAfter(16);
    EXPECT_FALSE(Input.PadBack);
    EXPECT_EQ(Input.LookX, 0);
    // Back in front: the pause is not an interval to turn by.
    App->SetActive(true);
    PollAfter(3000);
    EXPECT_EQ(Input.LookX, 0);
    PollAfter(10);
    EXPECT_NEAR(Input.LookX, 9.0f, 0.05f);
}

TEST_F(PadExtras, MappingsFileMakesAPluggedJoystickAGamePad) {
    // A joystick SDL knows no layout for: its button 3 is just button 4.
    Plug(SDL_JOYSTICK_TYPE_UNKNOWN, 2, 4, MappedProduct);
    SDL_JoystickSetVirtualButton(Stick, 3, SDL_PRESSED);
    PollAfter(16);
    EXPECT_TRUE(Input.States.test(isButton1 + 3));
    EXPECT_FALSE(Input.States.test(isButton1));

    char guid[64];
    SDL_JoystickGetGUIDString(SDL_JoystickGetGUID(Stick), guid, sizeof guid);
    TTempDir dir;
    const std::string file =
        dir.WriteFile("gamecontrollerdb.txt", std::string("# test pad\n") + guid +
                                                  ",Test Pad,a:b3,start:b0,leftx:a0,lefty:a1,"
                                                  "platform:Linux,\n");
    EXPECT_EQ(LoadGameControllerMappings(file), 1);
    // Now it is a game pad whose A (its button 3) fires.
    PollAfter(16);
    EXPECT_TRUE(Input.States.test(isButton1));
    SDL_JoystickSetVirtualButton(Stick, 0, SDL_PRESSED);
    PollAfter(16);
    EXPECT_TRUE(Input.PadStart);
}
