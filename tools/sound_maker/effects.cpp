// Every sound effect of the game. The tuned ones keep to C major, as the music does, so any of them may
// sound together. Their peaks leave room for several at once.
#include "track.h"

namespace sound_maker {
namespace {

using Recipes = std::vector<Recipe>;

// Starts a one-shot in the list and returns its track to be filled.
Track& Make(Recipes& list, std::string name, double seconds, double peak) {
    // The reference points into the vector, and the next Make may move its elements. Finish one
    // effect's chain before starting another, and don't keep the reference.
    return list.emplace_back(Recipe{std::move(name), peak, Track::OneShot(seconds)}).track;
}

// Times are in seconds from the start of the effect. In a Run the third argument is the gap
// between notes and the one after the list is the length of each note.
void AddInterface(Recipes& list) {
    Make(list, "button", 0.1, 0.34)
        .Sweep(kRound, 0, Note(C, 5), Note(G, 5), 0.1)
        .Strike(kWood, 0, Note(G, 5), 0.03, 0.3);
    Make(list, "close", 0.12, 0.32).Sweep(kRound, 0, Note(G, 5), Note(G, 4), 0.12);
    Make(list, "toggle", 0.16, 0.3).Run(kWood, 0, 0.055, {Note(E, 5), Note(A, 5)}, 0.08);
    Make(list, "tick", 0.05, 0.22).Strike(kWood, 0, Note(C, 6), 0.05);
    Make(list, "pop", 0.12, 0.32).Sweep(kRound, 0, Note(C, 4), Note(C, 6), 0.12);
    Make(list, "whoosh", 0.42, 0.2).Breath(0, 350, 1700, 0.42, 0.4);
    Make(list, "popup_open", 0.36, 0.24)
        .Breath(0, 500, 1500, 0.2, 0.5)
        .Run(kKalimba, 0.04, 0.06, {Note(G, 4), Note(D, 5)}, 0.25);
    // The reverse of popup_open: the same two notes in the opposite order, with a breath that
    // falls where the other rises.
    Make(list, "popup_close", 0.3, 0.2)
        .Breath(0, 1400, 450, 0.2, 0.3)
        .Run(kKalimba, 0.02, 0.06, {Note(D, 5), Note(G, 4)}, 0.2);
    Make(list, "land", 0.25, 0.42).Sweep(kRound, 0, Note(E, 4), Note(E, 2), 0.25).Breath(0, 700, 250, 0.1, 0.05, 1.5);
    // Six notes 0.04 apart put the last at 0.2; it ends at 0.45, which leaves 0.15 of the 0.6
    // seconds for the room to fade.
    Make(list, "shatter", 0.6, 0.36)
        .Breath(0, 3000, 1200, 0.22, 0.03, 2)
        .Run(kGlass, 0, 0.04, {Note(A, 6), Note(D, 6), Note(G, 6), Note(C, 6), Note(E, 6), Note(A, 5)}, 0.25, 0.4)
        .Room(0.4);
}

// The game plays the slide at 0.3 and the wrong tap at 0.5 of the volume, hence their high peaks.
void AddBoard(Recipes& list) {
    // At 0.3 of the volume, the peak of 0.8 is heard as 0.24, in line with the other effects. A
    // change to the game's volume needs a change here.
    Make(list, "arrow_slide", 0.3, 0.8)
        .Breath(0, 600, 2400, 0.3, 0.2, 2.5)
        .Sweep(kRound, 0, Note(C, 4), Note(C, 5), 0.16, 0.7);
    // Two falling sweeps. The second starts at 0.11, before the first ends at 0.14, so there is no
    // gap between them, and it ends at 0.33 of 0.34 seconds.
    Make(list, "wrong_tap", 0.34, 0.8)
        .Sweep(kWood, 0, Note(G, 4), Note(Eb, 4), 0.14)
        .Sweep(kWood, 0.11, Note(Eb, 4), Note(B, 3), 0.22);
    Make(list, "arrow_break", 0.35, 0.36)
        .Breath(0, 1800, 500, 0.18, 0.04, 2)
        .Run(kWood, 0, 0.04, {Note(A, 5), Note(E, 5), Note(G, 5), Note(C, 5)}, 0.1, 0.6);
    // Nine notes 0.065 apart: the last starts at 0.52 and ends at 1.12, within the 1.3 seconds.
    Make(list, "board_wave", 1.3, 0.32)
        .Run(kGlass, 0, 0.065,
             {Note(C, 5), Note(D, 5), Note(E, 5), Note(G, 5), Note(A, 5), Note(C, 6), Note(D, 6), Note(E, 6),
              Note(G, 6)},
             0.6)
        .Room(0.6);

    // Both series climb the pentatonic scale, which has no wrong order.
    int number = 0;
    // The position in this list gives the name, move_1 to move_5. A pitch inserted in the middle
    // would renumber those after it.
    for (double pitch : {Note(C, 4), Note(D, 4), Note(E, 4), Note(G, 4), Note(A, 4)}) {
        Make(list, "move_" + std::to_string(++number), 0.32, 0.24).Strike(kMarimba, 0, pitch, 0.32);
    }
    // Starts the count again, so that the combos also begin at 1.
    number = 0;
    for (double pitch :
         {Note(C, 5), Note(D, 5), Note(E, 5), Note(G, 5), Note(A, 5), Note(C, 6), Note(D, 6), Note(E, 6)}) {
        // Pitches count in semitones, so the quiet bell at pitch + 12 sounds an octave higher:
        // combo_1 plays C5, and C6 follows 0.06 seconds later.
        Make(list, "combo_" + std::to_string(++number), 0.55, 0.22)
            .Strike(kKalimba, 0, pitch, 0.5)
            .Strike(kBell, 0.06, pitch + 12, 0.3, 0.2)
            .Room(0.4);
    }
}

void AddOutcomes(Recipes& list) {
    Make(list, "level_end", 0.3, 0.24).Strike(kMarimba, 0, Note(G, 4), 0.3).Strike(kMarimba, 0, Note(C, 4), 0.3, 0.6);
    // The marimba climbs until its fourth note at 0.33, and the bells and the low C arrive
    // together at 0.5. The bells' gap of 0.02 makes them a chord rather than a tune. The last ends
    // at 0.5 + 0.04 + 1.3 = 1.84 of 1.9 seconds.
    Make(list, "win", 1.9, 0.48)
        .Run(kMarimba, 0, 0.11, {Note(G, 4), Note(C, 5), Note(E, 5), Note(G, 5)}, 0.45)
        .Run(kBell, 0.5, 0.02, {Note(E, 5), Note(G, 5), Note(C, 6)}, 1.3, 0.65)
        .Strike(kKeys, 0.5, Note(C, 4), 1.3, 0.7)
        .Run(kGlass, 0.72, 0.08, {Note(E, 6), Note(G, 6), Note(C, 7)}, 0.5, 0.14)
        .Room(0.5);
    // Three single notes fall, then a chord closes. Its last note ends at 0.62 + 0.03 + 0.95 =
    // 1.6, exactly the length of the effect, so a longer chord needs more seconds in Make.
    Make(list, "fail", 1.6, 0.38)
        .Run(kKeys, 0, 0.2, {Note(E, 5), Note(C, 5), Note(B, 4)}, 0.5)
        .Run(kKeys, 0.62, 0.015, {Note(A, 3), Note(E, 4), Note(A, 4)}, 0.95, 0.6)
        .Room(0.4);
    // The climb starts its last note at 0.37; the bell at 0.47 comes about where a sixth would,
    // and tops it with the higher C.
    Make(list, "revive", 1.2, 0.42)
        .Breath(0, 400, 2200, 0.5, 0.7)
        .Run(kKalimba, 0.05, 0.08, {Note(C, 4), Note(G, 4), Note(C, 5), Note(E, 5), Note(G, 5)}, 0.4, 0.8)
        .Strike(kBell, 0.47, Note(C, 6), 0.7, 0.8)
        .Room(0.5);
}

void AddRewards(Recipes& list) {
    Make(list, "coin_appear", 0.22, 0.18).Run(kCoin, 0, 0.04, {Note(G, 5), Note(C, 6), Note(E, 6)}, 0.12);
    // The second strike comes at 0.045, while the first still sounds until 0.07, so the two are
    // heard as one chink.
    Make(list, "coin_land", 0.24, 0.18).Strike(kCoin, 0, Note(D, 6), 0.07, 0.7).Strike(kCoin, 0.045, Note(G, 6), 0.19);
    Make(list, "claim", 1.1, 0.4)
        .Run(kBell, 0, 0.075, {Note(F, 5), Note(A, 5), Note(C, 6), Note(E, 6)}, 0.75)
        .Strike(kKeys, 0, Note(F, 4), 0.7, 0.6)
        .Room(0.5);
    Make(list, "sparkle", 0.7, 0.18)
        .Run(kGlass, 0, 0.06, {Note(G, 6), Note(E, 6), Note(A, 6), Note(G, 6), Note(C, 7)}, 0.3)
        .Room(0.6);
    // The coins end at 0.09 + 0.1 = 0.19, just after the bells begin at 0.17, so one leads into
    // the other.
    Make(list, "purchase", 1.0, 0.4)
        .Run(kCoin, 0, 0.045, {Note(E, 6), Note(C, 6), Note(G, 6)}, 0.1, 0.5)
        .Run(kBell, 0.17, 0.015, {Note(C, 5), Note(G, 5), Note(C, 6), Note(E, 6)}, 0.8, 0.6)
        .Room(0.4);
    Make(list, "life", 0.85, 0.38)
        .Run(kRound, 0, 0.14, {Note(C, 4), Note(G, 4)}, 0.16)
        .Run(kBell, 0.26, 0.07, {Note(E, 5), Note(C, 6)}, 0.5, 0.7)
        .Room(0.4);
}

void AddPowerUps(Recipes& list) {
    Make(list, "power_up", 0.55, 0.32)
        .Sweep(kKeys, 0, Note(C, 4), Note(G, 5), 0.28)
        .Strike(kBell, 0.12, Note(C, 6), 0.4, 0.6)
        .Room(0.4);
    // The notes fall while the breath falls too. The last ends at 0.32 + 0.7 = 1.02, leaving 0.18
    // seconds for the large room.
    Make(list, "freeze", 1.2, 0.3)
        .Breath(0, 4200, 1800, 0.8, 0.15, 0.7)
        .Run(kGlass, 0, 0.08, {Note(B, 6), Note(G, 6), Note(E, 6), Note(B, 5), Note(G, 5)}, 0.7, 0.6)
        .Room(0.7);
    Make(list, "hammer", 0.32, 0.5)
        .Sweep(kRound, 0, Note(G, 4), Note(G, 2), 0.28)
        .Strike(kWood, 0, Note(D, 4), 0.14, 0.8)
        .Breath(0, 1500, 400, 0.09, 0.04, 2);
    // The same sweep twice, 0.3 of a semitone apart. The two beat against each other, and faster
    // as they rise, since a fixed interval is a wider gap in hertz at higher pitches.
    Make(list, "magnet", 0.36, 0.26)
        .Sweep(kKeys, 0, Note(G, 3), Note(G, 5), 0.3)
        .Sweep(kKeys, 0, Note(G, 3) + 0.3, Note(G, 5) + 0.3, 0.3, 0.7)
        .Strike(kWood, 0.2, Note(C, 6), 0.08, 0.5);
    Make(list, "hint", 0.85, 0.32).Run(kBell, 0, 0.11, {Note(A, 5), Note(E, 6)}, 0.65).Room(0.5);
    // Notes last 0.2 but follow each other every 0.05, so up to four overlap and the run sounds
    // like one line.
    Make(list, "preview_line", 0.6, 0.28)
        .Run(kMarimba, 0, 0.05, {Note(G, 4), Note(A, 4), Note(C, 5), Note(D, 5), Note(E, 5), Note(G, 5)}, 0.2)
        .Room(0.4);
}

}  // namespace

// Each name becomes a file name in main, so names must differ across all five groups, or a later
// sound would overwrite an earlier one.
std::vector<Recipe> Effects() {
    Recipes list;
    AddInterface(list);
    AddBoard(list);
    AddOutcomes(list);
    AddRewards(list);
    AddPowerUps(list);
    return list;
}

}  // namespace sound_maker
