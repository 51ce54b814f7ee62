// Instruments.cpp -- the voices of the music and the jingles.
#include "content/Instruments.h"

#include "content/ContentMath.h"

#include <algorithm>
#include <cmath>

namespace {

// Held samples plus a release of Release seconds.
int WithRelease(int Held, double Release) {
    // Renders each voice into a buffer of n samples: tones or noise are mixed, most are filtered,
    // envelopes shape the loudness, and Velocity scales the result last. Pitched voices other than
    // the bell add their release to Held here and give Adsr the same release, so the two numbers
    // must change together. The bell and the drums have lengths that do not depend on Held.
    return Held + SampleCount(Release);
}

} // namespace

TWave PadNote(double Hz, int Held, double Velocity) {
    const double release = 1.6;
    int n = WithRelease(Held, release);
    TWave sum(n, 0.0);
    // The uneven offsets make the saws beat against each other: at 440 Hz they sound at about
    // 437.4, 440 and 443.1 Hz.
    const double detune[3] = {-0.006, 0.0, 0.0071};
    for (int v = 0; v < 3; ++v)
        MixInto(sum, Tone(TShape::Saw, Hz * (1 + detune[v]), n, 0.31 * v), 0, 1.0 / 3);
    TWave soft = Filtered(Filtered(sum, TFilter::LowPass, 900), TFilter::LowPass, 1400);
    return Scaled(Multiply(soft, Adsr(n, 1.1, 0.6, 0.75, release)), Velocity);
}

TWave BellNote(double Hz, int Held, double Velocity) {
    (void)Held;
    int n = SampleCount(2.5);
    TWave body = Tone(TShape::Sine, Hz, n);
    // Both upper partials have shorter decays than the body (0.12 and 0.04 against 0.45) and also
    // pass through its envelope, so the strike is bright and the ring fades to a plain sine.
    MixInto(body, Multiply(Tone(TShape::Sine, Hz * 2.76, n), Percussive(n, 0.001, 0.12)), 0, 0.35);
    MixInto(body, Multiply(Tone(TShape::Sine, Hz * 5.4, n), Percussive(n, 0.001, 0.04)), 0, 0.12);
    return Scaled(Multiply(body, Percussive(n, 0.003, 0.45)), Velocity);
}

TWave SubBassNote(double Hz, int Held, double Velocity) {
    int n = WithRelease(Held, 0.3);
    TWave tone = Tone(TShape::Sine, Hz, n);
    MixInto(tone, Tone(TShape::Triangle, Hz * 2, n), 0, 0.15);
    return Scaled(Multiply(tone, Adsr(n, 0.02, 0.3, 0.7, 0.3)), Velocity);
}

TWave PluckBassNote(double Hz, int Held, double Velocity) {
    int n = WithRelease(Held, 0.05);
    TWave saw = Tone(TShape::Saw, Hz, n);
    MixInto(saw, Tone(TShape::Square, Hz * 0.5, n), 0, 0.5);
    TWave cutoff = Percussive(n, 0.002, 0.06);
    // Reuses the envelope buffer as the filter's cutoff curve: a value of 1 becomes 1580, 0.5
    // becomes 880, and 0 leaves the floor of 180.
    for (double& c : cutoff)
        c = 180 + 1400 * c;
    TWave shaped = SweptLowPass(saw, cutoff, 1.2);
    return Scaled(Multiply(Saturated(shaped, 1.6), Adsr(n, 0.003, 0.1, 0.8, 0.05)), Velocity);
}

TWave ArpNote(double Hz, int Held, double Velocity) {
    int n = WithRelease(Held, 0.08);
    TWave square = Tone(TShape::Square, Hz, n);
    TWave cutoff = Percussive(n, 0.001, 0.05);
    for (double& c : cutoff)
        c = 900 + 4000 * c;
    return Scaled(Multiply(SweptLowPass(square, cutoff, 2.0), Adsr(n, 0.002, 0.08, 0.5, 0.08)),
                  Velocity);
}

TWave BrassNote(double Hz, int Held, double Velocity) {
    int n = WithRelease(Held, 0.25);
    TWave saws = Tone(TShape::Saw, Hz * 0.997, n);
    MixInto(saws, Tone(TShape::Saw, Hz * 1.004, n, 0.5), 0, 1.0);
    // One envelope drives both cutoff and loudness, so the note is brightest where it is loudest;
    // a value of 0.8 gives a cutoff of 3300.
    TWave envelope = Adsr(n, 0.04, 0.2, 0.8, 0.25);
    TWave cutoff(n);
    for (int i = 0; i < n; ++i)
        cutoff[i] = 500 + 3500 * envelope[i];
    TWave shaped = SweptLowPass(saws, cutoff, 1.1);
    // A little vibrato after the attack, in the loudness (the pitch stays true).
    for (int i = 0; i < n; ++i)
        shaped[i] *= 1 + 0.06 * std::sin(2 * Pi * 5.5 * i / SoundRate) *
                             std::min(1.0, i / (0.3 * SoundRate));
    return Scaled(Multiply(shaped, envelope), Velocity * 0.5);
}

TWave KickDrum(double Velocity) {
    int n = SampleCount(0.4);
    TWave body = Multiply(Oscillator(TShape::Sine, Glide(n, 160, 42)), Percussive(n, 0.001, 0.09));
    MixInto(
        body,
        Multiply(Filtered(WhiteNoise(n, 11), TFilter::LowPass, 2500), Percussive(n, 0.0005, 0.004)),
        0, 0.3);
    // Saturating before scaling keeps the drum's colour the same at every velocity.
    return Scaled(Saturated(body, 1.5), Velocity);
}

TWave SnareDrum(double Velocity, uint64_t Seed) {
    int n = SampleCount(0.3);
    TWave noise = Filtered(WhiteNoise(n, Seed), TFilter::BandPass, 3200, 0.6);
    TWave hit = Multiply(noise, Percussive(n, 0.001, 0.05));
    MixInto(hit, Multiply(Tone(TShape::Triangle, 190, n), Percussive(n, 0.001, 0.03)), 0, 0.6);
    return Scaled(hit, Velocity);
}

TWave HiHat(double Velocity, uint64_t Seed, double Decay) {
    // The length follows the decay: 0.02 gives 0.12 seconds, 0.07 gives 0.42.
    int n = SampleCount(Decay * 6);
    TWave noise = Filtered(WhiteNoise(n, Seed), TFilter::HighPass, 7000);
    return Scaled(Multiply(noise, Percussive(n, 0.0005, Decay)), Velocity);
}
