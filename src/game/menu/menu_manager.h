// The menu's bottom bar: home, the store and skins. Its actions are static events too, for others to raise.
#pragma once

#include "engine/scene/component.h"
#include "varnholt.h"

namespace Varnholt::Framework {
class AnimatedButton;
}

namespace Varnholt {

class MenuManager : public Component {
public:
    using ButtonAction = StaticEvent<>;
    static inline ButtonAction HomeButtonAction;
    static inline ButtonAction StoreButtonAction;
    static inline ButtonAction SkinButtonAction;

    bool IsPlayGlobalButtonSound = true;
    Ref<AnimatedButton> homeButton;
    Ref<AnimatedButton> storeButton;
    Ref<AnimatedButton> profileButton;

    virtual void OpenHome();
    virtual void OpenStore();
    virtual void OpenSkin();

private:
    void OnStart() override;
    void Bind(AnimatedButton& tab, ButtonAction& action, void (MenuManager::*open)());
    void PlaySound() const;
};

}  // namespace Varnholt
