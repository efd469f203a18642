/*
 * Assembles buttons, switches and text fields from nested objects. The outer object of a button or
 * switch takes the touches and holds the control, and its "Body" child carries everything visible
 * and answers the press. BareButton makes that frame, RaisedButton adds a coloured shape, and the
 * text, picture, tile and close buttons build on the raised one. Two small components compare the
 * state of a toggle or button with its look each frame, so code that changes the state needn't
 * tell them.
 */
#include "scenes/kit/controls.h"

#include <algorithm>

#include "engine/base/time.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout/content_size_fitter.h"
#include "engine/ui/toggle.h"
#include "scenes/kit/press_feedback.h"

namespace Varnholt::kit {
namespace {

constexpr Color kSwitchOff = Color::Hex(0xCFC6B2);
constexpr Color kButtonOff = Color::Hex(0xB5AF9F);  // the grey of the button art

// White doesn't read on the light faces.
Color TextOn(Color face) {
    // Green weighs most in the brightness and blue least. Pure yellow gives 0.9 and gets ink, pure
    // red gives 0.3 and gets white.
    return face.r * 0.3f + face.g * 0.6f + face.b * 0.1f > 0.75f ? kInk : Color::White;
}

float TextSizeFor(const Place& place) {
    // Text takes 40% of the height up to a cap: 150 gives 60, while 200 would give 80 and is held
    // at 68. A place without a height of its own, such as a stretched one, falls back to the
    // heading size.
    return place.size.y > 0 ? std::min(place.size.y * 0.4f, 68.f) : kHeadingSize;
}

// Makes the object a touch target, and returns the body that answers its presses. Call it before adding the
// control, whose click may switch the object off before later listeners hear of it.
SceneObject& MakePressable(SceneObject& control) {
    const auto target = control.AddComponent<Image>();
    target->SetColor(Color::Clear);
    // Only with equal anchors is the size delta the control's real size. A stretched control keeps
    // its plain bounds.
    if (control.AnchorMin() == control.AnchorMax()) {
        // Negative padding widens the target beyond the control. One that is 20 units too short
        // has a spare of -10 and gains 10 at either end, and one that is large enough is clamped
        // to 0 and left alone.
        const Vec2 spare = (control.SizeDelta() - kTouchSize) / 2.f;
        const float x = std::min(spare.x, 0.f);
        const float y = std::min(spare.y, 0.f);
        target->SetRaycastPadding({x, x, y, y});
    }
    // The feedback acts on this child, so the touch target keeps still while the visible part
    // moves under the finger.
    SceneObject& body = Node(control, "Body");
    control.AddComponent<PressFeedback>(body);
    return body;
}

// Follows the toggle's state, however that was set.
class SwitchLook final : public Component {
public:
    SwitchLook(Ref<Toggle> toggle, Ref<Image> track, Ref<SceneObject> knob)
        : toggle(toggle), track(track), knob(knob) {}

private:
    static constexpr float kTravelSeconds = 0.12f;

    // A switch that appears should already be in position, so the next update jumps to the
    // toggle's state without sliding.
    void OnEnable() override { isSettled = false; }
    void OnLateUpdate() override {
        // The exchange reads the old flag and sets it in one go. The first step is 1, which covers
        // the whole way; later ones are a share of 0.12 s, so at 60 frames a second the knob needs
        // about eight.
        const float step = std::exchange(isSettled, true) ? Time::UnscaledDelta() / kTravelSeconds : 1;
        position = MoveTowards(position, toggle->IsOn() ? 1.f : 0.f, step);
        const Vec2 size = track->Object().Size();
        // The knob's centre moves half the difference between width and height to either side: on
        // a track of 120 by 60 it goes from -30 to 30.
        knob->SetAnchoredPosition({SmoothStep(-1, 1, position) * (size.x - size.y) / 2, 0});
        track->SetColor(Lerp(kSwitchOff, kGo, position));
    }

    Ref<Toggle> toggle;
    Ref<Image> track;
    Ref<SceneObject> knob;
    float position = 0;
    bool isSettled = false;
};

// Follows the button's switch, however that was set.
class SwitchedOffLook final : public Component {
public:
    // The colour is taken from the face at this moment, so the shape must already wear the one it
    // should return to.
    SwitchedOffLook(Ref<Button> button, RaisedShape shape)
        : button(button), shape(shape), color(shape.face->GetColor()) {}

private:
    void OnLateUpdate() override {
        const bool isOn = button->Interactable();
        if (shown == isOn) return;
        shown = isOn;
        shape.SetColor(isOn ? color : kButtonOff);
    }

