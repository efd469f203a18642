/*
 * Sets the object's own size along one axis to the minimum or preferred size that Layout::Measure
 * reports.
 */
#include "engine/ui/layout/content_size_fitter.h"

namespace engine {

void ContentSizeFitter::Fit(int axis) {
    if (modes[axis] == FitMode::Unconstrained) return;
    const LayoutSize asked = Layout::Measure(Object(), axis);
    SetSizeAlong(Object(), axis, modes[axis] == FitMode::MinSize ? asked.min : asked.preferred);
}

}  // namespace engine
