/*
 * Wraps an input field so that it takes only characters that fit its mode, reshapes card numbers
 * and dates while they are typed, and checks the result. A typed character first meets the
 * validator chosen by FilterOf; the changed text then reaches OnValueChanged, which clears the old
 * notice and may rewrite the text. The rewriting functions share lastLength, which tells typing
 * from deleting. Every check ends in Report, which shows a message if the layout has a notice
 * panel and hands the verdict back. Init finds the field, so it must run before anything else
 * touches it.
 */
#include "payments/forms/notice_input_field.h"

#include <algorithm>
#include <charconv>

#include "engine/serial/date_time.h"
#include "engine/text/utf8.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "payments/forms/credit_card.h"
#include "payments/toolbox/helper_funcs.h"

using namespace engine;
using namespace HelperFuncs;

namespace {

constexpr size_t kCardGroupLength = 4;
constexpr size_t kShortestCardNumber = 14;
constexpr int kShortestCVC = 3;
constexpr int kShortestPassword = 6;
constexpr int kInviteCodeLength = 6;
constexpr int kZipCodeUSLength = 5;
constexpr size_t kShortDateLength = 5;
constexpr size_t kLongDateLength = 7;
constexpr int kMonths = 12;
constexpr int kCentury = 2000;
constexpr int kLastYear = 2099;

constexpr std::string_view kWrongDate = "Please enter the correct credit card date";
constexpr std::string_view kWrongAmount = "Please enter the correct amount!";

// Changes only A to Z; any other character passes as it is.
char32_t Lower(char32_t c) {
    return c >= U'A' && c <= U'Z' ? c - U'A' + U'a' : c;
}

char32_t Upper(char32_t c) {
    return c >= U'a' && c <= U'z' ? c - U'a' + U'A' : c;
}

// The aid types the slash itself, so the one that the player types after the month would be a second.
bool IsDateChar(std::string_view text, char32_t c) {
    return IsCreditDateChar(c) && !(c == U'/' && text.find('/') != text.npos);
}

// A null character tells the field to refuse the input. The test sees the character as it was
// typed, before any conversion, so it has to accept both cases where the mode changes case.
InputField::Validator Accepting(bool (*accepts)(char32_t), char32_t (*convert)(char32_t) = nullptr) {
    return [=](const std::string&, int, char32_t c) { return !accepts(c) ? U'\0' : convert ? convert(c) : c; };
}

InputField::Validator Accepting(bool (*accepts)(std::string_view, char32_t)) {
    return [=](const std::string& text, int, char32_t c) { return accepts(text, c) ? c : U'\0'; };
}

InputField::Validator FilterOf(NIFType mode) {
    // A mode not listed here gets no validator and takes any character from this side; ZipCodeUS
    // is restricted in InitMode instead.
    switch (mode) {
        case NIFType::Email: return Accepting(IsEmailChar, Lower);
        case NIFType::CardNumber: return Accepting(IsCardNumberChar);
        case NIFType::CreditDate: return Accepting(IsDateChar);
        case NIFType::EnName: return Accepting(IsEnNameChar);
        case NIFType::CVC:
        case NIFType::Numbers: return Accepting(IsNumberChar);
        case NIFType::Cash: return Accepting(IsCashChar);
        case NIFType::CashNoMark: return Accepting(IsCashCharNoMark);
        case NIFType::InviteCode: return Accepting(IsLetterNumberChar, Upper);
        case NIFType::PhoneNumber: return Accepting(IsPhoneNumberChar);
        case NIFType::ZipCode: return Accepting(IsLetterNumberChar);
        case NIFType::CountryCode: return Accepting(IsCountryCodeChar);
        case NIFType::State: return Accepting(IsStateChar);
        case NIFType::City: return Accepting(IsCityChar);
        default: return nullptr;
    }
}

template <class Number>
std::optional<Number> Parse(std::string_view text) {
    Number number{};
    // The whole text must be a number: "12a" and the empty text both give nothing, where a plain
    // from_chars would take the 12.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

// Gives the month its leading zero and its slash.
std::string WithMonthShaped(const std::string& text, bool hasGrown) {
    switch (text.size()) {
        // "5" can only be May and becomes "05/", while "0" and "1" wait for a second digit. A lone
        // slash is removed.
        case 1:
            if (text == "/") return {};
            return text[0] >= '2' && text[0] <= '9' ? "0" + text + "/" : text;
        // "1/" becomes "01/". After growing from one character, "12" becomes "12/" and "13" falls
        // back to "1". Without growth the text is left alone, or the slash would return each time
        // the player deleted it.
        case 2:
            if (text[1] == '/') return text[0] == '0' ? "0" : "0" + text;
            if (!hasGrown) return text;
            return Parse<int>(text).value_or(kMonths + 1) <= kMonths ? text + "/" : text.substr(0, 1);
        // Reached when a digit follows a month whose slash was deleted: "123" becomes "12/3".
        case 3: return text[2] == '/' ? text : text.substr(0, 2) + "/" + text[2];
        default: return text;
    }
}

std::optional<int> YearOf(std::string_view date) {
    // Without a slash, npos + 1 is 0 and the whole text is read. Years up to 99 get the century,
    // so "12/27" gives 2027, and "12/2027" gives the same; a text with no number after the slash
    // gives nothing.
    const std::optional<int> year = Parse<int>(date.substr(date.find('/') + 1));
    return year && *year <= kLastYear - kCentury ? std::optional(*year + kCentury) : year;
}

}  // namespace

NoticeInputField::NoticePanel::NoticePanel(SceneObject& t)
    : BaseCell(t), text_desc(WidgetAt<Label>(t, "Text")), gob_w(ChildAt(t, "W")), gob_r(ChildAt(t, "R")) {}

void NoticeInputField::NoticePanel::Set(bool isRight, std::string_view desc) const {
    // Exactly one of the two marks is left showing.
    SetActiveSelf(true);
    gob_w->SetActive(!isRight);
    gob_r->SetActive(isRight);
    text_desc->SetText(desc);
}

NoticeInputField::NoticeInputField(SceneObject& t, std::string_view _title, NIFType _mode) : BaseCell(t) {
    // The title widget is looked up only when there is a title to set, so a layout without one
    // works with an empty title.
    if (!_title.empty()) WidgetAt<Label>(t, "Title")->SetText(_title);
    Init(_mode);
}

void NoticeInputField::Init(NIFType mode) {
    InputClearNotice = true;
    inputField = gameObject->GetComponent<InputField>();
    // Clearing first keeps a second Init from handling each change twice. It also removes
    // listeners that others had added, so those must be added after Init.
    inputField->onValueChanged.Clear();
    inputField->onValueChanged.Add(this, &NoticeInputField::OnValueChanged);
    // The notice is optional: without it the checks still give their verdict, but show nothing.
    if (SceneObject* notice = gameObject->Find("Notice")) noticePanel.emplace(*notice).Clear();
    // Set before InitMode, which reads it.
    Mode = mode;
    InitMode();
}

void NoticeInputField::InitMode() {
    inputField->onValidateInput = FilterOf(Mode);
    if (Mode != NIFType::ZipCodeUS) return;
    inputField->SetContentType(InputField::ContentType::IntegerNumber);
    inputField->SetCharacterLimit(kZipCodeUSLength);
}

void NoticeInputField::ClearNotice() const {
    if (noticePanel) noticePanel->Clear();
}

const std::string& NoticeInputField::Value() const {
    return inputField->Text();
}

void NoticeInputField::SetText(std::string_view value) {
    inputField->SetText(value);
}

void NoticeInputField::SetValue(std::string_view value) {
    // An empty value leaves the field as it is; SetText is the way to empty it.
    if (!value.empty()) SetText(value);
}

int NoticeInputField::LimitLength() const {
    return inputField->CharacterLimit();
}

void NoticeInputField::SetLimitLength(int value) {
    inputField->SetCharacterLimit(value);
}

bool NoticeInputField::ReadOnly() const {
    return inputField->ReadOnly();
}

void NoticeInputField::SetReadOnly(bool value) {
    inputField->SetReadOnly(value);
}

void NoticeInputField::SetPlaceholderText(std::string_view text) {
    WidgetAt<Label>(*gameObject, "Placeholder")->SetText(text);
}

std::string NoticeInputField::ToCardNumber() const {
    // Undoes the grouping of UpdateCardNumber, so that length and checksum see digits alone.
    std::string digits = Value();
    std::erase(digits, ' ');
    return digits;
}

std::string NoticeInputField::Base64Number() const {
    return CreditCard::Encrypt(ToCardNumber());
}

void NoticeInputField::OnValueChanged(const std::string& text) {
    // A notice describes the text as it was checked, so it goes at the first change.
    if (InputClearNotice) ClearNotice();
    if (Mode == NIFType::CardNumber) UpdateCardNumber(text);
    if (Mode == NIFType::CreditDate) UpdateCardDate7Len(text);
}

void NoticeInputField::UpdateCardNumber(const std::string& text) {
    if (text.empty()) return;
    if (std::exchange(lastLength, text.size()) >= text.size()) return;  // deleting never brings a space back

    // Rebuilt from the digits each time, so that a digit put in the middle shifts all later
    // groups: "1234" becomes "1234 ", and "12934 " becomes "1293 4".
    std::string grouped;
    size_t digits = 0;
    for (const char character : text) {
        if (character == ' ') continue;
        grouped += character;
        if (++digits % kCardGroupLength == 0) grouped += ' ';
    }
    // The caret moves by as much as the text grew or shrank: from 4 to 5 when "1234" gains its
    // space.
    const int caret = inputField->CaretPosition() + static_cast<int>(std::ssize(grouped) - std::ssize(text));
    // Without notifying, since a notification would come straight back into this function.
    inputField->SetTextWithoutNotify(grouped);
    inputField->SetCaretPosition(caret);
    // Counts the added spaces too. A pasted "12345678" turns into 10 characters; were 8 kept,
    // deleting the last space would leave 9, look like typing, and bring the space back.
    lastLength = Value().size();
}

void NoticeInputField::UpdateCardDate7Len(const std::string& text) {
    // Here lastLength still holds the length before this change; ShowDate replaces it afterwards.
    if (!text.empty()) ShowDate(WithMonthShaped(text, lastLength == 1));
}

void NoticeInputField::UpdateCardDate5Len(const std::string& text) {
    if (text.empty()) return;
    std::string date = WithMonthShaped(text, lastLength == 1);
    // A finished date with a past year loses its last digit, so it can be typed again: in 2030,
    // "12/29" goes back to "12/2". A year that can't be read counts as 0 and is treated alike.
    if (date.size() == kShortDateLength && YearOf(date).value_or(0) < DateTime::Now().Year()) date.pop_back();
    ShowDate(date);
}

void NoticeInputField::ShowDate(const std::string& date) {
    // Stored even when the text needs no rewriting: after "1" it must be 1, or the next digit
    // would not bring the slash.
    lastLength = date.size();
    if (date == Value()) return;
    inputField->SetTextWithoutNotify(date);
    inputField->MoveTextEnd();
}

bool NoticeInputField::CheckModeValue() const {
    // Only names and emails are judged here; every other mode gives false. Success shows nothing,
    // but a failure still shows its notice.
    if (Mode == NIFType::EnName) return CheckFirstName(false);
    return Mode == NIFType::Email && CheckEmail(false);
}

bool NoticeInputField::CheckEmail(bool showR) const {
    return Report(IsEmailString(Value()), "Email format is not correct", showR);
}

bool NoticeInputField::CheckFirstName(bool showR) const {
    return Report(!Value().empty(), "Please enter the correct First Name", showR);
}

bool NoticeInputField::CheckLastName(bool showR) const {
    return Report(!Value().empty(), "Please enter the correct Last Name", showR);
}

bool NoticeInputField::CheckCardNumber(bool showR) const {
    const std::string digits = ToCardNumber();
    // The length is needed as well as the checksum, which the empty text would pass.
    return Report(digits.size() >= kShortestCardNumber && CreditCard::IsLuhnValid(digits),
                  "Please enter the correct credit card number", showR);
}

bool NoticeInputField::CheckDateLen7(bool showR) const {
    const std::string& date = Value();
    // At least 4 characters and a slash are needed to go on. "12/2" then gets the message about
    // the year's digits, as does "12/202", while "12/27" and "12/2027" go on to the year itself.
    if (date.size() < kShortDateLength - 1 || date.find('/') == date.npos) return Report(false, kWrongDate);
    if (date.size() != kShortDateLength && date.size() != kLongDateLength) {
        return Report(false, "Please enter 2 or 4 digit year");
    }
    const int year = YearOf(date).value_or(0);
    // The current year is still accepted, and a year that can't be read is 0 and fails.
    return Report(year >= DateTime::Now().Year() && year <= kLastYear, "Please enter the correct year", showR);
}

bool NoticeInputField::CheckDateLen5(bool showR) const {
    return Report(Value().size() >= kShortDateLength && Value().find('/') != std::string::npos, kWrongDate, showR);
}

bool NoticeInputField::CheckCVC(bool showR) const {
    return Report(Length() >= kShortestCVC, "Please enter the correct credit card CVC", showR);
}

bool NoticeInputField::CheckPassword(bool showR) const {
    return Report(Length() >= kShortestPassword, "Password format is not correct", showR);
}

bool NoticeInputField::CheckCash(double /*limit*/) const {
    return Report(Length() >= 2, kWrongAmount);  // the dollar sign and a digit
}

bool NoticeInputField::CheckCashNoMark(double limit) const {
    const std::optional<double> amount = Parse<double>(Value());
    // The amount is read only once it is known to exist. ".5" is refused although it parses, while
    // "0.5" passes if the limit is no higher.
    return Report(amount && !Value().starts_with('.') && *amount >= limit, kWrongAmount);
}

bool NoticeInputField::CheckInviteCode() const {
    return Report(Length() == kInviteCodeLength, "Code format is not correct");
}

bool NoticeInputField::Report(bool isValid, std::string_view message, bool showR) const {
    // With no panel the verdict is all there is. A valid value without showR leaves the panel as
    // it was.
    if (!noticePanel) return isValid;
    if (!isValid) noticePanel->SetW(message);
    if (isValid && showR) noticePanel->SetR("");
    return isValid;
}

int NoticeInputField::Length() const {
    // Counts characters, not bytes: "é" is one character but two bytes, so size() would let a
    // password that is too short pass.
    return static_cast<int>(DecodeUtf8(Value()).size());
}
