/*
 * Registers the rising text with a controller, as a pair of a name and a function that builds one
 * label under a given parent. No label exists until that function is called, and callers ask for
 * the kind by the same name constant.
 */
#include "scenes/floating_text/floating_text.h"

#include "engine/text/text_mesh.h"
#include "presentation/effects/floating/floating_text_behaviors.h"
#include "scenes/kit/palette.h"

namespace Varnholt {
namespace {

constexpr int kAboveTheBoard = 500;

Ref<FloatingTextBaseBehavior> BuildRisingText(SceneObject* parent) {
    SceneObject& object = SceneObject::Create("Floating Text", parent);
    const Ref<TextMesh> text = object.AddComponent<TextMesh>();
    text->SetFontSize(8);
    text->SetFontStyle(FontStyle::Bold);
    text->SetAlignment(TextAlignment::Center);
    text->SetOutlineColor(kit::kInk);
    text->SetOutlineWidth(0.3f);
    text->SetSortingOrder(kAboveTheBoard);

    const Ref<FloatingTextBehavior> behavior = object.AddComponent<FloatingTextBehavior>();
    behavior->textRef = text;
    behavior->offset = {0, 1.2f, 0};
    behavior->time = 0.9f;
    behavior->easing = Ease::Type::CubicOut;
    behavior->scaleTime = 0.9f;
    // The keys are pairs of time and scale: the text grows from nothing to 1.15, settles at 1,
    // holds until 0.8 and shrinks away by 1.
    behavior->scaleAnimationCurve = {{{0, 0}, {0.18f, 1.15f}, {0.3f, 1}, {0.8f, 1}, {1, 0}}};
    return behavior;
}

}  // namespace

Ref<FloatingTextController> BuildFloatingText(SceneObject& host) {
    const Ref<FloatingTextController> controller = host.AddComponent<FloatingTextController>();
    controller->floatingTextCases.push_back({std::string(kRisingText), BuildRisingText});
    return controller;
}

}  // namespace Varnholt
