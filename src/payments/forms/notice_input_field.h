// One field of a form. It filters what is typed, shapes card numbers and dates as they grow, and checks the finished
// value, with a right or a wrong mark and a message under the field.
#pragma once

#include <optional>

#include "payments/forms/base_cell.h"

namespace engine {
class InputField;
class Label;
}  // namespace engine

enum class NIFType {
    Null = 0,
    Email = 1,
    CardNumber = 2,
    CreditDate = 3,
    EnName = 4,
    CVC = 5,
    Cash = 6,
    CashNoMark = 7,
    MMDDYYYY = 8,
    Numbers = 9,
    InviteCode = 10,
    PhoneNumber = 11,
    Password = 12,
    ZipCode = 13,
    ZipCodeUS = 14,
    CountryCode = 15,
    State = 16,
    City = 17,
};

class NoticeInputField final : public BaseCell {
public:
    // Its object has the children "Text", "W" (the wrong mark) and "R" (the right one).
    class NoticePanel final : public BaseCell {
    public:
        explicit NoticePanel(engine::SceneObject& t);

        void Clear() const { SetActiveSelf(false); }
        void SetW(std::string_view desc) const { Set(false, desc); }
        void SetR(std::string_view desc) const { Set(true, desc); }

    private:
        void Set(bool isRight, std::string_view desc) const;

        engine::Ref<engine::Label> text_desc;
        engine::Ref<engine::SceneObject> gob_w;
        engine::Ref<engine::SceneObject> gob_r;
    };

    engine::Ref<engine::InputField> inputField;
    std::optional<NoticePanel> noticePanel;  // when the field has a child "Notice"
    NIFType Mode = NIFType::Null;
    bool AlwaysCheckError = false;  // for the form's own use
    bool InputClearNotice = true;   // typing clears the notice

    // A title that is not empty goes to the child "Title".
    NoticeInputField(engine::SceneObject& t, std::string_view _title, NIFType _mode);

    void Init(NIFType mode);
    void InitMode();
    void ClearNotice() const;

    const std::string& Value() const;
    const std::string& ValueNoNotify() const { return Value(); }
    void SetText(std::string_view value);
    // Leaves the text as it is for an empty value.
    void SetValue(std::string_view value);
    int LimitLength() const;
    void SetLimitLength(int value);
    bool ReadOnly() const;
    void SetReadOnly(bool value);
    void SetPlaceholderText(std::string_view text);
    std::string ToCardNumber() const;  // without spaces
    std::string Base64Number() const;

    // Typing aids
    void OnValueChanged(const std::string& text);
    void UpdateCardNumber(const std::string& text);
    void UpdateCardDate7Len(const std::string& text);  // MM/YY or MM/YYYY
    void UpdateCardDate5Len(const std::string& text);  // MM/YY, refusing a year that is past

    // A check that fails shows its message. One that passes shows the right mark when `showR` is set.
    bool CheckModeValue() const;
    bool CheckEmail(bool showR) const;
    bool CheckFirstName(bool showR) const;
    bool CheckLastName(bool showR) const;
    bool CheckCardNumber(bool showR) const;
    bool CheckDateLen7(bool showR) const;
    bool CheckDateLen5(bool showR) const;
    bool CheckCVC(bool showR) const;
    bool CheckPassword(bool showR) const;
    bool CheckCash(double limit) const;
    bool CheckCashNoMark(double limit) const;
    bool CheckInviteCode() const;
    bool CheckCountry() const { return CheckFilled("Please enter the correct country!"); }
    bool CheckCountryCode() const { return CheckCountry(); }
    bool CheckProvince() const { return CheckFilled("Please enter the correct province/state!"); }
    bool CheckCity() const { return CheckFilled("Please enter the correct town/city!"); }
    bool CheckAddress() const { return CheckFilled("Please enter correct address!"); }
    bool CheckZipCode() const { return CheckFilled("Please enter the correct zip code!"); }
    bool CheckZipCodeUS() const { return CheckZipCode(); }
    bool CheckBirthday() const { return CheckFilled("Please enter correct birthday!"); }
    bool CheckPhoneNumber() const { return CheckFilled("Please enter correct phone number!"); }
    bool CheckDefault() const { return CheckFilled("Please enter correct format!"); }

private:
    bool Report(bool isValid, std::string_view message, bool showR = false) const;
    bool CheckFilled(std::string_view message) const { return Report(!Value().empty(), message); }
    void ShowDate(const std::string& date);
    int Length() const;  // in characters

    size_t lastLength = 0;  // after the last change that an aid saw
};
