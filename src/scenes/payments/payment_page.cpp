// The provider's page under a toolbar, and the developer panel that takes its place on a development host.
#include "engine/ui/input_field.h"
#include "engine/ui/layout/content_size_fitter.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/mask.h"
#include "engine/ui/scroll_view.h"
#include "payments/module/image_spiner.h"
#include "payments/web_view/payment_web_view_canvas.h"
#include "payments/web_view/web_view_frame.h"
#include "scenes/kit/controls.h"
#include "scenes/payments/deposit_screens.h"

namespace Varnholt {
namespace {

using namespace kit;

constexpr float kToolbarHeight = 190;
// Holds the address controls as well, which end 372 + 50 = 422 below the top.
constexpr float kDeveloperToolbarHeight = 440;
constexpr float kHostBarHeight = 100;
constexpr float kPageWidth = 880;
constexpr Vec2 kPanelSize{960, 1560};
constexpr float kFieldWidth = 840;

// Returns a builder for one block of the page. Size and colour are captured by value, because the
// builder is called after this function has returned. The width stays at 880 and the fitter takes
// the height from the wrapped text, so the height given first doesn't last.
Template<Label> BlockOfText(float size, Color color) {
    return [size, color](SceneObject* parent) {
        const auto label = Paragraph(*parent, {}, Sized({kPageWidth, size}), size, color);
        label->SetAutoSize(0);
        label->Object().AddComponent<ContentSizeFitter>()->SetVerticalFit(FitMode::PreferredSize);
        return label;
    };
}

Ref<Button> BuildLink(SceneObject* parent) {
    return TextButton(*parent, "Link", {}, Sized({kPageWidth, 140}), kSkyTop);
}

Ref<Label> BuildHostBar(SceneObject& frame) {
    SceneObject& bar = Shape(frame, "Host", TopBand(kHostBarHeight), Color::Hex(0xECEEFA), 0)->Object();
    return Text(bar, {}, Fill(60, 0, 60, 0), kCaptionSize, kSoftInk);
}

// Makes one page view: a background, a scrolling list that starts below the host bar, and the bar
// itself. The list is left empty; the frame gets three builders with which headings, texts and
// links can be made in it.
Ref<WebViewFrame> BuildWebView(SceneObject* parent) {
    SceneObject& root = Node(*parent, "Web View");
    const auto frame = root.AddComponent<WebViewFrame>();
    frame->background = root.AddComponent<Image>();
    frame->content = ScrollList(root, "Page", Fill(0, kHostBarHeight, 0, 0), 36)->content;
    frame->content->GetComponent<LayoutGroup>()->SetPadding({0, 0, 110, 110});
    frame->hostText = BuildHostBar(root);
    // Added after the list and the bar, so it turns in front of them.
    frame->spinner = Picture(root, "loading/spinner", Sized({140, 140}), kLilac)->Object();
    frame->spinner->AddComponent<ImageSpiner>();
    frame->headingTemplate = BlockOfText(68, kInk);
    frame->textTemplate = BlockOfText(kBodySize, kSoftInk);
    frame->linkTemplate = BuildLink;
    return frame;
}

Ref<InputField> BuildField(SceneObject& parent, std::string name, const Place& place, std::string_view placeholder) {
    const auto field = Node(parent, std::move(name), place).AddComponent<InputField>();
    DressField(*field, placeholder);
    // Set after DressField, so that this is the size that stays.
    field->textLabel->SetFontSize(kCaptionSize);
    return field;
}

// The view hides these outside development.
void BuildAddressControls(SceneObject& toolbar) {
    // These hang from the toolbar's top edge but lie below its 190: the first row spans 196 to
    // 304, the text under it 322 to 422.
    RoundButton(toolbar, "Back", "icons/back", TopLeft({100, -250}, {108, 108}));
    // Stretches with the toolbar, less 360. That leaves 180 at each side, where the round buttons
    // end at 100 + 54 = 154.
    BuildField(toolbar, "InputField", {{0, 1}, {1, 1}, {0, -250}, {-360, 108}}, "Address");
    RoundButton(toolbar, "Go", "icons/next", TopRight({-100, -250}, {108, 108}));

    SceneObject& scroll = Node(toolbar, "DescScrollView", {{0, 1}, {1, 1}, {0, -372}, {-100, 100}});
    SceneObject& viewport = Node(scroll, "Viewport");
    viewport.AddComponent<RectMask>();
    Paragraph(viewport, {}, Fill(), 30, kMist)->Object().SetName("Content");
}

void BuildPhonePanel(SceneObject& canvas) {
    SceneObject& panel = Node(canvas, "MobilePlatform");
    Backdrop(panel);
    // This node and the next draw nothing. They mark out the area left for the page, below the
    // plain toolbar and below the one with address controls.
    Node(panel, "WebRect", Fill(0, kToolbarHeight, 0, 0));
    Node(panel, "DevpWebRect", Fill(0, kDeveloperToolbarHeight, 0, 0));

    SceneObject& toolbar = Node(panel, "Toolbar", TopBand(kToolbarHeight));
    Text(toolbar, "Payment", Sized({600, 90}), 68);
    RoundButton(toolbar, "Close", "icons/close", Right({-108, 0}, {108, 108}));
    BuildAddressControls(toolbar);
}

void BuildDeveloperPanel(SceneObject& canvas) {
    SceneObject& panel = Node(canvas, "Editor");
    Dimmer(panel);
    SceneObject& card = Card(panel, kPanelSize);
    Title(card, "Developer commit");
    Paragraph(card, "The payment page is open in your browser. Finish there, then commit.",
              Top({0, -250}, {kFieldWidth, 120}), 42);

    // Measured from the panel's centre, going down by 220 for each field: 360, 140, -80 and -300.
    // The last box ends at -300 - 52 - 60 = -412, clear of the buttons, which begin at -545. A
    // fifth field would run into them.
    float y = 360;
    for (const char* name : {"order_id", "end_url", "url_params", "js"}) {
        Text(panel, name, Center({6, y + 38}, {kFieldWidth - 12, 52}), kCaptionSize, kIconInk)
            ->SetAlignment(TextAlignment::Left);
        // The fields are children of the panel and not of the card, and each takes its name from
        // the list, which also serves as its caption.
        BuildField(panel, name, Center({0, y - 52}, {kFieldWidth, 120}), {});
        y -= 220;
    }
    TextButton(panel, "Commit", "Commit", Center({190, -620}, {460, 150}));
    // A node of the card's size, so the button lands where it would on the card itself, though it
    // hangs from the panel.
    CloseButton(Node(panel, "Close", Sized(kPanelSize)));
    // Belongs to the canvas, so hiding the panel doesn't hide it. It spans -420 to -70 and
    // "Commit" -40 to 420, which together fill the width of the fields with a gap of 30.
    TextButton(canvas, "Copy", "Copy script", Center({-245, -620}, {350, 150}), kWell).label->SetFontSize(48);
}

}  // namespace

void BuildPaymentPage(SceneObject& root) {
    const BuildScope scope;
    SceneObject& canvas = RootCanvas("Payment Page", kPaymentPageOrder, &root);
    // The builder is handed over uncalled; the canvas makes its web view with it.
    canvas.AddComponent<PaymentWebViewCanvas>()->webViewTemp = BuildWebView;
    BuildPhonePanel(canvas);
    BuildDeveloperPanel(canvas);
}

}  // namespace Varnholt
