// The deposit screen: it shows the price, lets the player pick PayPal, a card or Cash App, and opens the payment.
// The outcome is reported through FunctionDefine's two events.
#pragma once

#include <optional>

#include "payments/deposit/payment_attempt.h"
#include "payments/game_server/charge_messages.h"
#include "payments/module/instance_component_base.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

class DepositInfoUI final : public InstanceComponentBase<DepositInfoUI> {
public:
    static constexpr std::string_view channel_key_paypal = "paypal";
    static constexpr std::string_view channel_key_credit_card = "credit_card";
    static constexpr std::string_view channel_key_cash_app = "cash_app";
    static constexpr std::string_view SupportEmailBody =
        "{0}\n------------------------------\nPlease tell us how can we help you:\n";
    static constexpr bool Guide_DepositDone = false;

    engine::Event<const NetWork::Commodity&> Refreshed;  // for whatever else shows the commodity

    NetWork::Commodity commodity;
    std::string cacheCashOrderNo;                                       // of the Cash App attempt under way
    std::optional<NetWork::ChargeCreateResponse> chargeCreateResponse;  // the game server's last accepted charge

    void Show(NetWork::Commodity newCommodity);
    void UpdateUI();
    void OnRefreshUI() { UpdateUI(); }
    void OnCharge(std::string_view key);

    void ClosePanel(bool isRealClose);
    void CloseUI() { ClosePanel(false); }
    void OnCloseBtn() { ClosePanel(false); }
    // Leaves the screen open when it has moved on to another commodity.
    void CloseAfterPayment(const NetWork::Commodity& paid);

    void OnContactUsBtn() { SendServiceEmail(); }
    static void SendServiceEmail();

    // At the pay centre: the launch, the order's query and its result.
    void OnPaypalCharge_PayC(const PaymentAttempt& attempt) { LaunchPaypalCharge_PayC(attempt); }
    void LaunchPaypalCharge_PayC(const PaymentAttempt& attempt);
    void ConfirmCommitPaypalCharge_PayC(const PaymentAttempt& attempt);

    void OnCashAppCharge_PayC(const PaymentAttempt& attempt) { LaunchCashAppCharge_PayC(attempt); }
    void LaunchCashAppCharge_PayC(const PaymentAttempt& attempt);
    void ConfirmCommitCashAppCharge_PayC(const PaymentAttempt& attempt);

    // At the game server.
    void OnPaypalCharge_BS(const PaymentAttempt& attempt) { CreateCharge(attempt); }
    void OnCashAppCharge_BS(const PaymentAttempt& attempt) { CreateCharge(attempt); }

private:
    void OnInstanceCreated() override;
    void OnEnable() override { UpdateUI(); }

    engine::Ref<engine::Button> BindChannel(std::string_view path, std::string_view key);
    // Whether the order of a payment begun now could be kept; the screen says so when it couldn't.
    bool CanRecord();
    void RefuseUnkept();
    void StartPayment(const PaymentAttempt& attempt);
    template <class Request>
    void Launch(const PaymentAttempt& attempt, void (DepositInfoUI::*onReply)(PaymentAttempt, const std::string&));
    void OnPaypalLaunched(PaymentAttempt attempt, const std::string& text);
    void OnCashAppLaunched(PaymentAttempt attempt, const std::string& text);
    void QueryOrder(const PaymentAttempt& attempt);
    void CreateCharge(const PaymentAttempt& attempt);
    void OnChargeCreated(const PaymentAttempt& attempt, const NetWork::Response& response);

    engine::Ref<engine::Label> text_amount;
    engine::Ref<engine::SceneObject> cannotSaveNotice;  // says that the order could not be kept, so nothing was paid
    engine::Ref<engine::Button> OnPaypal;
    engine::Ref<engine::Button> OnCredit;
    engine::Ref<engine::Button> OnCashApp;
    engine::Ref<engine::Button> closeBtn;
    engine::Ref<engine::Button> contactUsBtn;
};
