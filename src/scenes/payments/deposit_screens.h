// The screens of a payment. Each is a canvas of its own on the start-up root, and finds its widgets by name.
#pragma once

#include "engine/scene/scene_object.h"
#include "scenes/kit/layout.h"
#include "scenes/kit/palette.h"
#include "varnholt.h"

namespace Varnholt {

// Above the store and the offers that lead here; below the claim popup that follows.
inline constexpr int kDepositOrder = 700;
inline constexpr int kCardFormOrder = 710;
inline constexpr int kPaymentPageOrder = 720;

inline constexpr Color kWrong = Color::Hex(0xD9452F);  // the alert colour, dark enough for small text

// "CannotSave" on the card, hidden: why no payment was started. It covers what the place holds while it is shown.
void BuildCannotSaveNotice(SceneObject& card, const kit::Place& place);

// Its buttons are "paypal", "credit_card", "cash_app", "Contact" and "Close".
void BuildDepositScreen(SceneObject& root);
// Its fields are "InputField_Number", "_Date", "_CVC", "_First", "_Last" and "_Email"; "OnConfirm" pays.
void BuildCardForm(SceneObject& root);
// The page's links are buttons named by their texts. The developer panel has "Commit", "Copy" and "Close".
void BuildPaymentPage(SceneObject& root);

}  // namespace Varnholt
