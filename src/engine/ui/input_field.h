// A control for one line of typed text. Lengths and positions count characters, not bytes.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/ui/selectable.h"

namespace engine {

class Graphic;
class Label;
struct KeyStroke;

class InputField : public Selectable, public ISelectHandler, public IDeselectHandler {
public:
    enum class ContentType { Standard, IntegerNumber, DecimalNumber, Password };

    // Gets the text, the caret and a typed or pasted character; answers the character to insert, or 0 for none.
    using Validator = std::function<char32_t(const std::string& text, int position, char32_t added)>;

    Event<const std::string&> onValueChanged;  // by the player or by SetText
    Event<const std::string&> onSelect;
    Event<const std::string&> onEndEdit;
    Validator onValidateInput;  // takes the place of the content type's filter

    Ref<Label> textLabel;      // shows as much of the text around the caret as its rectangle holds
    Ref<Graphic> placeholder;  // optional; enabled while the text is empty

    const std::string& Text() const { return text; }
    void SetText(std::string_view value);
    void SetTextWithoutNotify(std::string_view value);

    int CaretPosition() const { return caret; }
    void SetCaretPosition(int position);
    void MoveTextEnd() { SetCaretPosition(static_cast<int>(characters.size())); }

    // 0 means no limit.
    int CharacterLimit() const { return characterLimit; }
    void SetCharacterLimit(int value) { characterLimit = value; }
    bool ReadOnly() const { return readOnly; }
    void SetReadOnly(bool value) { readOnly = value; }
    ContentType GetContentType() const { return contentType; }
    void SetContentType(ContentType value);

    // It has the focus while it is selected.
    bool IsFocused() const { return isFocused; }
    void UpdateLabel();

    void OnPointerDown(const PointerEvent& event) override;
    void OnSelect(const PointerEvent& event) override;
    void OnDeselect(const PointerEvent& event) override;

private:
    void OnEnable() override { UpdateLabel(); }
    void OnDisable() override;
    void OnLateUpdate() override;

    static void ReadKeyboard();
    void Apply(const KeyStroke& stroke);
    void Type(std::string_view typed);
    void Paste(std::string_view pasted);
    bool Insert(char32_t character);
    void Erase(int position);
    void ReportEdit();
    char32_t Filter(char32_t character) const;
    void FocusNextField();
    void EndFocus();

    void ShowRange(int first, int last);
    void ShowCaret();

    std::u32string characters;
    std::string text;  // the same, as UTF-8
    int caret = 0;
    int firstShown = 0;
    float shownWidth = 0;  // of the label, when the text was last fitted to it
    int characterLimit = 0;
    ContentType contentType = ContentType::Standard;
    bool readOnly = false;
    bool isFocused = false;

    Ref<Image> caretImage;
    double blinkStart = 0;
};

}  // namespace engine
