// Makes the parts of arrows, and the rule and the geometry that they share, for one render mode.
#pragma once

#include <memory>

#include "game/arrow/arrow_parts.h"
#include "game/board/coordinate_converter.h"

namespace Varnholt {

class GridManager;
class IMovementValidator;

class ArrowFactory {
public:
    // The board must outlive the factory.
    ArrowFactory(GameRenderMode mode, GridManager& board) : renderMode(mode), board(board) {}

    // Both give nothing for a render mode that they don't know.
    Ref<IArrowHead> CreateArrowHead(GridCell position, SceneObject& parent, Color color,
                                    Ref<IClickableObjectRenderer> clickableObjectRenderer, Vec3 rotationOffset) const;
    // The parent is the arrow's object, on which the renderer finds the arrow.
    Ref<IArrowRenderer> CreateArrowRenderer(SceneObject& parent, std::span<const GridCell> path, Color color) const;

    std::shared_ptr<IMovementValidator> CreateMovementValidator() const;
    std::shared_ptr<ICoordinateConverter> CreateCoordinateConverter(Ref<Camera> camera) const;

private:
    GameRenderMode renderMode;
    GridManager& board;
};

}  // namespace Varnholt
