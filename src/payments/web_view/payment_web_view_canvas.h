// Shows a provider's payment page inside the game, and asks the back end for the outcome, once, when the page's
// address says that the payment has ended or the player closes it. With the setting `useDevelopmentHost` the page
// opens in the system browser instead, and a developer commits by hand.
#pragma once

#include <array>

#include "engine/scene/template.h"
#include "payments/deposit/payment_attempt.h"
#include "payments/game_server/charge_messages.h"
#include "payments/module/instance_component_base.h"
#include "payments/module/interval_time.h"
#include "payments/web_view/payment_web_view_params.h"

namespace engine {
class InputField;
class Label;
}  // namespace engine

class WebViewFrame;

class PaymentWebViewCanvas final : public InstanceComponentBase<PaymentWebViewCanvas> {
public:
    using PaymentWebViewParams = ::PaymentWebViewParams;

    enum class BuyStatus { Watching = 0, Committed = 1, Answered = 2, Applied = 3 };

    // Real seconds.
    struct LoadUrlTime {
        std::string url;
        float start = 0;
        float end = 0;  // how long it took; 0 until it has finished

        explicit LoadUrlTime(std::string address);
        void Restart();
        void End();
        std::string ToTAValue() const;
    };

    // A reply keeps its payment alive, and the view may have begun another by then.
    struct Payment {
        PaymentAttempt attempt;
        PaymentWebViewParams paymentWebViewParams;
        BuyStatus buyStatus = BuyStatus::Watching;
    };

    static constexpr std::array<std::string_view, 5> URLKeywords{"paypal", "3ds", "arcot", "reddot", "glocash"};

    engine::Template<WebViewFrame> webViewTemp;

    // For diagnosis; none of it is sent.
    std::string currPageStartedUrl;
    std::string currPageFinishedUrl;
    std::vector<LoadUrlTime> loadUrlTimes;
    float allUrlLoadTime = 0;  // these two are summed at the commit
    int allUrlLoadCount = 0;
    float one_start_time = 0;

    void Show(const NetWork::Commodity& commodity, PaymentWebViewParams params);
    void CheckChargeEnd(const std::string& address);
    // A payment that has not been committed is committed now, so that a page closed by hand ends in its real outcome.
    void OnClose(bool _dis);

    // Only the first commit of a payment does anything. `pay_status` is 1 when the page said that it had ended.
    void ConfirmCommit(const std::string& order_no, int pay_status, const std::string& end_url,
                       const std::string& url_params);
    void ConfirmCommit_PayC(const std::string& order_no, int pay_status);
    void ConfirmCommit_BS(const std::string& order_id, const std::string& end_url, const std::string& url_params);

    // The developer's controls.
    void OnCommit();
    void OnGo();
    void OnBack();
    void SetDevp();

    void AutoCreateWebView();
    void StartUrlTime(const std::string& url);
    void EndUrlTime(const std::string& url);

    std::string currURL() const;
    bool CheckedURL() const { return payment && payment->buyStatus != BuyStatus::Watching; }
    static bool CheckChargeEnd(const std::vector<std::string>& markers, std::string_view address);
    static std::string GetURLKeywords(std::string address);

private:
    void OnStart() override;
    void OnUpdate() override;

    void BindControls();
    void ShowDeveloperPanel();
    void CopyFirstScript();
    bool BeginCommit(const std::string& order, bool atGameServer);
    void HideView();
    void Commit(PaymentAttempt::PageEnd end);

    void PageStarted(const std::string& url);
    void PageFinished(int statusCode, const std::string& url);
    bool ShouldClose();

    engine::Ref<engine::SceneObject> gob_MobilePlatform;
    engine::Ref<WebViewFrame> webView;  // from Show to OnClose
    engine::Ref<engine::SceneObject> rtf_WebRect;
    engine::Ref<engine::SceneObject> rtf_DevpWebRect;  // the same, less the room of the developer's controls
    engine::Ref<engine::InputField> inputField;
    engine::Ref<engine::Label> desc;
    engine::Ref<engine::SceneObject> gob_Editor;
    engine::Ref<engine::InputField> if_order_id, if_end_url, if_url_params, if_js;

    IntervalTime intervalTime{1};
    std::shared_ptr<Payment> payment;
};
