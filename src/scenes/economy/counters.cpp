#include "scenes/economy/counters.h"

#include "engine/scene/template.h"
#include "scenes/kit/controls.h"

namespace Varnholt {
namespace {

using namespace kit;

constexpr float kPlusSize = 64;
constexpr float kPlusInset = 12;
constexpr float kPlusRoom = kPlusSize + kPlusInset + 6;

// The whole pill takes the tap; the plus at its right end shows that it does.
Ref<Button> AddPlus(SceneObject& pill, std::string name) {
    const ButtonParts parts = BareButton(pill, std::move(name), Fill(0, -16, 0, -16));
    const auto disc = Shape(*parts.body, "Plus", Right({-kPlusInset - kPlusSize / 2, 0}, Vec2(kPlusSize)), kGo);
    Picture(disc->Object(), "icons/plus", Fill(8));
    return parts;
}

void MakeRoomForPlus(SceneObject& label) {
    label.SetOffsetMax({-kPlusRoom, 0});
}

}  // namespace

Ref<CurrencyUIPanelSimple> BuildCoinCounter(SceneObject& parent, const Place& place, bool opensStore) {
    const BuildScope scope;
    const CounterParts parts = Counter(parent, "Coins", "coin", place);
    const auto counter = parts.pill->Object().AddComponent<CurrencyUIPanelSimple>();
    counter->text = parts.label;
    counter->icon = parts.icon;
    if (opensStore) {
        counter->Object().SetOffsetMax(counter->Object().OffsetMax() + Vec2(kPlusSize, 0));
        counter->addButton = AddPlus(counter->Object(), "AddCoins");
        MakeRoomForPlus(parts.label->Object());
    }
    return counter;
}

Ref<LivesIndicator> BuildLivesIndicator(SceneObject& parent, const Place& place) {
    const BuildScope scope;
    const CounterParts parts = Counter(parent, "Lives", "heart", place);
    const auto indicator = parts.pill->Object().AddComponent<LivesIndicator>();
    SceneObject& heart = parts.icon->Object();
    const float height = place.size.y;  // the heart grows with the pill, and what it holds with the heart
    const Place inHeart = Center({0, height * 0.045f}, Vec2(height * 0.68f));
    indicator->livesCountText = Text(heart, {}, inHeart, height * 0.52f);
    indicator->infinityImage = Picture(heart, "icons/infinity", inHeart);
    indicator->durationText = parts.label;
    indicator->addButton = AddPlus(indicator->Object(), "AddLives");

    indicator->fullTransformData.Cache(parts.label->Object());
    MakeRoomForPlus(parts.label->Object());
    indicator->defaultTransformData.Cache(parts.label->Object());
    return indicator;
}

}  // namespace Varnholt
