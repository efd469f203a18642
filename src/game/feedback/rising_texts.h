// The base of the texts that pop up over the board, rise and fade: their pool and their one animation.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/base/color.h"
#include "engine/motion/tween.h"
#include "engine/scene/component.h"
#include "engine/text/text_style.h"
#include "varnholt.h"

namespace engine {
class TextMesh;
}

namespace Varnholt {

class RisingTexts : public Component {
public:
    std::optional<FontFace> customFontAsset;

    TextMesh& GetPooledText();
    void ReturnToPool(Ref<TextMesh> text);

protected:
    struct Flight {
        float rise = 0;  // world units
        float seconds = 0;
        float fontSize = 0;
        float growSeconds = 0;
        float outlineWidth = 0;
    };

    explicit RisingTexts(std::string textName) : textName(std::move(textName)) {}

    void OnDestroy() override;

    // The scale applies to the text and to its rise.
    motion::Tween Launch(std::string_view words, Vec3 position, float scale, Color outline, const Flight& flight);
    static void PlayOneOf(const std::vector<AudioClip>& sounds);

private:
    std::string textName;
    std::deque<Ref<TextMesh>> textPool;
};

}  // namespace Varnholt
