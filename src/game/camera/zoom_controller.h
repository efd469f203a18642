// Zooms the board by wheel, pinch, buttons or slider, and pans it by dragging. The view glides to its target and never
// leaves the board. A win switches this component's object off, so that must not be the camera's.
#pragma once

#include "engine/base/bounds.h"
#include "engine/scene/component.h"
#include "engine/serial/describe.h"
#include "varnholt.h"

namespace engine {
class Button;
class Camera;
class Image;
class Label;
class Slider;
struct Touch;
}  // namespace engine

namespace Varnholt {

// Sizes are the camera's orthographic size. Progress runs from 0, the whole board, to 1, the deepest zoom.
struct ZoomSettings {
    float zoomSpeed = 2;          // of the wheel and the pinch
    float scrollSensitivity = 5;  // of the wheel alone
    float zoomSmoothTime = 0.1f;
    float minZoomMultiplier = 0.3f;  // the smallest size, as a fraction of the initial one
    bool enableIntroZoom = true;
    float introZoomDelay = 1.5f;
    float introZoomTargetFill = 0.5f;  // progress
    float panSmoothTime = 0.1f;
    float boundaryMargin = 0.5f;  // how far the view may reach past the board
    float uiZoomStep = 1;         // size for a click
    float uiZoomHoldSpeed = 3;    // size a second
    bool is3D = false;            // the board lies in the x-z plane
};
BOOST_DESCRIBE_STRUCT(ZoomSettings, (),
                      (zoomSpeed, scrollSensitivity, zoomSmoothTime, minZoomMultiplier, enableIntroZoom, introZoomDelay,
                       introZoomTargetFill, panSmoothTime, boundaryMargin, uiZoomStep, uiZoomHoldSpeed, is3D))

class ZoomController final : public Component, public ZoomSettings {
public:
    static constexpr float ZOOM_COOLDOWN = 0.15f;
    static constexpr float PAN_COOLDOWN = 0.1f;

    // All are optional.
    Ref<Button> zoomInButton;
    Ref<Button> zoomOutButton;
    Ref<Slider> zoomSlider;
    Ref<Image> zoomProgressFillImage;
    Ref<Label> zoomProgressText;

    // Each holds for its cooldown after the last input.
    static bool IsZooming();
    static bool IsPanning();

    // Once the level has loaded: binds the camera and the controls, and runs Setup a moment later.
    void SetUp();
    // Takes the board's bounds and fitted size as the limits of the view.
    void Setup();
    void StartIntroZoom();
    void ResetCamera();

    void OnSliderValueChanged(float value);
    void ApplyZoomDelta(float delta) { targetOrthoSize = ClampZoom(targetOrthoSize + delta); }
    void ZoomStep(float step) { ApplyZoomDelta(step); }
    float ClampZoom(float size) const;

    Vec3 GetMouseWorldPos() const;
    Vec3 GetTouchWorldPos(const Touch& touch) const;

private:
    void OnEnable() override;
    void OnUpdate() override;

    void SetupUIButtons();
    void BindZoomButton(Ref<Button> button, float sign, bool& isHeld);
    Routine IntroZoom();
    void OnScreenResized();

    void HandleZoom();
    void HandlePinch();
    void HandlePan();
    void ClampCamera();
    void ClampAxis(int axis, float halfView);
    void UpdateZoomProgressUI();

    int SecondAxis() const { return is3D ? 2 : 1; }
    float SizeAt(float progress) const;
    float ProgressAt(float size) const;
    Vec3 WorldPoint(Vec2 screenPoint) const;

    Ref<Camera> cam;
    Bounds gridBounds;
    float initialOrthoSize = 0;
    float targetOrthoSize = 0;
    float zoomVelocity = 0;
    Vec3 targetPosition{0};
    Vec3 panVelocity{0};
    bool isPanning = false;
    Vec2 lastPanScreenPos{0};
    float lastPinchDistance = 0;
    bool isZoomInHeld = false;
    bool isZoomOutHeld = false;
    RoutineHandle introZoomRoutine;
};

}  // namespace Varnholt
