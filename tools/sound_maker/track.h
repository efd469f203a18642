// A small additive synthesiser: notes, sweeps and breaths of noise are laid on a mono track, which is then
// given a room and levelled. The same calls always give the same samples.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace sound_maker {

inline constexpr int kSampleRate = 32000;

// Pitches are MIDI note numbers; fractions are allowed.
enum Key { C = 12, D = 14, Eb = 15, E = 16, F = 17, G = 19, Ab = 20, A = 21, B = 23 };
constexpr double Note(Key key, int octave) {
    return key + 12 * octave;
}

// One sine of a timbre. `life` is its share of the note's length: overtones that die early sound soft.
struct Partial {
    double ratio;
    double gain;
    double life;
};

struct Timbre {
    double attack;  // seconds
    std::vector<Partial> partials;
};

extern const Timbre kRound, kMarimba, kKalimba, kBell, kGlass, kCoin, kWood, kKeys, kPad;

class Track {
public:
    static Track OneShot(double seconds) { return Track(seconds, false); }
    // What rings past the end of a loop comes in again at its start, so the seam cannot be heard.
    static Track Loop(double seconds) { return Track(seconds, true); }

    // A struck note that dies away over `length` seconds.
    Track& Strike(const Timbre& timbre, double at, double pitch, double length, double gain = 1);
    // A struck note whose pitch slides, quickly at first.
    Track& Sweep(const Timbre& timbre, double at, double from, double to, double length, double gain = 1);
    // Struck notes, one every `step` seconds.
    Track& Run(const Timbre& timbre, double at, double step, const std::vector<double>& pitches, double length,
               double gain = 1);
    // A note that swells and sinks again.
    Track& Swell(const Timbre& timbre, double at, double pitch, double length, double gain = 1);
    // Noise through a band that moves between two frequencies, loudest at the share `crest` of its length.
    Track& Breath(double at, double fromHz, double toHz, double length, double crest, double gain = 1);
    // Adds the echoes of a small room at the level `wet`.
    Track& Room(double wet);

    // The samples, scaled so that the loudest is `peak` of full scale. A one-shot ends in silence.
    std::vector<std::int16_t> Master(double peak) const;

private:
    Track(double seconds, bool loops);
    void Add(double at, int offset, double value);

    std::vector<double> samples;
    bool loops;
};

struct Recipe {
    std::string name;
    double peak;
    Track track;
};

std::vector<Recipe> Effects();
Recipe Music();

}  // namespace sound_maker
