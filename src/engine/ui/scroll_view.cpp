/*
 * Scrolls by setting the content's anchored position, one axis at a time. TravelAlong gives the
 * range in which the content covers the view, and dragging, wheel and coasting all measure against
 * it. During a drag OnDrag places the content and OnLateUpdate derives the velocity from how far
 * it moved; once the drag ends, Coast uses up that velocity and pulls stretched content back. Both
 * the wheel and a new press stop the movement.
 */
#include "engine/ui/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/base/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout/layout.h"

namespace engine {
namespace {

constexpr float kStretchiness = 0.55f;
constexpr float kVelocityResponse = 10;  // how fast the fling speed follows the finger, per second
constexpr float kRestingSpeed = 4;       // canvas units a second
constexpr float kRestingDistance = 0.25f;

// Pulling further gives less and less, and never more than the view's own size.
float Stretched(float pull, float viewSize) {
    // With a view of 400, a pull of 400 becomes an effort of 220 and moves the content by about
    // 142.
    const float effort = std::abs(pull) * kStretchiness;
    return effort > 0 ? std::copysign(viewSize * effort / (effort + viewSize), pull) : 0;
}

}  // namespace

void ScrollView::OnCreate() {
    if (!viewport) viewport = Object();
}

void ScrollView::OnDisable() {
    // Further OnDrag calls are then ignored until a new drag begins.
    isDragging = false;
    StopMovement();
}

ScrollView::Travel ScrollView::TravelAlong(int axis) const {
    const Rect view = View().LocalRect();
    // Not derived from the content's position, whose rounding would keep the ends from ever coming to rest.
    const float share = Lerp(content->AnchorMin()[axis], content->AnchorMax()[axis], content->Pivot()[axis]);
    const float anchor = view.Min()[axis] + view.size[axis] * share;
    const float scale = content->LocalScale()[axis];
    // At `least` the upper edges of content and view meet, at `most` the lower ones. With a view
    // from 0 to 400, the anchor at 400 and content from -1000 to 0, least is 0 and most is 600.
    const Travel travel{view.Max()[axis] - anchor - content->LocalRect().Max()[axis] * scale,
                        view.Min()[axis] - anchor - content->LocalRect().Min()[axis] * scale};
    if (travel.least <= travel.most) return travel;
    // Content that fits rests on the side of its pivot.
    const float rest = Lerp(travel.most, travel.least, content->Pivot()[axis]);
    return {rest, rest};
}

float ScrollView::NormalizedAlong(int axis) const {
    if (!content) return 0;
    const Travel travel = TravelAlong(axis);
    // There is no distance to divide by, so the pivot stands for the position.
    if (travel.least == travel.most) return content->Pivot()[axis];
    return (travel.most - content->AnchoredPosition()[axis]) / (travel.most - travel.least);
}

void ScrollView::SetNormalizedPosition(Vec2 value) {
    SetNormalizedAlong(0, value.x);
    SetNormalizedAlong(1, value.y);
}

void ScrollView::SetNormalizedAlong(int axis, float value) {
    if (!content) return;
    // TravelAlong reads the content's rectangle, so the layout has to be up to date first.
    Layout::ForceUpdate();
    const Travel travel = TravelAlong(axis);
    // Values outside 0 to 1 are let through and put the content past its end; on an axis that
    // scrolls, Coast then brings it back.
    MoveTo(axis, LerpUnclamped(travel.most, travel.least, value));
    velocity[axis] = 0;
}

void ScrollView::MoveTo(int axis, float position) {
    Vec2 moved = content->AnchoredPosition();
    moved[axis] = position;
    content->SetAnchoredPosition(moved);
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    if (!content) return;
    isDragging = true;
    dragPointer = event.pointerId;
    // Taking off the delta gives the point before the move that started the drag, so the OnDrag
    // that follows includes that move.
    grabPoint = ScreenPointToLocal(View(), event.position - event.delta);
    grabPosition = content->AnchoredPosition();
    lastPosition = grabPosition;
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!content || !isDragging || event.pointerId != dragPointer) return;
    // Measured from the grab and not added up move by move, so pulling past an end and returning
    // puts the content back where it was.
    const Vec2 wanted = grabPosition + ScreenPointToLocal(View(), event.position) - grabPoint;
    for (const int axis : {0, 1}) {
        if (!Scrolls(axis)) continue;
        const Travel travel = TravelAlong(axis);
        const float allowed = Clamp(wanted[axis], travel.least, travel.most);
        const float pull = movement == Movement::Elastic ? wanted[axis] - allowed : 0;
        MoveTo(axis, allowed + Stretched(pull, View().Size()[axis]));
    }
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
    // The velocity is kept, and Coast carries it on as a fling.
    if (event.pointerId == dragPointer) isDragging = false;
}

void ScrollView::OnScroll(const PointerEvent& event) {
    if (!content || isDragging || (!vertical && !horizontal)) return;
    const int axis = vertical ? 1 : 0;
    // Scrolling away from the player lowers a vertical position, towards the content's top: one
    // notch at 120 moves it by -120. With both axes on, the wheel works the vertical one.
    const float step = event.scroll * (vertical ? -scrollSensitivity : scrollSensitivity);
    const Travel travel = TravelAlong(axis);
    MoveTo(axis, Clamp(content->AnchoredPosition()[axis] + step, travel.least, travel.most));
    StopMovement();
}

// On unscaled time, so that a list in a popup that pauses the game still scrolls.
void ScrollView::OnLateUpdate() {
    const float seconds = std::min(Time::UnscaledDelta(), Time::kMaxDelta);
    if (!content || seconds <= 0) return;
    if (isDragging) {
        const Vec2 speed = (content->AnchoredPosition() - lastPosition) / seconds;
        // Blends towards the latest speed to even out jitter: a frame of 0.02 seconds goes 20% of
        // the way. A content held still lets the speed fade before release.
        velocity = inertia ? Lerp(velocity, speed, seconds * kVelocityResponse) : Vec2(0);
        lastPosition = content->AnchoredPosition();
        return;
    }
    for (const int axis : {0, 1}) {
        if (Scrolls(axis)) Coast(axis, seconds);
    }
}

void ScrollView::Coast(int axis, float seconds) {
    const Travel travel = TravelAlong(axis);
    float position = content->AnchoredPosition()[axis];
    float& speed = velocity[axis];
    const float allowed = Clamp(position, travel.least, travel.most);
    if (position != allowed && movement == Movement::Elastic) {
        // `speed` refers to the stored velocity, so a fling that passes the end flows into the
        // spring.
        position = SmoothDamp(position, allowed, speed, elasticity, seconds);
        // The damping only creeps closer, so the last bit is a jump.
        if (std::abs(position - allowed) < kRestingDistance) position = allowed;
        if (position == allowed) speed = 0;
        return MoveTo(axis, position);
    }
    // The power makes the slowdown independent of the frame rate: two half seconds leave the same
    // share as one whole second.
    speed = std::abs(speed) < kRestingSpeed ? 0 : speed * std::pow(decelerationRate, seconds);
    position += speed * seconds;
    if (movement == Movement::Clamped && (position < travel.least || position > travel.most)) {
        position = Clamp(position, travel.least, travel.most);
        speed = 0;
    }
    MoveTo(axis, position);
}

}  // namespace engine
