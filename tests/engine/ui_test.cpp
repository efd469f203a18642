// The UI through real pointer and keyboard input. The canvas has no scaler unless a test adds one, so that its
// units are the pixels of the 540 × 960 screen.
#include <gmock/gmock.h>

#include <fmt/format.h>

#include "engine/base/time.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/layout/content_size_fitter.h"
#include "engine/ui/layout/grid_layout_group.h"
#include "engine/ui/layout/layout_element.h"
#include "engine/ui/mask.h"
#include "engine/ui/pointer/event_system.h"
#include "engine/ui/pointer/event_trigger.h"
#include "engine/ui/screen_query.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "support/test_app.h"

namespace engine {
namespace {

using platform::WindowEvent;
using testing::ElementsAre;
using testing::IsEmpty;

// Builds small object trees under one canvas, sends them taps, drags, touches and keys through the
// test app, and checks what listeners heard, where things ended up and what was painted. The Ui
// fixture owns the app, the root canvas and the list of heard names, and its helpers add controls
// that report into that list. Points count from the bottom left of the screen, so this one is its
// centre, where a box without a position lands.
constexpr Vec2 kMiddle{270, 480};

// Only x and y are compared, with half a pixel of tolerance for rounding in scaled layouts.
MATCHER_P2(IsAbout, x, y, "") {
    *result_listener << "(" << arg.x << ", " << arg.y << ")";
    return Distance(Vec2(arg), Vec2(x, y)) < 0.5f;
}

// Paints where the stencil differs from the mask's value, that is, outside the shape of the mask
// above it.
class InvertedImage : public Image {
    StencilComparison Comparison() const override { return StencilComparison::NotEqual; }
};

class Ui : public testing::Test {
protected:
    Ui() { AddCanvas(root); }

    static Ref<Canvas> AddCanvas(SceneObject& object) {
        object.AddComponent<GraphicRaycaster>();
        return object.AddComponent<Canvas>();
    }
    // The size is exact and the position is an offset from the parent's centre as long as the
    // anchors stay at their defaults. A test that sets other anchors changes what the position is
    // measured from.
    static SceneObject& Box(SceneObject& parent, Vec2 size, Vec2 position = {}, std::string name = "Box") {
        SceneObject& object = parent.AddChild(std::move(name));
        object.SetSizeDelta(size);
        object.SetAnchoredPosition(position);
        return object;
    }
    template <class T = Image>
    static Ref<T> Painted(SceneObject& object, Color color = Color::White) {
        const Ref<T> image = object.AddComponent<T>();
        image->SetColor(color);
        return image;
    }
    static Ref<Label> Text(SceneObject& parent, std::string_view text, Vec2 position = {}) {
        const Ref<Label> label = Box(parent, {200, 50}, position).AddComponent<Label>();
        label->SetText(text);
        return label;
    }
    // The image gives the control a surface for the pointer to hit. It goes on before the control,
    // which for a button is the image that GetImage returns.
    template <class T>
    static Ref<T> Control(SceneObject& parent, std::string name, Vec2 position = {}) {
        SceneObject& object = Box(parent, {200, 100}, position, std::move(name));
        Painted(object);
        return object.AddComponent<T>();
    }
    // A click adds the button's name to heard. The name is copied to Control because the listener
    // needs it as well.
    Ref<Button> AddButton(SceneObject& parent, std::string name, Vec2 position = {}) {
        const Ref<Button> button = Control<Button>(parent, name, position);
        button->onClick.Add([this, name] { heard.push_back(name); });
        return button;
    }
    // 300 × 400 in the middle of the screen, over content that is 1400 high and starts at its top.
    Ref<ScrollView> AddList() {
        SceneObject& view = Box(root, {300, 400});
        Painted(view);
        view.AddComponent<RectMask>();
        SceneObject& content = Box(view, {300, 1400});
        // Anchors and pivot both sit at the top middle, so the content's anchored y is the
        // distance scrolled: 0 shows the top, and 1400 - 400 = 1000 shows the bottom.
        content.SetAnchors({0.5f, 1}, {0.5f, 1});
        content.SetPivot({0.5f, 1});
        const Ref<ScrollView> list = view.AddComponent<ScrollView>();
        list->content = content;
        return list;
    }
    Ref<InputField> AddField(std::string name, Vec2 position = {}) {
        const Ref<InputField> field = Control<InputField>(root, std::move(name), position);
        field->textLabel = Text(field->Object(), "");
        // With the text at the left, a tap near the field's left edge puts the caret before the
        // first character.
        field->textLabel->SetAlignment(TextAlignment::Left);
        field->placeholder = Text(field->Object(), "Type here");
        return field;
    }

