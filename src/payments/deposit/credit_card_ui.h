// The card form. It checks its six fields as they are typed, and opens the payment at the pay centre, whichever back
// end the other channels use. What was typed is sent once, never logged, and gone when the form closes.
#pragma once

#include <array>

#include "payments/deposit/payment_attempt.h"
#include "payments/forms/notice_input_field.h"
#include "payments/module/instance_component_base.h"

namespace engine {
class Button;
class ScrollView;
}  // namespace engine

class CreditCardUI final : public InstanceComponentBase<CreditCardUI> {
public:
    engine::Event<const NetWork::Commodity&> Refreshed;  // for whatever shows the commodity

    NetWork::Commodity commodity;
    std::string backShowUI;  // the screen that comes back when the form closes; empty for none
    std::optional<NetWorkPayC::LaunchCreditCardResponse> launchCreditCardPayResponse;

    void Show(NetWork::Commodity newCommodity);
    void OnRefreshUI();
    void ClosePanel();
    void CloseUI();  // without the deposit screen coming back
    void OnCloseBtn() { ClosePanel(); }
    // Leaves the form open when it has moved on to another commodity.
    void CloseAfterPayment(const NetWork::Commodity& paid);

    void OnConfirm() { OnConfirm_PayC(); }
    void OnConfirm_PayC();
    void LaunchCharge_PayC(const PaymentAttempt& attempt);
    void OnSelectChargeStep_PayC(const PaymentAttempt& attempt);
    void ConfirmCommit_PayC(const PaymentAttempt& attempt);

    // A payment page is open in the device's browser, and its order is asked about when the player comes back.
    bool IsBrowserMode() const { return browserAttempt.has_value(); }

    void ShowFloatCVC();
    void HideFloatCVC();

    engine::SceneObject& content() const;

private:
    using Field = std::optional<NoticeInputField>;

    struct CheckedField {
        NoticeInputField& field;
        bool (NoticeInputField::*check)(bool showR) const;
    };

    void OnInstanceCreated() override;
    void OnEnable() override { OnRefreshUI(); }
    void OnUpdate() override { Validate(); }

    void CreateFields();
    std::array<CheckedField, 6> Fields();
    void EmptyFields();
    void Validate();
    void OnLaunched(PaymentAttempt attempt, const std::string& text);
    void OnForegroundChanged(bool isForeground);
    void ShrinkFloatCVC(float delay);
    void SetFloatCVCActive(bool isActive);

    Field if_cardnumber, if_carddate, if_cardcvc, if_firstname, if_lastname, if_email;
    engine::Ref<engine::ScrollView> scrollRect;
    engine::Ref<engine::Button> btn_confirm;
    engine::Ref<engine::SceneObject> cannotSaveNotice;  // says that the order could not be kept, so nothing was paid
    engine::Ref<engine::Button> closeBtn;
    engine::Ref<engine::SceneObject> gob_ClickCVC;  // catches the tap that puts the help picture away
    engine::Ref<engine::SceneObject> tf_floatCVC;
    int checkCount = 0;  // valid fields
    std::optional<PaymentAttempt> browserAttempt;
};
