// Pointer events as plain events, for code that has no component of its own on the object. The types that nobody
// listens to pass on to the ancestors.
#pragma once

#include <array>

#include "engine/scene/component.h"
#include "engine/ui/pointer/pointer_event.h"

namespace engine {

class EventTrigger final : public Component {
public:
    Event<const PointerEvent&>& On(PointerEventType type) { return events[static_cast<size_t>(type)]; }

private:
    std::array<Event<const PointerEvent&>, static_cast<size_t>(PointerEventType::Deselect) + 1> events;
};

}  // namespace engine
