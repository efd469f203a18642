/*
 * Turns a line of text into calls on a simulation and answers with a JSON object. `Run` starts a
 * fresh reply and hands the line to `Dispatch`, which looks up the command's handler by name and
 * passes it the rest of the line. Handlers that report something add members to the shared reply,
 * while the others leave it at its plain success. Whatever cannot be done is thrown as an
 * exception, which `Run` turns into an error answer, so a bad command does not end the session.
 */
#include "playtest/driver.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <vector>

#include "engine/base/screen.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/serial/json.h"
#include "engine/text/text_mesh.h"
#include "engine/ui/pointer/event_system.h"
#include "platform/stop_signal.h"
#include "playtest/game_state.h"

namespace playtest {
namespace {

using namespace engine;

constexpr double kLargestNumber = 1e10;
constexpr double kLongestSide = 8192;

// Never returning is what lets `Lookup` end in a call to this without a value to return.
[[noreturn]] void Refuse(const std::string& reason) {
    throw std::invalid_argument(reason);
}

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view kBlanks = " \t";
    // In a text of blanks only, the search finds nothing and yields the largest index, so the
    // smaller of the two removes everything.
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    // If nothing is left, the search again yields the largest index, and adding 1 wraps it to 0,
    // an empty text.
    return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

// Reads exactly `count` numbers: for two, "3 4" passes, while "3" and "3 4 5" are refused.
template <std::size_t count>
std::array<double, count> Numbers(std::string_view text) {
    const std::string expected = count == 1 ? "expected a number" : fmt::format("expected {} numbers", count);
    std::array<double, count> numbers{};
    for (double& number : numbers) {
        // `from_chars` does not skip leading blanks, so they must go before each number.
        text = Trimmed(text);
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        // `from_chars` also reads "nan" and "inf". The comparison is negated because NaN compares
        // false with everything and would slip through a plain "greater than".
        if (error != std::errc() || !(std::abs(number) <= kLargestNumber)) Refuse(expected);
        text.remove_prefix(end - text.data());
    }
    if (!Trimmed(text).empty()) Refuse(expected);
    return numbers;
}

// Between the commands' top left and the engine's bottom left, either way.
Vec2 Flipped(double x, double y) {
    // Its own inverse: on a screen 600 high, 100 becomes 500 and 500 becomes 100.
    return {x, Screen::Size().y - y};
}

// The result refers into the table, so the table must outlive its use; the callers' tables are
// static.
template <class T>
const T& Lookup(std::span<const std::pair<std::string_view, T>> table, std::string_view name, std::string_view kind) {
    for (const auto& entry : table) {
        if (entry.first == name) return entry.second;
    }
    Refuse(fmt::format("unknown {} \"{}\"", kind, name));
}

Json ButtonsState() {
    Json buttons = Json::Array();
    for (const ReachableControl& button : Buttons()) {
        // Turned into the commands' coordinates, so that a script can give the point straight to
        // `tap`.
        const Vec2 point = Flipped(button.point.x, button.point.y);
        buttons.Append(Json::Object(
            {{"name", button.name}, {"text", button.text}, {"x", RoundToInt(point.x)}, {"y", RoundToInt(point.y)}}));
    }
    return buttons;
}

// Those of the canvases, then those that float in the world.
Json TextsState() {
    std::vector<std::string> texts = VisibleTexts();
    for (const Ref<TextMesh>& mesh : Scenes::FindAll<TextMesh>()) {
        if (mesh->Enabled() && mesh->GetColor().a > 0 && !mesh->Text().empty()) texts.push_back(mesh->Text());
    }
    return ToJsonValue(texts);
}

// Each line the services were given is an object of JSON; a line that isn't stays a text.
Json EventsState(const std::vector<std::string>& lines) {
    Json events = Json::Array();
    for (const std::string& line : lines) events.Append(Json::TryParse(line).value_or(Json(line)));
    return events;
}

}  // namespace

Json Driver::Run(std::string_view line) {
    try {
        // The reply is a member, so without this the answer would carry over what an earlier
        // command had set.
        reply = Json::Object({{"ok", true}});
        Dispatch(line);
        // The game may have failed while the command itself went through; the answer must then be
        // an error too.
        if (Application::Failure()) Refuse(*Application::Failure());
        return reply;
    } catch (const std::exception& error) {
        // A new object, which drops whatever the handler had added before it failed.
        return Json::Object({{"ok", false}, {"error", error.what()}});
    }
}

void Driver::Dispatch(std::string_view line) {
    using Command = void (Driver::*)(std::string_view);
    static constexpr std::pair<std::string_view, Command> kCommands[] = {
        {"wait", &Driver::Wait},
        {"tap", &Driver::Tap},
        {"tap-cell", &Driver::TapCell},
        {"tap-button", &Driver::TapButton},
        {"drag", &Driver::Drag},
        {"scroll", &Driver::Scroll},
        {"type", &Driver::Type},
        {"key", &Driver::PressKey},
        {"focus", &Driver::Focus},
        {"resize", &Driver::Resize},
        {"skip-clock", &Driver::SkipClock},
        {"screenshot", &Driver::Screenshot},
        {"state", &Driver::State},
        {"rects", &Driver::Rects},
        {"analytics", &Driver::Analytics},
        {"quit", &Driver::Quit},
    };
    // Lines may end in CR LF, and the reader strips only the LF.
    if (line.ends_with('\r')) line.remove_suffix(1);
    line.remove_prefix(std::min(line.find_first_not_of(' '), line.size()));
    const std::string_view name = line.substr(0, line.find(' '));
    // Drops only the one space after the name, so `type` keeps any further blanks as part of its
    // text; the other commands get theirs trimmed. For "quit" the start would be 5 in a text of 4,
    // hence the limit.
    const std::string_view rest = line.substr(std::min(name.size() + 1, line.size()));
    const Command command = Lookup<Command>(kCommands, name, "command");
    (this->*command)(command == &Driver::Type ? rest : Trimmed(rest));
}

void Driver::Wait(std::string_view arguments) {
    const auto [seconds] = Numbers<1>(arguments);
    if (seconds < 0) Refuse("time does not run backwards");
    // Ends early once the game quits or a stop is requested, so a long wait cannot hold up the
    // exit.
    simulation.WaitUntil([] { return Application::IsQuitting() || platform::IsStopRequested(); }, seconds);
}

void Driver::Tap(std::string_view arguments) {
    const auto [x, y] = Numbers<2>(arguments);
    simulation.Tap(Flipped(x, y));
}

void Driver::TapCell(std::string_view arguments) {
    const auto [x, y] = Numbers<2>(arguments);
    // Rounding would otherwise turn 2.5 into a neighbouring cell without a word.
    if (x != std::floor(x) || y != std::floor(y)) Refuse("expected whole numbers");
    const std::optional<Vec2> point = CellOnScreen({RoundToInt(x), RoundToInt(y)});
    if (!point) Refuse("there is no such cell");
    // A cell can exist and still lie outside the screen, where no tap could land.
    if (!Rect{{}, Screen::Size()}.Contains(*point)) Refuse("the cell is out of view");
    // Something in front would take the tap in place of the cell, so the answer names it.
    if (const Ref<SceneObject> cover = EventSystem::Raycast(*point)) Refuse("the cell is under " + cover->Name());
    simulation.Tap(*point);
}

void Driver::TapButton(std::string_view name) {
    for (const ReachableControl& button : Buttons()) {
        // The point is already in the engine's coordinates and must not be flipped. If several
        // controls share the name, the first is tapped.
        if (button.name == name) return simulation.Tap(button.point);
    }
    Refuse(fmt::format("no button \"{}\" can be reached", name));
}

void Driver::Drag(std::string_view arguments) {
    const auto [fromX, fromY, toX, toY] = Numbers<4>(arguments);
    simulation.Drag(Flipped(fromX, fromY), Flipped(toX, toY));
}

void Driver::Scroll(std::string_view arguments) {
    const auto [x, y, notches] = Numbers<3>(arguments);
    simulation.Scroll(Flipped(x, y), static_cast<float>(notches));
}

void Driver::Type(std::string_view text) {
    // Without a focused field the text would have nowhere to go, and the script should hear of it.
    if (!Input::IsTextEntryOn()) Refuse("no field has the focus");
    simulation.Type(std::string(text));
}

void Driver::PressKey(std::string_view name) {
    static constexpr std::pair<std::string_view, Key> kKeys[] = {
        {"escape", Key::Escape}, {"enter", Key::Enter}, {"tab", Key::Tab},     {"backspace", Key::Backspace},
        {"delete", Key::Delete}, {"left", Key::Left},   {"right", Key::Right}, {"paste", Key::Paste},
    };
    simulation.PressKey(Lookup<Key>(kKeys, name, "key"));
}

void Driver::Focus(std::string_view state) {
    if (state != "on" && state != "off") Refuse("expected on or off");
    simulation.SetForeground(state == "on");
}

void Driver::Resize(std::string_view arguments) {
    const auto [width, height] = Numbers<2>(arguments);
    // Both limits are allowed themselves, so a side may be 0 or 8192.
    if (std::min(width, height) < 0 || std::max(width, height) > kLongestSide) Refuse("no window has that size");
    simulation.Resize({width, height});
}

void Driver::SkipClock(std::string_view arguments) {
    // Unlike in `wait`, the sign is not checked here.
    simulation.SkipClock(Numbers<1>(arguments)[0]);
}

void Driver::Screenshot(std::string_view file) {
    // The name is the whole rest of the line, so it may contain spaces.
    if (file.empty()) Refuse("expected a file name");
    if (!platform::WritePng(simulation.Screenshot(), std::string(file))) Refuse(fmt::format("cannot write {}", file));
}

void Driver::State(std::string_view) {
    reply.Set("scene", Scenes::ActiveName().empty() ? Json() : Json(Scenes::ActiveName()));
    reply.Merge(GameState());
    reply.Set("buttons", ButtonsState());
    reply.Set("texts", TextsState());
    reply.Set("openedUrls", ToJsonValue(simulation.OpenedUrls()));
    reply.Set("errors", ToJsonValue(simulation.TakeErrors()));
}

void Driver::Rects(std::string_view path) {
    if (path.empty()) Refuse("expected a name");
    Json rects = Json::Array();
    for (const Rect& rect : ScreenRectsOf(path)) {
        // The top edge is the largest y in the engine's coordinates. On a screen 600 high, a
        // rectangle from 100 to 150 starts at 450 for the script.
        const Vec2 topLeft = Flipped(rect.position.x, rect.Max().y);
        rects.Append(
            Json::Object({{"x", topLeft.x}, {"y", topLeft.y}, {"width", rect.size.x}, {"height", rect.size.y}}));
    }
    // When nothing matches, the list is empty and the command still succeeds.
    reply.Set("rects", rects);
}

void Driver::Analytics(std::string_view) {
    reply.Set("firebase", EventsState(simulation.FirebaseEvents()));
    reply.Set("gameAnalytics", EventsState(simulation.GameAnalyticsEvents()));
}

void Driver::Quit(std::string_view) {
    // The answer is still returned; main.cpp holds it back until the simulation is gone and the
    // folder is unlocked.
    Application::Quit();
}

}  // namespace playtest
