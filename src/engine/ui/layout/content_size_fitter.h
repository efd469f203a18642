// Gives its object the size that its group, label or image asks for.
#pragma once

#include "engine/ui/layout/layout.h"

namespace engine {

enum class FitMode { Unconstrained, MinSize, PreferredSize };

class ContentSizeFitter final : public LayoutController {
public:
    void SetHorizontalFit(FitMode value) { Change(modes[0], value); }
    void SetVerticalFit(FitMode value) { Change(modes[1], value); }

    void Fit(int axis);

private:
    std::array<FitMode, 2> modes{};
};

}  // namespace engine
