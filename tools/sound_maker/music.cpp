// The music: sixteen slow bars in C major. Soft chords and a bass run throughout; a sparse tune joins them
// and is answered an octave up in the second half.
#include <array>

#include "track.h"

namespace sound_maker {
namespace {

constexpr double kBeat = 0.75;  // seconds: 80 to the minute
// Three seconds, so the sixteen bars last 48.
constexpr double kBar = 4 * kBeat;
constexpr int kBars = 16;
constexpr double kPeak = 0.16;

// The voices go from low to high, the order in which AddAccompaniment plays them one by one.
struct Chord {
    double bass;
    std::array<double, 3> voices;
};

constexpr Chord kCMajor7{Note(C, 3), {Note(G, 3), Note(B, 3), Note(E, 4)}};
constexpr Chord kDMinor7{Note(D, 3), {Note(A, 3), Note(C, 4), Note(F, 4)}};
constexpr Chord kEMinor7{Note(E, 3), {Note(G, 3), Note(B, 3), Note(D, 4)}};
constexpr Chord kFMajor7{Note(F, 2), {Note(A, 3), Note(C, 4), Note(E, 4)}};
constexpr Chord kGSuspended{Note(G, 2), {Note(G, 3), Note(C, 4), Note(D, 4)}};
constexpr Chord kAMinor7{Note(A, 2), {Note(G, 3), Note(C, 4), Note(E, 4)}};

// One chord for each bar, found by the bar's number. Too few entries would still compile and leave
// the rest as zeros.
constexpr std::array<Chord, kBars> kChords{kCMajor7, kAMinor7,    kFMajor7, kGSuspended, kCMajor7, kEMinor7,
                                           kFMajor7, kGSuspended, kAMinor7, kEMinor7,    kFMajor7, kCMajor7,
                                           kDMinor7, kAMinor7,    kFMajor7, kGSuspended};

// Bars and beats both count from 0. {1, 2.5} starts at 1 * 3 + 2.5 * 0.75 = 4.875 seconds.
struct TuneNote {
    int bar;
    double beat;
    double pitch;
};

constexpr TuneNote kTune[] = {
    {0, 0, Note(E, 5)},   {0, 1.5, Note(G, 5)}, {0, 3, Note(D, 5)},    {1, 0, Note(C, 5)},   {1, 2.5, Note(A, 4)},
    {2, 1, Note(A, 4)},   {2, 2, Note(C, 5)},   {2, 3, Note(E, 5)},    {3, 0, Note(D, 5)},   {4, 0, Note(E, 5)},
    {4, 1.5, Note(G, 5)}, {4, 3, Note(A, 5)},   {5, 0, Note(G, 5)},    {5, 2.5, Note(E, 5)}, {6, 1, Note(C, 5)},
    {6, 2, Note(E, 5)},   {6, 3, Note(C, 5)},   {7, 0, Note(D, 5)},    {8, 1, Note(C, 5)},   {8, 2, Note(E, 5)},
    {8, 3, Note(A, 5)},   {9, 0, Note(G, 5)},   {10, 1, Note(A, 5)},   {10, 2, Note(G, 5)},  {10, 3, Note(E, 5)},
    {11, 0, Note(G, 5)},  {12, 0, Note(A, 4)},  {12, 1.5, Note(D, 5)}, {12, 3, Note(E, 5)},  {13, 0, Note(C, 5)},
    {14, 1, Note(A, 4)},  {14, 2, Note(C, 5)},  {14, 3, Note(E, 5)},   {15, 0, Note(D, 5)},
};

// Bass and pad last 1.3 bars, 3.9 seconds, so each chord fades under the next one for 0.9 seconds.
void AddAccompaniment(Track& track, double at, const Chord& chord) {
    track.Strike(kKeys, at, chord.bass, kBar * 1.3, 0.7);
    for (double voice : chord.voices) track.Swell(kPad, at, voice, kBar * 1.3, 0.07);
    const auto& [low, middle, high] = chord.voices;
    // The keys break the chord up off the bass: the voices enter at 0.375, 0.75 and 1.125 seconds
    // into the bar, and the upper two return at 1.875 and 2.625.
    track.Run(kKeys, at + kBeat / 2, kBeat / 2, {low, middle, high}, kBeat * 2.5, 0.26);
    track.Run(kKeys, at + kBeat * 2.5, kBeat, {middle, high}, kBeat * 2.5, 0.2);
}

}  // namespace

Recipe Music() {
    Track track = Track::Loop(kBars * kBar);
    for (int bar = 0; bar < kBars; ++bar) AddAccompaniment(track, bar * kBar, kChords[bar]);
    for (const TuneNote& note : kTune) {
        const double at = note.bar * kBar + note.beat * kBeat;
        track.Strike(kKalimba, at, note.pitch, kBeat * 3, 0.42);
        // From bar 8 on, each note is answered 1.5 beats, or 1.125 seconds, later. At 0.04 against
        // 0.42 the answer stays a faint echo.
        if (note.bar >= kBars / 2) track.Strike(kGlass, at + kBeat * 1.5, note.pitch + 12, kBeat * 2, 0.04);
    }
    // The peak is well below those of most effects, which play over the music.
    return {"music", kPeak, track.Room(0.7)};
}

}  // namespace sound_maker
