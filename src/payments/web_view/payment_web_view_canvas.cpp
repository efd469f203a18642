/*
 * Runs one payment at a time through an embedded browser, from loading its page to settling its
 * outcome. OnUpdate polls the browser's address, and a matching address, the developer's commit
 * button or closing the view all lead through ConfirmCommit to BeginCommit, which lets only the
 * first of them pass. Commit then asks for the outcome and hides the view, and the reply closes
 * what is left. The state they share is `payment`, whose buyStatus moves from Watching onward, and
 * `webView`, which may be null at any time.
 */
#include "payments/web_view/payment_web_view_canvas.h"

#include <algorithm>

#include "engine/app/device.h"
#include "engine/base/time.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "payments/deposit/credit_card_ui.h"
#include "payments/deposit/deposit_info_ui.h"
#include "payments/forms/base_cell.h"
#include "payments/http/http_helper.h"
#include "payments/module/debug_log.h"
#include "payments/module/function_define.h"
#include "payments/web_view/web_view_frame.h"

using namespace engine;
using namespace NetWorkPayC;
using ScriptResult = platform::WebView::ScriptResult;

namespace {

constexpr const char* kWaitName = "PaymentWebViewCanvas";
constexpr std::array kDeveloperControls{"Toolbar/InputField", "Toolbar/Go", "Toolbar/Back", "Toolbar/DescScrollView"};

float RealTime() {
    return static_cast<float>(Time::UnscaledNow());
}

bool Succeeded(const ScriptResult& result, std::string_view step) {
    const bool hasSucceeded = result.resultCode == "0";
    if (hasSucceeded) {
        DebugLog::Log("{} success", step);
    } else {
        DebugLog::LogError("{} error: identifier={} data={}", step, result.identifier,
                           HTTPHelper::Redacted(result.data));
    }
    return hasSucceeded;
}

// The script defines a function `all`, which is best run once the page has settled. Its text stays out of the log.
void InjectScript(platform::WebView& browser, const std::string& script) {
    DebugLog::Log("Adding a script of {} bytes to the page", script.size());
    browser.AddJavaScript(script, [&browser](const ScriptResult& added) {
        if (!Succeeded(added, "AddJavaScript")) return;
        // Each step starts from the callback of the one before, as `all` exists only after the
        // script has been added. If the delayed call cannot be set up, the last step calls `all`
        // directly.
        browser.EvaluateJavaScript("setTimeout(all,1000);", [&browser](const ScriptResult& delayed) {
            if (Succeeded(delayed, "EvaluateJavaScript")) return;
            browser.EvaluateJavaScript("all();", [](const ScriptResult& direct) {
                DebugLog::Log("EvaluateJavaScript all(): resultCode={}", direct.resultCode);
            });
        });
    });
}

// Payments of other channels leave the screens as they are.
void CloseStartingScreen(const PaymentAttempt& attempt) {
    if (attempt.name == DepositInfoUI::channel_key_credit_card) {
        CreditCardUI::Instance->CloseAfterPayment(attempt.commodity);
    } else if (attempt.name == DepositInfoUI::channel_key_paypal ||
               attempt.name == DepositInfoUI::channel_key_cash_app) {
        DepositInfoUI::Instance->CloseAfterPayment(attempt.commodity);
    }
}

}  // namespace

PaymentWebViewCanvas::LoadUrlTime::LoadUrlTime(std::string address) : url(std::move(address)), start(RealTime()) {}

void PaymentWebViewCanvas::LoadUrlTime::Restart() {
    start = RealTime();
}

void PaymentWebViewCanvas::LoadUrlTime::End() {
    // From here `end` holds a duration, not a moment. A second finish without a new start is
    // measured from the same start and replaces the first.
    end = RealTime() - start;
}

std::string PaymentWebViewCanvas::LoadUrlTime::ToTAValue() const {
    // A load of one and a half seconds gives "1.50_" followed by the address.
    return fmt::format("{0:.2f}_{1}", end, url);
}

