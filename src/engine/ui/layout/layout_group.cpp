/*
 * Measures the members of a group and places them, one axis per call. Measure combines what the
 * members ask for into the group's own request; Arrange asks them again and hands each result to
 * Place, which writes anchors, size and position. Along the main axis members share the room,
 * while across it each is fitted alone.
 */
#include "engine/ui/layout/layout_group.h"

#include <algorithm>

#include "engine/ui/layout/layout_element.h"

namespace engine {

std::vector<SceneObject*> LayoutGroup::Members() const {
    std::vector<SceneObject*> members;
    for (SceneObject* child : Object().Children()) {
        const Ref<LayoutElement> element = child->GetComponent<LayoutElement>();
        const bool isIgnored = element && element->Enabled() && element->IgnoreLayout();
        if (child->ActiveSelf() && !isIgnored) members.push_back(child);
    }
    return members;
}

float LayoutGroup::PaddingAlong(int axis) const {
    return axis == 0 ? padding.left + padding.right : padding.top + padding.bottom;
}

float LayoutGroup::AlignmentAlong(int axis) const {
    const int cell = static_cast<int>(alignment);  // of three rows of three
    // Cell 5 is row 1, column 2, which gives 1 horizontally and 0.5 vertically.
    return (axis == 0 ? cell % 3 : cell / 3) * 0.5f;
}

// A member is anchored to the top left on the axis being placed; its anchors on the other axis wait for their turn,
// so that a size it takes from them is still there to be read.
void LayoutGroup::Place(SceneObject& member, int axis, float start, float size) const {
    Vec2 anchorMin = member.AnchorMin();
    Vec2 anchorMax = member.AnchorMax();
    // Equal anchors take no share of the parent's size, so SetSizeAlong then stores the size
    // itself as the delta. This must come before that call.
    anchorMin[axis] = anchorMax[axis] = axis == 0 ? 0 : 1;
    member.SetAnchors(anchorMin, anchorMax);
    SetSizeAlong(member, axis, size);

    Vec2 position = member.AnchoredPosition();
    const float pivot = member.Pivot()[axis];
    // Positions count upwards from the top anchor, hence the minus signs: top padding 10, start
    // 20, size 40 and pivot 0.5 give -10 - 20 - 20 = -50.
    position[axis] = axis == 0 ? padding.left + start + size * pivot : -padding.top - start - size * (1 - pivot);
    member.SetAnchoredPosition(position);
}

LayoutSize LinearLayoutGroup::MeasureMember(const SceneObject& member, int axis) const {
    const float own = member.Size()[axis];
    LayoutSize size = controlsSize[axis] ? Layout::Measure(member, axis) : LayoutSize{own, own, 0};
    if (expands[axis]) size.flexible = std::max(size.flexible, 1.f);
    return size;
}

LayoutSize LinearLayoutGroup::Measure(int axis) const {
    const std::vector<SceneObject*> members = Members();
    const auto combine = [&](float a, float b) { return axis == mainAxis ? a + b : std::max(a, b); };
    LayoutSize total;
    for (const SceneObject* member : members) {
        const LayoutSize size = MeasureMember(*member, axis);
        total = {combine(total.min, size.min), combine(total.preferred, size.preferred),
                 combine(total.flexible, size.flexible)};
    }
    // The count is unsigned, so without the test for an empty group, size() - 1 would wrap to a
    // huge number.
    const float gaps = axis == mainAxis && !members.empty() ? spacing * (members.size() - 1) : 0;
    total.min += gaps + PaddingAlong(axis);
    total.preferred += gaps + PaddingAlong(axis);
    return total;
}

void LinearLayoutGroup::Arrange(int axis) {
    if (axis == mainAxis) return ArrangeAlong();
    ArrangeAcross(axis);
}

// Members get their least sizes, then grow together towards the preferred ones, and then share what is left.
void LinearLayoutGroup::ArrangeAlong() {
    const int axis = mainAxis;
    const LayoutSize total = Measure(axis);
    // The totals from Measure already hold padding and gaps, so they are compared with the whole
    // size, not InnerSize. With a minimum of 100, a preferred size of 200 and a room of 150,
    // growth is 0.5 and nothing is spare.
    const float room = Object().Size()[axis];
    const float growth = InverseLerp(total.min, total.preferred, room);
    const float spare = room - Lerp(total.min, total.preferred, growth);
    const float share = total.flexible > 0 && spare > 0 ? spare / total.flexible : 0;

    // Shared room leaves nothing to align. Otherwise a negative spare moves the start back: -40
    // when centered starts at -20, so the members overflow evenly.
    float start = share > 0 ? 0 : spare * AlignmentAlong(axis);
    for (SceneObject* member : Members()) {
        const LayoutSize asked = MeasureMember(*member, axis);
        const float cell = Lerp(asked.min, asked.preferred, growth) + asked.flexible * share;
        // A member that keeps its own size is aligned inside its cell, and the next one still
        // starts after the whole cell.
        const float size = controlsSize[axis] ? cell : asked.preferred;
        Place(*member, axis, start + (cell - size) * AlignmentAlong(axis), size);
        start += cell + spacing;
    }
}

void LinearLayoutGroup::ArrangeAcross(int axis) {
    const float room = InnerSize(axis);
    for (SceneObject* member : Members()) {
        const LayoutSize asked = MeasureMember(*member, axis);
        const bool fills = controlsSize[axis] && asked.flexible > 0;
        // The least size wins over the room: a minimum of 100 in a room of 80 stays 100 and,
        // centered, starts at -10.
        const float size = std::max(asked.min, fills ? room : std::min(room, asked.preferred));
        Place(*member, axis, (room - size) * AlignmentAlong(axis), size);
    }
}

}  // namespace engine
