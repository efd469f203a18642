// A card crowned with stars, over slowly turning rays.
#include "scenes/game/complete_page.h"

#include "engine/motion/tweens.h"
#include "engine/ui/canvas_group.h"
#include "game/flow/gameplay_move.h"
#include "game/flow/level_controller.h"
#include "game/level/level_representation.h"
#include "scenes/economy/counters.h"
#include "scenes/game/page_entrance.h"
#include "scenes/kit/controls.h"

namespace Varnholt {
namespace {

using namespace kit;

constexpr Vec2 kCardSize{860, 916};
constexpr float kRaysTurnTime = 30;

struct StarLook {
    Vec2 offset;
    float size;
    float tilt;
};
// From left to right, which matters because the index decides which stars are lost. The middle one
// is larger and sits 52 higher, and the outer two lean in opposite directions.
constexpr StarLook kStars[] = {{{-216, 4}, 190, 12}, {{0, 56}, 260, 0}, {{216, 4}, 190, -12}};

// Only a level that is played for stars can lose one.
bool IsStarKept(int index) {
    const LevelRepresentation* level = LevelController::LevelRepresentation();
    if (!level || level->GameConstrain != GameConditionType::Star) return true;
    // With 2 left, the stars at 0 and 1 are kept and the one at 2, on the right, is lost.
    return index < LevelController::GameplayMove()->CurrentMove();
}

void AddStars(SceneObject& card) {
    int index = 0;
    for (const StarLook& look : kStars) {
        const Ref<Image> star = Picture(card, "star", Top(look.offset, Vec2(look.size)));
        star->Object().SetLocalEulerAngles({0, 0, look.tilt});
        // The colour is chosen as the page shows, since the result isn't known when the page is
        // built. The index is captured by value because the loop goes on to change it.
        WhenPageShows(star->Object(), [star, index] { star->SetColor(IsStarKept(index) ? kGold : kLilac); });
        ++index;
        // The index has already been raised, so the values are 0.16, 0.32 and 0.48, and the stars
        // come in one after another.
        PopInWithPage(star->Object(), 0, 0.16f * static_cast<float>(index));
    }
}

void AddRays(SceneObject& parent) {
    SceneObject& rays = Picture(parent, "rays", Center({0, 480}, {1000, 1000}), kGold.WithAlpha(0.22f))->Object();
    WhenPageShows(rays, [&rays] {
        // Without this, each showing of the page would add another endless turn to the one before.
        motion::Kill(rays);
        // A full relative turn at an even speed ends where it began, so the loop has no visible
        // seam. It makes 12 degrees a second.
        motion::LocalRotate(rays, {0, 0, -360}, kRaysTurnTime, motion::Turn::Full)
            .SetRelative()
            .SetEase(motion::Ease::Linear)
            .SetLoops(motion::kForever);
    });
}

void FillCard(UIComplete& page, SceneObject& card) {
    page.LevelText = Text(card, {}, Top({0, -204}, {720, 130}), 96, kInk);
    Text(card, "Complete!", Top({0, -312}, {720, 64}), 50, kSoftInk);

    SceneObject& well = Well(card, Top({0, -496}, {420, 170}));
    page.rewardCurrencyIconImage = Picture(well, {}, Left({120, 0}, {120, 120}));
    // The icon spans 60 to 180 from the left of the well, so a text that starts at 190 clears it.
    page.rewardAmountText = Text(well, {}, Fill(190, 0, 50, 0), kTitleSize, kInk);

    page.nextLevelButton = TextButton(card, "Next", "Next", Bottom({0, 164}, kButtonSize));
    // The negative offset puts this button below the card's bottom edge, while "Next" stays inside
    // it.
    page.extraRewardButton =
        PictureButton(card, "ExtraReward", "icons/video", "Get more", Bottom({0, -130}, kButtonSize), kGold);
}

}  // namespace

Ref<UIComplete> BuildCompletePage(SceneObject& canvas) {
    const auto page = Page<UIComplete>(canvas, "UIComplete");
    SceneObject& background = Node(page->Object(), "Background");
    // The group starts transparent and covers the dimmer, the rays and the card, which are all its
    // children. The dimmer's own alpha can therefore be 1, and the group alone governs the fade.
    background.AddComponent<CanvasGroup>()->SetAlpha(0);
    page->backgroundFade = UIFadeAnimation(background);
    Dimmer(background)->SetAlpha(1);
    AddRays(background);

    SceneObject& card = Card(background, kCardSize);
    PopInWithPage(card);
    AddStars(card);
    FillCard(*page, card);

    // Beside the background and not under it, so the coin counter doesn't take part in the fade,
    // and is drawn over it.
    page->safeAreaRectTransform = Node(page->Object(), "Safe Area");
    page->coinsPanelUI = BuildCoinCounter(*page->safeAreaRectTransform);
    return page;
}

}  // namespace Varnholt
