// Masks hide the parts of their descendants that lie outside them, from the eye and from pointers.
#pragma once

#include "engine/scene/component.h"

namespace engine {

// Cuts to the shape of the graphic on its object. Pointers are cut to that graphic's rectangle.
class Mask final : public Component {
public:
    bool ShowMaskGraphic() const { return showMaskGraphic; }
    void SetShowMaskGraphic(bool value) { showMaskGraphic = value; }

private:
    bool showMaskGraphic = true;
};

// Cuts to the upright box around its object's rectangle. Cheaper than a Mask, and needs no graphic.
class RectMask final : public Component {};

}  // namespace engine
