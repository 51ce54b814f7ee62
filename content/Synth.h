// Synth.h -- the building blocks of the generated sounds: oscillators, seeded noise,
// envelopes and filters over plain sample buffers. Everything is a pure function of its
// arguments (doubles, our own noise, no clock), so the same bytes come out on every run.
//
// Loops: a loop's last sample must lead into its first. Tones whose whole number of
// cycles fits the loop, noise (any buffer repeats), and the *Loop filters, which run over
// the buffer twice and keep the second pass (their state at the end is what the start
// needs), keep a loop seamless; MixLooped wraps a note's tail round to the start.
#pragma once
#include <cstdint>
#include <vector>

// Every sound is made and written at this rate (samples per second).
constexpr int SoundRate = 44100;

// A mono signal at SoundRate, nominally in [-1, 1].
using TWave = std::vector<double>;

struct TStereo {
    TWave Left, Right;
};

// Whole samples in Seconds (rounded).
int SampleCount(double Seconds);
double MidiToHz(double Note);

enum class TShape { Sine, Triangle, Saw, Square };

// An oscillator whose frequency (Hz) may change every sample; starts at Phase0 (cycles).
// Saw and Square are band-limited (polyBLEP) so high notes do not alias into whistles.
TWave Oscillator(TShape Shape, const TWave& Hz, double Phase0 = 0);
// The same at a constant frequency.
TWave Tone(TShape Shape, double Hz, int Count, double Phase0 = 0);
// Uniform white noise in [-1, 1).
TWave WhiteNoise(int Count, uint64_t Seed);

// Envelopes, 0..1, Count samples long; times in seconds.
// Linear attack to 1, then exponential fall with the given half-life.
TWave Percussive(int Count, double Attack, double HalfLife);
// Attack, decay to Sustain, hold, and a release that ends with the buffer.
TWave Adsr(int Count, double Attack, double Decay, double Sustain, double Release);
// Straight line from From to To.
TWave Ramp(int Count, double From, double To);
// Exponential glide from From to To (both positive), for pitch sweeps.
TWave Glide(int Count, double From, double To);

// Second-order filters (the audio cookbook's biquads).
enum class TFilter { LowPass, HighPass, BandPass };
TWave Filtered(const TWave& In, TFilter Kind, double Hz, double Q = 0.7071);
// The same on a loop: the filter runs round the loop twice and the second pass is kept.
TWave FilteredLoop(const TWave& In, TFilter Kind, double Hz, double Q = 0.7071);
// A filter whose cutoff follows a curve (Hz per sample), for sweeps.
TWave SweptLowPass(const TWave& In, const TWave& Hz, double Q = 0.7071);

// Sample-by-sample arithmetic; the result has A's length (B is read as 0 past its end).
TWave Multiply(const TWave& A, const TWave& B);
TWave Scaled(const TWave& A, double Gain);
// Adds Gain * Source into Target from sample At on, stopping at Target's end.
void MixInto(TWave& Target, const TWave& Source, int At, double Gain = 1.0);
// The same, but what passes Target's end wraps round to its start (loop-aware).
void MixLooped(TWave& Target, const TWave& Source, int At, double Gain = 1.0);
// Soft saturation, for warmth without hard clipping.
TWave Saturated(const TWave& In, double Drive);
// A feedback echo on a loop: every Delay samples the signal repeats Feedback times
// quieter, round the loop (so the echoes of the end sound at the start).
TWave EchoLoop(const TWave& In, int Delay, double Feedback, double Wet);

// Peak of the absolute value.
double Peak(const TWave& W);
// -1 dBFS: room for the lossy codec's overshoot below full scale.
double PeakLevel();
// Scales to the given peak (linear; about -1 dBFS by default). A silent buffer stays.
void Normalise(TWave& W, double Target = PeakLevel());
void Normalise(TStereo& S, double Target = PeakLevel());
// Short fades at both ends of a one-shot, so it starts and stops without a click.
void FadeEnds(TWave& W, double Seconds = 0.002);
