/*
 * Builds what a screen shows out of plain images and labels. Most images come from Shape, which
 * takes them out of hit testing so that decorations never swallow a tap; Cover goes round it, and
 * Card turns its face back on. Compound pieces are Shapes inside Shapes, and since siblings draw
 * in the order they are added, that order is part of the look.
 */
#include "scenes/kit/surfaces.h"

namespace Varnholt::kit {
namespace {

constexpr float kCardRadius = 72;
// How far a text may shrink to stay in its place: body text of 46 goes down to 18.4.
constexpr float kSmallestTextShare = 0.4f;

Ref<Image> Cover(SceneObject& parent, std::string name, Color top, Color bottom) {
    const auto image = Node(parent, std::move(name)).AddComponent<Image>();
    image->SetColor(top);
    image->SetBottomColor(bottom);
    return image;
}

}  // namespace

Ref<Image> Backdrop(SceneObject& parent) {
    return Cover(parent, "Backdrop", kSkyTop, kSkyBottom);
}

// Slightly see-through at the top and opaque at the bottom, so the screen behind shows only
// faintly and fades out downwards.
Ref<Image> Dimmer(SceneObject& parent) {
    return Cover(parent, "Dimmer", Color::Hex(0x222850, 0.92f), Color::Hex(0x1C2145));
}

Ref<Image> Shape(SceneObject& parent, std::string name, const Place& place, Color color, float radius) {
    const auto image = Node(parent, std::move(name), place).AddComponent<Image>();
    image->SetColor(color);
    image->SetCornerRadius(radius);
    image->SetRaycastTarget(false);
    return image;
}

// Recolour through this rather than the face alone, or the lip keeps the shade of the old colour.
void RaisedShape::SetColor(Color color) const {
    face->SetColor(color);
    lip->SetColor(LipOf(color));
}

RaisedShape Raised(SceneObject& parent, std::string name, const Place& place, Color color, float radius,
                   float lipHeight) {
    SceneObject& root = Node(parent, std::move(name), place);
    // Made before the face so that the face covers it. In a place 160 high with a lip of 12 both
    // are 148 high, the lip 12 lower, and just that strip shows.
    const auto lip = Shape(root, "Lip", Fill(0, lipHeight, 0, 0), LipOf(color), radius);
    return {root, Shape(root, "Face", Fill(0, 0, 0, lipHeight), color, radius), lip};
}

SceneObject& Card(SceneObject& parent, const Place& place) {
    const RaisedShape card = Raised(parent, "Card", place, kCard, kCardRadius, 16);
    // Without this a tap on the card's blank parts would fall through to the dimmer or whatever
    // lies behind.
    card.face->SetRaycastTarget(true);
    // Children of the root come after face and lip, and so draw over both.
    return *card.root;
}

SceneObject& Well(SceneObject& card, const Place& place) {
    return Shape(card, "Well", place, kWell, 44)->Object();
}

Ref<Label> Text(SceneObject& parent, std::string_view text, const Place& place, float size, Color color) {
    const auto label = Node(parent, "Text", place).AddComponent<Label>();
    label->SetStyle({.fontSize = size, .wrap = false, .minFontSize = size * kSmallestTextShare});
    label->SetColor(color);
    label->SetText(text);
    return label;
}

Ref<Label> Paragraph(SceneObject& parent, std::string_view text, const Place& place, float size, Color color) {
    // Keeps Text's smallest size, so wrapping changes only how the lines break.
    const auto label = Text(parent, text, place, size, color);
    label->SetWrap(true);
    return label;
}

Ref<Label> Title(SceneObject& card, std::string_view text) {
    // Spans the card less 110 at each side, so a card 900 wide leaves the heading 680.
    return Text(card, text, {{0, 1}, {1, 1}, {0, -120}, {-220, 120}}, kTitleSize, kInk);
}

Ref<Image> Picture(SceneObject& parent, std::string_view art, const Place& place, Color tint) {
    const auto image = Shape(parent, "Picture", place, tint, 0);
    if (!art.empty()) image->SetSprite(Sprite(art));
    image->SetPreserveAspect(true);
    return image;
}

CounterParts Counter(SceneObject& parent, std::string name, std::string_view art, const Place& place) {
    // Read from the size alone, so the place needs a fixed height, not one stretched between
    // anchors. At 88 the icon is about 95 square, centred 44 in, and the text starts at 98 with a
    // size of about 47.5.
    const float height = place.size.y;
    const auto pill = Shape(parent, std::move(name), place, kShade);
    return {pill, Picture(pill->Object(), art, Left({height / 2, 0}, Vec2(height * 1.08f))),
            Text(pill->Object(), {}, Fill(height + 10, 0, 26, 0), height * 0.54f)};
}

BadgeParts Badge(SceneObject& parent, std::string_view text, Color color) {
    // The centre lies 14 inside the corner and the radius is 33, so the dot juts out 19 past both
    // edges.
    const auto dot = Shape(parent, "Badge", TopRight({-14, -14}, {66, 66}), color);
    return {dot, Text(dot->Object(), text, Fill(7, 0, 7, 0), kCaptionSize)};
}

Ref<Image> ProgressBar(SceneObject& parent, const Place& place, Color fill, Color track) {
    // The fill sits 6 inside the track all round. Its rectangle never changes: the fill amount
    // decides how much of it is drawn, from the left.
    const auto bar = Shape(Shape(parent, "Track", place, track)->Object(), "Fill", Fill(6), fill);
    bar->SetType(ImageType::Filled);
    bar->SetFillMethod(FillMethod::Horizontal);
    bar->SetFillOrigin(FillOrigin::Left);
    return bar;
}

}  // namespace Varnholt::kit
