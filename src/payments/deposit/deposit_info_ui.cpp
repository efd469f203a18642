/*
 * Starts PayPal and Cash App payments and passes card payments on to CreditCardUI. OnCharge checks
 * that the order could be kept and begins the attempt, EarlierOrders has its say, and StartPayment
 * then takes the pay centre or the game server by isPayCenter. On both routes the order is
 * recorded through Opened before its page is shown. A pay centre order reported as complete is
 * queried at once, without a page. Answers can come after the screen has moved on, so closing goes
 * by the commodity's id.
 */
#include "payments/deposit/deposit_info_ui.h"

#include "engine/app/application.h"
#include "engine/app/device.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "payments/deposit/credit_card_ui.h"
#include "payments/deposit/earlier_orders.h"
#include "payments/deposit/payment_orders.h"
#include "payments/forms/base_cell.h"
#include "payments/http/http_helper.h"
#include "payments/module/debug_log.h"
#include "payments/module/function_define.h"
#include "payments/toolbox/helper_funcs.h"
#include "payments/web_view/payment_web_view_canvas.h"

using namespace engine;
using namespace NetWorkPayC;

namespace {

constexpr const char* kWaitName = "DepositInfoUI";

std::string StatusText(const PayCenterResponse& reply) {
    return reply.status ? std::to_string(*reply.status) : "";
}

// Serves the replies of both channels, since it needs nothing from them but a url and a monitor.
template <class LaunchData>
void ShowPaymentPage(const PaymentAttempt& attempt, const LaunchData& data) {
    PaymentWebViewCanvas::Instance->Show(attempt.commodity,
                                         PaymentWebViewParams::ForPayCenter(attempt, data.url, data.monitor));
}

// The "@" stays as it is: some mail applications don't decode the recipient.
std::string EncodeMailAddress(std::string_view address) {
    // Splits at the last "@", so an earlier one counts as part of the name and is encoded with it.
    // An address without any "@" is encoded whole.
    const size_t at = address.rfind('@');
    if (at == address.npos) return platform::UrlEncode(address);
    return platform::UrlEncode(address.substr(0, at)) + "@" + platform::UrlEncode(address.substr(at + 1));
}

}  // namespace

void DepositInfoUI::OnInstanceCreated() {
    text_amount = WidgetAt<Label>(ChildAt(Object(), "No_Main/Info"), "Amount/Value");
    cannotSaveNotice = ChildAt(Object(), "No_Main/CannotSave");
    cannotSaveNotice->SetActive(false);
    OnPaypal = BindChannel("Channels/OnPaypal", channel_key_paypal);
    OnCredit = BindChannel("Channels/OnCredit", channel_key_credit_card);
    OnCashApp = BindChannel("Channels/OnCashApp", channel_key_cash_app);

    closeBtn = WidgetAt<Button>(Object(), "No_Main/OnClose");
    // Drops the listeners the button already had, so that one tap runs this handler alone.
    closeBtn->onClick.Clear();
    closeBtn->onClick.Add(this, &DepositInfoUI::OnCloseBtn);
    contactUsBtn = WidgetAt<Button>(Object(), "No_Main/Contact/Button");
    contactUsBtn->onClick.Clear();
    contactUsBtn->onClick.Add(this, &DepositInfoUI::OnContactUsBtn);
    Object().SetActive(false);
}

Ref<Button> DepositInfoUI::BindChannel(std::string_view path, std::string_view key) {
    const auto button = WidgetAt<Button>(ChildAt(Object(), "No_Main/Info"), path);
    // The key is captured as a view, not as a copy, so its text must outlive the button. The
    // channel_key constants passed here do, being static.
    button->onClick.Add(this, [this, key] { OnCharge(key); });
    button->Object().SetName(std::string(key));
    return button;
}

void DepositInfoUI::Show(NetWork::Commodity newCommodity) {
    commodity = std::move(newCommodity);
    cannotSaveNotice->SetActive(false);
    // The commodity has to be in place first, as UpdateUI reads it. An open screen gets no
    // OnEnable from SetActive and is updated here; a closed one is updated by OnEnable.
    if (Object().ActiveSelf()) UpdateUI();
    Object().SetActive(true);
}

void DepositInfoUI::UpdateUI() {
    text_amount->SetText("$" + HelperFuncs::AutoDoubleCash(commodity.amount));
    Refreshed(commodity);
}

void DepositInfoUI::ClosePanel(bool /*isRealClose*/) {
    cacheCashOrderNo.clear();
    Object().SetActive(false);
}

void DepositInfoUI::CloseAfterPayment(const NetWork::Commodity& paid) {
    if (paid.id == commodity.id) ClosePanel(false);
}

