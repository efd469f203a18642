/*
 * Edits a single line held as code points in `characters`, with `text` as its UTF-8 form, and
 * shows the part around the caret that fits the label. While a field is focused, OnLateUpdate
 * reads the frame's keystrokes and hands each to the field selected at that moment, where Apply
 * turns it into an edit, a caret move or a change of focus. Edits and setters end in
 * SetCaretPosition, which clamps the caret, restarts its blinking and refreshes the label.
 * UpdateLabel picks the range that starts at firstShown, and pointer hits and the caret image are
 * placed relative to it.
 */
#include "engine/ui/input_field.h"

#include <algorithm>
#include <cmath>

#include "engine/app/device.h"
#include "engine/base/time.h"
#include "engine/input/input.h"
#include "engine/text/utf8.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_tree.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/pointer/event_system.h"

namespace engine {
namespace {

constexpr char32_t kMaskCharacter = U'•';
constexpr double kBlinkPeriod = 1.1;  // seconds
constexpr Vec2 kCaretEms{0.08f, 1.1f};
constexpr size_t kLongestPaste = 1024;  // bytes
// No character is narrower than this many ems, which bounds how much of a long text is measured.
constexpr float kNarrowestCharacter = 0.1f;

bool IsControl(char32_t character) {
    return character < U' ' || (character >= 0x7F && character < 0xA0);
}

// The focus may move within a frame; its keystrokes are still read only once.
Static<int64_t> frameLastRead;

}  // namespace

void InputField::SetText(std::string_view value) {
    const std::string before = text;
    SetTextWithoutNotify(value);
    // Compared after filtering and cutting, so a value that ends up as the same text notifies
    // nobody.
    if (text != before) onValueChanged(std::string(text));
}

void InputField::SetTextWithoutNotify(std::string_view value) {
    characters = DecodeUtf8(value);
    std::erase_if(characters, IsControl);
    // The limit counts code points, not bytes; zero or less means no limit.
    if (characterLimit > 0 && std::ssize(characters) > characterLimit) characters.resize(characterLimit);
    text = EncodeUtf8(characters);
    SetCaretPosition(caret);
}

void InputField::SetCaretPosition(int position) {
    caret = Clamp(position, 0, static_cast<int>(characters.size()));
    blinkStart = Time::UnscaledNow();
    UpdateLabel();
}

void InputField::SetContentType(ContentType value) {
    contentType = value;
    UpdateLabel();
}

void InputField::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    if (!isFocused || !textLabel) return;
    const float x = ScreenPointToLocal(textLabel->Object(), event.position).x;
    const std::vector<CharacterInfo>& shown = textLabel->LaidOut().characters;
    // Counts characters whose middle lies left of the pointer: with origin 10 and advance 8, a
    // press beyond 14 puts the caret after the character.
    const auto isBefore = [x](const CharacterInfo& c) { return c.origin.x + c.advance / 2 < x; };
    SetCaretPosition(firstShown + static_cast<int>(std::count_if(shown.begin(), shown.end(), isBefore)));
}

void InputField::OnSelect(const PointerEvent& /*event*/) {
    isFocused = true;
    Input::SetTextEntry(true);
    MoveTextEnd();
    onSelect(std::string(text));
}

void InputField::OnDeselect(const PointerEvent& /*event*/) {
    // Focus that OnDisable has already ended raises no onEndEdit here.
    if (!isFocused) return;
    EndFocus();
    onEndEdit(std::string(text));
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    if (isFocused) EndFocus();
}

void InputField::EndFocus() {
    // Cleared before UpdateLabel, which then shows the text from its start again.
    isFocused = false;
    Input::SetTextEntry(false);
    if (caretImage) caretImage->SetAlpha(0);
    UpdateLabel();
}

