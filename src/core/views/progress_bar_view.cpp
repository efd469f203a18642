/*
 * Turns a value into a share of maxValue, eases the bar towards it and, unless the caller sets the
 * text, writes the rounded percentage.
 */
#include "core/views/progress_bar_view.h"

#include "engine/base/log.h"
#include "engine/motion/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace Varnholt::Framework {
namespace {
constexpr float kFillSeconds = 0.5f;
}

void ProgressBarView::Value(float value) {
    // With a total of 10, a value of 3 becomes 7 and shows "70 %".
    if (IsDecrease) value = maxValue - value;
    // A total of zero gives an empty bar instead of a division by zero.
    const float share = maxValue == 0 ? 0 : value / maxValue;
    motion::Kill(*m_Slider);
    motion::Fill(*m_Slider, share, kFillSeconds).SetEase(motion::Ease::OutQuad);

    Log::Info("Fill Amount {}", Clamp01(share));
    if (!IsTextByText) SetText(fmt::format("{}{} %", ExtraText, RoundToInt(Clamp01(share) * 100)));
}

void ProgressBarView::SetText(std::string_view progress) {
    if (m_PercentageText) m_PercentageText->SetText(progress);
}

}  // namespace Varnholt::Framework
