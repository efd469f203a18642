/*
 * Fills one day's cell from data that its owner sets beforehand. Day has to be set before
 * SetImages, which logs it, and Initialize, which writes it to the label; Refresh then shows
 * whatever State holds at that moment.
 */
#include "economy/daily/reward_ui_controller.h"

#include "core/utils/time_utils.h"
#include "engine/base/log.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace Varnholt::Framework {

void LuckyLadderRewardIcon::SetData(const Sprite& icon, int quantity) {
    itemIcons->SetSprite(icon);
    itemQtyTexts->SetText(std::to_string(quantity) + "x");
}

void LuckyLadderRewardIcon::SetData(const RewardItem& item) {
    SetData(item.icon, item.quantity);
    // A Power4 quantity is a length of time, so the count just written, such as "30x", is replaced
    // by the formatted duration.
    if (item.type != RewardType::Power4) return;
    itemQtyTexts->SetText(TimeUtils::GetFormatedTime(static_cast<float>(item.quantity), durationFormat));
}

void RewardUIController::Initialize() {
    TextDay->SetText(fmt::format("Day {0}", Day));
    Lock = Object().Find("Lock");
}

void RewardUIController::SetImages(const std::vector<RewardItem>& rewardItems) {
    const size_t slotCount = LuckyLadderRewardIconList.size();
    if (slotCount < rewardItems.size()) {
        Log::Error("Reward item high {} UI count rewardItems count {} day{}", slotCount, rewardItems.size(), Day);
    }
    // Walks the slots rather than the items, so that leftovers get hidden: with 2 items and 3
    // slots, the third is switched off.
    for (size_t i = 0; i < slotCount; ++i) {
        LuckyLadderRewardIcon& slot = *LuckyLadderRewardIconList[i];
        const bool isUsed = i < rewardItems.size();
        if (isUsed) slot.SetData(rewardItems[i]);
        slot.Object().SetActive(isUsed);
    }
}

void RewardUIController::Refresh() {
    CheckMarkImage->Object().SetActive(State == DailyRewardState::CLAIMED);
    if (Lock) Lock->SetActive(State == DailyRewardState::UNCLAIMED_UNAVAILABLE);
    OnRefreshed(State);
}

}  // namespace Varnholt::Framework
