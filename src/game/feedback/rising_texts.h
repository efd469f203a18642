// The base of the texts that pop up over the board, rise and fade: their pool, their one animation, and the room they
// share. Texts of both kinds keep out of each other's way and inside the camera's view, so that the magnet's handful of
// numbers and a zoom at the win leave every word readable.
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
        bool holdsItsPlace = false;  // the others make room for it
    };

    explicit RisingTexts(std::string textName) : textName(std::move(textName)) {}

    void OnDestroy() override;
    void OnLateUpdate() override;

    // The scale applies to the text and to its rise.
    motion::Tween Launch(std::string_view words, Vec3 position, float scale, Color outline, const Flight& flight);
    static void PlayOneOf(const std::vector<AudioClip>& sounds);

private:
    std::string textName;
    std::deque<Ref<TextMesh>> textPool;
};

}  // namespace Varnholt
