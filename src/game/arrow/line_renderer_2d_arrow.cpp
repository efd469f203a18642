// The line's points, the stretch of it that shows, and its colliders.
#include "game/arrow/line_renderer_2d_arrow.h"

#include <algorithm>
#include <cmath>

#include "core/utils/bezier.h"
#include "engine/base/log.h"
#include "engine/physics/collider.h"
#include "engine/render/line_renderer.h"
#include "game/arrow/collider_click_forwarder.h"
#include "game/arrow/line_renderer_blink.h"
#include "game/board/grid_manager.h"
#include "game/camera/camera_shake.h"
#include "presentation/tween/cases/transform_tween_cases.h"
#include "presentation/tween/tween_extensions.h"

namespace Varnholt {
namespace {

// Turns a path of cells into a rounded line with a row of box colliders, and can draw just a
// stretch of that line. UpdatePath converts the cells to local points, stores the full line in
// restPoints with its length, and rebuilds the colliders. ShowGrown and ShowAdvanced then cut
// their stretch out of restPoints without changing it, so they can be called repeatedly after one
// UpdatePath. Touches come back through the forwarders on the colliders and go on to the arrow
// found on the parent.
constexpr int kLineSortingOrder = -1;
constexpr float kLineWidth = 0.2f;
constexpr float kPreviewWidth = 0.15f;
constexpr float kPreviewAlpha = 0.5f;
constexpr float kTailOverhang = 0.3f;
// About 8 degrees: a smaller bend counts as straight.
constexpr float kStraightCosine = 0.99f;
constexpr float kColliderDepth = 0.1f;

constexpr float kBodyShake = 0.05f;
constexpr float kBodyShakeSeconds = 0.15f;
constexpr float kCameraShake = 0.2f;
constexpr float kCameraShakeSeconds = 0.3f;

Ref<LineRenderer> AddLine(SceneObject& object, float width) {
    const auto line = object.AddComponent<LineRenderer>();
    line->SetWidth(width);
    line->SetSortingOrder(kLineSortingOrder);
    return line;
}

Vec3 TailEnd(std::span<const Vec3> centers) {
    // Needs two distinct centres at the end of the path. From (1, 0) and (2, 0) the line ends at
    // (2.3, 0).
    return centers.back() + Normalized(centers.back() - centers[centers.size() - 2]) * kTailOverhang;
}

}  // namespace

void LineRenderer2DArrow::Initialize(SceneObject& parent, std::span<const GridCell> path, Color color) {
    Object().SetParent(&parent);
    coordinateConverter = GridManager::Instance()->GetCoordinateConverter();
    parentArrow = parent.GetComponent<IArrowInputHandler>();

    lineRenderer = AddLine(Object(), kLineWidth);
    blinkLineRenderer = Object().AddComponent<LineRendererBlink>();
    // Set by hand because SetColor below paints through the blink, which looks for the line itself
    // only in OnStart.
    blinkLineRenderer->lineRenderer = lineRenderer;
    UpdatePath(path);

    previewLineRenderer = AddLine(Object().AddChild("PreviewLine"), kPreviewWidth);
    HidePreview();
    // Comes last, since it skips a line that doesn't exist yet.
    SetColor(color);
}

void LineRenderer2DArrow::Destroy() {
    // Stopped first, so that the shake doesn't go on moving an object that is being destroyed.
    TweenExtensions::KillActive(shakeTweenCase);
    segmentColliders.clear();
    Object().Destroy();
}

void LineRenderer2DArrow::UpdatePath(std::span<const GridCell> path) {
    if (path.size() < 2 || !lineRenderer) return;
    const std::vector<Vec3> centers = LocalPoints(path);
    BuildVisualPoints(centers);
    lineRenderer->SetPositions(restPoints);
    RebuildSegmentColliders(centers);
}

// In the space of the parent, which is this object's own at rest: a shake must not be written into the points.
std::vector<Vec3> LineRenderer2DArrow::LocalPoints(std::span<const GridCell> cells) const {
    const Affine toLocal = Object().Parent()->LocalToWorld().Inverse();
    std::vector<Vec3> points;
    for (const GridCell& cell : cells) points.push_back(toLocal.Point(coordinateConverter->GridToWorld(cell)));
    return points;
}

void LineRenderer2DArrow::BuildVisualPoints(std::span<const Vec3> centers) {
    // The cells (0, 0), (1, 0), (1, 1), one unit apart, give 14 points: the head, 11 for the
    // corner, the last centre and the tail end.
    restPoints = {centers.front()};
    for (size_t i = 1; i + 1 < centers.size(); ++i) AddCorner(centers[i - 1], centers[i], centers[i + 1]);
    restPoints.push_back(centers.back());
    restPoints.push_back(TailEnd(centers));

    // Measured over the rounded points in the same order as ShowStretch adds them up, so that its
    // end falls exactly on the last point.
    restLength = 0;
    for (size_t i = 1; i < restPoints.size(); ++i) restLength += Distance(restPoints[i - 1], restPoints[i]);
}

void LineRenderer2DArrow::AddCorner(Vec3 before, Vec3 corner, Vec3 after) {
    const Vec3 in = Normalized(corner - before);
    const Vec3 out = Normalized(after - corner);
    if (Dot(in, out) > kStraightCosine) return restPoints.push_back(corner);

    // Both ends of the curve are included, so 10 steps make 11 points.
    for (int step = 0; step <= cornerResolution; ++step) {
        const float t = InverseLerp(0, static_cast<float>(cornerResolution), static_cast<float>(step));
        // The curve leaves the straight cornerRadius before the corner and rejoins it as far
        // behind. Two neighbouring corners share one segment, so the radius must stay below half
        // the cell spacing or their curves overlap.
        restPoints.push_back(
            Bezier::EvaluateQuadratic(corner - in * cornerRadius, corner, corner + out * cornerRadius, t));
    }
}

void LineRenderer2DArrow::ShowGrown(float fraction) {
    // With a length of 4 and a fraction of 0.25 this shows 3 to 4, the last quarter at the tail.
    ShowStretch(restLength * (1 - Clamp01(fraction)), restLength);
}

void LineRenderer2DArrow::ShowAdvanced(float distance) {
    // With a length of 4 and a distance of 1.5 this shows -1.5 to 2.5.
    ShowStretch(-distance, restLength - distance);
}

// Both are distances along the line from its head; below 0 they lie on the straight way ahead of it.
void LineRenderer2DArrow::ShowStretch(float from, float to) {
    if (restPoints.empty()) return;
    // Points from the head into the body, so a negative distance along it lies ahead of the head.
    const Vec3 backwards = Normalized(restPoints[1] - restPoints[0]);
    stretchPoints.clear();
    if (from < 0) {
        stretchPoints.push_back(restPoints[0] + backwards * from);
        // Ends at the head while part of the line is still on its path. Once the tail has passed
        // the head, `to` is negative, the line ends there and the loop below adds nothing.
        stretchPoints.push_back(restPoints[0] + backwards * std::min(to, 0.f));
    }
    float start = 0;
    for (size_t i = 1; i < restPoints.size() && start < to; ++i) {
        const float end = start + Distance(restPoints[i - 1], restPoints[i]);
        const auto pointAt = [&](float at) {
            return Lerp(restPoints[i - 1], restPoints[i], InverseLerp(start, end, at));
        };
        if (end >= from) {
            // Only a stretch that begins on the path itself needs this; one from ahead of the head
            // already has its first points.
            if (stretchPoints.empty()) stretchPoints.push_back(pointAt(from));
            // Relies on the interpolation being clamped: a segment that ends before `to` then adds
            // its own end point, and the one that holds `to` is cut there.
            stretchPoints.push_back(pointAt(to));
        }
        start = end;
    }
    lineRenderer->SetPositions(stretchPoints);
}

void LineRenderer2DArrow::RebuildSegmentColliders(std::span<const Vec3> centers) {
    // One box for each pair of neighbouring cells. Existing boxes are reused, and only the
    // difference is added or destroyed.
    const size_t count = centers.size() - 1;
    while (segmentColliders.size() < count) AddSegmentCollider();
    while (segmentColliders.size() > count) {
        segmentColliders.back()->Object().Destroy();
        segmentColliders.pop_back();
    }
    for (size_t i = 0; i < count; ++i) {
        const Vec2 from(centers[i]);
        // The last box also covers the tail's overhang. From (1, 0) to a tail end at (2.3, 0) it
        // is 1.3 long and centred on 1.65.
        const Vec2 way = Vec2(i + 1 == count ? TailEnd(centers) : centers[i + 1]) - from;
        BoxCollider& box = *segmentColliders[i];
        box.Object().SetLocalPosition({from + way / 2.f, 0});
        box.Object().SetLocalEulerAngles({0, 0, std::atan2(way.y, way.x) * kRadToDeg});
        box.size = {Length(way), colliderWidth, kColliderDepth};
    }
}

void LineRenderer2DArrow::AddSegmentCollider() {
    SceneObject& child = Object().AddChild(fmt::format("SegmentCollider_{}", segmentColliders.size()));
    child.AddComponent<ColliderClickForwarder>()->Initialize(this);
    segmentColliders.push_back(child.AddComponent<BoxCollider>());
}

void LineRenderer2DArrow::SetColor(Color color) {
    currentColor = color;
    // Goes through the blink so that a running one returns to the new colour, not the old.
    if (blinkLineRenderer) blinkLineRenderer->SetColor(color, color);
    if (previewLineRenderer) previewLineRenderer->SetColor(color.WithAlpha(kPreviewAlpha));
}

void LineRenderer2DArrow::ShowHint() {
    if (blinkLineRenderer) blinkLineRenderer->StartBlink();
}

void LineRenderer2DArrow::ShowPreview(std::span<const GridCell> previewPath) {
    if (previewPath.size() < 2 || !previewLineRenderer) return;
    previewLineRenderer->SetEnabled(true);
    // The preview runs straight from centre to centre, without rounded corners or overhang.
    previewLineRenderer->SetPositions(LocalPoints(previewPath));
}

void LineRenderer2DArrow::HidePreview() {
    if (previewLineRenderer) previewLineRenderer->SetEnabled(false);
}

void LineRenderer2DArrow::OnObjectClicked() {
    if (parentArrow) parentArrow->MouseDown();
}

void LineRenderer2DArrow::OnClickBlocked() {
    // A shake that is cut short leaves the body wherever it had thrown it.
    if (TweenExtensions::KillActive(shakeTweenCase)) Object().SetLocalPosition(Vec3(0));
    shakeTweenCase = TransformTweenCases::DOShake(Object(), kBodyShake, kBodyShakeSeconds);
    CameraShake::Shake(kCameraShakeSeconds, kCameraShake);
}

Bounds LineRenderer2DArrow::GetLineRendererBounds() const {
    if (!lineRenderer || lineRenderer->PositionCount() == 0) {
        Log::Warning("LineRenderer missing or has no positions.");
        return {};
    }
    // Starts from a real point; starting from zero would stretch the box to the origin. The box
    // covers the points now on show, which may be just a stretch of the line.
    Vec3 least = lineRenderer->GetPosition(0);
    Vec3 most = least;
    for (const Vec3& point : lineRenderer->Positions()) {
        for (int axis = 0; axis < 3; ++axis) {
            least[axis] = std::min(least[axis], point[axis]);
            most[axis] = std::max(most[axis], point[axis]);
        }
    }
    return Bounds::FromCorners(least, most);
}

}  // namespace Varnholt
