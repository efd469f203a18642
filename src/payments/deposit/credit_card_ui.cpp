/*
 * Runs a card payment from the typed fields to a settled order. Show stores the commodity and
 * activates the form, Validate holds the confirm button back until the fields pass, and confirming
 * begins a PaymentAttempt that goes through EarlierOrders before the launch request is sent. The
 * step named in the reply then picks the web view, the browser or an immediate query of the order.
 * The attempt is handed along by copy, so an answer is matched to the commodity it was begun for
 * even if the form has moved on.
 */
#include "payments/deposit/credit_card_ui.h"

#include "engine/app/application.h"
#include "engine/motion/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_view.h"
#include "payments/deposit/deposit_info_ui.h"
#include "payments/deposit/earlier_orders.h"
#include "payments/deposit/payment_orders.h"
#include "payments/http/http_helper.h"
#include "payments/module/debug_log.h"
#include "payments/module/function_define.h"
#include "payments/toolbox/helper_funcs.h"
#include "payments/web_view/payment_web_view_canvas.h"

using namespace engine;
using namespace NetWorkPayC;

namespace {

constexpr const char* kWaitName = "CreditCardUI";
constexpr size_t kShortDateLength = 5;  // MM/YY

// Only the height is zero, so the help picture unfolds and folds vertically at its full width.
constexpr Vec3 kFolded{1, 0, 1};
constexpr float kHelpGrowSeconds = 0.3f;
constexpr float kHelpStaySeconds = 2;
constexpr float kHelpShrinkSeconds = 0.2f;

}  // namespace

void CreditCardUI::OnInstanceCreated() {
    scrollRect = WidgetAt<ScrollView>(Object(), "No_Main/ScrollView");
    CreateFields();

    btn_confirm = WidgetAt<Button>(Object(), "No_Main/OnConfirm");
    btn_confirm->onClick.Add(this, &CreditCardUI::OnConfirm);
    cannotSaveNotice = ChildAt(Object(), "No_Main/CannotSave");
    closeBtn = WidgetAt<Button>(Object(), "No_Main/_OnClose_");
    closeBtn->onClick.Add(this, &CreditCardUI::OnCloseBtn);

    // Needs CreateFields to have run: the picture and its help button sit under the CVC field, and
    // if_cardcvc is an empty optional until then.
    tf_floatCVC = ChildAt(if_cardcvc->transform(), "FloatCVC");
    WidgetAt<Button>(if_cardcvc->transform(), "Title/HelpBtn")->onClick.Add(this, &CreditCardUI::ShowFloatCVC);
    gob_ClickCVC = ChildAt(Object(), "ClickCVC");
    gob_ClickCVC->GetComponent<Button>()->onClick.Add(this, &CreditCardUI::HideFloatCVC);
    SetFloatCVCActive(false);

    // The application's event, because a component hears nothing while its object is off.
    Application::OnFocusChanged.Add(this, &CreditCardUI::OnForegroundChanged);
    Object().SetActive(false);
}

void CreditCardUI::CreateFields() {
    const auto create = [this](Field& field, std::string_view child, std::string_view title, NIFType type) {
        field.emplace(ChildAt(content(), child), title, type).InputClearNotice = false;
    };
    create(if_cardnumber, "InputField_Number", "Card Number", NIFType::CardNumber);
    create(if_carddate, "InputField_Date", "Vaild Thru", NIFType::CreditDate);
    create(if_cardcvc, "InputField_CVC", "CVC", NIFType::CVC);
    create(if_firstname, "InputField_First", "First Name", NIFType::EnName);
    create(if_lastname, "InputField_Last", "Last Name", NIFType::EnName);
    create(if_email, "InputField_Email", "Email", NIFType::Email);
    if_cardcvc->inputField->SetContentType(InputField::ContentType::Password);
}

// Pairs each field with its check, so that Validate and EmptyFields walk the same six. The
// references point into the optionals, which CreateFields must have filled first.
std::array<CreditCardUI::CheckedField, 6> CreditCardUI::Fields() {
    return {{{*if_cardnumber, &NoticeInputField::CheckCardNumber},
             {*if_carddate, &NoticeInputField::CheckDateLen7},
             {*if_cardcvc, &NoticeInputField::CheckCVC},
             {*if_firstname, &NoticeInputField::CheckFirstName},
             {*if_lastname, &NoticeInputField::CheckLastName},
             {*if_email, &NoticeInputField::CheckEmail}}};
}

SceneObject& CreditCardUI::content() const {
    return *scrollRect->content;
}

