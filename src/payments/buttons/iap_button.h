// A button that shows a product's price and starts its purchase.
#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "payments/purchases/product_data.h"

namespace engine {
class Button;
class Image;
class Label;
}  // namespace engine

namespace Varnholt::Framework::Core {

class IAPButton final : public Component {
public:
    Ref<Image> backImage;
    Ref<Button> button;
    Ref<Label> priceText;
    Ref<SceneObject> loadingObject;  // shown while the price is not known
    Sprite activeBackSprite;         // these two are optional
    Sprite unactiveBackSprite;
    ProductKeyType key = ProductKeyType::NoAds;

    void Init(ProductKeyType productKey);
    void UpdateState();
    // Shows the product list's price whatever the store's record says, since that is what a deposit charges.
    void UpdateState(const std::optional<ProductData>& product);
    void SetDisabledState();
    void OnButtonClicked();

private:
    void OnCreate() override;
};

}  // namespace Varnholt::Framework::Core
