// The synthesiser's timbres, envelopes and filters.
#include "track.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sound_maker {

// Each partial is ratio, gain, life. The ratio multiplies the note's frequency, so ratios that
// aren't whole numbers sound like struck metal or wood rather than a string.
const Timbre kRound{0.004, {{1, 1, 1}, {2, 0.12, 0.5}}};
const Timbre kMarimba{0.003, {{1, 1, 1}, {4, 0.2, 0.25}, {9.8, 0.03, 0.08}}};
const Timbre kKalimba{0.003, {{1, 1, 1}, {2, 0.14, 0.6}, {3, 0.05, 0.3}, {5.9, 0.07, 0.1}}};
const Timbre kBell{0.003, {{1, 1, 1}, {2, 0.3, 0.7}, {3, 0.1, 0.45}, {4.2, 0.05, 0.25}}};
const Timbre kGlass{0.002, {{1, 1, 1}, {1.004, 0.5, 1}, {2.76, 0.14, 0.4}}};
const Timbre kCoin{0.002, {{1, 1, 1}, {2.4, 0.2, 0.5}, {3.9, 0.06, 0.25}}};
const Timbre kWood{0.002, {{1, 1, 1}, {2.57, 0.35, 0.5}, {4.6, 0.1, 0.25}}};
const Timbre kKeys{0.012, {{1, 1, 1}, {2, 0.28, 0.6}, {3, 0.07, 0.35}}};
// Partials this close together beat slowly: at 440 Hz the first two lie 0.88 Hz apart. Swell never
// reads the attack, so 0 works there; Sweep, and so Strike, divides by it and needs a value above
// 0.
const Timbre kPad{0, {{0.998, 0.5, 1}, {1, 1, 1}, {1.002, 0.4, 1}, {2.001, 0.2, 1}, {3, 0.04, 1}}};

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kHighestPartialHz = 9000;  // anything above is shrill on a small speaker

int SampleCount(double seconds) {
    return static_cast<int>(std::lround(seconds * kSampleRate));
}

// Twelve steps double the frequency: pitch 69 gives 440 Hz, 81 gives 880 Hz.
double Hertz(double pitch) {
    return 440 * std::exp2((pitch - Note(A, 4)) / 12);
}

// Rises from 0 to 1 without a corner at either end; a corner is heard as a click.
double Rise(double progress) {
    return 0.5 - 0.5 * std::cos(kPi * std::clamp(progress, 0.0, 1.0));
}

// The exponential alone would stop at about 0.011, an audible step, so the last quarter is also
// faded to 0.
double Decay(double progress) {
    return std::exp(-4.5 * progress) * Rise((1 - progress) * 4);
}

class Noise {
public:
    double Next() {
        // Unsigned wrap-around keeps the state in 32 bits, and Next maps it to -1 up to just under
        // 1.
        state = state * 1664525u + 1013904223u;
        return state / 2147483648.0 - 1;
    }

private:
    std::uint32_t state = 1;
};

// A state-variable band-pass filter.
class Band {
public:
    double Filter(double input, double hertz) {
        constexpr double kDamping = 0.7;
        // Recomputed for each sample so the band can move while its state carries on. `hertz` must
        // stay below half the sample rate, where the tangent blows up.
        const double g = std::tan(kPi * hertz / kSampleRate);
        const double band = (g * (input - low) + middle) / (1 + g * (g + kDamping));
        middle = 2 * band - middle;
        low += 2 * g * band;
        return band;
    }

private:
    double middle = 0;
    double low = 0;
};

// An echo that repeats, quieter and duller each time.
class Echo {
public:
    // The delay must round to at least one sample, as the cursor wraps by the line's size.
    explicit Echo(double seconds) : line(SampleCount(seconds)) {}

    double Filter(double input) {
        constexpr double kFeedback = 0.74;
        constexpr double kBrightness = 0.45;
        // The slot still holds what was written one full delay ago, so it must be read before it
        // is overwritten. Feedback below 1 makes the echoes die out.
        dulled += (line[cursor] - dulled) * kBrightness;
        line[cursor] = input + dulled * kFeedback;
        cursor = (cursor + 1) % line.size();
        return dulled;
    }

private:
    std::vector<double> line;
    std::size_t cursor = 0;
    double dulled = 0;
};

}  // namespace

Track::Track(double seconds, bool loops) : samples(SampleCount(seconds)), loops(loops) {}

void Track::Add(double at, int offset, double value) {
    const std::size_t index = SampleCount(at) + offset;
    // In a 2 second loop of 64000 samples, index 64010 lands on 10; a one-shot drops it.
    if (loops || index < samples.size()) samples[index % samples.size()] += value;
}

