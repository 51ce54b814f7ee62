// Synth.cpp -- oscillators, noise, envelopes and filters for the generated sounds.
#include "content/Synth.h"

#include "content/ContentMath.h"
#include "content/Noise.h"

#include <algorithm>
#include <cmath>

// The functions here build whole buffers at SoundRate and shape them. Oscillators, noise and
// envelopes make new buffers, filters and arithmetic return changed copies, while MixInto,
// MixLooped, Normalise and FadeEnds alter the buffer they are given. Times in seconds turn into
// sample counts through SampleCount, so 0.002 s is 88.2 and becomes 88. Phases are counted in
// cycles, and Wrap brings them back after each step. Each filter call owns a fresh TBiquad, so no
// state passes from one call to the next.
int SampleCount(double Seconds) {
    return static_cast<int>(std::lround(Seconds * SoundRate));
}

// Twelve notes double the frequency, counted from note 69 at 440 Hz: 81 gives 880 and 57 gives
// 220. Fractional notes work too.
double MidiToHz(double Note) {
    return 440.0 * std::pow(2.0, (Note - 69.0) / 12.0);
}

namespace {

// Band-limiting correction for a step at phase 0 of a cycle (polyBLEP), Dt the phase
// advance of one sample.
double Blep(double T, double Dt) {
    // In the first sample after the step the correction runs from -1 up to 0; in the last sample
    // before it, from 0 up to +1. Subtracted from a saw that jumps from 1 to -1, it makes both
    // sides meet at 0.
    if (T < Dt) {
        T /= Dt;
        return T + T - T * T - 1.0;
    }
    if (T > 1.0 - Dt) {
        T = (T - 1.0) / Dt;
        return T * T + T + T + 1.0;
    }
    return 0.0;
}

// Taking the floor also handles negative phases: -0.25 becomes 0.75.
double Wrap(double Phase) {
    return Phase - std::floor(Phase);
}

double ShapeAt(TShape Shape, double Phase, double Dt) {
    switch (Shape) {
    case TShape::Sine:
        return std::sin(2 * Pi * Phase);
    case TShape::Triangle:
        // Runs from -1 at phase 0 to 1 at 0.5 and back. It has corners but no jump, so it needs no
        // Blep.
        return 1.0 - 4.0 * std::fabs(Phase - 0.5);
    case TShape::Saw:
        return 2.0 * Phase - 1.0 - Blep(Phase, Dt);
    case TShape::Square:
        // The wave jumps up at phase 0 and down at 0.5. The second correction is therefore shifted
        // by half a cycle and has the opposite sign.
        return (Phase < 0.5 ? 1.0 : -1.0) + Blep(Phase, Dt) - Blep(Wrap(Phase + 0.5), Dt);
    }
    return 0.0;
}

// The audio cookbook's biquad, direct form I.
struct TBiquad {
    double B0 = 1, B1 = 0, B2 = 0, A1 = 0, A2 = 0;
    double X1 = 0, X2 = 0, Y1 = 0, Y2 = 0;

    void Design(TFilter Kind, double Hz, double Q) {
        // The upper bound, 19845 Hz, keeps the cutoff below half the sample rate, where the design
        // formulas stop making sense.
        Hz = std::clamp(Hz, 10.0, SoundRate * 0.45);
        double w = 2 * Pi * Hz / SoundRate;
        double c = std::cos(w), alpha = std::sin(w) / (2 * Q);
        double a0 = 1 + alpha;
        switch (Kind) {
        case TFilter::LowPass:
            B0 = (1 - c) / 2, B1 = 1 - c, B2 = (1 - c) / 2;
            break;
        case TFilter::HighPass:
            B0 = (1 + c) / 2, B1 = -(1 + c), B2 = (1 + c) / 2;
            break;
        case TFilter::BandPass: // peak gain 1 at the centre
            B0 = alpha, B1 = 0, B2 = -alpha;
            break;
        }
        // Dividing by a0 here saves Step the division. Design leaves X1 to Y2 alone, which lets
        // SweptLowPass change the cutoff in mid-signal.
        B0 /= a0, B1 /= a0, B2 /= a0;
        A1 = -2 * c / a0;
        A2 = (1 - alpha) / a0;
    }
    double Step(double X) {
        double y = B0 * X + B1 * X1 + B2 * X2 - A1 * Y1 - A2 * Y2;
        // The older value must be moved before the newer one overwrites it, or both delays would
        // hold the same sample.
        X2 = X1, X1 = X, Y2 = Y1, Y1 = y;
        return y;
    }
};

} // namespace

