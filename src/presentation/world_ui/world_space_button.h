// A UI button that stands in the world. Its object carries a Button and the BoxCollider that rays find it by.
#pragma once

#include "engine/physics/collider.h"
#include "engine/ui/button.h"
#include "presentation/values/callbacks.h"

namespace Varnholt::Framework::Core {

class WorldSpaceButton final : public Component {
public:
    void Init();
    bool IsInitialized() const { return isInitialized; }
    // For builders: makes the collider a trigger of the size of the button's image.
    void FitCollider();

    bool Raycast(const Ray& ray) const;

    void Press(const PointerEvent& pointerEvent);
    void Release(const PointerEvent& pointerEvent);
    // A whole click, without a pointer.
    void Press();

    ListenerId AddOnClickListener(SimpleCallback callback);
    void RemoveOnClickListener(ListenerId listener);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    Ref<Button> button;
    Ref<BoxCollider> boxCollider;
    bool isInitialized = false;
};

}  // namespace Varnholt::Framework::Core
