/*
 * Builds the menu's home screen under a canvas and hands back the objects that other features
 * attach to. BuildHomeScreen makes a UIMainMenu page with a safe area, then fills it from back to
 * front: scenery, map, play button, top bar, tile columns, bottom bar. The helpers write straight
 * into the page, the map panel and the HomeScreen result, so a later step may read what an earlier
 * one stored. SlideIn comes last, since it needs the finished parts. BuildHomeTile also serves the
 * feature panels, which add their own entries to the two columns.
 */
#include "scenes/menu/home_screen.h"

#include "engine/ui/layout/layout_group.h"
#include "game/menu/static_map_panel.h"
#include "game/menu/ui_main_menu.h"
#include "payments/purchases/iap_item.h"
#include "scenes/economy/counters.h"
#include "scenes/kit/controls.h"
#include "scenes/menu/bottom_bar.h"
#include "scenes/menu/level_map.h"
#include "shell/animation/home_ui_animator.h"

namespace Varnholt {
namespace {

using namespace kit;

constexpr Vec2 kPlaySize{620, 176};
constexpr float kTileGap = 88;  // holds a caption
constexpr Vec2 kColumnSize{kTileSize.x, 800};
// The place is given by its centre: 260 to the column's top edge plus half of 800 puts the centre
// 660 below the top of the safe area.
constexpr Vec2 kColumnOffset{136, -260 - kColumnSize.y / 2};
constexpr float kSlideStagger = 0.05f;  // seconds

SceneObject& BuildTileColumn(SceneObject& parent, std::string name, const Place& place) {
    SceneObject& column = Column(parent, std::move(name), place, kTileGap);
    column.GetComponent<LayoutGroup>()->SetAlignment(ChildAlignment::Top);
    return column;
}

// Two scraps of a board, barely lighter than the sky.
void BuildScenery(SceneObject& parent) {
    const Color faint = Color::Hex(0x5560A8);
    Picture(parent, "menu/sky_arrows", BottomLeft({130, 700}, {192, 320}), faint);
    Picture(parent, "menu/sky_arrows", BottomRight({-130, 780}, {192, 320}), faint)
        ->Object()
        .SetLocalEulerAngles({0, 0, 180});
}

// Needs page.safeAreaRectTransform to be set already, as the bar becomes its child.
SceneObject& BuildTopBar(UIMainMenu& page, HomeScreen& home) {
    SceneObject& bar = Node(*page.safeAreaRectTransform, "Top Bar");
    page.coinsPanel = BuildCoinCounter(bar, kCoinCounterPlace, true);
    home.flightTargets.coins = page.coinsPanel->icon->Object();
    home.flightTargets.lives = BuildLivesIndicator(bar)->livesCountText->Object().Parent();
    home.settingsButton = RoundButton(bar, "Settings", "icons/menu", TopRight({-108, -108}, {108, 108}));
    return bar;
}

// The holder carries both the button and the level tag, so the slide moves them as one. The tag's
// centre is 6 above the button's top edge, which leaves 34 of its 56 units sticking out.
SceneObject& BuildPlayButton(SceneObject& parent, StaticMapPanel& map) {
    SceneObject& holder = Node(parent, "Play Area", Bottom({0, 390}, kPlaySize));
    const ButtonParts play = TextButton(holder, "Play", {}, Sized(kPlaySize));
    map.playButton = play;
    map.playButtonText = play.label;
    const auto tag = Shape(*play.body, "Level Type", Top({0, 6}, {170, 56}), kCard);
    map.levelTypeText = Text(tag->Object(), {}, Fill(16, 0, 16, 0), 36, kInk);
    return holder;
}

void SlideIn(SceneObject& page, std::vector<UIItem> items) {
    const auto animator = page.AddComponent<HomeUIAnimator>();
    animator->playMode = PlayMode::Together;
    animator->ease = motion::Ease::OutCubic;  // an overshoot would lift the bottom bar off the edge
    for (UIItem& item : items) item.delay = kSlideStagger;
    animator->uiItems = std::move(items);
}

}  // namespace

HomeScreen BuildHomeScreen(SceneObject& canvas) {
    const auto page = Page<UIMainMenu>(canvas, "UIMainMenu");
    SceneObject& safeArea = Node(page->Object(), "Safe Area");
    page->safeAreaRectTransform = safeArea;
    BuildScenery(safeArea);
    page->staticMapPanel = BuildLevelMap(safeArea, Fill(0, 220, 0, 670));
    SceneObject& playArea = BuildPlayButton(safeArea, *page->staticMapPanel);
    page->tapToPlayRect = playArea;

    HomeScreen home;
    // BuildPlayButton has stored the button in the map panel by now; before that call there is no
    // button to read here.
    home.flightTargets.powerUps = page->staticMapPanel->playButton->Object();
    SceneObject& topBar = BuildTopBar(*page, home);
    home.leftTiles = BuildTileColumn(safeArea, "Left Tiles", TopLeft(kColumnOffset, kColumnSize));
    // Only x changes sign: {136, -660} becomes {-136, -660}, the mirror image of the left column.
    home.rightTiles = BuildTileColumn(safeArea, "Right Tiles", TopRight(kColumnOffset * Vec2(-1, 1), kColumnSize));
    page->noAdsButton = BuildHomeTile(*home.rightTiles, "NoAds", "menu/no_ads_sign", "No ads")->MainButton;
    // Checked once, while the screen is built, so this line does not follow a later purchase.
    page->noAdsButton->Object().SetActive(!IAPItem::SaveOf(ProductKeyType::NoAds)->IsPurchased());

    SlideIn(page->Object(), {{topBar, {0, 320}},
                             {BuildBottomBar(safeArea), {0, -360}},
                             {home.leftTiles, {-UIMainMenu::BUTTONS_RIGHT_OFFSET_X, 0}},
                             {home.rightTiles, {UIMainMenu::BUTTONS_RIGHT_OFFSET_X, 0}},
                             {playArea, {0, -640}}});
    return home;
}

// The returned entry is what a feature's controller keeps as its MainMenuButton; callers that only
// need the click take its MainButton.
Ref<MainMenuButtons> BuildHomeTile(SceneObject& column, std::string name, std::string_view art,
                                   std::string_view caption) {
    const ButtonParts tile = TileButton(column, std::move(name), art, Sized(kTileSize), caption);
    const BadgeParts badge = Badge(*tile.body, "!");
    badge.dot->Object().SetActive(false);

    const auto entry = tile.Object().AddComponent<MainMenuButtons>();
    entry->MainButton = tile;
    entry->Text = tile.label;
    entry->ClaimRemainAmountRect = badge.dot->Object();
    entry->ClaimRemainAmount = badge.label;
    return entry;
}

}  // namespace Varnholt