void PaymentWebViewCanvas::OnStart() {
    gob_MobilePlatform = ChildAt(Object(), "MobilePlatform");
    rtf_WebRect = ChildAt(*gob_MobilePlatform, "WebRect");
    rtf_DevpWebRect = ChildAt(*gob_MobilePlatform, "DevpWebRect");
    inputField = WidgetAt<InputField>(*gob_MobilePlatform, "Toolbar/InputField");
    desc = WidgetAt<Label>(*gob_MobilePlatform, "Toolbar/DescScrollView/Viewport/Content");
    // The label shows page addresses, which come from outside and must not be read as markup.
    desc->SetRichText(false);

    gob_Editor = ChildAt(Object(), "Editor");
    if_order_id = WidgetAt<InputField>(*gob_Editor, "order_id");
    if_end_url = WidgetAt<InputField>(*gob_Editor, "end_url");
    if_url_params = WidgetAt<InputField>(*gob_Editor, "url_params");
    if_js = WidgetAt<InputField>(*gob_Editor, "js");

    BindControls();
    // The object is switched off only after its children have been found and bound; Show switches
    // it on again.
    Object().SetActive(false);
    if (!FunctionDefine::Instance->useDevelopmentHost) SetDevp();
}

void PaymentWebViewCanvas::BindControls() {
    const auto close = [this] { OnClose(true); };
    WidgetAt<Button>(*gob_MobilePlatform, "Toolbar/Go")->onClick.Add(this, &PaymentWebViewCanvas::OnGo);
    WidgetAt<Button>(*gob_MobilePlatform, "Toolbar/Back")->onClick.Add(this, &PaymentWebViewCanvas::OnBack);
    WidgetAt<Button>(*gob_MobilePlatform, "Toolbar/Close")->onClick.Add(this, close);
    WidgetAt<Button>(*gob_Editor, "Commit")->onClick.Add(this, &PaymentWebViewCanvas::OnCommit);
    WidgetAt<Button>(*gob_Editor, "Close")->onClick.Add(this, close);
    WidgetAt<Button>(Object(), "Copy")->onClick.Add(this, &PaymentWebViewCanvas::CopyFirstScript);
}

// The input field's state decides for the whole group, so one call always leaves the controls all
// shown or all hidden. AutoCreateWebView reads the same field to choose the browser's frame.
void PaymentWebViewCanvas::SetDevp() {
    const bool areShown = inputField->Object().ActiveSelf();
    for (const char* path : kDeveloperControls) ChildAt(*gob_MobilePlatform, path).SetActive(!areShown);
}

void PaymentWebViewCanvas::Show(const NetWork::Commodity& commodity, PaymentWebViewParams params) {
    // Decoding comes first, because both the page scripts and the developer panel use the plain
    // text.
    params.DeBase64JS();
    // A new object replaces the old one instead of being reset: a reply still under way holds the
    // earlier payment and tells by the pointer that the canvas has moved on.
    payment = std::make_shared<Payment>();
    payment->attempt.name = params.deposite_type;
    payment->attempt.app_order_id = params.order_id;
    payment->attempt.commodity = commodity;
    // The move comes last, after the attempt has copied its name and order id out of `params`.
    payment->paymentWebViewParams = std::move(params);
    currPageStartedUrl.clear();
    currPageFinishedUrl.clear();
    loadUrlTimes.clear();

    const bool isDevelopmentHost = FunctionDefine::Instance->useDevelopmentHost;
    gob_Editor->SetActive(isDevelopmentHost);
    ChildAt(Object(), "Copy").SetActive(isDevelopmentHost);
    gob_MobilePlatform->SetActive(!isDevelopmentHost);
    Object().SetActive(true);
    if_url_params->SetText("");
    // No web view is created on this path, so OnUpdate has no address to poll and the commit comes
    // from the developer's buttons.
    if (isDevelopmentHost) return ShowDeveloperPanel();

    DebugLog::Log("PaymentWebViewCanvas is shown");
    AutoCreateWebView();
    webView->Browser().Load(payment->paymentWebViewParams.url);
    // The view may be left from a payment whose reply never came, and the back key must not lead to its pages.
    webView->Browser().CleanCache();
}

void PaymentWebViewCanvas::ShowDeveloperPanel() {
    const PaymentWebViewParams& params = payment->paymentWebViewParams;
    OpenPaymentPage(params.url);
    if_order_id->SetText(params.order_id);
    if_end_url->SetText("");
    if_js->SetText(params.JavaScriptsToString());
}

