// Floats a word of praise in the middle of the view when one arrow leaves soon after another.
#pragma once

#include "game/feedback/rising_texts.h"

namespace Varnholt {

class ComboFeedbackExtension final : public RisingTexts {
public:
    float comboThreshold = 0.8f;  // seconds
    std::vector<std::string> comboTexts{"Nice!", "Excellent!", "Super!", "Awesome!"};
    std::vector<AudioClip> comboSounds;
    Vec3 spawnCenterPosition{0};  // from the middle of the view

    ComboFeedbackExtension() : RisingTexts("PooledComboText") {}

    // The first to wake; a later one destroys its own object.
    static Ref<ComboFeedbackExtension> Instance();

    void OnActionPerformed();

private:
    void OnCreate() override;
    void SpawnComboText();

    double lastActionTime = -999;
    int64_t lastWordFrame = -1;
    motion::Tween lastWord;
};

}  // namespace Varnholt