bool DepositInfoUI::CanRecord() {
    const bool canRecord = PaymentOrders::CanRecord();
    // Set both ways, so a notice left by an earlier try goes away once orders can be kept again.
    cannotSaveNotice->SetActive(!canRecord);
    return canRecord;
}

// The disk filled up between the check and the server's reply; the page is not opened.
void DepositInfoUI::RefuseUnkept() {
    cannotSaveNotice->SetActive(true);
}

void DepositInfoUI::OnCharge(std::string_view key) {
    cacheCashOrderNo.clear();
    // An unknown key must stop here, because StartPayment treats every name other than PayPal's as
    // Cash App.
    if (key != channel_key_paypal && key != channel_key_cash_app && key != channel_key_credit_card) return;
    if (!CanRecord()) return;
    // No attempt is begun for a card: the form begins its own when the player confirms. Closing
    // this screen leaves the commodity as it is, so it can still be handed over.
    if (key == channel_key_credit_card) {
        ClosePanel(false);
        return CreditCardUI::Instance->Show(commodity);
    }
    const FunctionDefine& settings = *FunctionDefine::Instance;
    // Begun ahead of the settings check, so that missing settings can end the payment through the
    // attempt's own Fail.
    const auto attempt = PaymentAttempt::Begin(key, commodity, settings.DepositCallbackUrl());
    if (!settings.IsConfigured()) return attempt.Fail();
    EarlierOrders::PayWhenClear(*this, kWaitName, attempt, &DepositInfoUI::StartPayment);
}

void DepositInfoUI::StartPayment(const PaymentAttempt& attempt) {
    const FunctionDefine& settings = *FunctionDefine::Instance;
    // The channel comes from the attempt and not from the screen, which may have changed while
    // earlier orders were being asked about.
    if (attempt.name == channel_key_paypal) {
        settings.isPayCenter ? LaunchPaypalCharge_PayC(attempt) : OnPaypalCharge_BS(attempt);
    } else {
        settings.isPayCenter ? LaunchCashAppCharge_PayC(attempt) : OnCashAppCharge_BS(attempt);
    }
}

// Request chooses the message and onReply the handler, so both pay centre channels share one way
// of sending. The callback holds its own copy of the attempt, and a reply therefore meets the
// commodity it was launched for even if Show has replaced the screen's.
template <class Request>
void DepositInfoUI::Launch(const PaymentAttempt& attempt,
                           void (DepositInfoUI::*onReply)(PaymentAttempt, const std::string&)) {
    Request request([self = Ref(this), attempt, onReply](const std::string& text) { (*self.*onReply)(attempt, text); });
    request.SetWaitName(kWaitName);
    attempt.AddLaunchParams(request);
    request.Post();
}

void DepositInfoUI::LaunchPaypalCharge_PayC(const PaymentAttempt& attempt) {
    Launch<LaunchPaypalRequest>(attempt, &DepositInfoUI::OnPaypalLaunched);
}

void DepositInfoUI::LaunchCashAppCharge_PayC(const PaymentAttempt& attempt) {
    Launch<LaunchCashAppRequest>(attempt, &DepositInfoUI::OnCashAppLaunched);
}

void DepositInfoUI::OnPaypalLaunched(PaymentAttempt attempt, const std::string& text) {
    const auto reply = PayCenterResponse::ToObject<LaunchPaypalResponse>(text);
    // A failed launch has to return first, as everything after it reads reply.data.
    if (reply.IsFailed()) {
        PaymentAttempt::NoticeFailure();
        return DebugLog::Log("{0}LaunchPaypalCharge_PayC: status={1} {2}</color>", DebugLog::DepositError,
                             StatusText(reply), reply.ErrorString());
    }
    // The order is recorded before the step is looked at. If that fails, a "webview" step gets the
    // notice and no page, while a "complete" one is still queried, since the money may already
    // have moved.
    const bool isKept = attempt.Opened(reply.data->order_no, false);
    DebugLog::Log("<color=purple>LaunchPaypalCharge_PayC.order_no => {}</color>",
                  HTTPHelper::Redacted(attempt.order_no));
    if (reply.data->step == "webview") return isKept ? ShowPaymentPage(attempt, *reply.data) : RefuseUnkept();
    if (reply.data->step == "complete") return ConfirmCommitPaypalCharge_PayC(attempt.Completed());
    DebugLog::LogError("paypal 充值不应该出现的步骤 payc_response.data.step = {}",
                       HTTPHelper::Redacted(reply.data->step));
}

