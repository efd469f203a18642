// Makes a button open the support mail, and then put away the object it sits on.
#pragma once

#include "engine/ui/button.h"
#include "payments/deposit/deposit_info_ui.h"

class ContactUsUI final : public engine::Component {
public:
    static constexpr std::string_view SupportEmailBody = DepositInfoUI::SupportEmailBody;

    static void SendServiceEmail() { DepositInfoUI::SendServiceEmail(); }

    void OnContactUsBtn() {
        SendServiceEmail();
        if (engine::SceneObject* parent = Object().Parent()) parent->SetActive(false);
    }

private:
    void OnCreate() override {
        contactUsBtn = GetComponent<engine::Button>();
        contactUsBtn->onClick.Add(this, &ContactUsUI::OnContactUsBtn);
    }

    engine::Ref<engine::Button> contactUsBtn;
};
