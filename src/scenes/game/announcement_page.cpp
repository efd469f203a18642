/*
 * Builds a page with an opaque backdrop, turning rays behind a picture, a title, a description and
 * a button. The picture and the description start empty, for the popup to fill through the
 * references it gets here. The page also subscribes to the win event, so a win is what makes the
 * popup look for something to announce.
 */
#include "scenes/game/announcement_page.h"

#include "core/events/game_controller_events.h"
#include "engine/base/time.h"
#include "game/menu/feature_announcement_popup.h"
#include "scenes/kit/controls.h"

namespace Varnholt {
namespace {

using namespace kit;

// An order of its own, so the page's layer doesn't depend on when it is built.
constexpr int kSortingOrder = 380;
// Shared by the shines and the preview, which must stay concentric.
constexpr Vec2 kPreviewCentre{0, 130};

// On unscaled time, since the page pauses the game.
class SlowSpin final : public Component {
    static constexpr float kDegreesPerSecond = -14;

    void OnUpdate() override { Object().Rotate({0, 0, kDegreesPerSecond * Time::UnscaledDelta()}); }
};

SceneObject& BuildShines(SceneObject& parent) {
    SceneObject& shines = Node(parent, "Shines", Center(kPreviewCentre, {1000, 1000}));
    Picture(shines, "rays", Fill(), kGold.WithAlpha(0.7f))->Object().AddComponent<SlowSpin>();
    // The disc reaches 220 above the centre and 236 below it, so the 16 of extra height hang below
    // and the round face stays centred behind the picture.
    Raised(shines, "Disc", Center({0, -8}, {440, 456}), kCard, kRound, 16);
    Picture(shines, "sparkle", Center({-300, 210}, {90, 90}), kGold);
    Picture(shines, "sparkle", Center({290, -190}, {70, 70}), kGold);
    return shines;
}

}  // namespace

void BuildAnnouncementPage(SceneObject& canvas) {
    const auto page = Page<FeatureAnnouncementPopup>(canvas, "FeatureAnnouncementPopup", kSortingOrder);
    const auto background = Dimmer(page->Object());
    background->SetAlpha(1);
    background->Object().SetName("Background");
    page->closeButton1 = background->Object().AddComponent<Button>();
    // The backdrop is itself the button, so the usual tint would recolour the whole screen
    // whenever it is disabled.
    page->closeButton1->disabledTint = Color::White;

    SceneObject& safeArea = Node(page->Object(), "Safe Area");
    page->safeAreaTransform = safeArea;
    page->shinesHolderTransform = BuildShines(safeArea);
    page->titleText = Text(safeArea, "New power-up!", Center({0, 640}, {940, 140}), 104, kGold);
    page->previewImage = Picture(safeArea, {}, Center(kPreviewCentre, {290, 290}));
    page->descriptionText = Paragraph(safeArea, {}, Center({0, -340}, {860, 220}), 56, Color::White);

    const ButtonParts onward = TextButton(safeArea, "Close", "Continue", Center({0, -600}, kButtonSize));
    page->closeButton2 = onward;
    page->actionText = onward.label;

    GameControllerEvents::OnLevelWin.AddListener(page, &FeatureAnnouncementPopup::ShowAnnouncementIfExists);
}

}  // namespace Varnholt
