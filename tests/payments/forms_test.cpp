// The validating input fields and the card number functions.
#include <gmock/gmock.h>

#include "engine/ui/input_field.h"
#include "payments/forms/credit_card.h"
#include "payments/forms/notice_input_field.h"
#include "payments/forms/password_shower.h"
#include "scenes/kit/controls.h"
#include "support/test_app.h"

namespace {

using namespace engine;
using namespace Varnholt;
using enum NIFType;

// The order of the members matters: app is constructed before canvas, which builds into its scene,
// and field is destroyed before both.
class Forms : public testing::Test {
protected:
    // A new field, with the focus.
    NoticeInputField& Field(NIFType type) {
        SceneObject& box = kit::Node(canvas, "Field", kit::Sized({900, 120}));
        kit::DressField(*box.AddComponent<InputField>(), "");
        SceneObject& notice = kit::Node(box, "Notice");
        message = kit::Text(notice, "", kit::Fill());
        // R is the mark that ChecksShowTheirMessages later looks up as "Notice/R", so its name and
        // its place under Notice are part of the test.
        kit::Node(notice, "W");
        kit::Node(notice, "R");
        // A further call destroys the previous NoticeInputField but leaves its box on the canvas.
        // Selecting the new field is what sends the next app.Type to it and not to an older box.
        field.emplace(box, "", type).inputField->Select();
        return *field;
    }

