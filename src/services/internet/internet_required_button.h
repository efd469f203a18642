// Buttons that block themselves while the device is offline, and the sprites that such buttons share.
#pragma once

#include "engine/render/sprite.h"
#include "services/internet/internet_checker_service.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace Varnholt::Framework {

// Goes on the button's own object.
class InternetRequiredButton final : public Component {
public:
    bool IsInternetButton = true;  // off, the component does nothing
    float DelayCall = 2;           // seconds before it first looks at the state
    bool IsAdsButton = false;
    bool UseCustomSprites = false;  // the two below, in place of the shared ones
    Sprite InternetOnSprite;
    Sprite InternetOffSprite;
    std::string NoInternetMessage{InternetCheckerService::kNoInternetMessage};

    void UpdateState(bool hasInternet);
    void UpdateSprite(bool hasInternet);
    void OnBlockedClick();

private:
    void OnCreate() override;
    void CreateBlocker();

    Ref<Button> button;
    Ref<Image> buttonImage;
    Ref<SceneObject> blocker;
};

class InternetButtonSpriteController final : public Component {
public:
    Sprite InternetOnSprite;
    Sprite InternetWatchAdsSprite;
    Sprite InternetOffSprite;

    // The last one created.
    static Ref<InternetButtonSpriteController> Instance() { return instance; }

    // Reaches the buttons on inactive objects too.
    void RefreshAll(bool isConnected);

private:
    void OnCreate() override;

    static inline Ref<InternetButtonSpriteController> instance;
};

}  // namespace Varnholt::Framework
