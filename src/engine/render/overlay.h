// Something painted in screen space after every camera, such as a canvas.
#pragma once

namespace engine {

class Painter;

class Overlay {
public:
    Overlay() = default;
    Overlay(const Overlay&) = delete;
    Overlay& operator=(const Overlay&) = delete;
    virtual ~Overlay();

    // Overlays are painted from the lowest order up; equal ones in the order in which they were shown.
    virtual int OverlayOrder() const = 0;
    // The painter's transform starts as plain screen pixels.
    virtual void PaintOverlay(Painter& painter) = 0;

protected:
    // An overlay is painted in every frame between these two calls, or until it is destroyed.
    void ShowOverlay();
    void HideOverlay();
};

}  // namespace engine
