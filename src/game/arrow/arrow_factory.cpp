// The parts of a line arrow.
#include "game/arrow/arrow_factory.h"

#include "game/arrow/arrow_heads.h"
#include "game/arrow/collider_click_forwarder.h"
#include "game/arrow/line_renderer_2d_arrow.h"
#include "game/board/grid_manager.h"
#include "game/board/movement_validator.h"

namespace Varnholt {

// Builds an arrow's head and body as children of the arrow's own object, and hands out the
// movement rule and the coordinate converter. An unsupported render mode returns before a child is
// added, so no stray object stays behind. The head takes its click target as an argument, so the
// body has to be made first; with an empty reference the head's touches are dropped.
Ref<IArrowHead> ArrowFactory::CreateArrowHead(GridCell position, SceneObject& parent, Color color,
                                              Ref<IClickableObjectRenderer> clickableObjectRenderer,
                                              Vec3 rotationOffset) const {
    if (renderMode != GameRenderMode::LineRenderer2D) return {};
    SceneObject& object = parent.AddChild("ArrowHead");
    const auto head = object.AddComponent<SpriteArrowHead>();
    object.AddComponent<ColliderClickForwarder>()->Initialize(clickableObjectRenderer);
    head->Setup(board.arrowHeadSprite, color);
    // The head ignores rotationOffset; it stays unturned until SetRotation is called.
    head->Initialize(position, parent, rotationOffset);
    return head;
}

Ref<IArrowRenderer> ArrowFactory::CreateArrowRenderer(SceneObject& parent, std::span<const GridCell> path,
                                                      Color color) const {
    if (renderMode != GameRenderMode::LineRenderer2D) return {};
    const auto renderer = parent.AddChild("ArrowBody").AddComponent<LineRenderer2DArrow>();
    // Looks for the IArrowInputHandler on the parent, which must carry it by now.
    renderer->Initialize(parent, path, color);
    return renderer;
}

std::shared_ptr<IMovementValidator> ArrowFactory::CreateMovementValidator() const {
    return std::make_shared<MovementValidator>(board);
}

std::shared_ptr<ICoordinateConverter> ArrowFactory::CreateCoordinateConverter(Ref<Camera> camera) const {
    return std::make_shared<CoordinateConverter>(renderMode, camera);
}

}  // namespace Varnholt