    test::TestApp app;
    SceneObject& canvas = kit::RootCanvas("Form");
    std::optional<NoticeInputField> field;
    Ref<Label> message;
};

// Type goes through the filter and the shaping, so shown is the outcome of both. For CreditDate,
// "13" gives "1" because 13 is no month, "5" can only be a month of one digit and becomes "05/",
// and the slash in "1/31" completes the month to "01/" before 31 follows. Four digits of year are
// accepted too: "122031" becomes "12/2031".
TEST_F(Forms, TypingIsFilteredAndShaped) {
    const struct {
        NIFType type;
        const char* typed;
        const char* shown;
    } cases[] = {
        {CardNumber, "1234", "1234 "},
        {CardNumber, "1234 5x678-9", "1234 5678 9"},
        {CreditDate, "12", "12/"},
        {CreditDate, "13", "1"},
        {CreditDate, "5", "05/"},
        {CreditDate, "/", ""},
        {CreditDate, "0/", "0"},
        {CreditDate, "1/31", "01/31"},
        {CreditDate, "12/30", "12/30"},
        {CreditDate, "122031", "12/2031"},
        {Email, "Ann+1@Mail.com", "ann1@mail.com"},
        {InviteCode, "ab-c1", "ABC1"},
        {EnName, "Zoë 2", "Zo"},
        {Cash, "$1.5.$0", "$1.50"},
        {CashNoMark, "$1.5.0", "1.50"},
        {PhoneNumber, "+1 (55)", "+155"},
        {City, "St. Ives", "St Ives"},
        {ZipCodeUS, "9a021055", "90210"},
        {Password, "a b!", "a b!"},
    };
    for (const auto& each : cases) {
        const NoticeInputField& typedIn = Field(each.type);
        app.Type(each.typed);
        EXPECT_EQ(typedIn.Value(), each.shown) << each.typed;
    }
}

TEST_F(Forms, DeletingPassesOverWhatTheAidsInserted) {
    // "12345" stands as "1234 5" and "123" as "12/3". The first Backspace takes the last digit,
    // the second the inserted space or slash, which must not come back at once, or the player
    // could never delete past it.
    for (const auto& [type, typed, left] : {std::tuple(CardNumber, "12345", "1234"), {CreditDate, "123", "12"}}) {
        const NoticeInputField& typedIn = Field(type);
        app.Type(typed);
        app.PressKey(platform::Key::Backspace);
        app.PressKey(platform::Key::Backspace);
        EXPECT_EQ(typedIn.Value(), left);
    }
}

TEST_F(Forms, ChecksShowTheirMessages) {
    using F = NoticeInputField;
    const std::string wrongYear = "Please enter the correct year";
    const std::string wrongNumber = "Please enter the correct credit card number";
    // The years are judged by the test clock, which stands in 2026: 12/26 passes and 12/25 does
    // not, while 2099 is the last year taken. 4222222222222 has a right check digit, so its
    // refusal shows that the checksum alone does not decide.
    const struct {
        bool (F::*check)(bool) const;
        const char* text;
        std::string message;  // empty when it is valid
    } cases[] = {
        {&F::CheckCardNumber, "4242 4242 4242 4242 ", ""},
        {&F::CheckCardNumber, "4242 4242 4242 4241", wrongNumber},
        {&F::CheckCardNumber, "4222222222222", wrongNumber},
        {&F::CheckDateLen7, "12/26", ""},
        {&F::CheckDateLen7, "01/2099", ""},
        {&F::CheckDateLen7, "12/25", wrongYear},
        {&F::CheckDateLen7, "01/2100", wrongYear},
        {&F::CheckDateLen7, "12//3", wrongYear},
        {&F::CheckDateLen7, "12/", "Please enter the correct credit card date"},
        {&F::CheckDateLen7, "12/345", "Please enter 2 or 4 digit year"},
        {&F::CheckCVC, "12", "Please enter the correct credit card CVC"},
        {&F::CheckEmail, "ann@mail", "Email format is not correct"},
    };
    NoticeInputField& checked = Field(Null);
    for (const auto& each : cases) {
        SCOPED_TRACE(each.text);
        checked.SetText(each.text);
        // One field serves all rows, so this also proves that SetText closes the notice which the
        // row before left open.
        EXPECT_FALSE(checked.noticePanel->activeSelf());
        EXPECT_EQ((checked.*each.check)(true), each.message.empty());
        EXPECT_EQ(message->Text(), each.message);
        // R has to be active in the hierarchy, so a valid text opens the notice as well and does
        // not merely leave it closed.
        EXPECT_EQ(checked.transform().Find("Notice/R")->ActiveInHierarchy(), each.message.empty());
    }

    // The argument is the least amount: 5 meets a minimum of 5 and 4.99 does not. ".9" is tried
    // against 0, so its form is what fails and not its size.
    for (const auto& [text, isValid] : {std::pair("5", true), {"4.99", false}, {".9", false}, {"7.1.", false}}) {
        checked.SetText(text);
        EXPECT_EQ(checked.CheckCashNoMark(text[0] == '.' ? 0 : 5), isValid) << text;
    }
}

TEST_F(Forms, APasswordIsShownAndHiddenAgain) {
    NoticeInputField& password = Field(Password);
    const Ref<Button> show = kit::BareButton(password.transform(), "OnShowPSW", kit::Fill());
    const Ref<Button> hide = kit::BareButton(password.transform(), "OnHidePSW", kit::Fill());
    // The shower gets nothing but the field's transform, so both buttons are placed below it
    // beforehand under the names it knows.
    const PasswordShower shower(password.transform());
    app.Type("abc");

    // Hiding changes what the label draws, not what was typed: the later click on show brings
    // "abc" back from behind the dots.
    hide->onClick();
    EXPECT_EQ(password.inputField->textLabel->Text(), "•••");
    show->onClick();
    EXPECT_EQ(password.inputField->textLabel->Text(), "abc");
    EXPECT_FALSE(show->Object().ActiveSelf());
}

TEST(CreditCard, KnowsSchemesByPrefix) {
    // Name and index are separate answers. 5610 has no name yet shares index 1 with Master, while
    // Unionpay and Discover have names but index -1, so neither can be derived from the other.
    const std::tuple<const char*, const char*, int> cases[] = {
        {"4111", "Visa", 0}, {"5500", "Master", 1},    {"5018", "Maestro", 1},   {"5610", "", 1},
        {"3782", "Amex", 2}, {"6221", "Unionpay", -1}, {"6011", "Discover", -1}, {"1234", "", -1},
    };
    for (const auto& [number, name, index] : cases) {
        EXPECT_EQ(CreditCard::GetBINName(number), name);
        EXPECT_EQ(CreditCard::GetBINNameIdx(number), index) << number;
    }
    // Four bytes make six Base64 letters and two signs of padding, which are written as dots here.
    // The next check rules out that the digits were merely encoded.
    EXPECT_THAT(CreditCard::Encrypt("4242"), testing::MatchesRegex("[A-Za-z0-9+/]{6}\\.\\."));
    EXPECT_NE(CreditCard::Encrypt("4242"), "NDI0Mg..");
}

}  // namespace
