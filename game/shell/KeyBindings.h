// KeyBindings.h -- the input component as the main form sets it up: which keys (and
// which pad button) hold which of the polled flying states, from the bindings table, and
// the joystick's range and dead zone.
#pragma once
#include "game/rules/Bindings.h"
#include "platform/sdl/Input.h"

// Binds the keys of the five flying states (and the two the game never reads) and
// sets up the joystick as the game has it: device 0, range 1000, dead zone 240.
void SetupKeyBindings(TDXInput& Input, const TBindings& Bindings = DefaultBindings());
// Only the bindings of the flying states, from Bindings: the keys of thrust, brake, the
// two rolls and fire, and the pad button that fires.
void ApplyBindings(TDXInput& Input, const TBindings& Bindings);
