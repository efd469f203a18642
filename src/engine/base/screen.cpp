/*
 * Holds the screen's size and safe area; SetSize stores a real change before it raises OnResized,
 * so listeners that call Size() already read the new value.
 */
#include "engine/base/screen.h"

#include <optional>

namespace engine {
namespace {

struct State {
    Vec2 size{540, 960};
    std::optional<Rect> safeArea;
};
Static<State> state;

}  // namespace

Vec2 Screen::Size() {
    return state->size;
}
Rect Screen::SafeArea() {
    return state->safeArea.value_or(Rect{{}, state->size});
}

void Screen::SetSize(Vec2Int size) {
    if (size.x <= 0 || size.y <= 0 || Vec2(size) == state->size) return;
    state->size = size;
    OnResized();
}

void Screen::SetSafeArea(Rect area) {
    state->safeArea = area;
}

}  // namespace engine
