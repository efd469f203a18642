/*
 * Converts between world, view and screen space, and keeps the stage's list of enabled cameras.
 * Every conversion goes through ViewToWorld for the placing and PixelsPerUnit for the scale, so
 * orthographic and perspective views differ in little but that scale. BeginView hands the same two
 * to a painter.
 */
#include "engine/render/camera.h"

#include <algorithm>
#include <cmath>

#include "engine/base/screen.h"
#include "engine/render/painter.h"
#include "engine/render/stage.h"
#include "engine/scene/scenes.h"

namespace engine {
namespace {

constexpr float kSmallestExtent = 1e-5f;

}  // namespace

Ref<Camera> Camera::Main() {
    const auto& cameras = Stage::Current().cameras;
    for (Camera* camera : cameras) {
        if (camera->Object().Tag() == "MainCamera") return camera;
    }
    // OnEnable appends, so the front is the camera that has been enabled longest.
    if (!cameras.empty()) return cameras.front();
    // While a scene wakes, its components ask before its camera has been enabled.
    const Ref<Camera> waking = Scenes::FindFirst<Camera>();
    return waking && waking->Enabled() ? waking : nullptr;
}

void Camera::SetBackgroundColor(Color color) {
    SetBackgroundGradient(color, color);
}

void Camera::SetBackgroundGradient(Color top, Color bottom) {
    background = top;
    backgroundBottom = bottom;
}

float Camera::Aspect() const {
    return Screen::Aspect();
}

int Camera::PixelWidth() const {
    return Screen::Width();
}

int Camera::PixelHeight() const {
    return Screen::Height();
}

Vec3 Camera::Forward() const {
    return ViewToWorld().z;
}

void Camera::LookAt(Vec3 target) {
    const Vec3 way = target - Object().Position();
    // A positive pitch tips +z downwards, hence the minus: a target straight above gives -90
    // degrees.
    const float pitch = std::atan2(-way.y, std::hypot(way.x, way.z));
    Object().SetEulerAngles(Vec3(pitch, std::atan2(way.x, way.z), 0) * kRadToDeg);
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    const Vec3 view = ViewToWorld().Inverse().Point(world);
    // The scale is negative behind a perspective camera, so such a point comes out mirrored about
    // the centre; its negative z tells it apart.
    return {Screen::Size() / 2.f + Vec2(view) * PixelsPerUnit(view.z), view.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    return ViewToWorld().Point({(Vec2(screen) - Screen::Size() / 2.f) / PixelsPerUnit(screen.z), screen.z});
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    return WorldToScreenPoint(world) / Vec3(Screen::Size(), 1);
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
    return ScreenToWorldPoint(viewport * Vec3(Screen::Size(), 1));
}

Ray Camera::ScreenPointToRay(Vec2 screen) const {
    const Vec3 origin = ScreenToWorldPoint({screen, 0});
    // At depth 0 a perspective view shrinks to kSmallestExtent, so the origin lies almost at the
    // camera and the point at depth 1 gives the direction.
    return {origin, orthographic ? Forward() : Normalized(ScreenToWorldPoint({screen, 1}) - origin)};
}

void Camera::BeginView(Painter& painter) const {
    // The rectangle is in screen pixels, so it is drawn before the camera's transform is set.
    painter.DrawGradient({{0, 0}, Screen::Size()}, background, backgroundBottom);
    const Affine worldToView = ViewToWorld().Inverse();
    const float pixels = PixelsPerUnit(1);
    if (orthographic) {
        painter.SetTransform(Affine::From({Screen::Size() / 2.f, 0}, Vec3(0), {pixels, pixels, pixels}) * worldToView);
    } else {
        painter.SetPerspective(pixels);
        painter.SetTransform(worldToView);
    }
}

void Camera::OnEnable() {
    Stage::Current().cameras.push_back(this);
}

void Camera::OnDisable() {
    std::erase(Stage::Current().cameras, this);
}

// The object's scale doesn't change the view.
Affine Camera::ViewToWorld() const {
    const Affine& placed = Object().LocalToWorld();
    return {Normalized(placed.x), Normalized(placed.y), Normalized(placed.z), placed.origin};
}

float Camera::PixelsPerUnit(float distance) const {
    // Half the screen's height over half the view's: 1000 pixels and an orthographic size of 5
    // give 100 pixels a unit. The smallest extent keeps a zero size or distance from dividing by
    // zero.
    const float halfHeight = orthographic ? orthographicSize : distance * std::tan(fieldOfView * kDegToRad / 2);
    return Screen::Size().y / 2 / (std::abs(halfHeight) < kSmallestExtent ? kSmallestExtent : halfHeight);
}

}  // namespace engine