void PaymentWebViewCanvas::AutoCreateWebView() {
    // A view that HideView left behind is used again, with its handlers bound once. The frame is
    // chosen only at creation, so a later SetDevp does not move an existing view.
    if (!webView) {
        const auto frame = inputField->Object().ActiveSelf() ? rtf_DevpWebRect : rtf_WebRect;
        webView = Instantiate(webViewTemp, &*frame);
        webView->OnPageStarted.Add(this, &PaymentWebViewCanvas::PageStarted);
        webView->OnPageFinished.Add(this, &PaymentWebViewCanvas::PageFinished);
        webView->OnShouldClose = [this] { return ShouldClose(); };
    }
    webView->Object().SetActive(true);
    DebugLog::Log("AutoCreateWebView success");
    webView->SetShowSpinnerWhileLoading(true);
    webView->SetBackgroundColor(Color::White);
}

void PaymentWebViewCanvas::OnUpdate() {
    // The timer stands still while a popup below the store pauses the game, and the payment must not.
    const bool isDue = intervalTime.IsNextTime() || Time::Scale() == 0;
    // This keeps running for as long as the view exists, so the same ending address can be
    // reported many times; BeginCommit turns the repeats away.
    if (isDue && webView) CheckChargeEnd(currURL());
}

void PaymentWebViewCanvas::CheckChargeEnd(const std::string& address) {
    if (!payment || !payment->paymentWebViewParams.CheckChargeEnd(address)) return;
    ConfirmCommit(payment->paymentWebViewParams.order_no, 1, address, "");
}

void PaymentWebViewCanvas::ConfirmCommit(const std::string& order_no, int pay_status, const std::string& end_url,
                                         const std::string& url_params) {
    if (!payment) return;
    // Only the pay centre knows a card's order.
    if (FunctionDefine::Instance->isPayCenter || payment->attempt.name == DepositInfoUI::channel_key_credit_card) {
        ConfirmCommit_PayC(order_no, pay_status);
    } else {
        // At the game server order_no is empty, so the order id stands in for it.
        ConfirmCommit_BS(order_no.empty() ? payment->paymentWebViewParams.order_id : order_no, end_url, url_params);
    }
}

void PaymentWebViewCanvas::ConfirmCommit_PayC(const std::string& order_no, int pay_status) {
    if (!BeginCommit(order_no, false)) return;
    Commit({.payStatus = pay_status});
}

void PaymentWebViewCanvas::ConfirmCommit_BS(const std::string& order_id, const std::string& end_url,
                                            const std::string& url_params) {
    if (!BeginCommit(order_id, true)) return;
    Commit({.endUrl = end_url, .urlParams = url_params});
}

// The page goes at once; the wait shows until the answer, which closes the screen that started the payment where it
// is paid or being paid.
void PaymentWebViewCanvas::Commit(PaymentAttempt::PageEnd end) {
    // The reply may come when this canvas is gone or shows another payment. `asked` keeps its own
    // payment usable, so the starting screen is still closed for the right commodity, but the
    // canvas closes only if it still shows that payment.
    const auto onSettled = [self = Ref(this), asked = payment](PaymentAttempt::Settlement settlement) {
        asked->buyStatus = BuyStatus::Answered;
        asked->paymentWebViewParams.channel.clear();
        if (PaymentAttempt::ClosesCheckout(settlement)) CloseStartingScreen(asked->attempt);
        asked->buyStatus = BuyStatus::Applied;
        // OnClose tries to commit again, which has no effect because buyStatus has already left
        // Watching.
        if (self && asked == self->payment) self->OnClose(true);
    };
    payment->attempt.Ask(kWaitName, onSettled, std::move(end));
    // Only hidden, not destroyed: the view stays in `webView` until OnClose takes it.
    HideView();
}

bool PaymentWebViewCanvas::BeginCommit(const std::string& order, bool atGameServer) {
    // This test and the change to Committed below make the commit happen once. The status is set
    // before Commit asks, so a call made in the meantime is refused.
    if (!payment || CheckedURL()) return false;
    allUrlLoadTime = 0;
    allUrlLoadCount = 0;
    for (const LoadUrlTime& load : loadUrlTimes) {
        // Pages that never finished still have an `end` of 0 and are left out. Loads of 1.5, 0 and
        // 2 seconds give a total of 3.5 and a count of 2.
        if (load.end <= 0) continue;
        allUrlLoadTime += load.end;
        ++allUrlLoadCount;
    }
    payment->attempt.Opened(order, atGameServer);
    payment->buyStatus = BuyStatus::Committed;
    return true;
}

void PaymentWebViewCanvas::HideView() {
    if (webView) webView->Hide();
    Object().SetActive(false);
}

