// The choice of how to pay, under what is being bought and its price.
#include "engine/scene/template.h"
#include "payments/deposit/deposit_info_ui.h"
#include "payments/deposit/payment_orders.h"
#include "scenes/kit/controls.h"
#include "scenes/kit/popup_motion.h"
#include "scenes/payments/deposit_screens.h"
#include "scenes/store/product_looks.h"

namespace Varnholt {
namespace {

using namespace kit;

constexpr Vec2 kCardSize{920, 1550};
constexpr float kInnerWidth = 800;
constexpr Vec2 kChannelSize{kInnerWidth, 170};
// Between the channels and "Contact us", which stays in reach, the notice that no payment was started covers the
// line on what a payment is: there is none to speak of then.
constexpr float kNoticeMiddle = 269;

// `object` becomes the button's name, by which the screen finds it, so it can't be changed here
// alone.
struct Channel {
    const char* object;
    std::string_view title;
    std::string_view art;
    Color color;
};
constexpr Channel kChannels[] = {
    {"OnPaypal", "PayPal", "icons/wallet", kLilac},
    {"OnCredit", "Credit or debit card", "icons/card", kAlert},
    {"OnCashApp", "Cash App", "icons/cash", kGo},
};

// The listener fills in the picture and the title. The price isn't set here: its label is named
// "Value" for the screen to find.
void BuildSummary(DepositInfoUI& screen, SceneObject& info) {
    SceneObject& well = Well(info, Top({0, -350}, {kInnerWidth, 280}));
    well.SetName("Amount");
    const auto picture = Picture(well, {}, Left({160, 0}, {210, 210}));
    // In a well 280 tall, the title takes 36 to 110 from the top and the price 110 to 250, so they
    // meet without overlapping.
    const auto title = Text(well, {}, Fill(320, 36, 40, 170), 54, kSoftInk);
    const auto price = Text(well, {}, Fill(320, 110, 40, 30), 116, kInk);
    title->SetAlignment(TextAlignment::Left);
    price->SetAlignment(TextAlignment::Left);
    price->Object().SetName("Value");

    screen.Refreshed.Add(&screen, [picture, title](const NetWork::Commodity& commodity) {
        const ProductLook look = LookOf(static_cast<ProductKeyType>(commodity.id));
        picture->SetSprite(Sprite(look.art));
        // Icons are drawn in ink, while white leaves other art in its own colours. The colour is
        // set on each refresh because the picture is reused: after an icon, coloured art would
        // otherwise stay tinted.
        picture->SetColor(look.art.starts_with("icons/") ? kIconInk : Color::White);
        title->SetText(look.title);
    });
}

void BuildChannel(SceneObject& column, const Channel& channel) {
    const ButtonParts parts = RaisedButton(column, channel.object, Sized(kChannelSize), Color::White, 44);
    // The lip takes the tone that belongs to kWell, the outline's colour, since the face itself is
    // white.
    parts.shape.lip->SetColor(LipOf(kWell));
    SceneObject& face = parts.shape.face->Object();
    Shape(face, "Outline", Fill(), kWell, 44)->SetStroke(4);
    Picture(Shape(face, "Disc", Left({88, 0}, {112, 112}), channel.color)->Object(), channel.art, Fill(20));
    // The title starts at 176, past the disc, which ends at 88 + 56 = 144. It stops 100 short of
    // the right edge, before the arrow, which reaches 64 + 28 = 92 in.
    Text(face, channel.title, Fill(176, 0, 100, 0), 52, kInk)->SetAlignment(TextAlignment::Left);
    Picture(face, "icons/next", Right({-64, 0}, {56, 56}), kSoftInk);
}

void BuildFooter(SceneObject& card) {
    Text(card, "One payment in US dollars. No subscription.", Bottom({0, kNoticeMiddle}, {kInnerWidth, 50}), 34,
         kSoftInk);
    SceneObject& contact = Node(Node(card, "Contact", Bottom({0, 110}, {400, 100})), "Button");
    const ButtonParts parts = BareButton(contact, "Contact", Fill());
    Picture(*parts.body, "icons/mail", Center({-130, 0}, {56, 56}), kIconInk);
    Text(*parts.body, "Contact us", Center({38, 0}, {250, 60}), kBodySize, kIconInk);
}

}  // namespace

// The fill has the card's colour, to hide what lies beneath. That works when the notice is added
// after the things it covers, as both callers do.
void BuildCannotSaveNotice(SceneObject& card, const Place& place) {
    SceneObject& notice = Shape(card, "CannotSave", place, kCard, 28)->Object();
    Shape(notice, "Outline", Fill(), kAlert, 28)->SetStroke(4);
    Paragraph(notice, PaymentOrders::kCannotRecordText, Fill(28, 14, 28, 14), 34, kWrong);
    notice.SetActive(false);
}

void BuildDepositScreen(SceneObject& root) {
    const BuildScope scope;
    SceneObject& canvas = RootCanvas("Deposit Screen", kDepositOrder, &root);
    const auto screen = canvas.AddComponent<DepositInfoUI>();
    Dimmer(canvas);

    SceneObject& card = Card(canvas, kCardSize);
    card.SetName("No_Main");
    PopInWhenShown(card);
    Title(card, "Checkout");
    CloseButton(Node(card, "OnClose"));

    SceneObject& info = Node(card, "Info");
    BuildSummary(*screen, info);
    Text(info, "Choose how to pay", Top({0, -555}, {kInnerWidth, 60}), kBodySize, kSoftInk);
    // Three channels take 3 * 170 + 2 * 22 = 554 of the 560. A fourth would need 746 and run into
    // the notice below.
    SceneObject& channels = Column(info, "Channels", Top({0, -895}, {kInnerWidth, 560}), 22);
    for (const Channel& channel : kChannels) BuildChannel(channels, channel);
    BuildFooter(card);
    // Spans 184 to 354 above the lower rim, over the contact button, which ends at 160, and under
    // the channels, which end at 375. It has to follow BuildFooter to be drawn over its line of
    // text.
    BuildCannotSaveNotice(card, Bottom({0, kNoticeMiddle}, {kInnerWidth, 170}));
}

}  // namespace Varnholt
