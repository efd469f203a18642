// Swaps a solid object for its ready-broken pieces and blows them apart.
#pragma once

#include <vector>

#include "engine/scene/scene_object.h"
#include "presentation/tween/tween_case.h"

namespace engine {
class RigidBody;
}

namespace Varnholt::Framework::Core {

class FracturedExplosion {
public:
    Ref<SceneObject> solidObject;
    Ref<SceneObject> fracturedObject;  // each child is a piece with a RigidBody
    float force = 500;
    float scaleDuration = 0.3f;
    float scaleDelay = 0.3f;
    Ease::Type scaleEasing = Ease::Type::QuadOut;

    void Init();
    // Does nothing until Restore once it has exploded. The callback runs when the pieces have shrunk away.
    void Explode(SimpleCallback onExploded = {});
    void Explode(Vec3 epicenterPosition, SimpleCallback onExploded = {});
    void Restore();

private:
    struct FractureData {
        Ref<SceneObject> piece;
        Ref<SceneObject> parent;
        Ref<RigidBody> rb;
        Vec3 localPos;
        Vec3 localRot;
        TweenCasePtr scaleTweenCase;
    };

    void SetExploded(bool value);

    std::vector<FractureData> fractures;
    TweenCasePtr explodeTweenCase;
    bool isExploded = false;
};

}  // namespace Varnholt::Framework::Core
