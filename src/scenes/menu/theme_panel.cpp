/*
 * Builds the panel for choosing the arrows' colours and the home tile that belongs to it. Each of
 * the three choices is a button with a small sample board, drawn from the same kSampleArrows and
 * coloured for its theme by ColorUnder. The buttons and the Apply button go into a UIThemeView,
 * and the tile's entry goes to the UIThemeController beside it.
 */
#include "scenes/menu/theme_panel.h"

#include "game/themes/ui_theme_controller.h"
#include "scenes/menu/home_screen.h"
#include "scenes/panels/panel_frame.h"

namespace Varnholt {
namespace {

using namespace kit;

constexpr Vec2 kCardSize{940, 1000};
constexpr Vec2 kChoiceSize{256, 340};
constexpr float kLineWidth = 16;

// An arrow of the sample board: along the bottom or top, then around one corner to its head.
struct SampleArrow {
    Vec2 tail;
    Vec2 corner;
    Vec2 head;
    float headDegrees;
    Color color;
};
// Positions are measured from the board's middle. Each stretch must run straight across or
// straight up, since DrawSample fills the box between its ends. The last arrow has its tail on its
// corner, so it has no bend: its first stretch shrinks to a 16 by 16 square under the end of the
// second.
constexpr SampleArrow kSampleArrows[] = {
    {{0, -105}, {-70, -105}, {-70, 96}, 90, Color::Hex(0xFF9FCB)},
    {{0, -35}, {0, 105}, {62, 105}, 0, Color::Hex(0xFFC857)},
    {{70, 35}, {70, 35}, {70, -96}, -90, Color::Hex(0x70D4FF)},
};

Color ColorUnder(ArrowColorMode theme, Color own) {
    if (theme == ArrowColorMode::Colors) return own;
    return theme == ArrowColorMode::White ? Color::White : Color::Black;
}

void DrawSample(SceneObject& board, ArrowColorMode theme) {
    for (const SampleArrow& arrow : kSampleArrows) {
        const Color color = ColorUnder(theme, arrow.color);
        for (const Vec2& end : {arrow.tail, arrow.head}) {
            const Vec2 span{std::abs(end.x - arrow.corner.x), std::abs(end.y - arrow.corner.y)};
            // The line width is added to both sides of the box. The first arrow's tail stretch,
            // from {0, -105} to {-70, -105}, is centred at {-35, -105} and measures 86 by 16. The
            // surplus of 8 at each end closes the corner where two stretches meet.
            Shape(board, "Line", Center((end + arrow.corner) / 2.f, span + kLineWidth), color);
        }
        const auto head = Picture(board, "menu/arrow_head", Center(arrow.head, {46, 46}), color);
        head->Object().SetLocalEulerAngles({0, 0, arrow.headDegrees});
    }
}

Ref<Button> BuildChoice(SceneObject& row, ArrowColorMode theme) {
    const ButtonParts choice = BareButton(row, "Theme:" + EnumName(theme), Sized(kChoiceSize));
    const auto board = Shape(*choice.body, "Board", Fill(), kSkyTop, 40);
    DrawSample(board->Object(), theme);
    Text(*choice.body, EnumName(theme), Bottom({0, -56}, {kChoiceSize.x, 64}), kBodySize, kInk);

    // After the body, which makes it the button's second child.
    const auto mark = Shape(choice.Object(), "Mark", Fill(-14), kGo, 54);
    mark->SetStroke(10);
    Picture(Shape(mark->Object(), "Tick", TopRight({-14, -14}, {72, 72}), kGo)->Object(), "icons/check", Fill(10));
    return choice;
}

}  // namespace

void BuildThemePanel(SceneObject& panels, SceneObject& tiles) {
    const PanelFrame frame = BuildPanelFrame(panels, Panel::Theme, "Arrow theme", kCardSize);
    frame.AnimateWithPanel();

    // Three choices of 256 with two gaps of 34 take 836 of the card's 940.
    SceneObject& choices = Row(*frame.card, "Choices", Top({0, -420}, {kCardSize.x, kChoiceSize.y}), 34);
    const auto view = frame.object->AddComponent<UIThemeView>();
    view->ColorsArrowButton = BuildChoice(choices, ArrowColorMode::Colors);
    view->WhiteArrowButton = BuildChoice(choices, ArrowColorMode::White);
    view->BlackArrowButton = BuildChoice(choices, ArrowColorMode::Black);
    view->ChangeTheme = TextButton(*frame.card, "ApplyTheme", "Apply", Bottom({0, 164}, kButtonSize));
    frame.AddController<UIThemeController>()->MainMenuButton = BuildHomeTile(tiles, "Theme", "icons/theme", "Theme");
}

}  // namespace Varnholt
