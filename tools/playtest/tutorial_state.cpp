/*
 * Describes the tutorial now on screen as JSON, or gives an empty value when there is none.
 */
#include "playtest/game_state.h"

#include "engine/base/screen.h"
#include "game/tutorial/game_tutorial.h"

namespace playtest {

using namespace Varnholt;

Json TutorialState() {
    const Ref<GameTutorial> tutorial = GameTutorial::Shown();
    if (!tutorial || !tutorial->IsOnScreen()) return {};
    Json state = Json::Object({{"id", EnumName(tutorial->TutorialID())}, {"text", tutorial->Line()}});
    if (const std::optional<Vec2> pointer = tutorial->PointerOnScreen()) {
        state.Set("x", RoundToInt(pointer->x));
        // Flipped to the opposite edge: at a height of 1000, 300 becomes 700.
        state.Set("y", RoundToInt(Screen::Size().y - pointer->y));
    }
    return state;
}

}  // namespace playtest
