/*
 * Spawns floating labels by name from one pool per registered case. Init makes this controller the
 * current one and registers its cases. The static calls then go through that controller: they hash
 * the name, take a label from the matching pool, place it and activate it. With no controller or
 * an unknown name they return an empty reference, so callers have to check the result. Unload
 * calls the labels back but keeps the pools, which last until the controller is destroyed.
 */
#include "presentation/effects/floating/floating_text_controller.h"

#include "core/name_hash.h"
#include "engine/base/log.h"
#include "engine/base/statics.h"
#include "presentation/effects/floating/floating_text_behaviors.h"
#include "presentation/pool/pool.h"
#include "presentation/pool/pool_extensions.h"

namespace Varnholt::Framework::Core {
namespace {

struct State {
    Ref<FloatingTextController> floatingTextController;
};
Static<State> state;

}  // namespace

void FloatingTextController::Init() {
    // The controller whose Init ran last serves all static calls.
    state->floatingTextController = this;
    for (FloatingTextCase& textCase : floatingTextCases) Register(textCase);
}

Ref<FloatingTextBaseBehavior> FloatingTextController::SpawnFloatingText(std::string_view name, Vec3 position,
                                                                        const FloatingTextLook& look) {
    return SpawnFloatingText(NameHash(name), position, look);
}

Ref<FloatingTextBaseBehavior> FloatingTextController::SpawnFloatingText(int nameHash, Vec3 position,
                                                                        const FloatingTextLook& look) {
    const Ref<FloatingTextBaseBehavior> behavior = GetFloatingText(nameHash);
    if (!behavior) return {};
    // Placing comes before Activate, because a drifting label works out its end point from where
    // it stands at that moment.
    PoolExtensions::SetPositionAndRotation(behavior->Object(), position, look.rotation);
    behavior->Activate(look.text, look.scaleMultiplier, look.color);
    return behavior;
}

Ref<FloatingTextBaseBehavior> FloatingTextController::GetFloatingText(std::string_view name) {
    return GetFloatingText(NameHash(name));
}

// Hands out the label without placing or activating it. This suits labels that need other
// arguments, such as one that follows an object.
Ref<FloatingTextBaseBehavior> FloatingTextController::GetFloatingText(int nameHash) {
    if (!state->floatingTextController) return {};
    const auto& links = state->floatingTextController->floatingTextLink;
    const auto link = links.find(nameHash);
    // An unknown hash isn't logged, unlike in FloatingCloud.
    if (link == links.end()) return {};
    return link->second.floatingTextPool->GetPooledComponent<FloatingTextBaseBehavior>();
}

void FloatingTextController::Unload() {
    if (!state->floatingTextController) return;
    for (const auto& [hash, textCase] : state->floatingTextController->floatingTextLink) {
        textCase.floatingTextPool->ReturnToPoolEverything(true);
    }
}

void FloatingTextController::OnDestroy() {
    for (const FloatingTextCase& textCase : floatingTextCases) PoolExtensions::Destroy(textCase.FloatingTextPool());
}

// Takes the case by reference, so that the pool is stored in floatingTextCases as well, where
// OnDestroy looks for it. A case that is turned down gets no pool and doesn't stop the others from
// being registered.
void FloatingTextController::Register(FloatingTextCase& textCase) {
    if (textCase.name.empty()) {
        Log::Error(
            "[Floating Text]: Floating Text initialization failed. A unique name (ID) must be provided. Please ensure "
            "the 'name' field is not empty before proceeding.");
        return;
    }
    if (!textCase.floatingTextBehavior) {
        Log::Error(
            "Floating Text ({0}) initialization failed. No Floating Text Behavior linked. Please assign a valid "
            "Floating Text Behavior before proceeding.",
            textCase.name);
        return;
    }
    const int hash = NameHash(textCase.name);
    // The first case of a name wins, and a later one is dropped without a message. The test comes
    // before the pool is made, so a duplicate creates none.
    if (floatingTextLink.contains(hash)) return;

    // Named after the case, not the template, so that two cases can share one template.
    textCase.floatingTextPool = std::make_shared<Pool>(textCase.floatingTextBehavior, "FloatingText_" + textCase.name);
    // The table gets a copy of the case. It has to be made after the pool is assigned, so that
    // both copies share that pool.
    floatingTextLink.emplace(hash, textCase);
}

}  // namespace Varnholt::Framework::Core