TWave Oscillator(TShape Shape, const TWave& Hz, double Phase0) {
    TWave out(Hz.size());
    double phase = Wrap(Phase0);
    for (size_t i = 0; i < Hz.size(); ++i) {
        double dt = Hz[i] / SoundRate;
        // Only the width of the correction has a floor; the phase below advances by the raw dt, so
        // a frequency of 0 holds it still.
        out[i] = ShapeAt(Shape, phase, std::max(dt, 1e-9));
        phase = Wrap(phase + dt);
    }
    return out;
}

TWave Tone(TShape Shape, double Hz, int Count, double Phase0) {
    return Oscillator(Shape, TWave(std::max(Count, 0), Hz), Phase0);
}

TWave WhiteNoise(int Count, uint64_t Seed) {
    TRandom random(Seed);
    TWave out(std::max(Count, 0));
    for (double& s : out)
        s = random.Range(-1.0, 1.0);
    return out;
}

TWave Percussive(int Count, double Attack, double HalfLife) {
    TWave out(std::max(Count, 0));
    int attack = std::max(1, SampleCount(Attack));
    // The factor per sample whose repeated product reaches one half after HalfLife. Half-lives
    // shorter than a sample count as one sample.
    double fall = std::pow(0.5, 1.0 / std::max(1.0, HalfLife * SoundRate));
    double level = 1.0;
    for (int i = 0; i < Count; ++i) {
        if (i < attack) {
            out[i] = double(i) / attack;
        } else {
            out[i] = level;
            level *= fall;
        }
    }
    return out;
}

TWave Adsr(int Count, double Attack, double Decay, double Sustain, double Release) {
    TWave out(std::max(Count, 0));
    int a = std::max(1, SampleCount(Attack)), d = std::max(1, SampleCount(Decay));
    int r = std::min(Count, std::max(1, SampleCount(Release)));
    for (int i = 0; i < Count; ++i) {
        // With a = 2, d = 4 and Sustain = 0.5, the samples 2, 4 and 6 get 1, 0.75 and 0.5.
        double v =
            i < a ? double(i) / a : (i < a + d ? 1.0 - (1.0 - Sustain) * (i - a) / d : Sustain);
        int left = Count - i;
        // The release scales whatever level the envelope has, even if the attack is still running.
        // With r = 4 the factors are 3/4, 2/4, 1/4 and 0, so the buffer ends in silence.
        if (left <= r) v *= double(left - 1) / r;
        out[i] = v;
    }
    return out;
}

TWave Ramp(int Count, double From, double To) {
    // Dividing by Count - 1 puts the last sample on To; a single sample gets From.
    TWave out(std::max(Count, 0));
    for (int i = 0; i < Count; ++i)
        out[i] = From + (To - From) * (Count > 1 ? double(i) / (Count - 1) : 0.0);
    return out;
}

TWave Glide(int Count, double From, double To) {
    TWave out(std::max(Count, 0));
    // Equal steps in the logarithm give equal pitch intervals: the middle of a glide from 100 to
    // 400 is 200, not 250.
    double ratio = std::log(To / From);
    for (int i = 0; i < Count; ++i)
        out[i] = From * std::exp(ratio * (Count > 1 ? double(i) / (Count - 1) : 0.0));
    return out;
}

TWave Filtered(const TWave& In, TFilter Kind, double Hz, double Q) {
    TBiquad f;
    f.Design(Kind, Hz, Q);
    TWave out(In.size());
    for (size_t i = 0; i < In.size(); ++i)
        out[i] = f.Step(In[i]);
    return out;
}

TWave FilteredLoop(const TWave& In, TFilter Kind, double Hz, double Q) {
    TBiquad f;
    f.Design(Kind, Hz, Q);
    TWave out(In.size());
    for (int pass = 0; pass < 2; ++pass)
        for (size_t i = 0; i < In.size(); ++i)
            out[i] = f.Step(In[i]);
    return out;
}

