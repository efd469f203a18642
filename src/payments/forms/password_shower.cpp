#include "payments/forms/password_shower.h"

#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "payments/forms/base_cell.h"

using namespace engine;

PasswordShower::PasswordShower(SceneObject& t) : PasswordShower(*t.GetComponent<InputField>()) {}

PasswordShower::PasswordShower(InputField& p) : parent(p.Object()), inputField(p) {
    Init();
}

void PasswordShower::Init() {
    gob_showpsw = ChildAt(*parent, "OnShowPSW");
    gob_hidepsw = ChildAt(*parent, "OnHidePSW");
    gob_showpsw->GetComponent<Button>()->onClick.Add(this, &PasswordShower::OnShowPSW);
    gob_hidepsw->GetComponent<Button>()->onClick.Add(this, &PasswordShower::OnHidePSW);
}

void PasswordShower::SetPlain(bool isPlain) const {
    gob_showpsw->SetActive(!isPlain);
    gob_hidepsw->SetActive(isPlain);
    inputField->SetContentType(isPlain ? InputField::ContentType::Standard : InputField::ContentType::Password);
}
