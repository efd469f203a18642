// The body of an arrow: a thick line through its cells with rounded corners, a touch target on each segment, and the
// faint preview line.
#pragma once

#include <memory>
#include <vector>

#include "engine/base/bounds.h"
#include "engine/scene/component.h"
#include "game/arrow/arrow_parts.h"

namespace engine {
class BoxCollider;
class LineRenderer;
}  // namespace engine

namespace Varnholt::Framework::Core {
class TweenCase;
}

namespace Varnholt {

class ICoordinateConverter;
class LineRendererBlink;

class LineRenderer2DArrow final : public Component, public IArrowRenderer, public IClickableObjectRenderer {
public:
    int cornerResolution = 10;  // steps of a rounded corner
    float cornerRadius = 0.3f;
    float colliderWidth = 0.95f;

    void Initialize(SceneObject& parent, std::span<const GridCell> path, Color color) override;
    // Fewer than two cells change nothing.
    void UpdatePath(std::span<const GridCell> path) override;
    void ShowGrown(float fraction) override;
    void ShowAdvanced(float distance) override;
    void SetColor(Color color) override;
    void ShowHint() override;
    void ShowPreview(std::span<const GridCell> previewPath) override;
    void HidePreview() override;
    // Takes the whole object with it.
    void Destroy() override;
    SceneObject& GetRootObject() const override { return Object(); }

    void OnObjectClicked() override;
    bool CanBeClicked() const override { return true; }
    void OnClickBlocked() override;
    // The body has no look of its own for being collected.
    void OnArrowCollected() {}

    // The box around the line's points, in this object's space.
    Bounds GetLineRendererBounds() const;
    Vec2 GetArrowCenterBound() const { return Vec2(GetLineRendererBounds().center); }

private:
    std::vector<Vec3> LocalPoints(std::span<const GridCell> cells) const;
    void BuildVisualPoints(std::span<const Vec3> centers);
    void AddCorner(Vec3 before, Vec3 corner, Vec3 after);
    void RebuildSegmentColliders(std::span<const Vec3> centers);
    void AddSegmentCollider();
    void ShowStretch(float from, float to);

    Ref<LineRenderer> lineRenderer;
    Ref<LineRenderer> previewLineRenderer;
    Ref<LineRendererBlink> blinkLineRenderer;
    std::vector<Ref<BoxCollider>> segmentColliders;  // each on a child of its own
    std::shared_ptr<ICoordinateConverter> coordinateConverter;
    Ref<IArrowInputHandler> parentArrow;
    Color currentColor;
    std::shared_ptr<TweenCase> shakeTweenCase;

    std::vector<Vec3> restPoints;  // the whole line, head first
    float restLength = 0;
    std::vector<Vec3> stretchPoints;  // kept so that a moving line allocates nothing
};

}  // namespace Varnholt
