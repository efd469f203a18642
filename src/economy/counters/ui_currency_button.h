// A button with a price. It takes the coins itself, and greys out while the player can't afford them.
#pragma once

#include "economy/currency/currency_amount.h"
#include "engine/base/color.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace engine {
class Button;
class CanvasGroup;
class Image;
class Label;
}  // namespace engine

namespace Varnholt::Framework {

class UICurrencyButton final : public Component {
public:
    enum class DisableMode { Sprite = 0, Color = 1 };

    CurrencyType currencyType = CurrencyType::Coins;
    DisableMode disableMode = DisableMode::Sprite;
    Sprite activeButtonSprite;
    Sprite disabledButtonSprite;
    Color activeButtonColor;
    Color disabledButtonColor;
    Ref<Button> button;
    Ref<Image> buttonImage;
    Ref<Label> buttonText;
    Ref<Image> currencyImage;
    Ref<CanvasGroup> textAndIconCanvasGroup;
    std::string analyticsSink;

    Event<> Purchased;  // after the price was paid

    // Calling one again changes the price.
    void Init(int price, CurrencyType type);
    void Init(int price) { Init(price, currencyType); }
    void Init(const CurrencyAmount& price) { Init(price.amount, price.currencyType); }

    void UpdateVisuals();

    bool IsColorMode() const { return disableMode == DisableMode::Color; }
    bool IsSpriteMode() const { return disableMode == DisableMode::Sprite; }

private:
    void OnEnable() override;
    void OnDisable() override { Unsubscribe(); }
    void Subscribe();
    void Unsubscribe();
    void OnCurrencyChanged(Currency&, int) { UpdateVisuals(); }
    void OnButtonClicked();

    int currentPrice = 0;
    Currency* currency = nullptr;
    bool isSubscribed = false;
};

}  // namespace Varnholt::Framework
