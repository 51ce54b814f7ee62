// ScreenSounds.cpp -- the sounds of the screens around play: the intro's typing, the
// menu's blips, name entry's key click, the fanfare for a new high score, and the
// warning ticks and sting at the end of a game's time.
#include "content/Instruments.h"
#include "content/Sequencer.h"
#include "content/Sounds.h"

namespace {

// A short percussive tone at a fixed pitch.
TWave Blip(TShape Shape, double Hz, double Seconds, double HalfLife) {
    int n = SampleCount(Seconds);
    return Multiply(Tone(Shape, Hz, n), Percussive(n, 0.002, HalfLife));
}

TWave Finished(TWave W) {
    FadeEnds(W);
    Normalise(W);
    return W;
}

TWave ToMono(const TStereo& S) {
    TWave mono(S.Left.size());
    for (size_t i = 0; i < mono.size(); ++i)
        mono[i] = 0.5 * (S.Left[i] + S.Right[i]);
    return mono;
}

} // namespace

TWave MakeTypeTick() {
    // A soft teletype tick: a breath of bright noise and a faint high click.
    int n = SampleCount(0.03);
    TWave tick = Multiply(Filtered(WhiteNoise(n, 101), TFilter::HighPass, 3000),
                          Percussive(n, 0.0005, 0.004));
    MixInto(tick, Blip(TShape::Sine, 2400, 0.03, 0.003), 0, 0.5);
    return Finished(tick);
}

TWave MakeMenuMove() {
    // A quick upward chirp.
    int n = SampleCount(0.08);
    TWave pitch = Glide(n, 1100, 1320);
    TWave chirp = Oscillator(TShape::Sine, pitch);
    MixInto(chirp, Scaled(Oscillator(TShape::Triangle, Scaled(pitch, 0.5)), 0.3), 0);
    return Finished(Multiply(chirp, Percussive(n, 0.002, 0.018)));
}

TWave MakeMenuChoose() {
    // Two rising notes, a fifth apart: "yes".
    TWave sound(SampleCount(0.3), 0.0);
    const double notes[2] = {784.0, 1174.7};
    for (int k = 0; k < 2; ++k) {
        TWave note = Blip(TShape::Triangle, notes[k], 0.22, 0.05);
        MixInto(note, Blip(TShape::Sine, notes[k] * 2, 0.22, 0.03), 0, 0.3);
        MixInto(sound, note, SampleCount(0.07 * k));
    }
    return Finished(sound);
}

TWave MakeKeyClick() {
    // A typewriter key: a clack of band-passed noise over a low thock.
    int n = SampleCount(0.045);
    TWave clack = Multiply(Filtered(WhiteNoise(n, 131), TFilter::BandPass, 2500, 2.0),
                           Percussive(n, 0.0003, 0.005));
    MixInto(clack, Blip(TShape::Sine, 420, 0.045, 0.008), 0, 0.6);
    return Finished(clack);
}

TWave MakeFanfare() {
    // Brass: a rising C major arpeggio landing on a held chord.
    const int step = SampleCount(0.13);
    TTrack lead{
        BrassNote, {{0, 1, 72, 0.9}, {1, 1, 76, 0.9}, {2, 1, 79, 0.9}, {3, 8, 84, 1.0}}, 1.0, 0.0};
    TTrack chord{BrassNote, {{3, 8, 60, 0.7}, {3, 8, 64, 0.6}, {3, 8, 67, 0.6}}, 0.8, 0.0};
    TTrack bells{BellNote, {{3, 1, 96, 0.5}, {4, 1, 91, 0.3}}, 0.4, 0.0};
    return Finished(ToMono(RenderSequence({lead, chord, bells}, step, 11, false)));
}

TWave MakeWarningTick() {
    // A clock's tick, sharp enough to cut through the music.
    TWave tick = Blip(TShape::Square, 1000, 0.1, 0.012);
    MixInto(tick, Blip(TShape::Sine, 2000, 0.1, 0.008), 0, 0.5);
    return Finished(Filtered(tick, TFilter::LowPass, 6000));
}

TWave MakeTimeUp() {
    // Three falling brass notes over a low hit: time is up.
    const int step = SampleCount(0.16);
    TTrack lead{BrassNote, {{0, 1, 67, 1.0}, {1, 1, 63, 1.0}, {2, 6, 60, 1.0}}, 1.0, 0.0};
    TTrack low{BrassNote, {{2, 6, 48, 0.8}}, 0.8, 0.0};
    TWave sound = ToMono(RenderSequence({lead, low}, step, 8, false));
    MixInto(sound, KickDrum(1.0), 2 * step, 0.8);
    return Finished(sound);
}
