// While it is enabled, switches its object's layout off and on every two seconds and lays the object out afresh.
#pragma once

#include "engine/scene/component.h"
#include "varnholt.h"

namespace engine {
class ContentSizeFitter;
class LayoutGroup;
}  // namespace engine

namespace Varnholt::Framework {

class LayoutAutoRefresher final : public Component {
public:
    float delay = 0.5f;           // scaled seconds for which the layout stays off
    bool refreshOnEnable = true;  // not read

    void RefreshNow();

private:
    void OnEnable() override;
    void OnDisable() override;

    Routine Refresh();
    void SetLayoutEnabled(bool value);

    Ref<LayoutGroup> layoutRoot;
    Ref<ContentSizeFitter> sizeFitter;
};

}  // namespace Varnholt::Framework
