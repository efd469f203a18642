// Something painted in screen space after every camera, such as a canvas.
#pragma once

namespace engine {

class Painter;

class ScreenLayer {
public:
    ScreenLayer() = default;
    ScreenLayer(const ScreenLayer&) = delete;
    ScreenLayer& operator=(const ScreenLayer&) = delete;
    virtual ~ScreenLayer();

    // Layers are painted from the lowest order up; equal ones in the order in which they were shown.
    virtual int LayerOrder() const = 0;
    // The painter's transform starts as plain screen pixels. Painting must not show or hide a layer.
    virtual void PaintLayer(Painter& painter) = 0;

protected:
    // A layer is painted in every frame between these two calls, or until it is destroyed.
    void ShowLayer();
    void HideLayer();
};

}  // namespace engine
