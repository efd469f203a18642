#include "shell/features/main_menu_buttons.h"

#include <fmt/core.h>

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/flow/current_level.h"
#include "services/toast/toast_message.h"

namespace Varnholt::Framework {

int MainMenuButtons::PlayerLevel() const {
    return GetCurrentLevelAbstract::Instance()->GetLevel();
}

void MainMenuButtons::SetRequiredLevel(int requiredLevel, bool isShowWhenLevelNotReach, bool isConfig,
                                       Action engineAction) {
    FindParts();
    _requiredLevel = requiredLevel;
    _isShowWhenLevelNotReach = isShowWhenLevelNotReach;

    const bool isReached = IsLevelReach();
    MainButton->Object().SetActive(isConfig && (isReached || _isShowWhenLevelNotReach));
    if (isReached) return AssgineAction(std::move(engineAction));

    SetText(fmt::format("Unlock {}", requiredLevel));
    RefreshCircle(false, {});
    MainButton->onClick.Add(this, &MainMenuButtons::ShowToastMessage);
}

void MainMenuButtons::AssgineAction(Action engineAction) {
    FindParts();
    if (MainButton && engineAction) MainButton->onClick.Add(this, std::move(engineAction));
}

void MainMenuButtons::ShowToastMessage() {
    if (const auto toast = ToastMessage::Instance()) toast->Show(fmt::format("Unlock at {}", _requiredLevel));
}

void MainMenuButtons::SetText(std::string_view text) {
    FindParts();
    if (Text) Text->SetText(text);
}

void MainMenuButtons::SetButtonInteractable(bool isInteractable) {
    FindParts();
    MainButton->SetInteractable(isInteractable);
}

void MainMenuButtons::EnableButton(bool isactive) {
    SetButtonInteractable(isactive);
    Object().SetActive(isactive);
}

void MainMenuButtons::RefreshCircle(bool isActive, std::string_view text) {
    if (!ClaimRemainAmountRect) return;
    ClaimRemainAmountRect->SetActive(isActive);
    if (!text.empty() && ClaimRemainAmount) ClaimRemainAmount->SetText(text);
}

// A feature may reach its entry before the entry has woken.
void MainMenuButtons::FindParts() {
    if (!Text) Text = Object().GetComponentInChildren<Label>();
    if (!MainButton) MainButton = GetComponent<Button>();
}

}  // namespace Varnholt::Framework