    Ref<Button> button;
    RaisedShape shape;
    Color color;
    // Empty until the first update, so that the first comparison fails and the look is set
    // whatever the button's state.
    std::optional<bool> shown;
};

}  // namespace

// Fills in the button and the body alone. Shape, icon and label stay empty unless a caller adds
// them.
ButtonParts BareButton(SceneObject& parent, std::string name, const Place& place) {
    SceneObject& control = Node(parent, std::move(name), place);
    SceneObject& body = MakePressable(control);
    return {control.AddComponent<Button>(), body};
}

ButtonParts RaisedButton(SceneObject& parent, std::string name, const Place& place, Color color, float radius) {
    ButtonParts parts = BareButton(parent, std::move(name), place);
    parts.shape = Raised(*parts.body, "Shape", Fill(), color, radius);
    parts.button->targetImage = parts.shape.face;
    return parts;
}

ButtonParts TextButton(SceneObject& parent, std::string name, std::string_view text, const Place& place, Color color) {
    // The corner radius follows the text size, so it grows with the button: a height of 150 gives
    // text of 60 and a radius of 43.2.
    ButtonParts parts = RaisedButton(parent, std::move(name), place, color, TextSizeFor(place) * 0.72f);
    parts.label = Text(parts.shape.face->Object(), text, Fill(28, 0, 28, 0), TextSizeFor(place), TextOn(color));
    return parts;
}

ButtonParts PictureButton(SceneObject& parent, std::string name, std::string_view art, std::string_view text,
                          const Place& place, Color color) {
    const float size = TextSizeFor(place);
    ButtonParts parts = RaisedButton(parent, std::move(name), place, color, size * 0.72f);
    SceneObject& row = Row(parts.shape.face->Object(), "Content", Fill(), size * 0.3f);
    // Art under "icons/" is coloured to suit the face. Other pictures get white, which leaves
    // their own colours as they are.
    parts.icon = Picture(row, art, Sized(Vec2(size * 1.25f)), art.starts_with("icons/") ? TextOn(color) : Color::White);
    parts.label = Text(row, text, Sized({0, size * 1.5f}), size, TextOn(color));
    // The label starts with no width and takes that of its text, which lets the row centre icon
    // and text together. Automatic sizing is off because it would try to fit the text to a width
    // that itself depends on the text.
    parts.label->SetAutoSize(0);
    parts.label->Object().AddComponent<ContentSizeFitter>()->SetHorizontalFit(FitMode::PreferredSize);
    return parts;
}

ButtonParts TileButton(SceneObject& parent, std::string name, std::string_view art, const Place& place,
                       std::string_view caption) {
    ButtonParts parts = RaisedButton(parent, std::move(name), place, kCard, 40);
    parts.icon =
        Picture(parts.shape.face->Object(), art, Fill(26), art.starts_with("icons/") ? kIconInk : Color::White);
    // The caption hangs on the body, not on the face, because it lies at the lower edge of the
    // tile. Without one the label stays empty, so check it before use.
    if (!caption.empty()) parts.label = Text(*parts.body, caption, Bottom({0, -36}, {220, 56}), kCaptionSize);
    return parts;
}

ButtonParts RoundButton(SceneObject& parent, std::string name, std::string_view art, const Place& place) {
    ButtonParts parts = BareButton(parent, std::move(name), place);
    parts.button->targetImage = Shape(*parts.body, "Disc", Fill(), kShade);
    // The inset is 14% of the height, about 15 units on a button of 108, so the place must have a
    // height of its own.
    parts.icon = Picture(*parts.body, art, Fill(place.size.y * 0.14f));
    return parts;
}

ButtonParts CloseButton(SceneObject& card) {
    ButtonParts parts = RaisedButton(card, "Close", TopRight({-30, -34}, {112, 124}), kAlert, kRound);
    parts.icon = Picture(parts.shape.face->Object(), "icons/close", Fill(16));
    return parts;
}

// For raised buttons. A bare or round one has no shape, and the look reads the colour of its face
// at once.
void GreyWhenSwitchedOff(const ButtonParts& parts) {
    // A white tint changes nothing, so the grey isn't darkened a second time.
    parts.button->disabledTint = Color::White;
    parts.Object().AddComponent<SwitchedOffLook>(parts.button, parts.shape);
}

Ref<Toggle> Switch(SceneObject& parent, std::string name, const Place& place) {
    SceneObject& control = Node(parent, std::move(name), place);
    const auto track = Shape(MakePressable(control), "Track", Fill(), kSwitchOff);
    const auto toggle = control.AddComponent<Toggle>();
    // The knob leaves a margin of 10 above and below, so the place needs a fixed height of more
    // than 20.
    const auto knob = Shape(track->Object(), "Knob", Sized(Vec2(place.size.y - 20)), Color::White);
    control.AddComponent<SwitchLook>(toggle, track, knob->Object());
    return toggle;
}

// The placeholder and the typed text are made alike and lie in the same place, so the first
// character appears where the hint began.
void DressField(InputField& field, std::string_view placeholder) {
    const auto box = field.Object().AddComponent<Image>();
    box->SetColor(kWell);
    box->SetCornerRadius(32);

    const auto line = [&](std::string_view text, Color color) {
        const auto label = Text(field.Object(), text, Fill(32, 0, 32, 0), kBodySize, color);
        label->SetAlignment(TextAlignment::Left);
        // What a player types is shown as it is, with no markup read from it.
        label->SetRichText(false);
        return label;
    };
    field.placeholder = line(placeholder, kSoftInk.WithAlpha(0.6f));
    field.textLabel = line({}, kInk);
    // Typed text keeps its size however long it gets, while the placeholder may still adapt.
    field.textLabel->SetAutoSize(0);
}

}  // namespace Varnholt::kit
