// Pops a label's characters in one after another, holds the text, and pops them out again. Scaled time.
#pragma once

#include "engine/motion/ease.h"
#include "engine/scene/component.h"
#include "engine/text/text_layout.h"
#include "varnholt.h"

namespace engine {
class Label;
}

namespace Varnholt::Framework {

class TextAnim final : public Component {
public:
    bool autoStart = false;
    Ref<Label> labelText;
    std::string fullText;
    std::string customText;  // neither this nor its switch is read
    bool useCustomText = false;
    float startDelay = 0.25f;
    float charCascadeDelay = 0.04f;
    float popDuration = 0.25f;
    float holdTime = 2;
    motion::Ease easeIn = motion::Ease::OutBack;
    motion::Ease easeOut = motion::Ease::InBack;

    // The label shows the new text only once the animation is started.
    void SetText(std::string text, bool startAnimatio);
    // Starts over from a blank label.
    void StartTypeText();

    // These scale about each character's centre, in the layout of the last run.
    void AnimateCharacter(int charIndex, float from, float to, float duration, motion::Ease ease);
    void ApplyScaleToCharacter(int charIndex, float scale);
    void SetAllCharactersScale(float scale);

private:
    void OnStart() override;

    Routine AnimateText();
    Routine Cascade(float from, float to, motion::Ease ease);
    int CharacterCount() const { return static_cast<int>(textInfo.size()); }
    bool IsVisible(int charIndex) const;

    std::vector<CharacterInfo> textInfo;
    std::vector<Vec2> cachedVertices;
};

}  // namespace Varnholt::Framework
