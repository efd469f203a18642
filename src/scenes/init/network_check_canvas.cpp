/*
 * Builds the offline card under the given parent and hands the popup component its two texts and
 * its retry button.
 */
#include "scenes/init/network_check_canvas.h"

#include "scenes/init/sorting_orders.h"
#include "scenes/kit/controls.h"

namespace Varnholt {

Ref<NetworkCheckPopup> BuildNetworkCheckPopup(SceneObject* parent) {
    using namespace kit;
    SceneObject& canvas = RootCanvas("Network Check", kNetworkCheckOrder, parent);
    const auto popup = canvas.AddComponent<NetworkCheckPopup>();
    Dimmer(canvas);
    SceneObject& card = Card(canvas, Vec2(860, 700));
    Title(card, "No connection");

    // The explanation and "Connecting.." share this place, so they are readable only when one of
    // them is switched off. That is why the popup gets them as objects, not as texts to write to.
    const Place message = Center({0, 20}, {700, 200});
    popup->textObject =
        Paragraph(card, "The game is paused.\nCheck your connection, then try again.", message)->Object();
    popup->loadingObject = Text(card, "Connecting..", message, kHeadingSize, kSoftInk)->Object();
    popup->retryButton = TextButton(card, "Retry", "Retry", Bottom({0, 150}, kButtonSize));
    return popup;
}

}  // namespace Varnholt
