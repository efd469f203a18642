/*
 * Sets up a map node as closed or current, and lets a press through only on the current one. Init
 * calls Prepare, then picks InitClose or InitCurrent, which a subclass can replace to change the
 * looks alone.
 */
#include "game/menu/map_level_behavior.h"

#include "engine/base/time.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/flow/menu_controller.h"
#include "presentation/audio/audio_controller.h"

namespace Varnholt {
namespace {

constexpr float kCurrentScale = 1.2f;

}  // namespace

// A node that is made while its scene is waking is given its level before it wakes itself.
void MapLevelBehavior::Prepare() {
    // Both OnCreate and Init come through here, in either order. A second pass would add the click
    // handler twice and could read a scale that is already enlarged.
    if (std::exchange(isPrepared, true)) return;
    initialScale = Object().LocalScale();
    button->onClick.Add(this, &MapLevelBehavior::OnButtonClicked);
}

void MapLevelBehavior::Init(int index, int maxReachedLevelIndex) {
    Prepare();
    levelIndex = index;
    levelNumber->SetText(std::to_string(index + 1));
    if (index != maxReachedLevelIndex) return InitClose();

    isCurrent = true;
    initialScale *= kCurrentScale;
    InitCurrent();
}

void MapLevelBehavior::InitClose() {
    backImage->SetSprite(closedBackSprite);
    Object().SetLocalScale(initialScale);
}

void MapLevelBehavior::InitCurrent() {
    backImage->SetSprite(currentBackSprite);
    Object().SetLocalScale(initialScale);
}

void MapLevelBehavior::OnFixedUpdate() {
    if (!isCurrent) return;
    const float swell = PingPong(static_cast<float>(Time::Now()) * scaleSpeed, 1);
    // With the default range and an original scale of 1, initialScale is 1.2 and the node swings
    // between 1.2 and 1.44.
    Object().SetLocalScale(initialScale * (scaleMin + (scaleMax - scaleMin) * swell));
}

void MapLevelBehavior::OnButtonClicked() {
    if (!isCurrent) return;
    AudioController::PlayButtonSound();
    MenuController::OnPlayButtonClicked();
}

void MapLevelBehaviorStaticExtended::InitClose() {
    // The base version is not called, so the back sprite and the scale stay as they are.
    if (Lock) Lock->SetEnabled(true);
    if (Gray) Gray->SetActive(true);
}

void MapLevelBehaviorStaticExtended::InitCurrent() {
    if (Lock) Lock->SetEnabled(false);
    if (Green) Green->SetActive(true);
}

}  // namespace Varnholt
