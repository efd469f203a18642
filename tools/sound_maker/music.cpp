// The music: sixteen slow bars in C major. Soft chords and a bass run throughout; a sparse tune joins them
// and is answered an octave up in the second half.
#include <array>

#include "track.h"

namespace sound_maker {
namespace {

constexpr double Beat = 0.75;  // seconds: 80 to the minute
constexpr double Bar = 4 * Beat;
constexpr int Bars = 16;
constexpr double Peak = 0.25;

struct Chord {
    double bass;
    std::array<double, 3> voices;
};

constexpr Chord CMajor7{Note(C, 3), {Note(G, 3), Note(B, 3), Note(E, 4)}};
constexpr Chord DMinor7{Note(D, 3), {Note(A, 3), Note(C, 4), Note(F, 4)}};
constexpr Chord EMinor7{Note(E, 3), {Note(G, 3), Note(B, 3), Note(D, 4)}};
constexpr Chord FMajor7{Note(F, 2), {Note(A, 3), Note(C, 4), Note(E, 4)}};
constexpr Chord GSuspended{Note(G, 2), {Note(G, 3), Note(C, 4), Note(D, 4)}};
constexpr Chord AMinor7{Note(A, 2), {Note(G, 3), Note(C, 4), Note(E, 4)}};

constexpr std::array<Chord, Bars> Chords{CMajor7, AMinor7, FMajor7, GSuspended, CMajor7, EMinor7, FMajor7, GSuspended,
                                         AMinor7, EMinor7, FMajor7, CMajor7,    DMinor7, AMinor7, FMajor7, GSuspended};

struct TuneNote {
    int bar;
    double beat;
    double pitch;
};

constexpr TuneNote Tune[] = {
    {0, 0, Note(E, 5)},   {0, 1.5, Note(G, 5)}, {0, 3, Note(D, 5)},    {1, 0, Note(C, 5)},   {1, 2.5, Note(A, 4)},
    {2, 1, Note(A, 4)},   {2, 2, Note(C, 5)},   {2, 3, Note(E, 5)},    {3, 0, Note(D, 5)},   {4, 0, Note(E, 5)},
    {4, 1.5, Note(G, 5)}, {4, 3, Note(A, 5)},   {5, 0, Note(G, 5)},    {5, 2.5, Note(E, 5)}, {6, 1, Note(C, 5)},
    {6, 2, Note(E, 5)},   {6, 3, Note(C, 5)},   {7, 0, Note(D, 5)},    {8, 1, Note(C, 5)},   {8, 2, Note(E, 5)},
    {8, 3, Note(A, 5)},   {9, 0, Note(G, 5)},   {10, 1, Note(A, 5)},   {10, 2, Note(G, 5)},  {10, 3, Note(E, 5)},
    {11, 0, Note(G, 5)},  {12, 0, Note(A, 4)},  {12, 1.5, Note(D, 5)}, {12, 3, Note(E, 5)},  {13, 0, Note(C, 5)},
    {14, 1, Note(A, 4)},  {14, 2, Note(C, 5)},  {14, 3, Note(E, 5)},   {15, 0, Note(D, 5)},
};

void AddAccompaniment(Track& track, double at, const Chord& chord) {
    track.Strike(Keys, at, chord.bass, Bar * 1.3, 0.7);
    for (double voice : chord.voices) track.Swell(Pad, at, voice, Bar * 1.3, 0.07);
    const auto& [low, middle, high] = chord.voices;
    track.Run(Keys, at + Beat / 2, Beat / 2, {low, middle, high}, Beat * 2.5, 0.26);
    track.Run(Keys, at + Beat * 2.5, Beat, {middle, high}, Beat * 2.5, 0.2);
}

}  // namespace

Recipe Music() {
    Track track = Track::Loop(Bars * Bar);
    for (int bar = 0; bar < Bars; ++bar) AddAccompaniment(track, bar * Bar, Chords[bar]);
    for (const TuneNote& note : Tune) {
        const double at = note.bar * Bar + note.beat * Beat;
        track.Strike(Kalimba, at, note.pitch, Beat * 3, 0.42);
        if (note.bar >= Bars / 2) track.Strike(Glass, at + Beat * 1.5, note.pitch + 12, Beat * 2, 0.04);
    }
    return {"music", Peak, track.Room(0.7)};
}

}  // namespace sound_maker
