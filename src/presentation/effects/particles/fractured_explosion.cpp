/*
 * Init records where each piece sits under the fractured object. Explode then shows the pieces,
 * detaches them, pushes them away from the epicenter and shrinks them, and Restore puts them back
 * from the recorded poses. Init has to run while the pieces are still children of the fractured
 * object, because an explosion takes them out of it and a new Init would then find none.
 */
#include "presentation/effects/particles/fractured_explosion.h"

#include "engine/physics/rigid_body.h"
#include "presentation/tween/cases/transform_tween_cases.h"
#include "presentation/tween/tween.h"
#include "presentation/tween/tween_extensions.h"

namespace Varnholt::Framework::Core {

void FracturedExplosion::Init() {
    fractures.clear();
    for (SceneObject* piece : fracturedObject->Children()) {
        fractures.push_back({piece, fracturedObject, piece->GetComponent<RigidBody>(), piece->LocalPosition(),
                             piece->LocalEulerAngles()});
    }
    SetExploded(false);
}

void FracturedExplosion::Explode(SimpleCallback onExploded) {
    Explode(solidObject->Position(), std::move(onExploded));
}

void FracturedExplosion::Explode(Vec3 epicenterPosition, SimpleCallback onExploded) {
    if (isExploded) return;
    SetExploded(true);

    for (FractureData& fracture : fractures) {
        fracture.piece->SetParent(nullptr);
        // Normalizing keeps only the direction, so the distance to the epicenter does not change
        // the strength of the push.
        fracture.rb->AddForce(Normalized(fracture.piece->Position() - epicenterPosition) * force);
        fracture.scaleTweenCase = TransformTweenCases::DOScale(fracture.piece, 0.f, {scaleDuration, scaleDelay});
        fracture.scaleTweenCase->SetEasing(scaleEasing);
    }
    if (onExploded)
        explodeTweenCase = Tween::DelayedCall(solidObject.Get(), scaleDuration + scaleDelay, std::move(onExploded));
}

void FracturedExplosion::Restore() {
    for (const FractureData& fracture : fractures) {
        // The shrinking stops first, or it could go on scaling the piece after its scale is set
        // back to 1. The parent is set before the pose, since the recorded position and angles are
        // local to it.
        TweenExtensions::KillActive(fracture.scaleTweenCase);
        fracture.rb->velocity = Vec3(0);
        fracture.piece->SetParent(fracture.parent.Get());
        fracture.piece->SetLocalPosition(fracture.localPos);
        fracture.piece->SetLocalEulerAngles(fracture.localRot);
        fracture.piece->SetLocalScale(1);
    }
    TweenExtensions::KillActive(explodeTweenCase);
    SetExploded(false);
}

void FracturedExplosion::SetExploded(bool value) {
    isExploded = value;
    solidObject->SetActive(!value);
    fracturedObject->SetActive(value);
}

}  // namespace Varnholt::Framework::Core
