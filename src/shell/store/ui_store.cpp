/*
 * Turns the children of the content into rows once, at creation, and replays their pop-in each
 * time the page is shown. Showing walks the rows a single time, both starting their animations and
 * adding up the height that the scrolling content is then given. UIController is told when the
 * page opens and closes, and the close button takes a different way out in the game scene than in
 * the menu.
 */
#include "shell/store/ui_store.h"

#include "economy/counters/currency_ui_panel_simple.h"
#include "engine/ui/button.h"
#include "engine/ui/layout/layout_group.h"
#include "game/menu/menu_manager.h"
#include "presentation/tween/cases/transform_tween_cases.h"
#include "presentation/ui/ui_controller.h"

namespace Varnholt::Framework {
namespace {

constexpr float kClosePopSeconds = 0.3f;
constexpr float kClosePopDelay = 0.2f;

}  // namespace

void UIStore::OnCreate() {
    for (SceneObject* row : content->Children()) {
        Ref<IStoreElement> element = row->GetComponent<IStoreElement>();
        // The vector owns each fallback through a pointer, so the Ref taken here stays good when
        // the vector grows.
        if (!element) element = defaultElements.emplace_back(std::make_unique<DefaultStoreElement>(*row)).get();
        element->Init();
        offersElements.push_back(element);
    }
    closeButton->onClick.Add(this, &UIStore::OnCloseButtonClicked);
}

void UIStore::Init() {
    NotchSaveArea::RegisterRectTransform(*safeAreaTransform);
    coinsUI->Init();
}

void UIStore::PlayShowAnimation() {
    UIPage::PlayShowAnimation();
    const float height = PopRowsIn();

    closeButton->Object().SetLocalScale(0);
    TransformTweenCases::DOScale(closeButton->Object(), 1.f, {kClosePopSeconds, kClosePopDelay, true})
        ->SetEasing(Ease::Type::BackOut);

    content->SetSizeDelta({0, height});
    content->SetAnchoredPosition(Vec2(0));
    UIController::OnPageOpened(this);
}

float UIStore::PopRowsIn() {
    // Two active rows of 400 and 200 with spacing 20 and paddings of 10 give 10 + 10 + 300 + 420 +
    // 220 = 960; the spacing is added after the last row too.
    float height = layout->Padding().top + layout->Padding().bottom + DEFAULT_STORE_HEIGHT_OFFSET;
    int index = 0;
    for (const Ref<IStoreElement>& element : offersElements) {
        // A skipped row uses up no index, so hidden rows leave no gap in the numbering that
        // PlayAnimation gets.
        if (!element || !element->IsActive()) continue;
        element->KillTweenCases();
        element->PlayAnimation(index++);
        height += element->Height() + layout->Spacing();
    }
    return height;
}

void UIStore::PlayHideAnimation() {
    UIPage::PlayHideAnimation();
    UIController::OnPageClosed(this);
}

void UIStore::Hide() {
    for (const Ref<IStoreElement>& element : offersElements) {
        if (element) element->KillTweenCases();
    }
    UIController::HidePage<UIStore>();
}

void UIStore::OnCloseButtonClicked() {
    if (CurrentScene == EnumUtilsContainer::Scenes::GAME_SCENE) {
        UIController::HidePage<UIStore>();
    } else {
        MenuManager::HomeButtonAction();
    }
}

void UIStore::SpawnCurrencyCloud(SceneObject& spawnRectTransform, CurrencyType currencyType, int amount,
                                 SimpleCallback completeCallback) {
    FloatingCloud::SpawnCurrency(EnumName(currencyType), spawnRectTransform, coinsUI->RectTransform(), amount, "",
                                 std::move(completeCallback));
}

}  // namespace Varnholt::Framework
