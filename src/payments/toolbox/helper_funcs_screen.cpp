/*
 * Helps the interface with image sizes, random points, conversions between world and screen, and
 * lookups of animators and canvas parts. The conversions go through the main camera, which must
 * exist when they are called. The animator functions get their animator from UsableAnimator, so a
 * missing or disabled one leads to a warning and a harmless result.
 */
#include <cmath>

#include "engine/animation/animator.h"
#include "engine/app/assets.h"
#include "engine/base/random.h"
#include "engine/base/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/graphic_raycaster.h"
#include "payments/module/debug_log.h"
#include "payments/toolbox/helper_funcs.h"

using namespace engine;

namespace HelperFuncs {
namespace {

// The caller's name goes into the warning to show which helper was refused. Callers must test the
// result, which is empty in that case.
Ref<Animator> UsableAnimator(const SceneObject& object, std::string_view caller) {
    const Ref<Animator> animator = object.GetComponent<Animator>();
    if (animator && animator->Enabled()) return animator;
    DebugLog::LogWarning("{} Animator Is Can Not Use", caller);
    return {};
}

template <class T>
Ref<T> InAncestors(const SceneObject& object) {
    // The search starts at the parent, so a component on the object itself is not found. An object
    // without a parent gives an empty reference.
    return object.Parent() ? object.Parent()->GetComponentInParent<T>(true) : Ref<T>();
}

}  // namespace

void ShowNotification(std::string_view str) {
    DebugLog::Yellow(fmt::format("ShowNotification = {}", str));
}

std::string GetFileStreamingAssetsPath(std::string_view filename) {
    return "file:///" + Assets::Path(filename);
}

Vec2 AutoFitImage(Vec2 box, Vec2 image) {
    // Tries the full width first. In a box of 100 by 50, an image of 200 by 50 becomes 100 by 25.
    // One of 50 by 100 would be 200 high, so the height is set to 50 and the width to 25. The
    // image's sides must not be zero.
    const float height = box.x * image.y / image.x;
    return height > box.y ? Vec2(box.y * image.x / image.y, box.y) : Vec2(box.x, height);
}

Vec2 AutoFitImage(float boxWidth, float boxHeight, float imageWidth, float imageHeight) {
    return AutoFitImage({boxWidth, boxHeight}, {imageWidth, imageHeight});
}

// The point lies on the circle itself, at the distance radin from the centre.
Vec2 GetCirclePoint2(float radin) {
    const float angle = Random::Range(0.f, PI2);
    return Vec2(std::cos(angle), std::sin(angle)) * radin;
}

Vec3 GetCirclePoint3(float radin) {
    const Vec2 point = GetCirclePoint2(radin);
    // The flat point's y becomes z, and the height stays 0.
    return {point.x, 0, point.y};
}

// Draws the distance as well as the angle, so the point falls within the circle, and more often
// near its centre than an even spread over the area would give.
Vec3 GetCirclePoint3Random(float radin) {
    return GetCirclePoint3(Random::Range(0.f, radin));
}

Vec3 GetUIToWordPos(const SceneObject& uiObj) {
    // The position of anything on an overlay canvas is a screen point already.
    const Ref<Camera> camera = Camera::Main();
    // The depth is the camera's distance from the plane z = 0. A camera at z = -10 that looks
    // straight along the z axis therefore gives a point on that plane.
    return camera->ScreenToWorldPoint({Vec2(uiObj.Position()), std::abs(camera->Object().Position().z)});
}

Vec2 GetWorldToUIPos(const SceneObject& worldObj, const SceneObject& uiRect) {
    return GetWorldToUIPos(worldObj.Position(), uiRect);
}

Vec2 GetWorldToUIPos(Vec3 worldPoint, const SceneObject& uiRect) {
    const Vec2 onScreen(Camera::Main()->WorldToScreenPoint(worldPoint));
    // The result is the offset from the pivot, for a rectangle that covers the screen. On a screen
    // of 1000 by 500, the point (750, 250) is (0.75, 0.5); with a central pivot and a size of 2000
    // by 1000 this gives (500, 0).
    return (onScreen / Screen::Size() - uiRect.Pivot()) * uiRect.Size();
}

SceneObject& GetRootParent(SceneObject& _t) {
    return _t.Root();
}

Ref<CanvasScaler> GetParentCanvasScaler(const SceneObject& _t) {
    return InAncestors<CanvasScaler>(_t);
}

Ref<GraphicRaycaster> GetParentGraphicRaycaster(const SceneObject& _t) {
    return InAncestors<GraphicRaycaster>(_t);
}

void PlayAnimatorAnimation(const SceneObject& children, std::string_view aniName) {
    if (const auto animator = UsableAnimator(children, "PlayAnimatorAnimation")) animator->Play(aniName);
}

void PlayAnimatorByTigger(const SceneObject& children, std::string_view tiggerParam) {
    if (const auto animator = UsableAnimator(children, "PlayAnimatorByTigger")) animator->SetTrigger(tiggerParam);
}

float GetAnimationLength(const SceneObject& children, std::string_view animationName) {
    const auto animator = UsableAnimator(children, "GetAnimationLength");
    const AnimationClip* clip = animator ? animator->FindClip(animationName) : nullptr;
    // Without a usable animator or a clip of that name the length is 0, so a caller that waits for
    // the clip does not wait at all.
    return clip ? clip->length : 0;
}

bool CheckAnimatorPlayClipByName(const SceneObject& children, std::string_view aniName) {
    const auto animator = UsableAnimator(children, "CheckAnimatorPlayClipByName");
    // False also when no clip is playing, which has to be checked before the name is read.
    return animator && animator->CurrentClip() && animator->CurrentClip()->name == aniName;
}

}  // namespace HelperFuncs
