// Sequencer.h -- a tiny step sequencer for the music loops and the fanfare: notes on a
// grid of steps, each rendered by an instrument and mixed, panned, into a stereo buffer.
#pragma once
#include "content/Synth.h"

#include <functional>
#include <vector>

struct TNote {
    double Step = 0;     // start, in steps from the beginning
    double Length = 1;   // held for, in steps
    double Pitch = 60;   // MIDI note number (69 = A 440 Hz)
    double Velocity = 1; // 0..1
};

// Renders one note: its frequency, how many samples it is held and its velocity. The
// result may run past the held time (the release tail).
using TInstrument = std::function<TWave(double Hz, int HeldSamples, double Velocity)>;

struct TTrack {
    TInstrument Instrument;
    std::vector<TNote> Notes;
    double Gain = 1;
    double Pan = 0; // -1 left, 0 centre, 1 right (equal power)
};

// Mixes every track on a grid of StepSamples per step, Steps long. A looped sequence is
// exactly Steps * StepSamples long and every tail that passes the end wraps round to
// the start, as it sounds when the loop repeats; otherwise the buffer grows to hold the
// last tail.
TStereo RenderSequence(const std::vector<TTrack>& Tracks, int StepSamples, int Steps, bool Looped);

// Notes from a pattern string, one character a step: a digit or letter is a note at
// Root + its scale degree ('0'-'9' then 'a'-'f' for 10-15 steps of Scale, wrapping to
// higher octaves), '-' holds the previous note one step longer, '.' is a rest. The
// pattern starts at step At.
std::vector<TNote> Pattern(const char* Steps, double Root, const std::vector<int>& Scale,
                           double At = 0, double Velocity = 1);
