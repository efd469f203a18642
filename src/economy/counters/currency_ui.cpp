/*
 * Shows the amount of one currency and fades its counter in and out. Init ties the counter to a
 * currency and must come first, since the other methods use the parts it finds. One tween handle
 * serves showing and hiding, so either replaces the other, and a second handle holds the wait for
 * an automatic hide.
 */
#include "economy/counters/currency_ui.h"

#include "economy/currency/currency.h"
#include "economy/currency/currency_helper.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout/layout_element.h"
#include "presentation/tween/cases/ui_tween_cases.h"
#include "presentation/tween/tween.h"
#include "presentation/tween/tween_extensions.h"

namespace Varnholt::Framework {
namespace {

constexpr float kFadeSeconds = 0.3f;
constexpr float kFoldSeconds = 0.3f;

}  // namespace

void CurrencyUI::Init(Framework::Currency& shown) {
    // Only a pointer is kept, so the currency has to outlive the counter.
    currency = &shown;
    canvasGroup = Object().GetOrAddComponent<CanvasGroup>();
    layoutElement = Object().GetOrAddComponent<LayoutElement>();
    canvasGroup->SetAlpha(0);
    layoutElement->SetPreferredHeight(CurrencyUIHelper::PANEL_HEIGHT);
    icon->SetSprite(shown.icon);
    Redraw();
}

void CurrencyUI::Redraw() {
    SetAmount(currency->Amount());
}

void CurrencyUI::SetAmount(int amount) {
    text->SetText(CurrencyHelper::Format(amount));
    // The width follows the length of the formatted text: three characters give 268, and five or
    // more give 300.
    Object().SetSizeDelta(CurrencyUIHelper::GetPanelSize(static_cast<int>(Text().size())));
}

// A wait begun by DisableAfter goes on running, and will hide the counter unless KillDisable is
// called.
void CurrencyUI::Show() {
    Unfold();
    fadeTweenCase = UITweenCases::DOFade(*canvasGroup, 1, kFadeSeconds);
}

void CurrencyUI::ShowImmediately() {
    Unfold();
    canvasGroup->SetAlpha(1);
}

void CurrencyUI::Unfold() {
    // A hide still under way would otherwise go on to fold the counter and switch it off. The
    // height is set again because a finished hide leaves it at 0.
    Clear();
    Object().SetActive(true);
    layoutElement->SetPreferredHeight(CurrencyUIHelper::PANEL_HEIGHT);
}

void CurrencyUI::Hide() {
    Clear();
    fadeTweenCase = UITweenCases::DOFade(*canvasGroup, 0, kFadeSeconds)->OnComplete(this, [this] {
        // The fold takes over the same handle, so Clear can stop either stage. The object goes off
        // only after both, 0.6 s in all.
        fadeTweenCase = UITweenCases::DOPreferredHeight(*layoutElement, 0, kFoldSeconds)
                            ->SetEasing(Ease::Type::QuadOut)
                            ->OnComplete(this, [this] { Object().SetActive(false); });
    });
}

void CurrencyUI::Clear() {
    TweenExtensions::KillActive(fadeTweenCase);
}

void CurrencyUI::DisableAfter(float seconds, SimpleCallback onDisable) {
    // Only one wait is kept at a time; a new one replaces the old.
    KillDisable();
    disableTweenCase = Tween::DelayedCall(this, seconds, [this, onDisable = std::move(onDisable)] {
        Hide();
        // Runs as the fade begins, while the object is still active.
        if (onDisable) onDisable();
    });
}

void CurrencyUI::ResetDisable() {
    // Does nothing when no wait is pending, so a finished one is not started again.
    if (TweenExtensions::ExistsAndActive(disableTweenCase)) disableTweenCase->Reset();
}

void CurrencyUI::KillDisable() {
    TweenExtensions::KillActive(std::exchange(disableTweenCase, {}));
}

const std::string& CurrencyUI::Text() const {
    return text->Text();
}

const Sprite& CurrencyUI::Icon() const {
    return icon->GetSprite();
}

}  // namespace Varnholt::Framework