void DepositInfoUI::OnCashAppLaunched(PaymentAttempt attempt, const std::string& text) {
    const auto reply = PayCenterResponse::ToObject<LaunchCashAppResponse>(text);
    if (reply.IsFailed()) {
        PaymentAttempt::NoticeFailure();
        return DebugLog::Log("{0}LaunchCashAppCharge_PayC: status={1} {2}</color>", DebugLog::DepositError,
                             StatusText(reply), reply.ErrorString());
    }
    const bool isKept = attempt.Opened(reply.data->order_no, false);
    DebugLog::Log("<color=purple>LaunchCashAppCharge_PayC.order_no => {}</color>",
                  HTTPHelper::Redacted(attempt.order_no));
    // Stored before the step is chosen, so it is set whether a page or a query follows. The next
    // OnCharge or a close clears it.
    cacheCashOrderNo = attempt.order_no;
    if (reply.data->step == "webview") return isKept ? ShowPaymentPage(attempt, *reply.data) : RefuseUnkept();
    if (reply.data->step == "complete") return ConfirmCommitCashAppCharge_PayC(attempt.Completed());
    DebugLog::LogError("cash_app: unexpected step payc_response.data.step = {}",
                       HTTPHelper::Redacted(reply.data->step));
}

void DepositInfoUI::ConfirmCommitPaypalCharge_PayC(const PaymentAttempt& attempt) {
    QueryOrder(attempt);
}

void DepositInfoUI::ConfirmCommitCashAppCharge_PayC(const PaymentAttempt& attempt) {
    QueryOrder(attempt);
}

// The answer is settled with its attempt whatever the screen shows by then.
void DepositInfoUI::QueryOrder(const PaymentAttempt& attempt) {
    // The commodity is copied when the question is asked. Say product A is being queried and the
    // player has opened B: A's answer finds a different id on the screen and leaves B open.
    attempt.Ask(kWaitName, [self = Ref(this), paid = attempt.commodity](PaymentAttempt::Settlement settlement) {
        if (self && PaymentAttempt::ClosesCheckout(settlement)) self->CloseAfterPayment(paid);
    });
}

// One request covers both channels at the game server, with attempt.name telling them apart.
void DepositInfoUI::CreateCharge(const PaymentAttempt& attempt) {
    NetWork::ChargeCreateRequest request(
        attempt.method, attempt.name, attempt.charge_id,
        [self = Ref(this), attempt](const NetWork::Response& response) { self->OnChargeCreated(attempt, response); });
    request.SetWaitName(kWaitName);
    request.Post();
}

void DepositInfoUI::OnChargeCreated(const PaymentAttempt& attempt, const NetWork::Response& response) {
    // Returning before the assignment means that chargeCreateResponse still holds the last
    // successful reply after a later request fails.
    if (response.code != NetWork::HttpRespCode::Succ) return PaymentAttempt::NoticeFailure();
    chargeCreateResponse = response.As<NetWork::ChargeCreateResponse>();
    const NetWork::ChargeCreateData& data = *chargeCreateResponse->data;
    if (attempt.name == channel_key_cash_app) cacheCashOrderNo = data.order_id;
    // A charge flagged as a risk ends with the failure notice, before its order is recorded or a
    // page opened.
    if (data.IsInRisk()) return PaymentAttempt::NoticeFailure();
    // The attempt is const here and Opened changes it, so a copy takes the order. Its last
    // argument is true on this route and false on the pay centre's.
    PaymentAttempt opened = attempt;
    if (!opened.Opened(data.order_id, true)) return RefuseUnkept();

    PaymentWebViewCanvas::Instance->Show(opened.commodity, {.deposite_type = opened.name,
                                                            .charge_id = data.charge_id,
                                                            .order_id = data.order_id,
                                                            .url = data.url,
                                                            .sub_string = data.monitor.sub_string});
}

void DepositInfoUI::SendServiceEmail() {
    const platform::DeviceInfo& device = Device().info;
    // Four lines of ID, version, model and system, which fill the {0} of SupportEmailBody and so
    // stand above the place where the player writes.
    const std::string info = fmt::format("ID:{0}\nVersion:{1}\nModel:{2}\n{3}", HelperFuncs::GetUserId(),
                                         Application::Version(), device.model, device.operatingSystem);
    // Subject and body are encoded one by one, so that a space, a line break or an "&" inside them
    // can't break the link or start another parameter.
    Device().urlOpener->Open("mailto:" + EncodeMailAddress(FunctionDefine::Instance->serverEmail) +
                             "?subject=" + platform::UrlEncode("Contact us") +
                             "&body=" + platform::UrlEncode(fmt::format(SupportEmailBody, info)));
}
