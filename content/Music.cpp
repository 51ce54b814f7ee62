// Music.cpp -- the two music loops, written with the step sequencer: a calm one in A
// minor for the menu and the high scores, and a driving one for play. Both are exact
// loops: every note's tail and every echo wraps round to the start.
#include "content/Instruments.h"
#include "content/Sequencer.h"
#include "content/Sounds.h"

#include <memory>
#include <vector>

namespace {

const std::vector<int> Minor = {0, 2, 3, 5, 7, 8, 10};
const int A2 = 45; // MIDI note numbers
const int A3 = 57;
const int A4 = 69;

// The progression of both loops, Am F C G, as roots and chord tones (semitones from A).
struct TChord {
    int Root;
    int Tones[3];
};
const TChord Progression[4] = {{0, {0, 3, 7}}, {-4, {-4, 0, 3}}, {3, {3, 7, 10}}, {-2, {-2, 2, 5}}};

void Append(std::vector<TNote>& To, const std::vector<TNote>& Notes) {
    To.insert(To.end(), Notes.begin(), Notes.end());
}

TInstrument Drum(TWave (*Make)(double, uint64_t, double), double Decay) {
    auto seed = std::make_shared<uint64_t>(300);
    return [=](double, int, double Velocity) { return Make(Velocity, (*seed)++, Decay); };
}

TWave SnareHit(double Velocity, uint64_t Seed, double) {
    return SnareDrum(Velocity, Seed);
}

} // namespace

TStereo MakeMenuMusic() {
    // 72 beats a minute in eighth notes; four chords of eight steps: 13.3 seconds.
    const int step = SampleCount(60.0 / 72 / 2);
    const int stepsPerChord = 8, steps = 4 * stepsPerChord;
    TTrack pad{PadNote, {}, 0.55, 0};
    TTrack padHigh{PadNote, {}, 0.3, 0.5};
    TTrack bass{SubBassNote, {}, 0.7, 0};
    TTrack bells{BellNote, {}, 0.35, -0.4};
    // A slow, sparse bell line over each chord: chord tones, then a passing note.
    const char* bellLine[4] = {"0.2...4.", "..2.0...", "0...2.3.", "..1...2."};
    for (int c = 0; c < 4; ++c) {
        const TChord& chord = Progression[c];
        double at = c * stepsPerChord;
        for (int t = 0; t < 3; ++t)
            pad.Notes.push_back({at, double(stepsPerChord), double(A3 + chord.Tones[t]), 0.8});
        padHigh.Notes.push_back({at, double(stepsPerChord), double(A4 + chord.Tones[2]), 0.5});
        bass.Notes.push_back({at, double(stepsPerChord) - 1, double(A2 + chord.Root), 0.9});
        std::vector<int> tones(chord.Tones, chord.Tones + 3);
        tones.push_back(chord.Tones[0] + 12);
        tones.push_back(chord.Tones[1] + 12);
        Append(bells.Notes, Pattern(bellLine[c], A4, tones, at, 0.7));
    }
    TStereo music = RenderSequence({pad, padHigh, bass}, step, steps, true);
    TStereo chimes = RenderSequence({bells}, step, steps, true);
    // The bells echo across the stereo field: dotted-eighth echoes, opposite sides.
    TWave left = EchoLoop(chimes.Left, step * 3, 0.45, 0.7);
    TWave right = EchoLoop(chimes.Right, step * 3 + step / 2, 0.45, 0.9);
    MixInto(music.Left, left, 0);
    MixInto(music.Right, right, 0);
    Normalise(music);
    return music;
}

TStereo MakePlayMusic() {
    // 128 beats a minute in sixteenth notes; two bars a chord, 128 steps: 15 seconds.
    const int step = SampleCount(60.0 / 128 / 4);
    const int stepsPerChord = 32, steps = 4 * stepsPerChord;
    TTrack kick{[](double, int, double v) { return KickDrum(v); }, {}, 0.9, 0};
    TTrack snare{Drum(SnareHit, 0), {}, 0.45, 0.1};
    TTrack hats{Drum(HiHat, 0.02), {}, 0.22, 0.35};
    TTrack openHats{Drum(HiHat, 0.07), {}, 0.16, -0.3};
    TTrack bass{PluckBassNote, {}, 0.5, 0};
    TTrack arp{ArpNote, {}, 0.2, -0.25};
    TTrack pad{PadNote, {}, 0.16, 0.3};
    for (int s = 0; s < steps; s += 4) {
        kick.Notes.push_back({double(s), 1, 0, 1.0});
        hats.Notes.push_back({double(s + 2), 1, 0, 0.9});
        hats.Notes.push_back({double(s + 3), 1, 0, 0.35});
        if (s % 8 == 4) snare.Notes.push_back({double(s), 1, 0, 1.0});
        if (s % 32 == 28) openHats.Notes.push_back({double(s + 2), 1, 0, 0.8});
    }
    // A pushing eighth-note bass and a sixteenth arpeggio, both following the chords.
    const char* bassLine = "0-0.0-0.0-0.3-2.0-0.0-0.0-0.4-3.";
    const char* arpLine = "02420242024202423242324232423242";
    for (int c = 0; c < 4; ++c) {
        const TChord& chord = Progression[c];
        double at = c * stepsPerChord;
        Append(bass.Notes, Pattern(bassLine, A2 + chord.Root, Minor, at, 0.9));
        std::vector<int> tones(chord.Tones, chord.Tones + 3);
        Append(arp.Notes, Pattern(arpLine, A4, tones, at, 0.7));
        for (int t = 0; t < 3; ++t)
            pad.Notes.push_back({at, double(stepsPerChord), double(A3 + chord.Tones[t]), 0.7});
    }
    TStereo music = RenderSequence({kick, snare, hats, openHats, bass, pad}, step, steps, true);
    TStereo lead = RenderSequence({arp}, step, steps, true);
    MixInto(music.Left, EchoLoop(lead.Left, step * 3, 0.3, 0.5), 0);
    MixInto(music.Right, EchoLoop(lead.Right, step * 3, 0.3, 0.5), 0);
    Normalise(music);
    return music;
}
