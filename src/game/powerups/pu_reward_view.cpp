// Filling in the widgets.
#include "game/powerups/pu_reward_view.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/powerups/pu_controller.h"
#include "game/powerups/pu_reward.h"

namespace Varnholt {
namespace {

// Puts icons and amounts into widgets, for a reward's views and for a price alike. Fill makes one
// view for each entry of a reward, and OnInitialized matches entries to views by type before it
// hands them here. A type without settings keeps its old sprite but still gets its amount, so 3
// with the format "x{0}" reads "x3".
void Show(const PURewardView::PUData& view, int amount) {
    const PUSettings* settings = PUController::FindSettings(view.powerUpType);
    if (view.iconImage && settings) view.iconImage->SetSprite(settings->Icon());
    if (!view.amountText) return;
    view.amountText->SetText(view.textFormating.empty() ? std::to_string(amount)
                                                        : fmt::format(fmt::runtime(view.textFormating), amount));
}

}  // namespace

void PURewardView::OnInitialized() {
    const auto* powerUpReward = RewardAs<PUReward>();
    if (!powerUpReward) return;
    for (const PUReward::PUData& entry : powerUpReward->powerUps) {
        // An entry without a view is passed over.
        if (const PUData* view = GetView(entry.powerUpType)) Show(*view, entry.amount);
    }
}

void PURewardView::Fill(const Core::Reward* source) {
    const auto* powerUpReward = dynamic_cast<const PUReward*>(source);
    if (!powerUpReward) return;
    // Cleared only after the cast, so a reward of another kind leaves the views as they were.
    powerUpViews.clear();
    // The new views carry a type and the default format but no widgets; those must be set before
    // anything can show.
    for (const PUReward::PUData& entry : powerUpReward->powerUps) powerUpViews.push_back({entry.powerUpType});
}

const PURewardView::PUData* PURewardView::GetView(PUType type) const {
    const auto found = std::ranges::find(powerUpViews, type, &PUData::powerUpType);
    return found == powerUpViews.end() ? nullptr : &*found;
}

void PURewardUIBehavior::Initialise(const PUPrice& price) {
    Show({price.PowerUpType(), iconImage, amountText, amountFormat}, price.Amount());
}

}  // namespace Varnholt
