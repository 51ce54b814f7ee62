// Instruments.h -- the voices the sequencer plays the music and the jingles with. Each
// renders one note (see TInstrument): the held part and its release tail.
#pragma once
#include "content/Synth.h"

#include <cstdint>

// Three detuned saws through a slow low-pass: a soft pad with long attack and release.
TWave PadNote(double Hz, int Held, double Velocity);
// A struck bell: a sine and an inharmonic partial, dying away.
TWave BellNote(double Hz, int Held, double Velocity);
// A round sine bass with a short pluck.
TWave SubBassNote(double Hz, int Held, double Velocity);
// A saw bass whose low-pass closes after the pluck.
TWave PluckBassNote(double Hz, int Held, double Velocity);
// A thin square lead with a quick filter decay, for arpeggios.
TWave ArpNote(double Hz, int Held, double Velocity);
// Two saws through a low-pass that opens with the note: a small brass section.
TWave BrassNote(double Hz, int Held, double Velocity);

// Drums (the pitch argument is ignored; the seed varies each hit's noise).
TWave KickDrum(double Velocity);
TWave SnareDrum(double Velocity, uint64_t Seed);
TWave HiHat(double Velocity, uint64_t Seed, double Decay);
