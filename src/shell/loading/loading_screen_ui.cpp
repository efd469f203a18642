#include "shell/loading/loading_screen_ui.h"

#include <fmt/core.h>

#include "engine/base/random.h"
#include "engine/motion/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace Varnholt::Framework {
namespace {

// Shows the items in order, round and round, from a random one.
template <class Item, class Show>
Routine Cycle(std::vector<Item> items, float interval, Show show) {
    if (items.empty()) co_return;
    const int count = static_cast<int>(items.size());
    for (int index = Random::Range(0, count);; index = (index + 1) % count) {
        show(items[index]);
        co_await RealSeconds(interval);
    }
}

Routine FadeTo(Ref<CanvasGroup> group, float alpha, float seconds) {
    if (!group) co_return;
    const motion::Tween fade = motion::Fade(*group, alpha, seconds).SetUnscaled();
    co_await fade;
}

}  // namespace

void LoadingScreenUI::Initialize(const LoadingScreenConfig& value) {
    config = value;
}

void LoadingScreenUI::Show() {
    if (canvasGroup) {
        canvasGroup->SetBlocksRaycasts(true);
        canvasGroup->SetInteractable(true);
    }
    StopCycling();
    const auto showTip = [this](const std::string& tip) { tipsText->SetText(tip); };
    const auto showSlide = [this](const Sprite& slide) { backgroundImage->SetSprite(slide); };
    if (tipsText) tipsRoutine = StartRoutine(Cycle(config.tips, config.tipChangeInterval, showTip));
    if (backgroundImage) {
        slideRoutine = StartRoutine(Cycle(config.backgroundSlides, config.slideChangeInterval, showSlide));
    }
}

Routine LoadingScreenUI::FadeIn() {
    if (canvasGroup) canvasGroup->SetAlpha(0);
    return FadeTo(canvasGroup, 1, config.fadeInTime);
}

Routine LoadingScreenUI::FadeOut() {
    return FadeTo(canvasGroup, 0, config.fadeOutTime);
}

void LoadingScreenUI::SetProgress(float value) {
    if (progressBar) progressBar->SetFillAmount(value);
    if (percentageText) percentageText->SetText(fmt::format("{0}%", RoundToInt(value * 100)));
}

void LoadingScreenUI::SetStatus(std::string_view message) {
    if (statusText) statusText->SetText(message);
}

void LoadingScreenUI::HideInstant() {
    if (!canvasGroup) return;
    canvasGroup->SetAlpha(0);
    canvasGroup->SetBlocksRaycasts(false);
    canvasGroup->SetInteractable(false);
    StopCycling();
    SetProgress(0);
    SetStatus("Loading...");
}

void LoadingScreenUI::StopCycling() {
    tipsRoutine.Stop();
    slideRoutine.Stop();
}

}  // namespace Varnholt::Framework
