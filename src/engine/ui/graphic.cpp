/*
 * Looks up a graphic's canvas on demand, and gives masks an opaque white rectangle by default.
 */
#include "engine/ui/graphic.h"

#include "engine/render/painter.h"
#include "engine/ui/canvas.h"

namespace engine {

Ref<Canvas> Graphic::GetCanvas() const {
    return Object().GetComponentInParent<Canvas>(true);
}

void Graphic::PaintMaskShape(Painter& painter) {
    painter.DrawRect(Object().LocalRect(), Color::White);
}

}  // namespace engine
