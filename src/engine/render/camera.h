// A view of the world that fills the screen. It looks along its object's +z.
#pragma once

#include <optional>

#include "engine/base/color.h"
#include "engine/scene/component.h"

namespace engine {

class Painter;

// Screen points are pixels from the bottom left, viewport points run from 0 to 1, and the z of both is the distance
// in front of the camera.
class Camera : public Component {
public:
    // The enabled camera tagged "MainCamera", or else the first enabled one.
    static Ref<Camera> Main();

    bool Orthographic() const { return orthographic; }
    void SetOrthographic(bool value) { orthographic = value; }
    float OrthographicSize() const { return orthographicSize; }  // half the view's height, in world units
    void SetOrthographicSize(float value) { orthographicSize = value; }
    float FieldOfView() const { return fieldOfView; }  // vertical, in degrees
    void SetFieldOfView(float value) { fieldOfView = value; }

    Color BackgroundColor() const { return background; }
    void SetBackgroundColor(Color color);
    void SetBackgroundGradient(Color top, Color bottom);

    // Cameras draw from the lowest depth up, each the layers whose bits are set in its mask.
    int Depth() const { return depth; }
    void SetDepth(int value) { depth = value; }
    uint32_t CullingMask() const { return cullingMask; }
    void SetCullingMask(uint32_t value) { cullingMask = value; }

    float Aspect() const;
    int PixelWidth() const;
    int PixelHeight() const;
    Vec3 Forward() const;
    void LookAt(Vec3 target);

    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Vec3 WorldToViewportPoint(Vec3 world) const;
    Vec3 ViewportToWorldPoint(Vec3 viewport) const;
    Ray ScreenPointToRay(Vec2 screen) const;

    // Paints the background and sets the painter up so that it takes world coordinates.
    void BeginView(Painter& painter) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Affine ViewToWorld() const;
    float PixelsPerUnit(float distance) const;

    bool orthographic = true;
    float orthographicSize = 5;
    float fieldOfView = 60;
    Color background = Color::Black;
    Color backgroundBottom = Color::Black;
    int depth = 0;
    uint32_t cullingMask = ~0u;
};

}  // namespace engine
