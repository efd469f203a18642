/*
 * Builds the elements that show one claimed reward each: a raised tile with a picture and a text,
 * which a preview behaviour fills once it is initialized. The two lives variants start from the
 * plain element and lay a mark over its picture.
 */
#include "scenes/economy/reward_previews.h"

#include "scenes/kit/surfaces.h"

namespace Varnholt {
namespace {

using namespace kit;

constexpr Vec2 kElementSize{270, 286};

// Icons are white art, which a cream tile would swallow.
class TilePreview final : public UIRewardPreviewBehavior {
    void OnInitialized() override {
        image->SetColor(image->GetSprite().Name().starts_with("icons/") ? kIconInk : Color::White);
        const bool isRowOfMinutes = !rewardPreview && rewardPreviewCustom.type == RewardType::Power4;
        // The sprite and the text are read back here, so both must be set before this hook runs.
        // An amount of "30" becomes "30 min"; a second run would add the unit again.
        if (isRowOfMinutes) text->SetText(text->Text() + " min");
    }
};

}  // namespace

Ref<UIRewardPreviewBehavior> BuildRewardPreview(SceneObject* parent) {
    SceneObject& cell = Node(*parent, "Reward", Sized(kElementSize));
    const RaisedShape tile = Raised(cell, "Tile", Sized(kElementSize), kCard, 56);
    SceneObject& face = tile.face->Object();
    const auto element = cell.AddComponent<TilePreview>();
    element->image = Picture(face, {}, Top({0, -110}, {176, 176}));
    element->text = Text(face, {}, Bottom({0, 50}, {240, 76}), kHeadingSize, kInk);
    return element;
}

Ref<UIRewardPreviewBehavior> BuildMaxLivesPreview(SceneObject* parent) {
    const auto element = BuildRewardPreview(parent);
    // A child of the picture, so it stays on the heart wherever the picture goes.
    Text(element->image->Object(), "MAX", Center({0, 10}, {120, 60}), kBodySize);
    return element;
}

Ref<UIRewardPreviewBehavior> BuildInfiniteLivesPreview(SceneObject* parent) {
    const auto element = BuildRewardPreview(parent);
    Picture(element->image->Object(), "icons/infinity", Center({0, 8}, {110, 110}));
    return element;
}

}  // namespace Varnholt
