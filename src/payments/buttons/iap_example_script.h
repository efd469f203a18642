// A developer's screen for trying the product list by hand, and its rows. No scene of the game holds it.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "payments/purchases/product_data.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace Varnholt::Framework::Core {

class ItemPanelScript final : public Component {
public:
    Ref<Label> nameText;
    Ref<Label> typeText;
    Ref<Label> priceText;
    Ref<SceneObject> purchasedMark;
    Ref<Button> buyButton;

    void Init(ProductKeyType productKey, const ProductData& product);

private:
    void OnCreate() override;
    void OnPurchaseCompleted(ProductKeyType purchased);

    ProductKeyType key = ProductKeyType::NoAds;
};

class IAPExampleScript final : public Component {
public:
    Template<ItemPanelScript> itemTemplate;
    Ref<SceneObject> content;  // the parent of the rows
    Ref<Button> restoreButton;

private:
    void OnStart() override;
    void BuildRows();
};

}  // namespace Varnholt::Framework::Core
