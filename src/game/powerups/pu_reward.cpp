// Granting power-ups, and their tiles in the claim popup.
#include "game/powerups/pu_reward.h"

#include <fmt/core.h>

#include "game/powerups/pu_controller.h"

namespace Varnholt {
namespace {

// Turns a list of power-up entries into stock and into preview tiles. Both walks go through
// PUController, which adds each amount or looks up the icon; this function picks the flight a tile
// gets, and Magnet, Hint and PreviewLine share Power3.
RewardType FlightOf(PUType type) {
    if (type == PUType::FreezeTimer) return RewardType::Power1;
    return type == PUType::Hammer ? RewardType::Power2 : RewardType::Power3;
}

}  // namespace

void PUReward::ApplyReward() {
    for (const PUData& entry : powerUps) PUController::AddPowerUp(entry.powerUpType, entry.amount);
}

RewardPreviews PUReward::GetRewardPreviews() const {
    RewardPreviews previews;
    for (const PUData& entry : powerUps) {
        const PUSettings* settings = PUController::FindSettings(entry.powerUpType);
        // A type the database lacks gets no tile, so there may be fewer previews than entries.
        if (!settings) continue;
        previews.push_back(std::make_shared<RewardPreview>(settings->Icon(), fmt::format("+{0}", entry.amount),
                                                           PREVIEW_SORTING_ORDER, nullptr,
                                                           FlightOf(entry.powerUpType)));
    }
    return previews;
}

}  // namespace Varnholt
