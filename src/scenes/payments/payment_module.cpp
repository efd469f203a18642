/*
 * Puts what payments need on children of the given parent: the settings, the two HTTP clients, the
 * pending payments and a canvas for waiting. The settings are filled in before either client is
 * added. The waiting overlay gets BuildWaitingCell as a function, which builds a cell under the
 * parent it is called with.
 */
#include "scenes/payments/payment_module.h"

#include "engine/app/settings.h"
#include "payments/deposit/pending_payments.h"
#include "payments/game_server/game_server_http_manager.h"
#include "payments/module/function_define.h"
#include "payments/module/image_spiner.h"
#include "payments/module/waitting_ui.h"
#include "payments/pay_center/pay_center_http_manager.h"
#include "scenes/init/sorting_orders.h"
#include "scenes/kit/surfaces.h"

namespace Varnholt {
namespace {

// The dimmer keeps taps off the screen beneath until the server has answered.
Ref<SceneObject> BuildWaitingCell(SceneObject* parent) {
    using namespace kit;
    SceneObject& cell = Node(*parent, "CellTemp");
    Dimmer(cell);
    SceneObject& content = Shape(cell, "Content", Sized({300, 300}), kCard, 72)->Object();
    Picture(content, "loading/spinner", Sized({180, 180}), kIconInk)->Object().AddComponent<ImageSpiner>();
    // Lies below the square and is far wider than its 300, so a long message has room. It is empty
    // here and named so that it can be found.
    Text(content, "", Bottom({0, -70}, {900, 80}))->Object().SetName("Text");
    return cell;
}

}  // namespace

void BuildPaymentModule(SceneObject& parent) {
    Settings::ReadInto("payment", *parent.AddChild("Payment Settings").AddComponent<FunctionDefine>());
    parent.AddChild("Pay Center").AddComponent<NetWorkPayC::PayCenterHttpManager>();
    parent.AddChild("Game Server").AddComponent<NetWork::GameServerHttpManager>();
    parent.AddChild("Pending Payments").AddComponent<PendingPayments>();
    kit::RootCanvas("Payment Waiting", kPaymentWaitingOrder, &parent).AddComponent<WaittingUI>()->cellTemp =
        BuildWaitingCell;
}

}  // namespace Varnholt
