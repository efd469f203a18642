// The store page: a scrolling list of rows that pop in one after another. It doesn't know what a row sells.
#pragma once

#include "economy/currency/currency_type.h"
#include "presentation/ui/ui_page.h"
#include "shell/store/store_element.h"

namespace engine {
class Button;
class VerticalLayoutGroup;
}  // namespace engine

namespace Varnholt::Framework {

class CurrencyUIPanelSimple;

struct EnumUtilsContainer {
    enum class Scenes { MAIN_SCENE = 0, GAME_SCENE = 1 };
};

class UIStore final : public UIPage {
public:
    static constexpr float DEFAULT_STORE_HEIGHT_OFFSET = 300;  // spare room below the last row

    EnumUtilsContainer::Scenes CurrentScene = EnumUtilsContainer::Scenes::MAIN_SCENE;
    Ref<SceneObject> safeAreaTransform;
    Ref<CurrencyUIPanelSimple> coinsUI;
    Ref<VerticalLayoutGroup> layout;
    Ref<SceneObject> content;  // the children that it has when the page is created are the rows
    Ref<Button> closeButton;

    void Init() override;
    void PlayShowAnimation() override;
    void PlayHideAnimation() override;

    void Hide();
    // In the menu this is the home button's job, which also moves the bar's highlight.
    void OnCloseButtonClicked();
    void SpawnCurrencyCloud(SceneObject& spawnRectTransform, CurrencyType currencyType, int amount,
                            SimpleCallback completeCallback = {});

private:
    void OnCreate() override;
    // Returns the height that the list needs.
    float PopRowsIn();

    std::vector<Ref<IStoreElement>> offersElements;
    std::vector<std::unique_ptr<DefaultStoreElement>> defaultElements;
};

}  // namespace Varnholt::Framework
