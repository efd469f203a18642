// The tiles and their states, the banner, the rising text and the frost.
#include "scenes/power_ups/power_up_bar.h"

#include "game/powerups/bar/pu_ui_behavior.h"
#include "game/powerups/bar/pu_ui_controller.h"
#include "game/powerups/behaviors/pu_freeze_visuals_behavior.h"
#include "game/powerups/pu_settings.h"
#include "scenes/kit/controls.h"

namespace Varnholt {
namespace {

using namespace kit;

constexpr float kTileRadius = 40;
constexpr float kTileGap = 36;
constexpr float kBarY = 160;
constexpr Color kIce = Color::Hex(0x70D4FF, 0.75f);

// Names each tile after its power-up, such as "PU:Hammer". The name is set here and not in
// BuildTile because it comes from the settings, and it is set again whenever the visuals are
// applied.
class NamedTile final : public PUUIBehavior {
    void ApplyVisuals() override {
        PUUIBehavior::ApplyVisuals();
        Object().SetName("PU:" + EnumName(Settings().Type()));
    }
};

// Switches the object off and hands the same one back, so that a part can be built, hidden and
// stored in one expression.
SceneObject& Hidden(SceneObject& object) {
    object.SetActive(false);
    return object;
}

// The fill is anchored at the bottom, so as its amount falls the ice sinks from the top. The text
// is added after it and so lies above it. Both hang on one hidden object and appear together.
void AddCountdown(PUUIBehavior& tile, SceneObject& face) {
    tile.timerObject = Hidden(Node(face, "Countdown"));
    tile.timerBackground = Shape(*tile.timerObject, "Left", Fill(), kIce, kTileRadius);
    tile.timerBackground->SetType(ImageType::Filled);
    tile.timerBackground->SetFillMethod(FillMethod::Vertical);
    tile.timerBackground->SetFillOrigin(FillOrigin::Bottom);
    tile.timerText = Text(*tile.timerObject, {}, Fill(10), kTitleSize, kInk);
}

// The stock and the plus sign get the same place on the tile. Neither is switched off here, unlike
// the countdown and the lock.
void AddBadges(PUUIBehavior& tile, SceneObject& content) {
    const BadgeParts stock = Badge(content, {});
    tile.amountContainerObject = stock.dot->Object();
    tile.amountText = stock.label;
    tile.amountPurchaseObject = Badge(content, {}, kGo).dot->Object();
    Picture(*tile.amountPurchaseObject, "icons/plus", Fill(10));
}

// The lock goes on the button's body, beside Content and not in it. It can therefore show while
// the default elements are switched off.
void AddLock(PUUIBehavior& tile, SceneObject& body) {
    tile.lockStateObject = Hidden(Shape(body, "Lock", Fill(), kShade, kTileRadius)->Object());
    Picture(*tile.lockStateObject, "icons/lock", Center({0, 22}, {76, 76}), kLilac);
    tile.lockText = Text(*tile.lockStateObject, {}, Bottom({0, 40}, {140, 44}), 32, kMist);
}

// Serves as the bar's item template, so it runs once for each tile that is made from it. The
// parent is dereferenced at once and must not be null. The order of the parts is their order of
// drawing.
Ref<PUUIBehavior> BuildTile(SceneObject* parent) {
    const ButtonParts parts = BareButton(*parent, "Power-up", Sized(kTileSize));
    const auto tile = parts.Object().AddComponent<NamedTile>();
    SceneObject& content = Node(*parts.body, "Content");
    tile->defaultElementsObjects = content;
    // Reaches 13 beyond the tile on every side, and its radius is larger by the same 13 (40 + 13 =
    // 53), so the rim is equally wide round the corners. It is added before the tile, which covers
    // all but that rim.
    tile->selectedOutlineObject = Hidden(Shape(content, "Selected", Fill(-13), kGold, kTileRadius + 13)->Object());

    tile->backgroundImage = Raised(content, "Tile", Fill(), kCard, kTileRadius).face;
    SceneObject& face = tile->backgroundImage->Object();
    tile->iconImage = Picture(face, {}, Fill(20));
    // Added after the tile, so it shades the face with its icon and countdown. The badges come
    // later and stay bright.
    tile->busyStateVisualsObject = Hidden(Shape(content, "Busy", Fill(), kShade, kTileRadius)->Object());
    AddCountdown(*tile, face);
    AddBadges(*tile, content);
    AddLock(*tile, *parts.body);

    // The curve begins and ends at 1, so a bounce leaves the tile at its own scale. The three axes
    // share it, which keeps the tile's proportions.
    const AnimationCurve swell{{{0, 1}, {0.4f, 1.14f}, {1, 1}}};
    tile->bounce.bounceDuration = 0.25f;
    tile->bounce.bounceScaleX = swell;
    tile->bounce.bounceScaleY = swell;
    tile->bounce.bounceScaleZ = swell;
    return tile;
}

// The whole box is hidden, pill and text together, and it is the box that the bar gets as the
// transform to move. It sits 130 above the bar's own height, at 290.
void AddFloatingText(PUUIController& bar) {
    SceneObject& box = Hidden(Node(bar.Object(), "Floating Text", Bottom({0, kBarY + 130}, {600, 60})));
    Shape(box, "Pill", Fill(0, -10, 0, -10), kInk);
    bar.floatingTextRectTransform = box;
    bar.floatingText = Text(box, {}, Fill(24, 0, 24, 0));
}

// Where the top bar is, so that it hides nothing of the board.
void AddSelectionBanner(PUUIController& bar) {
    SceneObject& topBar = Node(bar.Object(), "Top Bar", TopBand(216));
    const RaisedShape banner = Raised(topBar, "Selection", Fill(40, 32, 40, 32), kCard, 48);
    // The banner catches taps itself, so they don't reach what it covers.
    banner.face->SetRaycastTarget(true);
    SceneObject& face = banner.face->Object();
    bar.showSelectionPanel = true;
    // Hides the root and not just the face, since the raised shape has parts outside the face.
    bar.selectionPanelObject = Hidden(*banner.root);
    bar.selectionIconImage = Picture(face, {}, Left({84, 0}, {104, 104}));
    // The 150 kept free on both sides leaves room for the icon on the left and the close button on
    // the right.
    bar.selectionDescriptionText = Paragraph(face, {}, Fill(150, 8, 150, 8), 52, kInk);

    const ButtonParts close = CloseButton(face);
    // Replaces the place that CloseButton chose with one that suits the low banner.
    Put(close.Object(), Right({-76, 0}, {96, 106}));
    bar.selectionCloseButton = close;
}

}  // namespace

// Builds the frame only: the tiles come later from `itemTemplate`, inside the row. The floating
// text is added first and the banner last, so the banner lies over both the text and the row.
Ref<PUUIController> BuildPowerUpBar(SceneObject& safeArea) {
    const auto bar = Node(safeArea, "Power-ups").AddComponent<PUUIController>();
    AddFloatingText(*bar);
    bar->containerTransform = Row(bar->Object(), "Bar", Bottom({0, kBarY}, {kReferenceSize.x, kTileSize.y}), kTileGap);
    bar->itemTemplate = BuildTile;
    AddSelectionBanner(*bar);
    return bar;
}

// Only the picture is hidden. The object with the behaviour stays active, so it is still there to
// show the frost. The picture reaches 8 past the page's edges and gives up its proportions to
// cover a page of any shape.
void BuildFrost(SceneObject& page) {
    const auto frost = Node(page, "Frost").AddComponent<PUFreezeVisualsBehavior>();
    frost->overlayImage = Picture(frost->Object(), "power_ups/frost", Fill(-8));
    frost->overlayImage->SetPreserveAspect(false);
    frost->freezeSound = AudioClip("freeze");
    Hidden(frost->overlayImage->Object());
}

}  // namespace Varnholt
