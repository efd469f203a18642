// What a press on the board can land on, and the search for it.
#pragma once

#include <optional>

#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "varnholt.h"

namespace engine {
class Camera;
}

namespace Varnholt {

// A component on the same object as a collider.
class IClickableObject {
public:
    virtual ~IClickableObject() = default;

    virtual void OnObjectClicked() = 0;
    virtual bool CanBeClicked() const = 0;
    virtual void OnClickBlocked() = 0;
};

struct ClickableHit {
    Ref<IClickableObject> clickable;
    Vec3 point;
};

// Touch targets overlap around diagonal arrows and leave gaps outside corners. Of those under the pointer this takes
// the one whose middle line is nearest; with none under it, one whose middle line is within half a cell.
std::optional<ClickableHit> PickClickable(const Camera& camera, Vec2 screenPosition);

}  // namespace Varnholt
