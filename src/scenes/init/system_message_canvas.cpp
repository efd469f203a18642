/*
 * Builds two separate parts on one canvas, a notice near the top and a waiting panel with a
 * spinner, and gives their pieces to the SystemMessage component. Their texts start empty.
 */
#include "scenes/init/system_message_canvas.h"

#include "scenes/init/sorting_orders.h"
#include "scenes/kit/surfaces.h"

namespace Varnholt {

Ref<SystemMessage> BuildSystemMessage(SceneObject& parent) {
    using namespace kit;
    SceneObject& canvas = RootCanvas("System Message", kSystemMessageOrder, &parent);
    const auto view = canvas.AddComponent<SystemMessage>();

    SceneObject& notice = Shape(canvas, "Message", Top({0, -340}, {920, 190}), kInk, 56)->Object();
    view->messagePanelRectTransform = notice;
    view->messageText = Paragraph(notice, "", Fill(44, 16, 44, 16), kBodySize, Color::White);

    // The dimmer, spinner and status text share this parent, so switching one object shows or
    // hides the whole wait and leaves the notice alone.
    SceneObject& waiting = Node(canvas, "Loading");
    Dimmer(waiting);
    view->loadingPanelObject = waiting;
    view->loadingIconRectTransform = Picture(waiting, "loading/spinner", Center({0, 80}, {200, 200}), kGold)->Object();
    view->loadingStatusText = Paragraph(waiting, "", Center({0, -130}, {900, 160}), kHeadingSize, Color::White);
    return view;
}

}  // namespace Varnholt
