/*
 * Builds the popup once, hidden, and hands its text, button and popup object to the notice
 * component that runs it.
 */
#include "scenes/init/damaged_save_canvas.h"

#include "scenes/init/sorting_orders.h"
#include "scenes/kit/controls.h"
#include "scenes/kit/popup_motion.h"

namespace Varnholt {

// Its one button is "Close", as every button that sends a popup away.
Ref<DamagedSaveNotice> BuildDamagedSaveNotice(SceneObject& parent) {
    using namespace kit;
    SceneObject& canvas = RootCanvas("Damaged Save Notice", kDamagedSaveNoticeOrder, &parent);
    const auto notice = canvas.AddComponent<DamagedSaveNotice>();

    SceneObject& popup = Node(canvas, "Popup");
    // The popup alone is switched off. The canvas stays active, and with it the notice component,
    // which has to be awake to show the popup later.
    popup.SetActive(false);
    Dimmer(popup);
    SceneObject& card = Card(popup, Vec2(860, 760));
    PopInWhenShown(card);
    Title(card, "Save damaged");
    // The title is fixed, but the message starts empty and is reached through the notice.
    notice->messageText = Paragraph(card, {}, Top({0, -340}, {740, 240}), 50);
    notice->closeButton = TextButton(card, "Close", "OK", Bottom({0, 150}, kButtonSize));
    notice->popup = popup;
    return notice;
}

}  // namespace Varnholt