void CreditCardUI::Show(NetWork::Commodity newCommodity) {
    // A new sale drops the browser payment this form was waiting for, so coming back to the game
    // no longer makes the form ask about it.
    browserAttempt.reset();
    commodity = std::move(newCommodity);
    backShowUI = "DepositInfoUI";
    // Activating an object that is already active brings no OnEnable, so an open form is refreshed
    // here, and a closed one through OnEnable.
    if (Object().ActiveSelf()) OnRefreshUI();
    Object().SetActive(true);
}

void CreditCardUI::OnRefreshUI() {
    EmptyFields();
    cannotSaveNotice->SetActive(false);
    btn_confirm->Object().SetActive(true);
    Validate();
    Refreshed(commodity);
}

void CreditCardUI::ClosePanel() {
    EmptyFields();
    // Stopped before the picture is hidden, or the animation would run on behind a closed form and
    // could meet the next opening halfway.
    motion::Kill(*tf_floatCVC);
    SetFloatCVCActive(false);
    Object().SetActive(false);
    if (!backShowUI.empty()) DepositInfoUI::Instance->Show(commodity);
}

void CreditCardUI::CloseUI() {
    // ClosePanel takes an empty name to mean that no screen comes back. Show fills it in again for
    // the next sale.
    backShowUI.clear();
    ClosePanel();
}

void CreditCardUI::CloseAfterPayment(const NetWork::Commodity& paid) {
    if (paid.id == commodity.id) CloseUI();
}

void CreditCardUI::EmptyFields() {
    for (const CheckedField& each : Fields()) each.field.SetText("");
}

// An empty field counts as not valid but has its notice cleared, so a fresh form doesn't open
// covered in errors. With five fields right and the email still empty, checkCount is 5 against 6
// and the button stays off.
void CreditCardUI::Validate() {
    const auto fields = Fields();
    checkCount = 0;
    for (const auto& [field, check] : fields) {
        if (field.Value().empty()) {
            field.ClearNotice();
        } else if ((field.*check)(true)) {
            ++checkCount;
        }
    }
    btn_confirm->SetInteractable(checkCount == std::ssize(fields));
}

void CreditCardUI::OnConfirm_PayC() {
    const FunctionDefine& settings = *FunctionDefine::Instance;
    const auto attempt =
        PaymentAttempt::Begin(DepositInfoUI::channel_key_credit_card, commodity, settings.CardCallbackUrl());
    if (!settings.IsConfigured()) return attempt.Fail();
    // Checked before anything is sent: an order that can't be kept couldn't be asked about later,
    // so the card isn't charged and the notice is shown instead.
    const bool canRecord = PaymentOrders::CanRecord();
    cannotSaveNotice->SetActive(!canRecord);
    if (!canRecord) return;
    EarlierOrders::PayWhenClear(*this, kWaitName, attempt, &CreditCardUI::LaunchCharge_PayC);
}

void CreditCardUI::LaunchCharge_PayC(const PaymentAttempt& attempt) {
    // The date is split at its slash. "05/27" has five characters, so the year goes out as "20" +
    // "27" = "2027" and the month as "05"; the longer "05/2027" already has its century and gets
    // no prefix.
    const std::string& date = if_carddate->Value();
    const size_t slash = date.find('/');
    const std::string century = date.size() == kShortDateLength ? "20" : "";

    LaunchCreditCardRequest request(
        [self = Ref(this), attempt](const std::string& text) { self->OnLaunched(attempt, text); });
    attempt.AddLaunchParams(request);
    request.AddParam("country", std::string("US"));
    request.AddParam("card_number", if_cardnumber->ToCardNumber());
    request.AddParam("cvc", if_cardcvc->Value());
    request.AddParam("year", century + date.substr(slash + 1));
    request.AddParam("month", date.substr(0, slash));
    request.AddParam("first_name", if_firstname->Value());
    request.AddParam("last_name", if_lastname->Value());
    request.AddParam("email", if_email->Value());
    request.AddParam("white_list", std::string());
    request.SetWaitName(kWaitName);
    request.Post();
}

// Takes its own copy of the attempt because Opened changes it: the order number is read from it
// further down.
void CreditCardUI::OnLaunched(PaymentAttempt attempt, const std::string& text) {
    const auto& reply =
        launchCreditCardPayResponse.emplace(PayCenterResponse::ToObject<LaunchCreditCardResponse>(text));
    // The card may be charged at once, so its query goes ahead even where the order could not be kept.
    const bool isKept = !reply.data || attempt.Opened(reply.data->order_no, false);
    // A reply without data names no order, so nothing failed to be kept: isKept is true then and
    // the notice stays off.
    cannotSaveNotice->SetActive(!isKept);
    if (reply.IsFailed()) {
        DebugLog::Log("{0}OnConfirm_PayC: status={1} {2}</color>", DebugLog::DepositError, reply.Status(),
                      reply.ErrorString());
        return ConfirmCommit_PayC(attempt);  // the card may have been charged all the same
    }
    DebugLog::Log("<color=purple>OnConfirm_PayC.order_no => {}</color>", HTTPHelper::Redacted(attempt.order_no));
    const std::string& step = reply.data->step;
    if (!isKept && (step == "webview" || step == "browser")) return;  // no page is opened for it
    OnSelectChargeStep_PayC(attempt);
}

