// PlaySounds.cpp -- the sounds of play that sit in the world: the flies' buzz, the
// laser's hum and its sizzle on a fly, a fly's death, the craft's bump on the building
// and its engine. The game changes loops' pitch and loudness as it plays them, so each
// loop is one steady second whose every component repeats a whole number of times.
#include "content/ContentMath.h"
#include "content/Noise.h"
#include "content/Sounds.h"

#include <cmath>

namespace {

const int LoopLength = SoundRate; // one second

// A sine LFO with a whole number of cycles in the loop: Centre + Depth * sin.
TWave Lfo(int Cycles, double Centre, double Depth, double Phase = 0) {
    TWave out(LoopLength);
    for (int i = 0; i < LoopLength; ++i)
        out[i] = Centre + Depth * std::sin(2 * Pi * (double(Cycles) * i / LoopLength + Phase));
    return out;
}

// Random crackle: short spikes at random moments, Rate a second, each a few samples
// of decaying noise. A spike near the end wraps round to the start (seamless in loops).
TWave Crackle(int Count, double Rate, uint64_t Seed) {
    TRandom random(Seed);
    TWave out(Count, 0.0);
    double chance = Rate / SoundRate;
    for (int i = 0; i < Count; ++i)
        if (random.Real() < chance) {
            double level = random.Range(0.3, 1.0), sign = random.Real() < 0.5 ? -1 : 1;
            for (int k = 0; k < 40; ++k, level *= 0.85)
                out[(i + k) % Count] += sign * level * (k % 2 ? -1 : 1);
        }
    return out;
}

TWave Finished(TWave W) {
    FadeEnds(W);
    Normalise(W);
    return W;
}

} // namespace

TWave MakeFlyBuzz() {
    // Wings beating at 190 Hz with a slow wobble (7 Hz vibrato, whole cycles, so the
    // phase comes round exactly), brightened by a resonance and a breath of noise.
    TWave pitch = Lfo(7, 190, 4);
    TWave wings = Oscillator(TShape::Saw, pitch);
    TWave buzz = FilteredLoop(wings, TFilter::BandPass, 650, 1.4);
    MixInto(buzz, FilteredLoop(wings, TFilter::LowPass, 1800), 0, 0.5);
    MixInto(buzz, FilteredLoop(WhiteNoise(LoopLength, 201), TFilter::BandPass, 3000, 1.0), 0, 0.08);
    TWave loud = Multiply(buzz, Lfo(19, 0.85, 0.15, 0.25));
    Normalise(loud);
    return loud;
}

TWave MakeLaserHum() {
    // Two saws at 110 and 111 Hz beat once a second; a high whine trembles at 30 Hz;
    // band-passed crackle gives it an electric edge. Saturated for grit.
    TWave hum = FilteredLoop(Tone(TShape::Saw, 110, LoopLength), TFilter::LowPass, 1500);
    MixInto(hum, FilteredLoop(Tone(TShape::Saw, 111, LoopLength), TFilter::LowPass, 1500), 0);
    MixInto(hum, Tone(TShape::Square, 55, LoopLength), 0, 0.25);
    MixInto(hum, Multiply(Tone(TShape::Sine, 1760, LoopLength), Lfo(30, 0.6, 0.4)), 0, 0.18);
    MixInto(hum, FilteredLoop(Crackle(LoopLength, 90, 211), TFilter::BandPass, 4200, 0.8), 0, 0.4);
    TWave out = Saturated(Scaled(hum, 0.6), 1.8);
    Normalise(out);
    return out;
}

TWave MakeSizzle() {
    // Frying: bright noise full of crackle, flaring and dying in under half a second.
    int n = SampleCount(0.45);
    TWave hiss = Filtered(WhiteNoise(n, 221), TFilter::HighPass, 2500);
    TWave sound = Multiply(hiss, Adsr(n, 0.005, 0.08, 0.5, 0.3));
    MixInto(sound,
            Multiply(Filtered(Crackle(n, 260, 223), TFilter::HighPass, 1500),
                     Adsr(n, 0.002, 0.1, 0.6, 0.3)),
            0, 0.9);
    return Finished(sound);
}

TWave MakeSplat() {
    // A wet pop: a falling thump, a burst of low noise and a bright pop on top.
    int n = SampleCount(0.4);
    TWave thump = Multiply(Oscillator(TShape::Sine, Glide(n, 520, 60)), Percussive(n, 0.001, 0.03));
    MixInto(
        thump,
        Multiply(Filtered(WhiteNoise(n, 231), TFilter::LowPass, 900), Percussive(n, 0.001, 0.05)),
        0, 0.8);
    MixInto(thump, Multiply(Tone(TShape::Sine, 1250, n), Percussive(n, 0.0005, 0.006)), 0, 0.5);
    return Finished(Saturated(thump, 1.3));
}

TWave MakeThud() {
    // The hull against concrete: a deep falling thump, a short crunch, and the faint
    // inharmonic ring of the hull plates.
    int n = SampleCount(0.6);
    TWave body = Multiply(Oscillator(TShape::Sine, Glide(n, 95, 38)), Percussive(n, 0.002, 0.09));
    MixInto(
        body,
        Multiply(Filtered(WhiteNoise(n, 241), TFilter::LowPass, 350), Percussive(n, 0.001, 0.04)),
        0, 0.9);
    const double ring[3] = {311, 517, 743};
    for (int k = 0; k < 3; ++k)
        MixInto(body, Multiply(Tone(TShape::Sine, ring[k], n), Percussive(n, 0.001, 0.11)), 0,
                0.08);
    return Finished(Saturated(body, 1.4));
}

TWave MakeEngine() {
    // A low turbine: 55 Hz saw and 110 Hz square under a low-pass, a rumble of filtered
    // noise, and a slow 4 Hz throb; the game raises the pitch with speed and thrust.
    TWave engine = FilteredLoop(Tone(TShape::Saw, 55, LoopLength), TFilter::LowPass, 450);
    MixInto(engine, FilteredLoop(Tone(TShape::Square, 110, LoopLength), TFilter::LowPass, 600), 0,
            0.4);
    MixInto(engine, FilteredLoop(WhiteNoise(LoopLength, 251), TFilter::LowPass, 180), 0, 1.2);
    MixInto(engine, FilteredLoop(WhiteNoise(LoopLength, 253), TFilter::BandPass, 1400, 2.0), 0,
            0.05);
    TWave out = Multiply(engine, Lfo(4, 0.9, 0.1));
    Normalise(out);
    return out;
}
