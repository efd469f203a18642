#include "core/extensions/ui_extensions.h"

#include "core/extensions/vector_extensions.h"
#include "engine/ui/graphic.h"
#include "engine/ui/scroll_view.h"

namespace Varnholt::Framework::Core::CoreExtensions {
namespace {

const SceneObject& ViewportOf(const ScrollView& scrollView) {
    return scrollView.viewport ? *scrollView.viewport : scrollView.Object();
}

}  // namespace

Graphic& SetAlpha(Graphic& graphic, float alpha) {
    graphic.SetAlpha(alpha);
    return graphic;
}

void SetWidth(Graphic& graphic, float width) {
    graphic.Object().SetSizeDelta(SetX(graphic.Object().SizeDelta(), width));
}

float GetWidth(const Graphic& graphic) {
    return GetWidth(graphic.Object());
}

SceneObject& SetAnchoredPositionX(Graphic& graphic, float x) {
    return SetAnchoredPositionX(graphic.Object(), x);
}

SceneObject& SetAnchoredPositionY(Graphic& graphic, float y) {
    return SetAnchoredPositionY(graphic.Object(), y);
}

float GetAnchoredPositionX(const Graphic& graphic) {
    return graphic.Object().AnchoredPosition().x;
}

void SnapToTarget(ScrollView& scrollView, Vec3 target, float offsetX, float offsetY) {
    const SceneObject& viewport = ViewportOf(scrollView);
    const Vec3 content = viewport.InverseTransformPoint(scrollView.content->Position());
    const Vec3 position = content - (viewport.InverseTransformPoint(target) + Vec3(offsetX, offsetY, 0));
    scrollView.content->SetAnchoredPosition(
        {scrollView.horizontal ? position.x : 0, scrollView.vertical ? position.y : 0});
}

void SnapTargetTop(ScrollView& scrollView, const SceneObject& target, float offsetX, float offsetY) {
    SnapToTarget(scrollView, target.Position(), offsetX, offsetY);
}

void SnapTargetBottom(ScrollView& scrollView, const SceneObject& target, float offsetX, float offsetY) {
    // The heights are canvas units, so they go into the offset: in the world they would miss on a scaled canvas.
    SnapToTarget(scrollView, target.Position(), offsetX, offsetY + ViewportOf(scrollView).Size().y - target.Size().y);
}

bool IsTargetHigherThanViewport(const ScrollView& scrollView, const SceneObject& target) {
    const SceneObject& viewport = ViewportOf(scrollView);
    return viewport.InverseTransformPoint(target.Position()).y > viewport.Size().y / 2;
}

bool IsTargetLowerThanViewport(const ScrollView& scrollView, const SceneObject& target) {
    return target.SizeDelta().y - target.LocalPosition().y > ViewportOf(scrollView).Size().y;
}

}  // namespace Varnholt::Framework::Core::CoreExtensions
