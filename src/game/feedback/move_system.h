// Shows the level's move budget: a row of stars, or a count. Under the other lose conditions it hides.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/level/game_condition_type.h"
#include "varnholt.h"

namespace engine {
class Label;
}

namespace Varnholt {

class MoveSystem final : public Component {
public:
    GameConditionType Condition = GameConditionType::Star;
    Ref<SceneObject> StarContainer;
    std::vector<Ref<SceneObject>> Stars;  // hidden at first: OnMoveAdded shows as many as there are moves
    Ref<Label> MoveText;
    bool EnableOnAwake = false;
    Ref<Label> NameText;

    // Follows the level's move counter from here on.
    void Init();
    void SetConstrain(GameConditionType condition);
    // Each change takes one star.
    void OnMoveChange(float moveValue);
    void OnMoveAdded(int moveValue);

private:
    void OnCreate() override;
};

}  // namespace Varnholt