// When the curve is shorter than the input, its last cutoff is held. Hz must have at least one
// value unless In is empty.
TWave SweptLowPass(const TWave& In, const TWave& Hz, double Q) {
    TBiquad f;
    TWave out(In.size());
    for (size_t i = 0; i < In.size(); ++i) {
        // Redesigning every sample keeps the state; the coefficients glide with the curve.
        f.Design(TFilter::LowPass, i < Hz.size() ? Hz[i] : Hz.back(), Q);
        out[i] = f.Step(In[i]);
    }
    return out;
}

TWave Multiply(const TWave& A, const TWave& B) {
    TWave out(A.size());
    for (size_t i = 0; i < A.size(); ++i)
        out[i] = A[i] * (i < B.size() ? B[i] : 0.0);
    return out;
}

TWave Scaled(const TWave& A, double Gain) {
    TWave out(A);
    for (double& s : out)
        s *= Gain;
    return out;
}

void MixInto(TWave& Target, const TWave& Source, int At, double Gain) {
    for (size_t i = 0; i < Source.size(); ++i) {
        // A negative At drops the start of the source: with -3, Source[3] lands on Target[0].
        long t = At + long(i);
        if (t < 0) continue;
        if (t >= long(Target.size())) break;
        Target[t] += Gain * Source[i];
    }
}

void MixLooped(TWave& Target, const TWave& Source, int At, double Gain) {
    long n = long(Target.size());
    if (n == 0) return;
    for (size_t i = 0; i < Source.size(); ++i) {
        // The remainder of a negative number is negative in C++, hence the second step: with n =
        // 10, -3 becomes 7. A source longer than the loop is folded over it as often as needed.
        long t = ((At + long(i)) % n + n) % n;
        Target[t] += Gain * Source[i];
    }
}

TWave Saturated(const TWave& In, double Drive) {
    TWave out(In.size());
    // Dividing by this keeps an input of 1 at 1 while quieter samples are raised. Drive must not
    // be 0.
    double norm = std::tanh(Drive);
    for (size_t i = 0; i < In.size(); ++i)
        out[i] = std::tanh(Drive * In[i]) / norm;
    return out;
}

TWave EchoLoop(const TWave& In, int Delay, double Feedback, double Wet) {
    const long n = long(In.size());
    TWave echo(In.size(), 0.0);
    if (n == 0 || Delay <= 0) return In;
    // Enough passes for the echoes to die away, so the loop holds its steady state.
    int passes =
        2 + int(std::ceil(std::log(1e-4) / std::log(std::max(Feedback, 1e-6)) * Delay / double(n)));
    // With Feedback 0.5 and a delay of half the loop, 13.29 repeats reach 1e-4, which is 6.64
    // loops, so 9 passes run. The estimate relies on Feedback being below 1.
    for (int pass = 0; pass < passes; ++pass)
        for (long i = 0; i < n; ++i) {
            long from = ((i - Delay) % n + n) % n;
            // Echo is updated in place: past the first Delay samples it reads values of this pass,
            // before that the loop's end from the previous pass.
            echo[i] = Feedback * (In[from] + echo[from]);
        }
    TWave out(In.size());
    for (long i = 0; i < n; ++i)
        out[i] = In[i] + Wet * echo[i];
    return out;
}

double Peak(const TWave& W) {
    double peak = 0;
    for (double s : W)
        peak = std::max(peak, std::fabs(s));
    return peak;
}

double PeakLevel() {
    return std::pow(10.0, -1.0 / 20.0);
}

void Normalise(TWave& W, double Target) {
    double peak = Peak(W);
    if (peak > 0)
        for (double& s : W)
            s *= Target / peak;
}

// Both channels get one gain, taken from the louder, so the stereo balance stays.
void Normalise(TStereo& S, double Target) {
    double peak = std::max(Peak(S.Left), Peak(S.Right));
    if (peak > 0) {
        for (double& s : S.Left)
            s *= Target / peak;
        for (double& s : S.Right)
            s *= Target / peak;
    }
}

void FadeEnds(TWave& W, double Seconds) {
    // Half the length is the limit, so the two fades never overlap in a short buffer.
    int n = std::min<int>(SampleCount(Seconds), int(W.size()) / 2);
    for (int i = 0; i < n; ++i) {
        double g = double(i) / n;
        W[i] *= g;
        W[W.size() - 1 - i] *= g;
    }
}
