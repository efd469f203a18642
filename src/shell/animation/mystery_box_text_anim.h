// Floats a short reward text: it pops in as it rises, stays a moment and fades. Scaled time.
#pragma once

#include <optional>

#include "core/generic_singleton_class.h"
#include "engine/base/color.h"
#include "engine/text/text_style.h"

namespace engine {
class Canvas;
}

namespace Varnholt::Framework {

class MysteryBoxTextAnim final : public GenericSingletonClass<MysteryBoxTextAnim> {
public:
    float popUpHeight = 150;
    float duration = 0.6f;  // of the rise
    Ref<Canvas> parentCanvas;

    // The position is an anchored one in the parent, which is parentCanvas when null. The text is green with a black
    // outline unless colours are given. Several can show at once.
    void ShowRewardText(Vec3 spawnPosition, SceneObject* parent, std::string_view message, Action onComplete,
                        int fontSize, std::optional<Color> textColor = {}, FontStyle fontStyle = FontStyle::Normal,
                        std::optional<Color> outlineColor = {}, float outlineWidth = 0.25f);
};

}  // namespace Varnholt::Framework
