// An image that shows everywhere except inside the mask above it, so that the mask cuts a hole in it.
#pragma once

#include "engine/ui/image.h"
#include "varnholt.h"

namespace Varnholt::Framework {

class CutMaskUI final : public Image {
public:
    StencilComparison Comparison() const override { return StencilComparison::NotEqual; }
};

}  // namespace Varnholt::Framework
