// Sequencer.cpp -- rendering notes on a step grid into a stereo buffer.
#include "content/Sequencer.h"

#include "content/ContentMath.h"

#include <algorithm>
#include <cmath>

// Places notes on a grid of steps and mixes them into two channels. Pattern turns a string into
// notes, and RenderSequence converts their steps to samples, has the track's instrument render
// them and adds the sound to left and right at gains set by the track's Pan. Both channels are
// kept the same length throughout, also when a tail makes them grow.
TStereo RenderSequence(const std::vector<TTrack>& Tracks, int StepSamples, int Steps, bool Looped) {
    const int length = StepSamples * Steps;
    TStereo out{TWave(length, 0.0), TWave(length, 0.0)};
    for (const TTrack& track : Tracks) {
        double angle = (std::clamp(track.Pan, -1.0, 1.0) + 1.0) * Pi / 4;
        double left = track.Gain * std::cos(angle) * std::sqrt(2.0);
        double right = track.Gain * std::sin(angle) * std::sqrt(2.0);
        for (const TNote& note : track.Notes) {
            int at = static_cast<int>(std::lround(note.Step * StepSamples));
            int held = static_cast<int>(std::lround(note.Length * StepSamples));
            TWave sound = track.Instrument(MidiToHz(note.Pitch), held, note.Velocity);
            if (!Looped && at + sound.size() > out.Left.size()) {
                out.Left.resize(at + sound.size(), 0.0);
                out.Right.resize(at + sound.size(), 0.0);
            }
            if (Looped) {
                MixLooped(out.Left, sound, at, left);
                MixLooped(out.Right, sound, at, right);
            } else {
                MixInto(out.Left, sound, at, left);
                MixInto(out.Right, sound, at, right);
            }
        }
    }
    return out;
}

namespace {

int DegreeOf(char C) {
    if (C >= '0' && C <= '9') return C - '0';
    if (C >= 'a' && C <= 'f') return 10 + (C - 'a');
    return -1;
}

} // namespace

std::vector<TNote> Pattern(const char* Steps, double Root, const std::vector<int>& Scale, double At,
                           double Velocity) {
    std::vector<TNote> notes;
    const int size = static_cast<int>(Scale.size());
    for (int i = 0; Steps[i] != '\0'; ++i) {
        char c = Steps[i];
        // A '-' before the first note has nothing to hold; it falls through to DegreeOf, gets -1
        // and passes as a rest.
        if (c == '-' && !notes.empty()) {
            notes.back().Length += 1;
        } else if (int degree = DegreeOf(c); degree >= 0 && size > 0) {
            // Degrees beyond the scale climb by octaves: with seven notes in Scale, 'a' is degree
            // 10, giving Root + 12 + Scale[3].
            double pitch = Root + 12 * (degree / size) + Scale[degree % size];
            notes.push_back(TNote{At + i, 1, pitch, Velocity});
        }
    }
    return notes;
}
