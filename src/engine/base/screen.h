// The surface that the game is drawn on, in pixels from the bottom left. The host keeps it up to date.
#pragma once

#include "engine/base/event.h"
#include "engine/base/math.h"

namespace engine {

class Screen {
public:
    static inline StaticEvent<> OnResized;

    static Vec2 Size();  // at least 1 × 1
    static int Width() { return static_cast<int>(Size().x); }
    static int Height() { return static_cast<int>(Size().y); }
    static float Aspect() { return Size().x / Size().y; }
    static Rect SafeArea();  // clear of notches; the whole screen unless the host says otherwise

    // A size without area, as a minimised window reports, is ignored.
    static void SetSize(Vec2Int size);
    static void SetSafeArea(Rect area);
};

}  // namespace engine
