// The offer's button, with the uses left on a badge and the cooldown beneath.
#include "scenes/power_ups/video_cap.h"

#include "game/ad_rewards/watch_ads_power.h"
#include "scenes/kit/controls.h"

namespace Varnholt {

using namespace kit;

Ref<WatchAdsPower> BuildVideoCap(SceneObject& card, std::string feature) {
    // The cap switches its button on after every use, so the button is a child of the object that stays off.
    SceneObject& holder = Node(card, "Video Cap", Bottom({0, -120}, {324, 136}));
    const auto cap = holder.AddComponent<WatchAdsPower>();
    const ButtonParts offer = PictureButton(holder, "WatchVideo", "icons/video", "Free", Sized({324, 136}), kGold);
    cap->powerUpName = std::move(feature);
    cap->RewardBtn = offer;
    cap->IsShowSceneObjectWhenMaxReach = true;
    cap->showUsedCount = true;
    cap->usedCount = Badge(*offer.body, {}).label;
    cap->showCooldownText = true;
    cap->cooldownText = Text(holder, {}, Bottom({0, -40}, {324, 56}), kCaptionSize);
    return cap;
}

}  // namespace Varnholt
