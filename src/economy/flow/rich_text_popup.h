// The "+N" that jumps out of a counter and fades.
#pragma once

#include "engine/base/color.h"
#include "engine/motion/tween.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "varnholt.h"

namespace engine {
class Label;
}

namespace Varnholt::Framework {

// Times are seconds, and distances canvas units.
struct RichTextPopupSettings {
    Template<Label> TextTemplate;  // optional
    Ref<SceneObject> Parent;
    Vec3 WorldPosition{0};  // within the parent
    Vec3 StartScale{0};
    Vec3 EndScale{1};
    float ScaleInDuration = 0.2f;
    float MoveUpDistance = 80;
    float JumpPower = 120;
    int JumpCount = 1;
    float MoveDuration = 0.6f;
    bool EnableOutline = true;
    Color OutlineColor = Color::Hex(0xFFEB04);
    float OutlineWidth = 0.3f;
    bool FadeIn = false;
    float FadeInDuration = 0.1f;
    bool FadeOut = true;
    float FadeOutDelay = 0.1f;
    float FadeOutDuration = 0.3f;
    bool ScaleToZeroAtEnd = true;
    float EndScaleDuration = 0.15f;
    Color TextColor = Color::White;
    float FontSize = 36;
};

class RichTextPopupPlayer {
public:
    // Runs on unscaled time; the text removes itself at the end.
    static motion::Tween Play(std::string_view textValue, const RichTextPopupSettings& settings);
};

// For trying settings out: tools call PlayPopup, and the game never does.
class RichTextPopupTester final : public Component {
public:
    std::string TestText = "-250";
    RichTextPopupSettings Settings;
    Ref<SceneObject> Target;

    void PlayPopup() const;
};

}  // namespace Varnholt::Framework
