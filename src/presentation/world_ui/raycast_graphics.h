// A hit area: it draws nothing, and takes pointers over its whole rectangle.
#pragma once

#include "engine/ui/graphic.h"
#include "varnholt.h"

namespace Varnholt::Framework::Core {

class RaycastGraphics final : public Graphic {
public:
    void Paint(Painter& /*painter*/, Color /*tint*/) override {}
};

}  // namespace Varnholt::Framework::Core
