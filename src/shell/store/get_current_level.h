// Writes the player's level number into the label on its object, a second after it starts.
#pragma once

#include "engine/ui/label.h"
#include "game/flow/current_level.h"

namespace Varnholt::Framework {

class GetCurrentLevel final : public Component {
public:
    Ref<Label> CurrentLevel;

    void SetLevel() {
        if (!CurrentLevel) CurrentLevel = GetComponent<Label>();
        CurrentLevel->SetText(std::to_string(GetCurrentLevelAbstract::Instance()->GetLevel()));
    }

private:
    void OnStart() override {
        CurrentLevel = GetComponent<Label>();
        CallAfter(1, [this] { SetLevel(); });
    }
};

}  // namespace Varnholt::Framework
