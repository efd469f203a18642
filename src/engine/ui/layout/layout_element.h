// Overrides what its object asks of the group it is in. A negative size overrides nothing.
#pragma once

#include "engine/scene/component.h"

namespace engine {

class LayoutElement final : public Component {
public:
    Vec2 MinSize() const { return min; }
    void SetMinWidth(float value) { Change(min.x, value); }
    void SetMinHeight(float value) { Change(min.y, value); }

    Vec2 PreferredSize() const { return preferred; }
    float PreferredWidth() const { return preferred.x; }
    void SetPreferredWidth(float value) { Change(preferred.x, value); }
    float PreferredHeight() const { return preferred.y; }
    void SetPreferredHeight(float value) { Change(preferred.y, value); }

    Vec2 FlexibleSize() const { return flexible; }
    void SetFlexibleWidth(float value) { Change(flexible.x, value); }
    void SetFlexibleHeight(float value) { Change(flexible.y, value); }

    // The group leaves the object where it is and keeps no room for it.
    bool IgnoreLayout() const { return ignoreLayout; }
    void SetIgnoreLayout(bool value);

private:
    void OnEnable() override;
    void OnDisable() override;
    void Change(float& field, float value);

    Vec2 min{-1};
    Vec2 preferred{-1};
    Vec2 flexible{-1};
    bool ignoreLayout = false;
};

}  // namespace engine
