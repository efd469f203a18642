// The usual panel controller: it finds its view on its own object, binds it in Init, and animates as a popup.
#pragma once

#include "shell/panels/ui_base_controller.h"

namespace Varnholt::Framework {

// Holds a panel's widgets, and nothing else.
class View : public Component {};

class UISaleView final : public View {};
class UISlotMechanismView final : public View {};

template <class T, class T2 = void>
class Behaviour;

template <class T>
class Behaviour<T, void> : public UIBaseController {
public:
    Ref<SceneObject> ParticleEffect;  // optional; on while the panel shows

    void ShowPanel(bool on) override {
        CoverHomeScreen(on);
        if (on) {
            ShowAnimation();
        } else {
            HideAnimation();
        }
        if (ParticleEffect) ParticleEffect->SetActive(on);
    }

protected:
    void OnCreated() override {
        UIBaseController::OnCreated();
        GetBaseView();
        Init();
    }
    virtual void ShowAnimation() { AnimatePopup(true); }
    virtual void HideAnimation() { AnimatePopup(false); }
    virtual void Init() {}
    void GetBaseView() { Template = GetComponent<T>(); }

    Ref<T> Template;
};

// With a model as well. Init runs twice: before the model is known, and again with it.
template <class T, class T2>
class Behaviour : public Behaviour<T> {
protected:
    void OnCreated() override {
        Behaviour<T>::OnCreated();
        Model = this->template GetComponent<T2>();
        Behaviour<T>::OnCreated();
    }

    Ref<T2> Model;
};

}  // namespace Varnholt::Framework