void InputField::OnLateUpdate() {
    // Focus is tested anew at each step, because this line or a keystroke may end it.
    if (isFocused && !IsInteractable()) EventSystem::SetSelected(nullptr);
    if (isFocused) ReadKeyboard();
    if (textLabel && textLabel->Object().Size().x != shownWidth) UpdateLabel();
    if (isFocused) ShowCaret();
}

void InputField::ReadKeyboard() {
    if (std::exchange(*frameLastRead, Time::FrameCount()) == Time::FrameCount()) return;
    for (const KeyStroke& stroke : Input::KeyStrokes()) {
        // Looked up for every stroke, since Tab or Enter may move the selection midway. Later
        // strokes go to the new field, or are dropped if there is none.
        const Ref<SceneObject> selected = EventSystem::Selected();
        const Ref<InputField> field = selected ? selected->GetComponent<InputField>() : nullptr;
        if (field) field->Apply(stroke);
    }
}

void InputField::Apply(const KeyStroke& stroke) {
    if (!stroke.key) return Type(stroke.text);
    switch (*stroke.key) {
        // At the start of the text this passes -1, which Erase ignores.
        case Key::Backspace: return Erase(caret - 1);
        case Key::Delete: return Erase(caret);
        case Key::Left: return SetCaretPosition(caret - 1);
        case Key::Right: return SetCaretPosition(caret + 1);
        case Key::Home: return SetCaretPosition(0);
        case Key::End: return MoveTextEnd();
        case Key::Paste: return Paste(Device().clipboard->Text());
        case Key::Tab: return FocusNextField();
        case Key::Enter:
        case Key::Escape: return EventSystem::SetSelected(nullptr);
        default: return;
    }
}

// Listeners that reformat the text see it grow by one character at a time.
void InputField::Type(std::string_view typed) {
    for (const char32_t character : DecodeUtf8(typed)) {
        if (Insert(character)) ReportEdit();
    }
}

void InputField::Paste(std::string_view pasted) {
    bool hasChanged = false;
    // The `|=` still calls Insert for each character after one has succeeded. Refused ones are
    // left out, so "1a2" pasted into an empty integer field without a validator gives "12",
    // reported once.
    for (const char32_t character : DecodeUtf8(pasted.substr(0, kLongestPaste))) hasChanged |= Insert(character);
    if (hasChanged) ReportEdit();
}

bool InputField::Insert(char32_t character) {
    if (readOnly || IsControl(character)) return false;
    if (characterLimit > 0 && std::ssize(characters) >= characterLimit) return false;
    const char32_t accepted = Filter(character);
    if (accepted == 0) return false;
    // Inserts at the old caret and leaves the caret after the new character.
    characters.insert(characters.begin() + caret++, accepted);
    // Encoded at once, because Filter reads `text` when it judges the next character of a paste.
    text = EncodeUtf8(characters);
    return true;
}

void InputField::Erase(int position) {
    if (readOnly || position < 0 || position >= std::ssize(characters)) return;
    characters.erase(position, 1);
    text = EncodeUtf8(characters);
    // Backspace thus moves the caret back by one, while Delete leaves it in place.
    caret = position;
    ReportEdit();
}

// Listeners get a copy, since one of them may set the text.
void InputField::ReportEdit() {
    SetCaretPosition(caret);
    onValueChanged(std::string(text));
}

char32_t InputField::Filter(char32_t character) const {
    // A validator replaces the number rules altogether; it may swap the character, or refuse it
    // with 0.
    if (onValidateInput) return onValidateInput(text, caret, character);
    if (contentType != ContentType::IntegerNumber && contentType != ContentType::DecimalNumber) return character;
    // Nothing may go in front of a minus sign: with the caret at the start of "-5", a 3 is
    // refused.
    if (caret == 0 && text.starts_with('-')) return 0;
    const bool isDigit = character >= U'0' && character <= U'9';
    const bool isSign = character == U'-' && caret == 0;
    const bool isPoint = character == U'.' && contentType == ContentType::DecimalNumber && text.find('.') == text.npos;
    return isDigit || isSign || isPoint ? character : 0;
}

