/*
 * Builds a text under the given parent and animates it in one sequence: it grows while jumping
 * upward, may pause and fade, and is destroyed when the sequence completes. CreateText sets the
 * starting look, and Play then adds the stages that the settings switch on.
 */
#include "economy/flow/rich_text_popup.h"

#include "economy/flow/ui_currency_effects.h"
#include "engine/motion/tweens.h"
#include "engine/ui/label.h"

namespace Varnholt::Framework {
namespace {

// Stands in for the template when the settings name none. Wrapping is off, so the text stays on
// one line whatever the width of its box.
Ref<Label> PlainText(SceneObject* parent) {
    const Ref<Label> label = SceneObject::Create("Text Popup", parent).AddComponent<Label>();
    label->SetWrap(false);
    return label;
}

Label& CreateText(std::string_view textValue, const RichTextPopupSettings& settings) {
    Label& label = *Instantiate(settings.TextTemplate ? settings.TextTemplate : PlainText, settings.Parent.Get());
    // The plus is put before whatever text comes in, so a caller passes the bare number: "50"
    // shows as "+50".
    label.SetText(std::string("+").append(textValue));
    // A text that fades in must start transparent, or it would show at full strength before the
    // fade.
    label.SetColor(settings.FadeIn ? settings.TextColor.WithAlpha(0) : settings.TextColor);
    label.SetFontSize(settings.FontSize);
    label.SetAlignment(TextAlignment::Center);
    label.SetOutlineColor(settings.OutlineColor);
    label.SetOutlineWidth(settings.EnableOutline ? settings.OutlineWidth : 0);

    UICurrencyEffects::Center(label.Object());
    label.Object().SetLocalPosition(settings.WorldPosition);
    label.Object().SetLocalScale(settings.StartScale);
    return label;
}

}  // namespace

motion::Tween RichTextPopupPlayer::Play(std::string_view textValue, const RichTextPopupSettings& settings) {
    Label& label = CreateText(textValue, settings);
    SceneObject& object = label.Object();
    const Vec3 landing(object.AnchoredPosition() + Vec2(0, settings.MoveUpDistance), 0);
    const auto jump = motion::Jump(object, motion::Channel::AnchoredPosition, landing, settings.JumpPower,
                                   settings.JumpCount, settings.MoveDuration);

    // With the default settings, growth runs from 0 to 0.2 s and the jump from 0 to 0.6 s. After a
    // pause of 0.1 s the fade runs from 0.7 to 1.0 s, with the shrinking beside it until 0.85 s.
    const auto sequence = motion::Sequence::Create();
    if (settings.FadeIn) sequence.Append(motion::Fade(label, 1, settings.FadeInDuration));
    sequence.Join(motion::Scale(object, settings.EndScale, settings.ScaleInDuration).SetEase(motion::Ease::OutBack));
    sequence.Join(jump.SetEase(motion::Ease::OutQuad));
    if (settings.FadeOut) {
        sequence.AppendInterval(settings.FadeOutDelay).Append(motion::Fade(label, 0, settings.FadeOutDuration));
    }
    if (settings.ScaleToZeroAtEnd) {
        sequence.Join(motion::Scale(object, 0, settings.EndScaleDuration).SetEase(motion::Ease::InBack));
    }
    return sequence.SetUnscaled().SetTarget(object).OnComplete([&object] { object.Destroy(); });
}

void RichTextPopupTester::PlayPopup() const {
    // Works on a copy, so that Target replaces the parent for this one popup and leaves the stored
    // settings alone.
    RichTextPopupSettings settings = Settings;
    if (Target) settings.Parent = Target;
    RichTextPopupPlayer::Play(TestText, settings);
}

}  // namespace Varnholt::Framework
