// One card for both: the level, the heart that it would cost, and the button that spends it.
#include "scenes/game/quit_pages.h"

#include "game/screens/quit_popups.h"
#include "scenes/game/page_entrance.h"
#include "scenes/kit/controls.h"

namespace Varnholt {
namespace {

using namespace kit;

constexpr int kSortingOrder = 390;  // just below the lives panel, which a replay may open
constexpr Vec2 kCardSize{860, 960};
const Place kButtonPlace = Bottom({0, 164}, kButtonSize);

SceneObject& BuildCard(QuitPopUpBase& page, std::string_view question) {
    page.backgroundImage = Dimmer(page.Object());
    page.backgroundImage->SetAlpha(1);
    SceneObject& card = Card(page.Object(), kCardSize);
    PopInWithPage(card);
    page.Title = Title(card);
    page.closeSmallButton = CloseButton(card);
    SceneObject& heart = Picture(card, "heart", Top({0, -360}, {300, 300}))->Object();
    Text(heart, "-1", Center({-6, 12}, {200, 140}), 110);
    Paragraph(card, question, Top({0, -600}, {720, 140}), 50);
    return card;
}

}  // namespace

void BuildQuitPages(SceneObject& canvas) {
    const auto quit = Page<UILevelQuitPopUp>(canvas, "UILevelQuitPopUp", kSortingOrder);
    SceneObject& quitCard = BuildCard(*quit, "Leave the level?\nYou will lose a life.");
    quit->confirmButton = TextButton(quitCard, "ConfirmQuit", "Leave", kButtonPlace, kAlert);

    const auto replay = Page<UILevelQuitPopUpGameOver>(canvas, "UILevelQuitPopUpGameOver", kSortingOrder);
    SceneObject& replayCard = BuildCard(*replay, "Start the level over?\nYou will lose a life.");
    replay->replayButton = PictureButton(replayCard, "ConfirmReplay", "icons/replay", "Replay", kButtonPlace, kAlert);
}

}  // namespace Varnholt
