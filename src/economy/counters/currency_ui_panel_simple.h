// A counter that follows the balance of one currency. Its add button opens the store.
#pragma once

#include "economy/currency/currency_type.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace engine {
class Button;
class Image;
class Label;
}  // namespace engine

namespace Varnholt::Framework {

class Currency;

class CurrencyUIPanelSimple final : public Component {
public:
    CurrencyType currencyType = CurrencyType::Coins;
    bool updateOnChange = true;
    bool useFormattedAmount = true;
    Ref<Label> text;
    Ref<engine::Image> icon;
    // These three are optional.
    Ref<Button> addButton;
    Ref<engine::Image> BackgroundImage;
    Ref<engine::Image> ButtonImage;

    // Binds once; the counter does so itself when it is created.
    void Init();
    // Binds to another currency.
    void Init(CurrencyType type);

    // Each Activate adds a subscription to the balance, and each Disable removes one.
    void Activate();
    void Disable();

    void Redraw();
    // Shows an amount other than the balance, as for counting up.
    void SetAmount(int amount, bool format = true);

    const std::string& Text() const;
    void SetText(std::string_view value);
    const Sprite& Icon() const;
    void SetIcon(Sprite value);
    Ref<engine::Image> Image() const { return icon; }
    Ref<Button> AddButton() const { return addButton; }
    Framework::Currency* Currency() const { return currency; }
    SceneObject& RectTransform() const { return Object(); }

private:
    void OnCreate() override;
    void OnCurrencyAmountChanged(Framework::Currency&, int) { Redraw(); }

    Framework::Currency* currency = nullptr;  // currencies last as long as the application
    bool isInitialized = false;
};

}  // namespace Varnholt::Framework
