// Keeps panels inside the device's safe area, and above a banner advertisement, by setting their anchors.
// Nothing is checked per frame: a change shows at the next registration or refresh.
#pragma once

#include <functional>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "varnholt.h"

namespace engine {
class SceneObject;
}

namespace Varnholt::Framework::Core {

class NotchSaveArea final : public Tracked {
public:
    std::vector<Ref<SceneObject>> safePanels;
    bool conformX = true;
    bool conformY = true;

    // Makes this the fitter. The resolution is the screen's size in canvas units.
    void Init(Vec2 virtualResolution);

    static void RegisterRectTransform(SceneObject& panel);
    static void Refresh(bool forceRefresh = false);
    // In pixels from the bottom left.
    static void ApplySafeArea(Rect rect);

    // The advertising side tells through this whether a forced banner takes up the bottom of the screen.
    static void SetBannerQuery(std::function<bool()> isBannerShown);

    // The height of the unsafe strip at the top, in canvas units.
    static float TopOffset();
    static void SetTopOffset(float value);

    static void UnloadStatic();
};

}  // namespace Varnholt::Framework::Core
