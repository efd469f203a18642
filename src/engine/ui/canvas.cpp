/*
 * Ties canvases to the screen and to each other. Mode and scale are looked up on the outermost
 * canvas, and changes to mode or sorting are reported to Lifecycle as tree changes. FitToScreen
 * does the sizing, and leaves nested and world-space canvases alone.
 */
#include "engine/ui/canvas.h"

#include "engine/base/screen.h"
#include "engine/scene/lifecycle.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/canvas_tree.h"
#include "engine/ui/pointer/event_system.h"

namespace engine {

Canvas::Canvas() {
    CanvasTree::Register(*this);
    EventSystem::Start();
}

void Canvas::SetMode(RenderMode value) {
    mode = value;
    Lifecycle::NoteTreeChange();
}

void Canvas::SetSortingOrder(int value) {
    sortingOrder = value;
    CanvasTree::ReserveOrder(value);
    Lifecycle::NoteTreeChange();
}

void Canvas::SetOverrideSorting(bool value) {
    overrideSorting = value;
    Lifecycle::NoteTreeChange();
}

const Canvas& Canvas::RootCanvas() const {
    // Starting at the parent keeps a canvas from finding itself. The recursion ends at the canvas
    // with none above it.
    const SceneObject* parent = Object().Parent();
    const Ref<Canvas> outer = parent ? parent->GetComponentInParent<Canvas>(true) : nullptr;
    return outer ? outer->RootCanvas() : *this;
}

float Canvas::ScaleFactor() const {
    const Ref<CanvasScaler> scaler = RootCanvas().GetComponent<CanvasScaler>();
    return scaler && scaler->Enabled() ? scaler->ScaleFor(Screen::Size()) : 1;
}

Rect Canvas::PixelRect() const {
    return {{0, 0}, Screen::Size()};
}

void Canvas::FitToScreen() {
    if (mode != RenderMode::ScreenOverlay || !IsRootCanvas()) return;
    const float scale = ScaleFactor();
    SceneObject& object = Object();
    object.SetLocalScale(scale);
    // Divided by the scale so that the scaled canvas covers the screen exactly: 1920 by 1080 at
    // 1.5 gives 1280 by 720.
    object.SetSize(Screen::Size() / scale);
    // The position is that of the pivot, so this puts the bottom left corner at (0, 0) for any
    // pivot.
    object.SetPosition(Vec3(Screen::Size() * object.Pivot(), 0));
}

Vec2 ScreenPointToLocal(const SceneObject& object, Vec2 screenPoint) {
    return Vec2(object.InverseTransformPoint(Vec3(screenPoint, object.Position().z)));
}

bool RectContainsScreenPoint(const SceneObject& object, Vec2 screenPoint) {
    return object.WorldRect().Contains(screenPoint) &&
           object.LocalRect().Contains(ScreenPointToLocal(object, screenPoint));
}

}  // namespace engine