// Reads the reply that OnLaunched stored, so it can only follow a launch that succeeded; value()
// throws on an empty optional.
void CreditCardUI::OnSelectChargeStep_PayC(const PaymentAttempt& attempt) {
    const LaunchCreditCardData& data = launchCreditCardPayResponse.value().data.value();
    if (data.step == "wait_form") {
        // The form it wants is not one that the game has. The server has named the order all the same: it stays
        // open, as one whose page was closed, is asked about in the background, and is granted if it is paid.
        attempt.Fail();
    } else if (data.step == "webview") {
        auto params = PaymentWebViewParams::ForPayCenter(attempt, data.url, data.monitor);
        params.javascripts = data.HelperToJavaScript();
        PaymentWebViewCanvas::Instance->Show(attempt.commodity, std::move(params));
    } else if (data.step == "complete") {
        ConfirmCommit_PayC(attempt.Completed());
    } else if (data.step == "browser") {
        // The attempt is remembered only after the page has opened, so a page that never appeared
        // isn't asked about on the next return to the game.
        if (!OpenPaymentPage(data.url)) return attempt.Fail();
        browserAttempt = attempt;
    }
}

void CreditCardUI::OnForegroundChanged(bool isForeground) {
    if (!isForeground || !browserAttempt) return;
    // The exchange empties browserAttempt before the query starts, so leaving and returning once
    // more doesn't ask about the same order again.
    PaymentAttempt returned = *std::exchange(browserAttempt, std::nullopt);
    returned.isAfterPage = true;  // the player may have paid in the browser
    ConfirmCommit_PayC(returned);
}

void CreditCardUI::ConfirmCommit_PayC(const PaymentAttempt& attempt) {
    // A failed launch also ends up here, with or without an order. Without a number there is
    // nothing to query, so the player gets the failure notice.
    if (attempt.order_no.empty()) {
        DebugLog::Log("ConfirmCommit_PayC order_no = null");
        return PaymentAttempt::NoticeFailure();
    }
    attempt.Ask(kWaitName, [self = Ref(this), paid = attempt.commodity](PaymentAttempt::Settlement settlement) {
        // The commodity is captured when the question is asked. If the form shows another product
        // by the time the answer comes, the ids differ and it stays open; the test of self covers
        // a form that is gone by then.
        if (self && PaymentAttempt::ClosesCheckout(settlement)) self->CloseAfterPayment(paid);
    });
}

// Unscaled, since the store may be open above a popup that pauses the game.
void CreditCardUI::ShowFloatCVC() {
    SetFloatCVCActive(true);
    // A second tap on the help button cuts off the running animation and starts again from the
    // folded size, so two of them never pull at the same scale.
    motion::Kill(*tf_floatCVC);
    tf_floatCVC->SetLocalScale(kFolded);
    // Growing takes 0.3 seconds, then ShrinkFloatCVC waits 2 and folds for 0.2, so help that
    // nobody taps away is gone after about 2.5 seconds.
    motion::Scale(*tf_floatCVC, 1, kHelpGrowSeconds).SetEase(motion::Ease::OutBack).SetUnscaled().OnComplete([this] {
        ShrinkFloatCVC(kHelpStaySeconds);
    });
}

void CreditCardUI::HideFloatCVC() {
    // Also stops a shrink that is still waiting out its delay. The picture then folds at once,
    // from whatever size it has reached.
    motion::Kill(*tf_floatCVC);
    ShrinkFloatCVC(0);
}

void CreditCardUI::ShrinkFloatCVC(float delay) {
    motion::Scale(*tf_floatCVC, kFolded, kHelpShrinkSeconds)
        .SetDelay(delay)
        .SetEase(motion::Ease::InBack)
        .SetUnscaled()
        .OnComplete([this] { SetFloatCVCActive(false); });
}

// The picture and its tap catcher go on and off together; a catcher left on by itself would go on
// taking the player's taps.
void CreditCardUI::SetFloatCVCActive(bool isActive) {
    tf_floatCVC->SetActive(isActive);
    gob_ClickCVC->SetActive(isActive);
}