void PaymentWebViewCanvas::OnClose(bool _dis) {
    // The commit must come before the exchange below, since currURL reads the address from
    // `webView`. The status of 0 says that the page itself did not report an end.
    if (payment) ConfirmCommit(payment->paymentWebViewParams.order_no, 0, currURL(), "");
    // The member is emptied before the view is stopped, so code that runs during the shutdown
    // finds no view instead of one half closed.
    if (const Ref<WebViewFrame> closed = std::exchange(webView, nullptr)) {
        closed->Browser().Stop();
        closed->Browser().CleanCache();
        closed->Hide();
        if (_dis) closed->Object().Destroy();
    }
    Object().SetActive(false);
}

bool PaymentWebViewCanvas::ShouldClose() {
    // False, because the view that is asking destroys its own object once it gets true back.
    OnClose(false);
    return true;
}

void PaymentWebViewCanvas::PageStarted(const std::string& url) {
    one_start_time = RealTime();
    currPageStartedUrl = url;
    StartUrlTime(url);
    desc->SetText("PageStarted: " + url);
    // The label gets the full address, but the log only a redacted one.
    DebugLog::Log("PageStarted: {}", HTTPHelper::Redacted(url));
}

void PaymentWebViewCanvas::PageFinished(int /*statusCode*/, const std::string& url) {
    currPageFinishedUrl = url;
    EndUrlTime(url);
    desc->SetText("PageFinished: " + url);
    DebugLog::Log("PageFinished: {}", HTTPHelper::Redacted(url));

    // The script is looked up by the finished page's address, so a payment that passes through
    // several pages can get a different one on each.
    const std::string script = payment ? payment->paymentWebViewParams.CheckEvaluateJavaScript(url) : "";
    if (webView && !script.empty()) InjectScript(webView->Browser(), script);
}

void PaymentWebViewCanvas::StartUrlTime(const std::string& url) {
    const auto known = std::ranges::find(loadUrlTimes, url, &LoadUrlTime::url);
    // An address visited again keeps its single entry. Restart leaves `end` alone, so the earlier
    // duration stands until the new load finishes.
    if (known != loadUrlTimes.end()) return known->Restart();
    loadUrlTimes.emplace_back(url);
}

void PaymentWebViewCanvas::EndUrlTime(const std::string& url) {
    for (LoadUrlTime& load : loadUrlTimes) {
        if (load.url == url) load.End();
    }
}

void PaymentWebViewCanvas::OnCommit() {
    // Must come before OnClose, which commits with a status of 0: the first commit wins, and this
    // one carries a status of 1 and the developer's texts. Those texts reach only the game
    // server's commit, as the pay centre's takes just the order and the status.
    if (payment) ConfirmCommit(payment->paymentWebViewParams.order_no, 1, if_end_url->Text(), if_url_params->Text());
    OnClose(true);
}

void PaymentWebViewCanvas::OnGo() {
    if (webView) webView->Browser().Load(inputField->Text());
}

void PaymentWebViewCanvas::OnBack() {
    if (webView) webView->Browser().GoBack();
}

void PaymentWebViewCanvas::CopyFirstScript() {
    if (!payment || payment->paymentWebViewParams.javascripts.empty()) return;
    Device().clipboard->SetText(payment->paymentWebViewParams.javascripts.front().script);
}

std::string PaymentWebViewCanvas::currURL() const {
    // Without a view the address is empty, which the payment's CheckChargeEnd takes as not ended.
    return webView ? webView->Browser().Url() : "";
}

bool PaymentWebViewCanvas::CheckChargeEnd(const std::vector<std::string>& markers, std::string_view address) {
    // A marker may stand anywhere in the address, its query included, and upper and lower case
    // count as different.
    return std::ranges::any_of(markers,
                               [&](const std::string& marker) { return address.find(marker) != address.npos; });
}

std::string PaymentWebViewCanvas::GetURLKeywords(std::string address) {
    // The keywords are lower case, so the address is made so too. The cast to unsigned char is
    // needed because std::tolower is undefined for negative values, which a plain char can hold.
    for (char& letter : address) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    std::string found;
    // The result follows the order of URLKeywords, not of the address: "3DS" followed by "PayPal"
    // gives "paypal,3ds".
    for (const std::string_view keyword : URLKeywords) {
        if (address.find(keyword) == address.npos) continue;
        if (!found.empty()) found += ',';
        found += keyword;
    }
    return found;
}
