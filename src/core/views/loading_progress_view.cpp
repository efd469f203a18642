/*
 * Shows loading progress as text and as a bar: SetLoading changes the text at once, while the bar
 * glides to the new share.
 */
#include "core/views/loading_progress_view.h"

#include <fmt/core.h>

#include <cmath>

#include "engine/motion/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace Varnholt::Framework {
namespace {
constexpr float kFillSeconds = 0.5f;
}

void LoadingProgressView::OnEnable() {
    loadingText->SetText("");
    // A fill still running would move the bar again after the reset to zero.
    motion::Kill(*slider);
    slider->SetFillAmount(0);
}

void LoadingProgressView::SetLoading(float progress, std::string_view loadingMsg) {
    // Progress is a share of one: 0.456 shows as 46%.
    loadingText->SetText(fmt::format("{}Loading...{}%", loadingMsg, std::lround(progress * 100)));
    motion::Kill(*slider);
    motion::Fill(*slider, progress, kFillSeconds);
}

}  // namespace Varnholt::Framework