    // Empties the list as it hands it over, so that each check sees just what came since the last
    // one.
    std::vector<std::string> Heard() { return std::exchange(heard, {}); }
    // Names heard before the tap and not yet fetched come first in the result.
    std::vector<std::string> HeardOnTap(Vec2 position = kMiddle) {
        app.Tap(position);
        return Heard();
    }
    // Window events count y down from the top, so it is turned over with the starting screen
    // height of 960. Each touch gets a frame of its own.
    void Touch(WindowEvent::Type type, int finger, Vec2 position) {
        app.Window().Post({.type = type, .position = {position.x, 960 - position.y}, .finger = finger});
        app.Step();
    }

    // The order of these members matters. heard is destroyed last, so listeners can still write to
    // it while the app shuts down, and root is created only once the app exists.
    std::vector<std::string> heard;
    test::TestApp app;
    SceneObject& root = SceneObject::Create("Canvas");
};

TEST_F(Ui, CanvasFollowsTheScreenAndItsScaler) {
    const Ref<CanvasScaler> scaler = root.AddComponent<CanvasScaler>();
    EXPECT_THAT(root.Size(), IsAbout(1080, 1920));
    SceneObject& corner = Box(root, {100, 100}, {-100, -100});
    corner.SetAnchors({1, 1}, {1, 1});
    // 540 pixels for 1080 units is a scale of 0.5, so 100 units in from the corner at (540, 960)
    // is 50 pixels.
    EXPECT_THAT(corner.Position(), IsAbout(490, 910));

    app.Resize({768, 1024});
    // Matching the width gives a scale of 768 / 1080, and 1024 pixels divided by that are 1440
    // units. Matching the height below gives 1024 / 1920, and so a width of 1440.
    EXPECT_THAT(root.Size(), IsAbout(1080, 1440));
    scaler->SetMatchWidthOrHeight(1);
    EXPECT_THAT(root.Size(), IsAbout(1440, 1920));
    scaler->SetMatchMode(ScreenMatchMode::Expand);
    app.Resize({540, 1260});
    // Expand takes the smaller of the scales 540 / 1080 and 1260 / 1920, so neither side falls
    // below the reference size.
    EXPECT_THAT(root.Size(), IsAbout(1080, 2520));
}

TEST_F(Ui, AClickIsAPressAndAReleaseOnTheSameButton) {
    const Ref<Button> button = AddButton(root, "A");
    // This child covers the middle of the button, so the tap lands on it and has to find its way
    // up to the button.
    Painted(Box(button->Object(), {40, 40}));
    AddButton(root, "B", {0, 200});
    EXPECT_THAT(HeardOnTap(), ElementsAre("A"));
    EXPECT_TRUE(EventSystem::IsPointerOverUI());

    // The button reaches 100 pixels to each side, so a release 80 away still counts as a click.
    // The next drag ends on the other button and clicks neither.
    app.Drag(kMiddle, kMiddle + Vec2(80, 0));
    EXPECT_THAT(Heard(), ElementsAre("A"));
    app.Drag(kMiddle, kMiddle + Vec2(0, 200));
    app.Press(kMiddle);
    // Leaving the foreground drops the press, so the release after coming back belongs to nothing.
    app.SetForeground(false);
    app.SetForeground(true);
    app.Step();
    app.Release(kMiddle);
    EXPECT_THAT(Heard(), IsEmpty());
    EXPECT_FALSE(button->IsPressed());

    EXPECT_THAT(HeardOnTap(kMiddle + Vec2(110, 0)), IsEmpty());
    EXPECT_FALSE(EventSystem::IsPointerOverUI());
    // Negative padding widens the area that takes hits: the edge moves from 100 to 120, past the
    // point at 110 that missed before.
    button->GetImage()->SetRaycastPadding(Insets::All(-20));
    EXPECT_THAT(HeardOnTap(kMiddle + Vec2(110, 0)), ElementsAre("A"));
}

TEST_F(Ui, WhatStopsATapAndWhatLetsItThrough) {
    AddButton(root, "Under");
    SceneObject& page = Box(root, {});
    const Ref<Canvas> canvas = AddCanvas(page);
    const Ref<CanvasGroup> group = page.AddComponent<CanvasGroup>();
    const Ref<Button> over = AddButton(page, "Over");
    const auto raycaster = page.GetComponent<GraphicRaycaster>();

    // Each case switches one thing off and names who gets the tap. Over still hears it when merely
    // transparent, nobody does when Over blocks it without reacting, and Under does when the page
    // no longer takes hits.
    const struct {
        const char* name;
        std::function<void(bool)> setNormal;
        std::vector<std::string> expected;
    } cases[] = {
        {"transparent", [&](bool normal) { group->SetAlpha(normal); }, {"Over"}},
        {"button off", [&](bool normal) { over->SetInteractable(normal); }, {}},
        {"group locked", [&](bool normal) { group->SetInteractable(normal); }, {}},
        {"group lets through", [&](bool normal) { group->SetBlocksRaycasts(normal); }, {"Under"}},
        {"raycaster off", [&](bool normal) { raycaster->SetEnabled(normal); }, {"Under"}},
        {"canvas off", [&](bool normal) { canvas->SetEnabled(normal); }, {"Under"}},
        {"scaled to nothing", [&](bool normal) { page.SetLocalScale(normal ? 1.f : 0.f); }, {"Under"}},
        {"sorted below",
         [&](bool normal) {
             // The order of -1 counts only while sorting is overridden, so it may stay set when
             // the case is undone.
             canvas->SetOverrideSorting(!normal);
             canvas->SetSortingOrder(-1);
         },
         {"Under"}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        test.setNormal(false);
        std::vector<std::string> listed;
        for (const ReachableControl& control : ReachableControls()) listed.push_back(control.name);
        // The query and a real tap must agree on what can be reached.
        EXPECT_EQ(listed, test.expected);
        EXPECT_EQ(HeardOnTap(), test.expected);
        // Undoing the change leaves a working page for the next case and shows that the setting
        // takes effect in both directions.
        test.setNormal(true);
        EXPECT_THAT(HeardOnTap(), ElementsAre("Over"));
    }
}

TEST_F(Ui, AWorldCanvasIsHitThroughTheCamera) {
    SceneObject& eye = SceneObject::Create("Camera");
    eye.SetPosition({100, 0, -10});
    // The size is half the height in view, so 1920 units fill 960 pixels, or 2 units a pixel. The
    // sign, 400 units right of the camera, shows 200 pixels from the middle, and its button spans
    // 150 to 250: 240 hits and 260 misses.
    eye.AddComponent<Camera>()->SetOrthographicSize(960);
    SceneObject& sign = SceneObject::Create("Sign");
    AddCanvas(sign)->SetMode(RenderMode::WorldSpace);
    sign.SetPosition({500, 0, 0});
    AddButton(sign, "Sign");
    EXPECT_THAT(HeardOnTap(kMiddle + Vec2(240, 0)), ElementsAre("Sign"));
    EXPECT_THAT(HeardOnTap(kMiddle + Vec2(260, 0)), IsEmpty());
}

TEST_F(Ui, EventsComeInOrderAndBubbleToWhoeverListens) {
    SceneObject& panel = Box(root, {400, 400});
    SceneObject& child = Box(panel, {100, 100});
    Painted(panel);
    Painted(child);
    // This trigger has no listeners, so events that start on the child must pass it by and reach
    // the panel.
    child.AddComponent<EventTrigger>();
    const Ref<EventTrigger> trigger = panel.AddComponent<EventTrigger>();
    int type = 0;
    // The names stand in the order of the PointerEventType values, since each index is cast to
    // that type.
    for (const char* name : {"enter", "exit", "down", "up", "click", "begin", "drag", "end", "scroll"}) {
        trigger->On(PointerEventType(type++)).Add([this, name](const PointerEvent&) { heard.push_back(name); });
    }

    app.Press(kMiddle);
    // Nine pixels are too few to start a drag, so nothing more is heard.
    app.MoveTo(kMiddle + Vec2(9, 0));
    EXPECT_THAT(Heard(), ElementsAre("enter", "down"));
    // The pointer leaves the child but not the panel, which reaches 200 to each side, so no exit
    // is heard until the release far outside. That release ends a drag and is no click.
    app.MoveTo(kMiddle + Vec2(150, 0));
    app.Release({10, 10});
    EXPECT_THAT(Heard(), ElementsAre("begin", "drag", "exit", "drag", "up", "end"));
    // The tap's result begins with what the scroll brought: entering the panel again, then the
    // scroll itself.
    app.Scroll(kMiddle, 1);
    EXPECT_THAT(HeardOnTap(), ElementsAre("enter", "scroll", "down", "up", "click"));
}

TEST_F(Ui, APressThatRemovesItsTargetStillCountsAsOverTheUI) {
    SceneObject& dim = AddButton(root, "Dim")->Object();
    // The object goes away while its own press is being delivered, so the event system must not
    // touch it afterwards.
    dim.AddComponent<EventTrigger>()->On(PointerEventType::Down).Add([&](const PointerEvent&) { dim.DestroyNow(); });
    // Placed behind Dim, this button is what the release lands on. It did not get the press, so it
    // hears no click.
    AddButton(root, "Under")->Object().SetAsFirstSibling();
    app.Press(kMiddle);
    EXPECT_TRUE(EventSystem::IsPointerOverUI());
    app.Release(kMiddle);
    EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(Ui, EachFingerPressesOnItsOwn) {
    AddButton(root, "A");
    AddButton(root, "B", {0, 200});
    Touch(WindowEvent::Type::TouchDown, 4, kMiddle);
    Touch(WindowEvent::Type::TouchDown, 7, kMiddle + Vec2(0, 200));
    // This finger comes down on empty screen and must not borrow the state of the two that are on
    // buttons.
    Touch(WindowEvent::Type::TouchDown, 8, {10, 10});
    EXPECT_TRUE(EventSystem::IsPointerOverUI(7));
    EXPECT_FALSE(EventSystem::IsPointerOverUI(8));
    Touch(WindowEvent::Type::TouchUp, 7, kMiddle + Vec2(0, 200));
    Touch(WindowEvent::Type::TouchUp, 8, {10, 10});
    // Finger 4 came first and leaves last, so the clicks are heard as B, then A.
    Touch(WindowEvent::Type::TouchUp, 4, kMiddle);
    app.Step(2);
    EXPECT_THAT(Heard(), ElementsAre("B", "A"));
    EXPECT_FALSE(EventSystem::IsPointerOverUI());
}

TEST_F(Ui, AToggleGroupKeepsOneOn) {
    const Ref<ToggleGroup> group = root.AddComponent<ToggleGroup>();
    for (const auto& [name, y] : {std::pair<std::string, float>{"A", 0}, {"B", 200}}) {
        const Ref<Toggle> toggle = Control<Toggle>(root, name, {0, y});
        toggle->SetGroup(group);
        // The name is copied into the listener because the list of pairs is gone once the loop
        // ends.
        toggle->onValueChanged.Add([this, name = name](bool on) { heard.push_back(name + (on ? " on" : " off")); });
    }
    EXPECT_THAT(HeardOnTap(), ElementsAre("A on"));
    // A tap on the toggle that is on cannot switch it off while the group forbids that, yet its
    // listener is told "on" again.
    EXPECT_THAT(HeardOnTap(), ElementsAre("A on"));
    EXPECT_THAT(HeardOnTap(kMiddle + Vec2(0, 200)), ElementsAre("A off", "B on"));
    group->allowSwitchOff = true;
    EXPECT_THAT(HeardOnTap(kMiddle + Vec2(0, 200)), ElementsAre("B off"));
}

TEST_F(Ui, ASliderFollowsThePointerWithinItsRange) {
    const Ref<Slider> slider = Control<Slider>(root, "Slider");
    slider->handleRect = Box(slider->Object(), {20, 20});
    slider->SetRange(10, 20);
    app.Tap(kMiddle + Vec2(50, 0));
    // The slider is 200 wide, so 50 right of its middle is 150 / 200 = 0.75 of the range: 10 +
    // 0.75 × 10 = 17.5.
    EXPECT_FLOAT_EQ(slider->Value(), 17.5f);
    EXPECT_THAT(slider->handleRect->Position(), IsAbout(320, 480));
    app.Drag(kMiddle, {0, 0});
    EXPECT_FLOAT_EQ(slider->Value(), 10);

    slider->direction = Slider::Direction::TopToBottom;
    slider->wholeNumbers = true;
    app.Tap(kMiddle + Vec2(0, -32));
    // Counted from the top of a height of 100, the point is at 50 + 32 = 82, which gives 18.2 and
    // rounds to 18.
    EXPECT_FLOAT_EQ(slider->Value(), 18);
}

TEST_F(Ui, AListScrollsCoastsAndSpringsBackWhileTheGameIsPaused) {
    const Ref<ScrollView> list = AddList();
    const auto scrolled = [&] { return list->content->AnchoredPosition().y; };
    // The row sits 500 above the content's centre, which is 700 below its top. That puts it 200
    // below the top, at the middle of the view.
    AddButton(*list->content, "Row", {0, 500});
    // With scaled time stopped, coasting and springing back have to run on real time.
    Time::SetScale(0);
    EXPECT_THAT(HeardOnTap(), ElementsAre("Row"));

    app.Drag(kMiddle, kMiddle + Vec2(0, 180));
    // The drag started on the row but became a scroll, so the row is not clicked.
    EXPECT_THAT(Heard(), IsEmpty());
    const float released = scrolled();
    EXPECT_NEAR(released, 180, 20);
    app.Wait(0.3);
    EXPECT_GT(scrolled(), released + 100);
    // A touch stops a list that is still coasting.
    app.Tap(kMiddle);
    EXPECT_EQ(list->Velocity().y, 0);

    list->SetVerticalNormalizedPosition(1);
    app.Drag(kMiddle, kMiddle - Vec2(0, 300));
    // Pulled past its top, the content follows with resistance, so 300 pixels of drag move it by
    // less than 200.
    EXPECT_THAT(scrolled(), testing::AllOf(testing::Lt(-50), testing::Gt(-200)));
    app.Wait(1.5);
    EXPECT_EQ(scrolled(), 0);

    app.Scroll(kMiddle, -2);
    // Two notches move 240 of the 1000 units that can be scrolled, and 1 - 0.24 = 0.76.
    EXPECT_FLOAT_EQ(list->VerticalNormalizedPosition(), 0.76f);
    list->movement = ScrollView::Movement::Clamped;
    // A fast drag of 660 from 240 leaves some way to coast, and the clamp stops it exactly at the
    // end.
    app.Drag(kMiddle - Vec2(0, 190), kMiddle + Vec2(0, 470), 0.05);
    app.Wait(1);
    EXPECT_EQ(scrolled(), 1000);
    // Content shorter than the view has nowhere to scroll, so it returns to the top.
    list->content->SetSizeDelta({300, 100});
    app.Step();
    EXPECT_EQ(scrolled(), 0);
}

TEST_F(Ui, QueriesLeaveOutWhatCannotBeSeenOrReached) {
    const Ref<ScrollView> list = AddList();
    // The button begins 370 below the content's top and the view ends at 400, so just a strip 30
    // high can be seen and pressed.
    Text(AddButton(*list->content, "Peeking", {0, 280})->Object(), "<b>Buy</b> 5", {0, 40});
    Text(AddButton(*list->content, "Below", {0, 150})->Object(), "Masked");
    // This box covers the middle of that strip, so the point reported for the button has to lie
    // beside it.
    Painted(Box(root, {100, 100}, {0, -200}));
    Text(root, "Off the screen", {600, 0});
    Text(root, "Clear")->SetAlpha(0);
    Text(root, "Faded")->Object().AddComponent<CanvasGroup>()->SetAlpha(0);
    Text(root, "Inactive")->Object().SetActive(false);
    EXPECT_THAT(VisibleTexts(), ElementsAre("Buy 5"));

    const std::vector<ReachableControl> controls = ReachableControls();
    ASSERT_EQ(controls.size(), 1u);
    EXPECT_EQ(controls[0].text, "Buy 5");
    EXPECT_THAT(HeardOnTap(controls[0].point), ElementsAre("Peeking"));
    // This point is inside the button's rectangle but below the edge of the view, where the mask
    // cuts off hits too.
    EXPECT_THAT(HeardOnTap(kMiddle + Vec2(80, -230)), IsEmpty());
}

// The quads of the glyphs in the frame's draw list, by their corners, in the order painted.
std::vector<Rect> GlyphQuads() {
    const platform::DrawList& list = Graphics::BuildDrawList();
    std::vector<Rect> quads;
    // A glyph takes four vertices in a row, so the scan jumps by four after one and by one over
    // other shapes. Stopping with fewer than four left keeps the read of the opposite corner in
    // range.
    for (std::size_t first = 0; first + 4 <= list.vertices.size();) {
        if (list.vertices[first].fill != platform::Fill::Glyph) {
            ++first;
            continue;
        }
        const platform::Vertex& low = list.vertices[first];
        const platform::Vertex& high = list.vertices[first + 2];
        quads.push_back(Rect::FromCorners({low.x, low.y}, {high.x, high.y}));
        first += 4;
    }
    return quads;
}

TEST_F(Ui, TextScrolledOutOfAListIsNotPaintedAndComesBackAsItWas) {
    const Ref<ScrollView> list = AddList();
    list->content->AddComponent<VerticalLayoutGroup>();
    list->content->AddComponent<ContentSizeFitter>()->SetVerticalFit(FitMode::PreferredSize);
    std::vector<Ref<Label>> paragraphs;
    for (int i = 0; i < 12; ++i) {
        const Ref<Label> label = Text(*list->content, fmt::format("Paragraph {} holds words enough for lines", i));
        label->Object().SetSizeDelta({300, 0});
        label->Object().AddComponent<ContentSizeFitter>()->SetVerticalFit(FitMode::PreferredSize);
        paragraphs.push_back(label);
    }
    // Text that may shrink to fit is not known by its measure, only by its layout.
    paragraphs[2]->SetAutoSize(20);
    app.Step();
    const Rect view = list->Object().WorldRect();
    // The content must be much taller than the view, or no paragraph would ever be far enough away
    // to be left out.
    ASSERT_GT(list->content->Size().y, 3 * view.size.y);

    // Whole, while any of its rectangle is in view; not at all, well away from it.
    const auto expectOnlyWhatIsInView = [&](const std::vector<Rect>& quads) {
        EXPECT_FALSE(quads.empty());
        for (const Ref<Label>& label : paragraphs) {
            const Rect rect = label->Object().WorldRect();
            // A glyph is counted for the paragraph whose rectangle holds its centre. The texts are
            // plain ASCII, so counting bytes other than spaces gives the number of glyphs to
            // expect.
            const auto drawn = std::ranges::count_if(quads, [&](const Rect& q) { return rect.Contains(q.Center()); });
            const auto letters = std::ranges::count_if(label->Text(), [](char c) { return c != ' '; });
            // Positive when the paragraph is wholly above or below the view. Paragraphs out of
            // view by no more than two font sizes are left unchecked, as either result is fine
            // there.
            const float gap = std::max(view.Min().y - rect.Max().y, rect.Min().y - view.Max().y);
            if (rect.Overlaps(view)) {
                EXPECT_EQ(drawn, letters) << label->Text();
            } else if (gap > 2 * label->FontSize()) {
                EXPECT_EQ(drawn, 0) << label->Text();
            }
        }
    };
    // Vertices that were handed out and changed stay changed wherever the text is scrolled to.
    for (Vec2& vertex : paragraphs[0]->Info().vertices) vertex.x += 3;
    const std::vector<Rect> atTop = GlyphQuads();
    expectOnlyWhatIsInView(atTop);
    EXPECT_THAT(VisibleTexts(), testing::Contains(paragraphs[0]->Text()));

    for (const float position : {0.5f, 0.0f, 0.77f}) {
        list->SetVerticalNormalizedPosition(position);
        app.Step();
        expectOnlyWhatIsInView(GlyphQuads());
    }
    EXPECT_THAT(VisibleTexts(), testing::Not(testing::Contains(paragraphs[0]->Text())));
    list->SetVerticalNormalizedPosition(1);
    app.Step();
    EXPECT_EQ(GlyphQuads(), atTop);
}

TEST_F(Ui, RectsAreFoundByTheirNamesAndParentsAndGivenWhole) {
    SceneObject& card = Box(root, {300, 400}, {}, "Card");
    card.SetLocalScale(0.5f);
    Box(card, {200, 100}, {0, -100}, "Face");
    Box(root, {200, 100}, {300, 0}, "Face");  // half off the screen
    // Parent() is the second Card. Switching it off hides this Face from all the queries below.
    Box(Box(root, {300, 400}, {}, "Card"), {200, 100}, {}, "Face").Parent()->SetActive(false);
    app.Step();

    // The card's scale halves both size and offset: the centre lies 50 below the middle, at (270,
    // 430), and the size is 100 × 50. A path may start at any ancestor but must match whole names
    // in order.
    EXPECT_THAT(ScreenRectsOf("Card/Face"), ElementsAre(Rect{{220, 405}, {100, 50}}));
    EXPECT_THAT(ScreenRectsOf("Face"), ElementsAre(Rect{{220, 405}, {100, 50}}, Rect{{470, 430}, {200, 100}}));
    EXPECT_THAT(ScreenRectsOf("Canvas/Card/Face"), ElementsAre(Rect{{220, 405}, {100, 50}}));
    EXPECT_THAT(ScreenRectsOf("Face/Card"), IsEmpty());
    EXPECT_THAT(ScreenRectsOf("ard/Face"), IsEmpty());
}

TEST_F(Ui, AFieldEditsAtItsCaretWhileItHasTheFocus) {
    const Ref<InputField> field = AddField("First");
    const Ref<InputField> second = AddField("Second", {0, -200});
    field->onEndEdit.Add([this](const std::string& text) { heard.push_back(text); });
    // No field has the focus yet, so this text goes nowhere.
    app.Type("lost");
    app.Tap(kMiddle);
    EXPECT_TRUE(Input::IsTextEntryOn());
    app.Type("añ<b>");
    EXPECT_THAT(VisibleTexts(), ElementsAre("añ<b>", "Type here"));
    // Delete takes the "a", Right steps over "ñ" and the first Backspace removes it whole, though
    // it is two bytes long. The second finds nothing before the caret, which leaves "<b>".
    for (const Key key : {Key::Home, Key::Delete, Key::Right, Key::Backspace, Key::Backspace}) app.PressKey(key);
    // The line break is dropped on pasting, as the field holds a single line.
    Device().clipboard->SetText("x\n€");
    app.PressKey(Key::Paste);
    app.Tap(kMiddle - Vec2(99, 0));
    app.Type("1");
    // Tab ends the editing, which reports the text once, and moves the focus to the second field.
    app.PressKey(Key::Tab);
    EXPECT_THAT(Heard(), ElementsAre("1x€<b>"));

    second->SetContentType(InputField::ContentType::Password);
    app.Type("abc");
    EXPECT_EQ(second->Text(), "abc");
    EXPECT_EQ(second->textLabel->Text(), "•••");
    second->Object().SetActive(false);
    EXPECT_FALSE(Input::IsTextEntryOn());
}

TEST_F(Ui, AFieldFiltersLimitsAndLetsListenersReformat) {
    const Ref<InputField> field = AddField("Field");
    const auto typed = [&](std::string text) {
        field->SetText("");
        app.Type(std::move(text));
        return field->Text();
    };
    app.Tap(kMiddle);
    const std::string longText = "a text much longer than the field is wide";
    EXPECT_EQ(typed(longText), longText);
    // The label holds just the part that fits, and the end stays in view because the caret is
    // there.
    EXPECT_THAT(field->textLabel->Text(), testing::EndsWith("is wide"));
    EXPECT_LE(field->textLabel->PreferredWidth(), 200);

    field->SetCharacterLimit(5);
    field->SetContentType(InputField::ContentType::DecimalNumber);
    // The letter, the second minus and the second point are refused and take up no room. The limit
    // of 5 then cuts off "45".
    EXPECT_EQ(typed("-1a.-2.345"), "-1.23");
    field->onValidateInput = [](const std::string&, int, char32_t c) { return c == U'x' ? U'\0' : c; };
    field->onValueChanged.Add([&](const std::string& text) {
        // SetText inside the listener can call it again, and the length, now 3, ends that. The
        // caret goes to the end so that the next digit follows the slash.
        if (text.size() != 2) return;
        field->SetText(text + "/");
        field->MoveTextEnd();
    });
    EXPECT_EQ(typed("1x2267"), "12/26");
    field->SetReadOnly(true);
    // SetText still clears a read-only field, so the old "12/26" is gone and the typed digit is
    // refused.
    EXPECT_EQ(typed("1"), "");
}

TEST_F(Ui, AFittedColumnFollowsItsChildrenAndTheirText) {
    SceneObject& column = Box(root, {220, 0});
    const auto group = column.AddComponent<VerticalLayoutGroup>();
    group->SetPadding(Insets::All(10));
    group->SetSpacing(5);
    column.AddComponent<ContentSizeFitter>()->SetVerticalFit(FitMode::PreferredSize);
    SceneObject& top = Box(column, {100, 40});
    const Ref<Label> label = Text(column, "One line");
    label->Object().AddComponent<ContentSizeFitter>()->SetVerticalFit(FitMode::PreferredSize);
    app.Step();
    const float line = label->PreferredHeight();
    // 10 + 40 + 5 + line + 10: the padding, both children and one gap.
    EXPECT_THAT(column.Size(), IsAbout(220, 65 + line));
    EXPECT_THAT(top.Position(), IsAbout(270, column.WorldRect().Max().y - 30));

    // A child that is being animated stays where it was put until the layout has a reason to run.
    top.SetAnchoredPosition({0, 0});
    // A new box outside the column is no reason to lay the column out again.
    Box(root, {});
    app.Step();
    EXPECT_THAT(top.AnchoredPosition(), IsAbout(0, 0));

    label->SetText("Two lines of text");
    app.Step();
    EXPECT_THAT(column.Size(), IsAbout(220, 65 + 2 * line));
    top.SetActive(false);
    app.Step();
    // A child that is switched off gives up its gap as well as its height.
    EXPECT_THAT(column.Size(), IsAbout(220, 20 + 2 * line));
}

TEST_F(Ui, ARowSharesItsWidthAndAGridWraps) {
    SceneObject& row = Box(root, {400, 50});
    row.AddComponent<HorizontalLayoutGroup>()->SetControlChildSize(true, false);
    const auto fixed = Box(row, {0, 20}).AddComponent<LayoutElement>();
    fixed->SetMinWidth(50);
    fixed->SetPreferredWidth(100);
    Box(row, {0, 20}).AddComponent<LayoutElement>()->SetFlexibleWidth(1);
    Box(row, {999, 20}).AddComponent<LayoutElement>()->SetIgnoreLayout(true);
    Layout::ForceRebuild(row);
    // The fixed child takes its preferred 100, the flexible one the other 300, and the ignored 999
    // counts for nothing.
    EXPECT_THAT(row.Child(1).Size(), IsAbout(300, 20));
    EXPECT_THAT(row.Child(1).Position(), IsAbout(320, 480));
    row.SetSizeDelta({80, 50});
    app.Step();
    // 80 lies between the minimum of 50 and the preferred 100, so the first child gets it all.
    EXPECT_THAT(row.Child(0).Size(), IsAbout(80, 20));

    SceneObject& grid = Box(root, {320, 210});
    grid.AddComponent<GridLayoutGroup>()->SetSpacing({10, 10});
    for (int i = 0; i < 4; ++i) Box(grid, {});
    app.Step();
    // Three cells of 100 with two gaps of 10 fill the 320 exactly. The fourth wraps and is centred
    // in its row.
    EXPECT_THAT(grid.Child(2).Position(), IsAbout(380, 535));
    EXPECT_THAT(grid.Child(3).Position(), IsAbout(270, 425));
}

TEST_F(Ui, MasksFillsAndSortingShowInThePicture) {
    const auto circle = [](SceneObject& object) {
        Painted(object)->SetCornerRadius(100);
        object.GetComponent<Image>()->SetRaycastTarget(false);
        object.AddComponent<Mask>()->SetShowMaskGraphic(false);
        return &object;
    };
    Painted(Box(*circle(Box(root, {100, 100}, {0, 300})), {200, 200}), Color::Red);
    Painted<InvertedImage>(Box(*circle(Box(root, {100, 100})), {200, 200}), Color::Green);

    const Ref<Image> dial = Painted(Box(root, {100, 100}, {0, -300}), Color::Blue);
    dial->SetType(ImageType::Filled);
    dial->SetFillMethod(FillMethod::Radial360);
    dial->SetFillOrigin(FillOrigin::Top);
    // 0.3 of a turn is 108° clockwise from the top. The sample points at 45° and about 97° are
    // blue, those at about 153° and 333° are not.
    dial->SetFillAmount(0.3f);

    SceneObject& clip = Box(root, {20, 20}, {-200, 0});
    clip.AddComponent<RectMask>();
    clip.AddComponent<CanvasGroup>()->SetAlpha(0.2f);
    Painted(Box(clip, {80, 80}), Color::Red);
    SceneObject& lifted = Box(clip, {20, 20}, {0, 100});
    const Ref<Canvas> canvas = AddCanvas(lifted);
    // With its own sorting this canvas escapes the clip of its parent and paints over the blue box
    // added later. The parent's alpha still holds, and 0.2 of red over blue gives 3300CC.
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(5);
    Painted(lifted, Color::Red);
    Painted(Box(root, {20, 20}, {-200, 100}), Color::Blue);

    app.Step();
    const platform::Picture picture = app.Screenshot();
    const std::pair<Vec2Int, uint32_t> expected[] = {
        {{0, 300}, 0xFF0000},    {{45, 345}, 0},  {{0, 0}, 0},      {{45, 45}, 0x00FF00},  {{40, -260}, 0x0000FF},
        {{40, -305}, 0x0000FF},  {{20, -340}, 0}, {{-20, -260}, 0}, {{-200, 0}, 0x330000}, {{-200, 30}, 0},
        {{-200, 100}, 0x3300CC},
    };
    for (const auto& [at, rgb] : expected) {
        // Rows of the picture count downwards, hence the minus.
        const platform::Pixel pixel = picture.At(270 + at.x, 480 - at.y);
        EXPECT_EQ(uint32_t(pixel.r << 16 | pixel.g << 8 | pixel.b), rgb) << at.x << ", " << at.y;
    }
    // Hits follow the picture: the green image is cut away at the middle and painted 80 to the
    // right.
    EXPECT_FALSE(EventSystem::Raycast(kMiddle));
    EXPECT_TRUE(EventSystem::Raycast(kMiddle + Vec2(80, 0)));
}

}  // namespace
}  // namespace engine
