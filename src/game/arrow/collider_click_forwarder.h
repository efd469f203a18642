// Sits on each of an arrow's colliders, and passes the touches that hit it to the arrow's body.
#pragma once

#include "engine/scene/component.h"
#include "game/arrow/arrow_parts.h"
#include "game/input/clickable_object.h"

namespace Varnholt {

class ColliderClickForwarder final : public Component, public IClickableObject {
public:
    void Initialize(Ref<IClickableObjectRenderer> target) { _lineRenderer2DArrow = target; }
    Ref<IClickableObjectRenderer> Target() const { return _lineRenderer2DArrow; }

    void OnObjectClicked() override {
        if (_lineRenderer2DArrow) _lineRenderer2DArrow->OnObjectClicked();
    }
    bool CanBeClicked() const override { return true; }
    void OnClickBlocked() override {
        if (_lineRenderer2DArrow) _lineRenderer2DArrow->OnClickBlocked();
    }

private:
    Ref<IClickableObjectRenderer> _lineRenderer2DArrow;
};

}  // namespace Varnholt
