#include "scenes/menu/variation_popup.h"

#include "engine/ui/layout/layout_group.h"
#include "engine/ui/scroll_view.h"
#include "game/variations/level_variation_popup.h"
#include "scenes/economy/counters.h"
#include "scenes/kit/controls.h"
#include "scenes/kit/popup_motion.h"
#include "scenes/menu/home_screen.h"

namespace Varnholt {
namespace {

using namespace kit;

constexpr Vec2 kCardSize{940, 1400};
constexpr Vec2 kRowSize{840, 352};

class ShowWhenEnabled final : public Component {
    void OnEnable() override { GetComponent<PopupAnimator>()->Show(); }
};

// The board is drawn at a button's centre, so the button is the row's left square and its face reaches out of it.
Ref<SceneObject> BuildRow(SceneObject* parent) {
    const ButtonParts row = BareButton(*parent, "Variation", Sized(Vec2(kRowSize.y)));
    const RaisedShape shape = Raised(*row.body, "Shape", Fill(0, 0, kRowSize.y - kRowSize.x, -12), kIconInk, 44);
    shape.face->SetRaycastTarget(true);
    Text(shape.face->Object(), {}, Fill(kRowSize.y, 20, 30, 20), 50);
    return row.Object();
}

}  // namespace

void BuildVariationPopup(SceneObject& parent, SceneObject& tiles) {
    SceneObject& host = Node(parent, "Variations");
    SceneObject& panel = Node(host, "Popup");
    panel.SetActive(false);
    Dimmer(panel)->SetAlpha(1);  // the home screen stays in place, and its own counter must not show through
    BuildCoinCounter(panel);

    SceneObject& card = Card(panel, kCardSize);
    PopupMotion(card);
    card.AddComponent<ShowWhenEnabled>();
    Title(card, "Pick a board");
    const auto list = ScrollList(card, "List", Fill(50, 190, 50, 24), 30);
    list->content->GetComponent<LayoutGroup>()->SetAlignment(ChildAlignment::TopLeft);

    const auto popup = host.AddComponent<LevelVariationPopup>();
    popup->popupPanel = panel;
    popup->variationsContainer = list->content;
    popup->variationButtonTemplate = BuildRow;
    popup->closeButton = CloseButton(card);
    popup->arrowHeadSprite = Sprite("menu/arrow_head");
    popup->openButton = BuildHomeTile(tiles, "Boards", "icons/grid", "Boards")->MainButton;
}

}  // namespace Varnholt
