// The things a screen shows: backdrops, cards, texts, pictures, counters and bars. Only backdrops, dimmers and cards
// stop taps.
#pragma once

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "scenes/kit/layout.h"
#include "scenes/kit/palette.h"

namespace Varnholt::kit {

inline constexpr float kRound = 1e4f;  // as a corner radius: a pill or a circle

Ref<Image> Backdrop(SceneObject& parent);  // the sky, over the whole parent
Ref<Image> Dimmer(SceneObject& parent);    // what a popup puts between itself and the screen

Ref<Image> Shape(SceneObject& parent, std::string name, const Place& place, Color color, float radius = kRound);

// A face above a darker lip, together filling the place. Children go on the face.
struct RaisedShape {
    Ref<SceneObject> root;
    Ref<Image> face;
    Ref<Image> lip;

    void SetColor(Color color) const;
};
RaisedShape Raised(SceneObject& parent, std::string name, const Place& place, Color color, float radius = kRound,
                   float lipHeight = 12);

// A popup's cream sheet; children go on the returned object.
SceneObject& Card(SceneObject& parent, const Place& place);
inline SceneObject& Card(SceneObject& parent, Vec2 size) {
    return Card(parent, Sized(size));
}
SceneObject& Well(SceneObject& card, const Place& place);

// One centred line, which shrinks rather than leave its place.
Ref<Label> Text(SceneObject& parent, std::string_view text, const Place& place, float size = kBodySize,
                Color color = Color::White);
// Wraps first, then shrinks.
Ref<Label> Paragraph(SceneObject& parent, std::string_view text, const Place& place, float size = kBodySize,
                     Color color = kSoftInk);
// A card's heading, centred 120 below its top and clear of its close button.
Ref<Label> Title(SceneObject& card, std::string_view text = {});

// Art is named as under assets/art: "coin", "icons/hammer". Icons and the star are white, to be tinted.
Ref<Image> Picture(SceneObject& parent, std::string_view art, const Place& place, Color tint = Color::White);

// A dark pill with a picture over its left end and a number beside it; 270 × 88 suits the top bar.
struct CounterParts {
    Ref<Image> pill;
    Ref<Image> icon;
    Ref<Label> label;
};
CounterParts Counter(SceneObject& parent, std::string name, std::string_view art, const Place& place);

// A dot with a short text, on the parent's top right corner.
struct BadgeParts {
    Ref<Image> dot;
    Ref<Label> label;
};
BadgeParts Badge(SceneObject& parent, std::string_view text, Color color = kAlert);

// Returns the fill, whose amount is the progress; the track is its parent.
Ref<Image> ProgressBar(SceneObject& parent, const Place& place, Color fill = kGo, Color track = kShade);

}  // namespace Varnholt::kit