void InputField::FocusNextField() {
    const CanvasTree& tree = CanvasTree::Current();
    std::vector<InputField*> fields;
    for (const CanvasTree::Node& node : tree.Nodes()) {
        auto* field = dynamic_cast<InputField*>(node.control);
        if (field && node.takesPointers && field->IsInteractable()) fields.push_back(field);
    }
    const auto here = std::find(fields.begin(), fields.end(), this);
    // Goes in tree order and wraps: from the last of three fields, (2 + 1) % 3 is 0, the first. A
    // field not in the list moves nothing.
    if (here != fields.end()) fields[(here - fields.begin() + 1) % fields.size()]->Select();
}

void InputField::UpdateLabel() {
    if (placeholder) placeholder->SetEnabled(characters.empty());
    if (!textLabel) return;
    textLabel->SetRichText(false);
    textLabel->SetWrap(false);

    const int length = static_cast<int>(characters.size());
    const float width = textLabel->Object().Size().x;
    // Remembered even when zero, so that OnLateUpdate refreshes the label once the width changes.
    shownWidth = width;
    if (width <= 0) {
        firstShown = 0;
        return ShowRange(0, length);
    }
    // Measuring replaces the label's text, so the chosen range has to be shown again at the end.
    const auto fits = [&](int first, int last) {
        ShowRange(first, last);
        return textLabel->PreferredWidth() <= width;
    };
    // Keep the caret in view, then fill the room after it, and what is left before it.
    const int mostShown = CeilToInt(width / (std::max(textLabel->FontSize(), 1.f) * kNarrowestCharacter));
    int last = isFocused ? caret : 0;
    // Starts from the previous position, so the text scrolls only as far as the caret requires.
    firstShown = Clamp(firstShown, last - mostShown, last);
    while (firstShown < last && !fits(firstShown, last)) ++firstShown;
    while (last < length && fits(firstShown, last + 1)) ++last;
    while (firstShown > 0 && fits(firstShown - 1, last)) --firstShown;
    ShowRange(firstShown, last);
}

void InputField::ShowRange(int first, int last) {
    const bool isMasked = contentType == ContentType::Password;
    const int count = last - first;
    // One mask character stands for each real one, so positions in the label still match those in
    // `characters`.
    textLabel->SetText(EncodeUtf8(isMasked ? std::u32string(count, kMaskCharacter) : characters.substr(first, count)));
}

void InputField::ShowCaret() {
    if (!textLabel) return;
    if (!caretImage) {
        caretImage = textLabel->Object().AddChild("Caret").AddComponent<Image>();
        // The caret lies over the text and must not take pointer hits from the field.
        caretImage->SetRaycastTarget(false);
    }
    const Rect rect = textLabel->Object().LocalRect();
    const std::vector<CharacterInfo>& shown = textLabel->LaidOut().characters;
    const size_t index = caret - firstShown;
    // The remainder 0, 1 or 2 becomes 0, 0.5 or 1 of the width, which places the caret while no
    // character is shown.
    const float alignment = static_cast<int>(textLabel->Style().alignment) % 3 * 0.5f;
    float x = rect.Min().x + rect.size.x * alignment;
    // Behind the last shown character there is no origin to use, so its advance is added instead.
    if (!shown.empty()) x = index < shown.size() ? shown[index].origin.x : shown.back().origin.x + shown.back().advance;

    // Lit for the first 0.55 seconds of each period. Moving the caret restarts the period, so it
    // shows at once.
    const bool isLit = !readOnly && std::fmod(Time::UnscaledNow() - blinkStart, kBlinkPeriod) < kBlinkPeriod / 2;
    caretImage->SetColor(textLabel->GetColor().WithAlpha(isLit ? 1 : 0));
    caretImage->Object().SetSize(kCaretEms * textLabel->FontSize());
    caretImage->Object().SetLocalPosition({x, rect.Center().y, 0});
}

}  // namespace engine
