/*
 * Plays the game by drawing one action after another, by weight, from a table of member functions.
 * Play reads the state before each action, and the action aims by that copy. Most actions are text
 * commands, while those that need two fingers, a held button or exact frames post events to the
 * window or step the app themselves. Every choice comes from the shared dice, so a draw that is
 * added, dropped or moved changes the rest of the run for a given seed.
 */
#include "reliability/monkey.h"

#include <algorithm>

#include "engine/base/screen.h"
#include "engine/serial/json.h"
#include "support/puzzle.h"

namespace test {
namespace {

using engine::Json;
using engine::Vec2;
using engine::Vec2Int;
using EventType = platform::WindowEvent::Type;

constexpr double kFavouriteWeight = 6;
// The three zeros let three actions in ten be followed by the next one without a wait.
constexpr double kPauses[] = {0, 0, 0, 0.02, 0.05, 0.1, 0.2, 0.3, 0.5, 0.8};  // seconds between two actions

Vec2 PointOf(const Json& button) {
    return {button["x"].AsInt(), button["y"].AsInt()};
}

}  // namespace

void Monkey::Play(int actions) {
    for (int action = 0; action < actions; ++action) {
        state = game.State();
        Act();
        if (const double pause = Pick(dice, kPauses); pause > 0) game.Do(fmt::format("wait {}", pause));
    }
    // PressOrRelease is a toggle, so calling it with nothing held would press instead of release.
    if (isPressing) PressOrRelease();
    // ChangeFocus and Resize may leave the game in the background or at an odd size, which the
    // caller must not inherit.
    game.Do("focus on");
    game.Do("resize 540 960");
    game.State();
}

void Monkey::Act() {
    // The weights are relative and add up to 98.2, so TapButton comes up in about 31 of 100
    // actions and Restart in about one of 140.
    static constexpr std::pair<double, void (Monkey::*)()> kActions[] = {
        {30, &Monkey::TapButton},
        {6, &Monkey::TapButtonTwice},
        {4, &Monkey::TapTwoButtonsAtOnce},
        {8, &Monkey::TapFreeArrow},
        {12, &Monkey::TapAnyArrow},
        {3, &Monkey::ClearManyArrows},
        {6, &Monkey::TapAnywhere},
        {3, &Monkey::PressOrRelease},
        {4, &Monkey::Drag},
        {1, &Monkey::Pinch},
        {1, &Monkey::Scroll},
        {3, &Monkey::Type},
        {2, &Monkey::PressKey},
        {5, &Monkey::Wait},
        {1, &Monkey::Stall},
        {3, &Monkey::ChangeFocus},
        {1, &Monkey::Resize},
        {1.5, &Monkey::JumpClock},
        {0.7, &Monkey::Restart},
        {3, &Monkey::TapManyWrongArrows},
    };
    // Filled in the table's order, because the index that Weighted returns is used on kActions.
    std::vector<double> weights;
    for (const auto& action : kActions) weights.push_back(action.first);
    (this->*kActions[dice.Weighted(weights)].second)();
}

// Taps

void Monkey::TapButton() {
    const Vec2 point = ButtonPoint();
    game.Do(fmt::format("tap {} {}", point.x, point.y));
}

void Monkey::TapButtonTwice() {
    const Vec2 point = ButtonPoint();
    for (int taps = dice.Between(2, 3); taps > 0; --taps) {
        game.Do(fmt::format("tap {} {}", point.x, point.y));
        game.Do(fmt::format("wait {}", Pick(dice, kPauses)));
    }
}

void Monkey::TapTwoButtonsAtOnce() {
    // Both draws may give the same button, which is then tapped by two fingers.
    const Vec2 points[] = {ButtonPoint(), ButtonPoint()};
    // Both fingers go down in the same frame. With 20 the second lifts twenty frames after the
    // first.
    const int framesBetween = Pick(dice, std::array{0, 0, 1, 20});
    game.Note(fmt::format("two fingers, lifted {} frames apart", framesBetween));
    for (const int finger : {0, 1}) Post(EventType::TouchDown, points[finger], finger);
    game.app.Step();
    for (const int finger : {0, 1}) {
        Post(EventType::TouchUp, points[finger], finger);
        game.app.Step(framesBetween);
    }
    game.app.Step();
}

void Monkey::TapFreeArrow() {
    if (state["board"].IsNull()) return TapButton();
    const std::vector<Vec2Int> heads = FreeArrows(state);
    // On a board with no free arrow nothing is tapped at all.
    if (!heads.empty()) TapCell(Pick(dice, heads));
}

void Monkey::TapAnyArrow() {
    const std::span<const Json> arrows = state["board"]["arrows"].Items();
    if (arrows.empty()) return TapButton();
    const Json arrow = Pick(dice, arrows);
    // Any cell of the arrow will do, not just its head, and the arrow may well be blocked.
    TapCell(engine::FromJsonValue<Vec2Int>(Pick(dice, arrow.Items())));
}

void Monkey::ClearManyArrows() {
    for (int taps = dice.Between(3, 30); taps > 0 && state["board"]["arrows"].Size() > 0; --taps) {
        TapFreeArrow();
        // Without a fresh state the next round would aim at arrows that have already left, and the
        // loop would not notice that the board is empty or gone.
        state = game.State();
    }
}

void Monkey::TapManyWrongArrows() {
    if (state["board"].IsNull()) return TapButton();
    // The chance to stop is drawn after each tap, so with enough blocked arrows three or more are
    // tapped in 0.85 × 0.85, or about 72%, of the calls.
    for (const Vec2Int& head : BlockedArrows(state)) {
        TapCell(head);
        if (dice.Chance(0.15)) break;
    }
}

void Monkey::TapAnywhere() {
    const Vec2 point = AnyPoint();
    game.Do(fmt::format("tap {} {}", point.x, point.y));
}

void Monkey::TapCell(Vec2Int cell) {
    game.Send(fmt::format("tap-cell {} {}", cell.x, cell.y));  // refused when it is covered
}

// Gestures and keys

void Monkey::PressOrRelease() {
    // The button stays down through the actions that follow, until a later call lifts it, usually
    // somewhere else.
    const Vec2 point = dice.Chance(0.5) ? ButtonPoint() : AnyPoint();
    isPressing = !isPressing;
    game.Note(fmt::format("{} {} {}", isPressing ? "press" : "release", point.x, point.y));
    Post(isPressing ? EventType::MouseDown : EventType::MouseUp, point);
    game.app.Step();
}

void Monkey::Drag() {
    const Vec2 from = dice.Chance(0.3) ? ButtonPoint() : AnyPoint();
    const Vec2 to = AnyPoint();
    game.Do(fmt::format("drag {} {} {} {}", from.x, from.y, to.x, to.y));
}

void Monkey::Pinch() {
    game.Note("pinch");
    for (const EventType type :
         {EventType::TouchDown, EventType::TouchMove, EventType::TouchMove, EventType::TouchUp}) {
        // Each finger gets a new random point at every step, so they jump about rather than glide.
        for (const int finger : {0, 1}) Post(type, AnyPoint(), finger);
        game.app.Step();
    }
}

void Monkey::Scroll() {
    const Vec2 point = AnyPoint();
    game.Do(fmt::format("scroll {} {} {}", point.x, point.y, dice.Between(-8, 8)));
}

void Monkey::Type() {
    // Plausible entries for a form stand beside markup, format placeholders, letters beyond ASCII,
    // bytes that are not valid UTF-8 and a text of 300 digits.
    const std::string texts[] = {
        "4242424242424242", "12/30",  "123",  "Ann", "ann@mail.com",  "0",  " ",  "/",
        "<color=red><b>",   "{0} %s", "ÄßΩ∞", "😀é",  "\xff\xc3(\x80", "٣٤", "-1", std::string(300, '9'),
    };
    game.Send("type " + Pick(dice, texts));  // refused when no field has the focus
}

void Monkey::PressKey() {
    constexpr std::string_view kKeys[] = {"escape", "escape", "enter", "tab", "backspace", "delete", "left", "right"};
    game.Do(fmt::format("key {}", Pick(dice, kKeys)));
}

// Time and the device

void Monkey::Wait() {
    game.Do(fmt::format("wait {}", Pick(dice, std::array{1, 1, 1, 2, 2, 3, 6, 20})));
}

void Monkey::Stall() {
    const double seconds = Pick(dice, std::array{0.0, 0.1, 0.4, 5.0, 300.0});
    game.Note(fmt::format("one frame of {} s", seconds));
    // The whole time passes in a single frame, from none at all to five minutes.
    game.app.Frame(seconds);
}

void Monkey::ChangeFocus() {
    game.Do(engine::Application::HasFocus() ? "focus off" : "focus on");
    // The clock may jump while the game is in the background, as on a device left alone. One time
    // in five the focus is not given back here, and later actions meet the game as it is.
    if (dice.Chance(0.3)) JumpClock();
    if (dice.Chance(0.8)) game.Do("focus on");
}

void Monkey::Resize() {
    constexpr std::string_view kSizes[] = {"540 960", "540 960", "540 1260", "768 1024", "1280 720", "90 2000", "1 1"};
    game.Do(fmt::format("resize {}", Pick(dice, kSizes)));
    // Otherwise the size stays for the actions that follow.
    if (dice.Chance(0.5)) game.Do("resize 540 960");
}

void Monkey::JumpClock() {
    game.Do(fmt::format("skip-clock {}", AnyJump()));
}

void Monkey::Restart() {
    const double secondsAway = dice.Chance(0.5) ? 0 : AnyJump();
    game.Restart(secondsAway, dice.Chance(0.5));
    // The restarted game has seen no press, so the next PressOrRelease must begin with one.
    isPressing = false;
    game.Do(fmt::format("wait {}", Pick(dice, std::array{0.1, 1.0, 5.0, 6.0})));
}

double Monkey::AnyJump() {
    constexpr double kHour = 3600;
    // From half a minute to 375 days, with 24 and 25 hours on the edge of a day and just past it.
    // About a third of the jumps go backwards.
    constexpr double kJumps[] = {30, kHour / 3, kHour, 24 * kHour, 25 * kHour, 72 * kHour, 9000 * kHour};
    const double jump = Pick(dice, kJumps);
    return dice.Chance(0.35) ? -jump : jump;
}

// Points are the commands': pixels from the top left.

Vec2 Monkey::AnyPoint() {
    const Vec2Int size(engine::Screen::Size());
    // Both ends can be drawn, so a point may lie just past the right or bottom edge.
    const int x = dice.Between(0, size.x);
    return {x, dice.Between(0, size.y)};
}

Vec2 Monkey::ButtonPoint() {
    const std::span<const Json> buttons = state["buttons"].Items();
    // Or it would spend its life in the settings, which are all there is to tap in an early level.
    if (buttons.empty() || (buttons.size() == 1 && buttons[0]["name"] == "Settings" && dice.Chance(0.8)))
        return AnyPoint();
    std::vector<double> weights;
    for (const Json& button : buttons) {
        const auto isInName = [&](std::string_view part) { return button["name"].AsText().find(part) != part.npos; };
        // One favourite among four buttons is picked 6 times in 9. With no favourites all weights
        // are 1 and the odds are even.
        weights.push_back(std::ranges::any_of(favourites, isInName) ? kFavouriteWeight : 1);
    }
    const Json& button = buttons[dice.Weighted(weights)];
    game.Note("aiming at " + button["name"].AsText());
    return PointOf(button);
}

void Monkey::Post(EventType type, Vec2 point, int finger) {
    game.app.Window().Post({.type = type, .position = point, .finger = finger});
}

}  // namespace test
