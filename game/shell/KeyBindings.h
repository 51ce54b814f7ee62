// KeyBindings.h -- the input component as the main form sets it up: which keys hold
// which of the polled flying states, and the joystick's range and dead zone.
#pragma once
#include "platform/sdl/Input.h"

// Binds the keys of the five flying states (and the two the game never reads) and
// sets up the joystick as the game has it: device 0, range 1000, dead zone 50.
void SetupKeyBindings(TDXInput& Input);
