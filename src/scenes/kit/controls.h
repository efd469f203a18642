// The things a player presses. A control's name is its object's, by which the playtest driver finds it.
#pragma once

#include "engine/ui/button.h"
#include "scenes/kit/surfaces.h"

namespace engine {
class InputField;
class Toggle;
}  // namespace engine

namespace Varnholt::kit {

inline constexpr Vec2 kButtonSize{600, 160};
inline constexpr Vec2 kTileSize{160, 170};

struct ButtonParts {
    Ref<Button> button;
    Ref<SceneObject> body;  // all that is seen of it; put badges and other extras here
    RaisedShape shape;      // of a raised button
    Ref<Label> label;       // where it has one
    Ref<Image> icon;        // likewise

    operator Ref<Button>() const { return button; }
    SceneObject& Object() const { return button->Object(); }
};

// A button with an empty body, for a look of one's own.
ButtonParts BareButton(SceneObject& parent, std::string name, const Place& place);
// A blank raised button.
ButtonParts RaisedButton(SceneObject& parent, std::string name, const Place& place, Color color, float radius = 48);

// kGo for the main choice, kLilac or kWell for a lesser one, kAlert for one that costs a life, kGold for an offer.
ButtonParts TextButton(SceneObject& parent, std::string name, std::string_view text, const Place& place,
                       Color color = kGo);
// A picture and a text side by side: a price with its coin, or an offer with the video icon.
ButtonParts PictureButton(SceneObject& parent, std::string name, std::string_view art, std::string_view text,
                          const Place& place, Color color = kGo);
// A cream tile with an icon, and a caption below it when one is given.
ButtonParts TileButton(SceneObject& parent, std::string name, std::string_view art, const Place& place,
                       std::string_view caption = {});
// A dark disc with a white icon, for the top bar.
ButtonParts RoundButton(SceneObject& parent, std::string name, std::string_view art, const Place& place);
// Named "Close", on the card's top right corner.
ButtonParts CloseButton(SceneObject& card);
// Makes a raised button grey while it is switched off, as one that sells what is not on sale now, rather than dim.
void GreyWhenSwitchedOff(const ButtonParts& parts);

// An on/off switch; 170 × 92 suits a row.
Ref<Toggle> Switch(SceneObject& parent, std::string name, const Place& place);

// The box of a text field on a card, around a field (or one derived from it) that is already on its object.
void DressField(InputField& field, std::string_view placeholder);

}  // namespace Varnholt::kit
