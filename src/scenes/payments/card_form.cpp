// The card form: six fields, each with a title above and a notice below, and the picture that explains the CVC.
#include "engine/scene/template.h"
#include "engine/ui/input_field.h"
#include "engine/ui/mask.h"
#include "engine/ui/scroll_view.h"
#include "payments/deposit/credit_card_ui.h"
#include "payments/toolbox/helper_funcs.h"
#include "scenes/kit/controls.h"
#include "scenes/kit/popup_motion.h"
#include "scenes/payments/deposit_screens.h"
#include "scenes/store/product_looks.h"

namespace Varnholt {
namespace {

using namespace kit;

constexpr Vec2 kCardSize{960, 1720};
constexpr float kFullWidth = 840;
constexpr float kHalfWidth = 405;
// (840 - 405) / 2 = 217.5. Boxes centred that far to either side end flush with the full-width
// ones and leave 30 between them.
constexpr float kHalfOffset = (kFullWidth - kHalfWidth) / 2;
constexpr float kBoxHeight = 120;
constexpr float kTitleHeight = 56;
// A title of 56 and a box of 120 leave 86 for the notice, whose text reaches 44 + 38 = 82 below
// the box.
constexpr float kRowHeight = 262;
constexpr int kRows = 4;

struct Field {
    const char* object;
    std::string_view placeholder;
    int characterLimit;
    int row;
    float x;  // 0 for the full width
};
// The form goes by the object names, and BuildFields looks up "InputField_CVC" to hang the help on
// it. Fields are built in this order, so later ones are drawn over earlier ones.
constexpr Field kFields[] = {
    {"InputField_Number", "0000 0000 0000 0000", 23, 0, 0},
    {"InputField_Date", "MM/YY", 7, 1, -kHalfOffset},
    {"InputField_CVC", "3 or 4 digits", 4, 1, kHalfOffset},
    {"InputField_First", "As on the card", 40, 2, -kHalfOffset},
    {"InputField_Last", "As on the card", 40, 2, kHalfOffset},
    {"InputField_Email", "name@example.com", 100, 3, 0},
};

void BuildNotice(SceneObject& box) {
    SceneObject& notice = Node(box, "Notice");
    const auto text = Paragraph(notice, {}, {{0, 0}, {1, 0}, {6, -44}, {-12, 76}}, 29, kWrong);
    text->SetAlignment(TextAlignment::TopLeft);

    // Both marks take the same spot. They reach 46 + 24 = 70 in from the right edge, within the 80
    // that BuildField keeps free of typed text.
    const auto mark = [&](const char* name, std::string_view art, Color color) {
        SceneObject& disc = Shape(notice, name, Right({-46, 0}, {48, 48}), color)->Object();
        Picture(disc, art, Fill(8));
    };
    mark("W", "icons/close", kAlert);
    mark("R", "icons/check", kGo);
}

void BuildField(SceneObject& content, const Field& look) {
    // How far the box's upper edge lies below the top of the content. For row 1 that is 262 + 56 =
    // 318; the box is placed by its centre, 60 further down.
    const float top = static_cast<float>(look.row) * kRowHeight + kTitleHeight;
    const Vec2 size{look.x == 0 ? kFullWidth : kHalfWidth, kBoxHeight};
    SceneObject& box = Node(content, look.object, Top({look.x, -top - kBoxHeight / 2}, size));
    const auto field = box.AddComponent<InputField>();
    field->SetCharacterLimit(look.characterLimit);
    DressField(*field, look.placeholder);
    field->placeholder->Object().SetName("Placeholder");
    field->textLabel->Object().SetOffsetMax({-80, 0});  // room for the mark

    const Place above{{0, 1}, {1, 1}, {6, kTitleHeight / 2 + 2}, {-12, kTitleHeight}};
    const auto title = Text(box, {}, above, kCaptionSize, kIconInk);
    title->SetAlignment(TextAlignment::Left);
    title->Object().SetName("Title");
    BuildNotice(box);
}

// The back of a card, with its code ringed.
void BuildCvcHelp(SceneObject& box) {
    // Hangs on the title that BuildField made and named, so the field has to be built first.
    const ButtonParts help = BareButton(*box.Find("Title"), "HelpBtn", Left({120, 0}, {52, 52}));
    // Negative padding widens the tap area beyond the small disc, to 52 + 2 * 34 = 120 across.
    help.Object().GetComponent<Image>()->SetRaycastPadding({-34, -34, -34, 0});  // clear of the box below
    Text(Shape(*help.body, "Disc", Fill(4), kLilac)->Object(), "?", Fill(), 32);

    SceneObject& back = Shape(box, "FloatCVC", Top({0, 56}, {kHalfWidth, 256}), kIconInk, 32)->Object();
    // With its pivot on the lower edge, the picture stands 56 above the box and rises from there.
    // Its top is then 318 - 56 - 256 = 6 below the top of the content, just inside what the
    // viewport's mask lets through. A taller picture would be cut off.
    back.SetPivot({0.5f, 0});
    Shape(back, "Stripe", {{0, 1}, {1, 1}, {0, -52}, {0, 48}}, kInk, 0);
    Shape(back, "Signature", Center({-55, 0}, {235, 52}), kWell, 10);
    SceneObject& code = Shape(back, "Code", Center({122, 0}, {106, 64}), kGold, 18)->Object();
    Text(code, "123", Fill(), kCaptionSize, kInk);
    Text(back, "On the back of your card", Bottom({0, 50}, {kHalfWidth - 40, 44}), 30);
}

void BuildFields(SceneObject& card) {
    // The lower inset comes to 1720 - 270 - 4 * 262 = 402, which makes the viewport exactly as
    // tall as the content, so all four rows show at once. It also stays clear of the pay button,
    // whose upper edge is 290 + 85 = 375 above the rim. Another row would need a taller card.
    SceneObject& viewport = Node(card, "ScrollView", Fill(20, 270, 20, kCardSize.y - 270 - kRows * kRowHeight));
    viewport.AddComponent<RectMask>();
    SceneObject& content = Node(viewport, "Content", TopBand(kRows * kRowHeight));
    const auto view = viewport.AddComponent<ScrollView>();
    view->content = content;
    view->movement = ScrollView::Movement::Clamped;

    for (const Field& field : kFields) BuildField(content, field);
    BuildCvcHelp(*content.Find("InputField_CVC"));
}

void BuildPromise(SceneObject& card) {
    Picture(card, "icons/lock", Bottom({-345, 110}, {44, 44}), kSoftInk);
    Text(card, "The game never keeps your card details.", Bottom({30, 110}, {680, 50}), 34, kSoftInk);
}

}  // namespace

void BuildCardForm(SceneObject& root) {
    const BuildScope scope;
    SceneObject& canvas = RootCanvas("Card Form", kCardFormOrder, &root);
    const auto form = canvas.AddComponent<CreditCardUI>();
    Dimmer(canvas);

    SceneObject& card = Card(canvas, kCardSize);
    card.SetName("No_Main");
    PopInWhenShown(card);
    Title(card, "Pay by card");
    CloseButton(Node(card, "_OnClose_"));
    const auto product = Text(card, {}, Top({0, -205}, {kFullWidth, 60}), kBodySize, kSoftInk);
    BuildFields(card);
    const auto pay = TextButton(card, "OnConfirm", {}, Bottom({0, 290}, {kFullWidth, 170})).label;
    BuildPromise(card);
    // Over the promise, between the button and the card's lower rim.
    BuildCannotSaveNotice(card, Bottom({0, 110}, {kFullWidth, 160}));

    // The product's title and the pay button's text are blank until the first refresh. The
    // commodity's id is cast straight to a ProductKeyType, so the two must use the same numbers.
    form->Refreshed.Add(form, [product, pay](const NetWork::Commodity& commodity) {
        product->SetText(LookOf(static_cast<ProductKeyType>(commodity.id)).title);
        pay->SetText("Pay $" + HelperFuncs::AutoDoubleCash(commodity.amount));
    });
    // Added last, so while it is active it lies in front of the whole card and takes the taps
    // meant for it. Anything built on the canvas after it would stay in reach.
    BareButton(canvas, "ClickCVC", Fill());
}

}  // namespace Varnholt
