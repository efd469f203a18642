// A smooth thick line through a list of points, with round ends and joins, always facing the camera.
#pragma once

#include <span>
#include <vector>

#include "engine/render/renderer.h"
#include "engine/render/stroke.h"

namespace engine {

class LineRenderer : public Renderer {
public:
    std::span<const Vec3> Positions() const { return positions; }
    void SetPositions(std::span<const Vec3> value);
    int PositionCount() const { return static_cast<int>(positions.size()); }
    void SetPositionCount(int count);
    Vec3 GetPosition(int index) const { return positions.at(index); }
    void SetPosition(int index, Vec3 value);

    // Off, as it is at first, positions and widths are in the object's own space.
    bool UseWorldSpace() const { return useWorldSpace; }
    void SetUseWorldSpace(bool value) { useWorldSpace = value; }

    // Colour and width change evenly along the line's length.
    Color StartColor() const { return look.startColor; }
    void SetStartColor(Color value) { look.startColor = value; }
    Color EndColor() const { return look.endColor; }
    void SetEndColor(Color value) { look.endColor = value; }
    void SetColor(Color value) { look.startColor = look.endColor = value; }

    float StartWidth() const { return look.startWidth; }
    void SetStartWidth(float value) { look.startWidth = value; }
    float EndWidth() const { return look.endWidth; }
    void SetEndWidth(float value) { look.endWidth = value; }
    void SetWidth(float value) { look.startWidth = look.endWidth = value; }

    void Paint(Painter& painter, const Affine& worldToScreen) override;

private:
    // What the stroke was made from, besides the positions.
    struct Source {
        StrokeLook look;
        Affine transform;
        float perspective = 0;
        Vec2Int screenSize{0, 0};

        bool operator==(const Source&) const = default;
    };

    std::vector<Vec3> positions;
    StrokeLook look;
    bool useWorldSpace = false;

    Stroke stroke;
    std::optional<Source> strokeSource;
};

}  // namespace engine