Track& Track::Strike(const Timbre& timbre, double at, double pitch, double length, double gain) {
    return Sweep(timbre, at, pitch, pitch, length, gain);
}

Track& Track::Sweep(const Timbre& timbre, double at, double from, double to, double length, double gain) {
    for (const Partial& partial : timbre.partials) {
        // Judged by the higher end of the slide, so a partial never drops out midway. At pitch 93
        // (1760 Hz) kMarimba keeps ratio 4 and loses 9.8.
        if (Hertz(std::max(from, to)) * partial.ratio > kHighestPartialHz) continue;
        double phase = 0;
        for (int i = 0; i < SampleCount(length * partial.life); ++i) {
            const double time = static_cast<double>(i) / kSampleRate;
            // The weight falls from 1 to about 0.007 over the whole note, not the partial's life,
            // so all partials slide together.
            const double pitch = std::lerp(to, from, std::exp(-5 * time / length));
            const double envelope = Rise(time / timbre.attack) * Decay(time / (length * partial.life));
            Add(at, i, gain * partial.gain * envelope * std::sin(phase));
            // Phase is summed step by step because computing it from time and a changing frequency
            // would bend the pitch wrongly.
            phase += 2 * kPi * Hertz(pitch) * partial.ratio / kSampleRate;
        }
    }
    return *this;
}

Track& Track::Run(const Timbre& timbre, double at, double step, const std::vector<double>& pitches, double length,
                  double gain) {
    for (double pitch : pitches) {
        Strike(timbre, at, pitch, length, gain);
        at += step;
    }
    return *this;
}

Track& Track::Swell(const Timbre& timbre, double at, double pitch, double length, double gain) {
    const int count = SampleCount(length);
    for (const Partial& partial : timbre.partials) {
        const double step = 2 * kPi * Hertz(pitch) * partial.ratio / kSampleRate;
        for (int i = 0; i < count; ++i) {
            // Full level is reached after a third of the length and held until the last third.
            const double envelope = Rise(3.0 * std::min(i, count - i) / count);
            Add(at, i, gain * partial.gain * envelope * std::sin(step * i));
        }
    }
    return *this;
}

Track& Track::Breath(double at, double fromHz, double toHz, double length, double crest, double gain) {
    Noise noise;
    Band first;
    Band second;
    const int count = SampleCount(length);
    for (int i = 0; i < count; ++i) {
        const double progress = static_cast<double>(i) / count;
        // Moves by equal ratios: from 200 to 800 Hz, halfway is 400. Both ends must be above 0.
        const double hertz = fromHz * std::pow(toHz / fromHz, progress);
        // `crest` must lie strictly between 0 and 1, since both it and its remainder are divisors.
        const double envelope = Rise(progress / crest) * std::pow(Rise((1 - progress) / (1 - crest)), 2);
        Add(at, i, gain * envelope * second.Filter(first.Filter(noise.Next(), hertz), hertz));
    }
    return *this;
}

// Works on what the track holds at the time of the call, so notes added later stay dry.
Track& Track::Room(double wet) {
    // Unequal delays keep the echoes from piling up on the same samples.
    std::vector<Echo> walls{Echo(0.0297), Echo(0.0371), Echo(0.0411), Echo(0.0437), Echo(0.0533), Echo(0.0619)};
    const auto reflect = [&walls](double sample) {
        double sum = 0;
        for (Echo& wall : walls) sum += wall.Filter(sample);
        return sum / static_cast<double>(walls.size());
    };
    // A loop starts with the echoes of its own end.
    if (loops) std::ranges::for_each(samples, reflect);
    // This first run's output is discarded; only the state left in `walls`, captured by reference,
    // matters.
    for (double& sample : samples) sample += wet * reflect(sample);
    return *this;
}

std::vector<std::int16_t> Track::Master(double peak) const {
    constexpr double kFadedShare = 0.15;
    // Needs at least one sample that isn't zero, as everything is divided by this.
    const double loudest = std::abs(std::ranges::max(samples, {}, [](double sample) { return std::abs(sample); }));
    std::vector<std::int16_t> result;
    for (double sample : samples) {
        // `result.size()` is the index of the current sample, so the fade covers the last 15
        // percent of a one-shot. Loops skip it to keep their seam level.
        const double remaining = 1 - static_cast<double>(result.size()) / static_cast<double>(samples.size());
        const double fade = loops ? 1 : Rise(remaining / kFadedShare);
        result.push_back(static_cast<std::int16_t>(std::lround(sample / loudest * peak * fade * INT16_MAX)));
    }
    return result;
}

}  // namespace sound_maker
