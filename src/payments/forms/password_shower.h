// Switches a field between masked and plain text, by its two buttons "OnShowPSW" and "OnHidePSW".
#pragma once

#include "engine/scene/scene_object.h"

namespace engine {
class InputField;
}

class PasswordShower final : public engine::Tracked {
public:
    explicit PasswordShower(engine::SceneObject& t);
    explicit PasswordShower(engine::InputField& p);
    PasswordShower(const PasswordShower&) = delete;

    void OnShowPSW() { SetPlain(true); }
    void OnHidePSW() { SetPlain(false); }

private:
    void Init();
    void SetPlain(bool isPlain) const;

    engine::Ref<engine::SceneObject> parent;
    engine::Ref<engine::InputField> inputField;
    engine::Ref<engine::SceneObject> gob_showpsw;
    engine::Ref<engine::SceneObject> gob_hidepsw;
};
