/*
 * Feeds window events to a simulated application and checks what the input state shows frame by
 * frame. Events queue up until a step takes them in, and some are held for a later frame so that
 * none is missed. Window positions count from the top left, while the input reports y upwards from
 * the bottom of a window 960 high.
 */
#include "engine/input/input.h"

#include <gtest/gtest.h>

#include "support/test_app.h"

namespace engine {
namespace {

using Type = platform::WindowEvent::Type;

struct InputTest : testing::Test {
    // Only queues the event; nothing shows in the input until the application steps.
    void Post(Type type, Vec2 fromTopLeft, int finger = 0) {
        app.Window().Post({.type = type, .position = fromTopLeft, .finger = finger});
    }

    test::TestApp app;
};

TEST_F(InputTest, AClickWithinOneFrameIsSpreadOverTwoAndKeepsItsPlaces) {
    Post(Type::MouseDown, {10, 60});
    Post(Type::MouseUp, {12, 60});
    // The move comes after the release, so it has to wait behind it. Taken in early, it would drag
    // the click to (300, 300).
    Post(Type::MouseMove, {300, 300});
    app.Step();
    EXPECT_TRUE(Input::WasPressed() && Input::IsHeld() && !Input::WasReleased());
    // The y of 60 from the top becomes 960 - 60 = 900.
    EXPECT_EQ(Input::PointerPosition(), Vec2(10, 900));
    app.Step();
    EXPECT_TRUE(Input::WasReleased() && !Input::IsHeld() && !Input::WasCanceled());
    EXPECT_EQ(Input::PointerDelta(), Vec2(2, 0));
    app.Step();
    EXPECT_FALSE(Input::WasReleased());
    EXPECT_EQ(Input::PointerPosition(), Vec2(300, 660));
}

TEST_F(InputTest, TheFirstFingerIsThePointerAndNoOtherTakesOver) {
    // Finger 7 lands first and becomes the pointer; finger 8 is tracked as a touch only.
    Post(Type::TouchDown, {100, 100}, 7);
    Post(Type::TouchDown, {200, 100}, 8);
    app.Step();
    ASSERT_EQ(Input::Touches().size(), 2u);
    EXPECT_TRUE(Input::WasPressed());

    Post(Type::TouchMove, {210, 100}, 8);
    Post(Type::TouchMove, {230, 90}, 8);
    app.Step();
    EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Stationary);
    // Two moves in one frame add up: from (200, 100) to (230, 90) is 30 across, and 10 upwards
    // because y is flipped.
    EXPECT_EQ(Input::Touches()[1].delta, Vec2(30, 10));

    Post(Type::TouchUp, {100, 100}, 7);
    app.Step();
    // A lifted touch stays listed for the frame in which it ends and is gone in the next.
    EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Ended);
    EXPECT_TRUE(Input::WasReleased());

    Post(Type::TouchMove, {0, 0}, 8);
    app.Step();
    EXPECT_EQ(Input::Touches().size(), 1u);
    // The pointer remains where finger 7 left it, although finger 8 is still down and moving.
    EXPECT_EQ(Input::PointerPosition(), Vec2(100, 860));
}

TEST_F(InputTest, LosingTheFocusLetsGoWithoutAClick) {
    app.Press({5, 5});
    app.SetForeground(false);
    app.Step();
    // Marked as canceled, so that a button under the pointer can tell this from a real click. The
    // release that arrives later must not count a second time.
    EXPECT_TRUE(Input::WasReleased() && Input::WasCanceled());
    app.Release({5, 5});
    EXPECT_FALSE(Input::WasReleased());
}

TEST_F(InputTest, TextAndEditingKeysKeepTheirOrderForOneFrame) {
    app.Window().Post({.type = Type::Text, .text = "é"});
    // Both strokes are visible right after this call, in the order they were posted, and last for
    // a single frame.
    app.PressKey(Key::Backspace);
    ASSERT_EQ(Input::KeyStrokes().size(), 2u);
    EXPECT_EQ(Input::KeyStrokes()[0].text, "é");
    EXPECT_EQ(Input::KeyStrokes()[1].key, Key::Backspace);
    EXPECT_TRUE(Input::WasPressed(Key::Backspace));
    app.Step();
    EXPECT_TRUE(Input::KeyStrokes().empty());
}

}  // namespace
}  // namespace engine
