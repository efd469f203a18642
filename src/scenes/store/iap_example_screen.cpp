/*
 * Builds the canvas of a product list: a backdrop, a restore button, a scrolling list and a log
 * beneath it. The list gets no rows here, since BuildRow is handed to the script as its row
 * template and not called.
 */
#include "scenes/store/iap_example_screen.h"

#include "core/views/log_view.h"
#include "engine/ui/scroll_view.h"
#include "scenes/kit/controls.h"
#include "scenes/payments/deposit_screens.h"

namespace Varnholt {
namespace {

using namespace kit;

constexpr Vec2 kRowSize{1000, 180};
constexpr float kHeaderHeight = 210;
constexpr float kLogHeight = 520;

// center runs from the row's left edge to the middle of the text, so the text box starts at
// center.x - width / 2. For the name 330 - 280 and for the type 200 - 150 both give 50, which
// lines the two up.
Ref<Label> BuildCaption(SceneObject& row, Vec2 center, float width, float size, Color color) {
    const auto label = Text(row, {}, Left(center, {width, 64}), size, color);
    label->SetAlignment(TextAlignment::Left);
    return label;
}

Ref<ItemPanelScript> BuildRow(SceneObject* list) {
    SceneObject& row = Card(*list, kRowSize);
    const auto item = row.AddComponent<ItemPanelScript>();
    item->nameText = BuildCaption(row, {330, 36}, 560, kHeadingSize, kInk);
    item->typeText = BuildCaption(row, {200, -30}, 300, kCaptionSize, kSoftInk);
    item->priceText = BuildCaption(row, {490, -30}, 240, kCaptionSize, kSoftInk);
    item->purchasedMark = Picture(row, "icons/check", Right({-330, 0}, {72, 72}), kGo)->Object();
    item->buyButton = TextButton(row, "Buy", "Buy", Right({-150, 0}, {220, 120}));
    return item;
}

}  // namespace

Ref<IAPExampleScript> BuildIAPExampleScreen(SceneObject* parent) {
    SceneObject& canvas = RootCanvas("Purchases Example", kDepositOrder - 1, parent);
    const auto script = canvas.AddComponent<IAPExampleScript>();
    Backdrop(canvas);
    script->restoreButton = TextButton(canvas, "Restore", "Restore purchases", Top({0, -110}, {640, 130}), kLilac);
    // The insets leave the top 210 to the header and the bottom 520 to the log.
    script->content = ScrollList(canvas, "Products", Fill(0, kHeaderHeight, 0, kLogHeight), 24)->content;
    script->itemTemplate = BuildRow;

    SceneObject& log = Shape(canvas, "Log", BottomBand(kLogHeight), kShade, 0)->Object();
    Paragraph(log, "", Fill(30), kCaptionSize, kMist)->Object().AddComponent<LogView>();
    return script;
}

}  // namespace Varnholt
