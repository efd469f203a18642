// Turns the safe area into anchors for every registered panel.
#include "presentation/ui/notch_save_area.h"

#include "engine/base/screen.h"
#include "engine/scene/scene_object.h"

namespace Varnholt::Framework::Core {
namespace {

// Keeps one shared list of panels and gives them all the same anchors, worked out from the
// screen's safe area. Init makes an instance the fitter and appends its panels; registration and
// Refresh lead to ApplySafeArea, which reads the conform flags from that fitter. Until there is a
// fitter, registered panels only wait in the list. UnloadStatic resets the layout but leaves the
// fitter and the banner query in place.
constexpr float kBannerHeight = 110;  // pixels

// A rotation shows as a change of the size or of the safe area.
struct Layout {
    std::vector<Ref<SceneObject>> registeredTransforms;
    Rect lastSafeArea{};
    Vec2 lastScreenSize{0};
    Vec2 virtualResolution{0};
    float topOffset = 0;
};
Static<Layout> layout;

struct Links {
    Ref<NotchSaveArea> notchSaveArea;
    std::function<bool()> isBannerShown;
};
Static<Links> links;

}  // namespace

void NotchSaveArea::Init(Vec2 virtualResolution) {
    links->notchSaveArea = this;
    layout->virtualResolution = virtualResolution;
    layout->registeredTransforms.insert(layout->registeredTransforms.end(), safePanels.begin(), safePanels.end());
    // Forced: the screen is usually as it was in the last scene, but these panels are new.
    Refresh(true);
}

void NotchSaveArea::RegisterRectTransform(SceneObject& panel) {
    layout->registeredTransforms.emplace_back(panel);
    Refresh(true);
}

void NotchSaveArea::Refresh(bool forceRefresh) {
    if (!links->notchSaveArea) return;
    const Rect safeArea = Screen::SafeArea();
    // A banner that comes or goes changes neither of these values, so it takes a forced refresh to
    // show.
    if (!forceRefresh && safeArea == layout->lastSafeArea && Screen::Size() == layout->lastScreenSize) return;
    layout->lastScreenSize = Screen::Size();
    ApplySafeArea(safeArea);
}

void NotchSaveArea::ApplySafeArea(Rect rect) {
    const NotchSaveArea* fitter = links->notchSaveArea.Get();
    if (!fitter) return;
    layout->lastSafeArea = rect;

    const Vec2 screen = Screen::Size();
    // An axis that does not conform spans the whole screen, from 0 to the screen's size.
    Vec2 min(fitter->conformX ? rect.Min().x : 0, fitter->conformY ? rect.Min().y : 0);
    const Vec2 max(fitter->conformX ? rect.Max().x : screen.x, fitter->conformY ? rect.Max().y : screen.y);
    if (links->isBannerShown && links->isBannerShown()) min.y += kBannerHeight;

    const Vec2 anchorMin = min / screen;
    const Vec2 anchorMax = max / screen;
    // With a screen 2000 pixels high, a safe area ending at 1900 and a virtual height of 1000,
    // anchorMax.y is 0.95 and the offset is 50 canvas units.
    layout->topOffset = (1 - anchorMax.y) * layout->virtualResolution.y;
    // A screen of size zero can give 0/0, which is NaN and fails these comparisons too, so the
    // panels keep their old anchors.
    const bool isValid = anchorMin.x >= 0 && anchorMin.y >= 0 && anchorMax.x >= 0 && anchorMax.y >= 0;
    if (!isValid) return;

    // Entries equal to an empty Ref go first, because the loop dereferences each one that remains.
    std::erase(layout->registeredTransforms, Ref<SceneObject>());
    for (const Ref<SceneObject>& panel : layout->registeredTransforms) panel->SetAnchors(anchorMin, anchorMax);
}

void NotchSaveArea::SetBannerQuery(std::function<bool()> isBannerShown) {
    links->isBannerShown = std::move(isBannerShown);
}

float NotchSaveArea::TopOffset() {
    return layout->topOffset;
}

void NotchSaveArea::SetTopOffset(float value) {
    layout->topOffset = value;
}

void NotchSaveArea::UnloadStatic() {
    layout.Reset();
}

}  // namespace Varnholt::Framework::Core
