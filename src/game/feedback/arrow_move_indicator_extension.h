// Floats a number over each arrow that leaves: "x1", "x2" and so on.
#pragma once

#include "game/feedback/rising_texts.h"

namespace Varnholt {

class ArrowMoveIndicatorExtension final : public RisingTexts {
public:
    std::vector<AudioClip> moveSounds;

    ArrowMoveIndicatorExtension() : RisingTexts("PooledMoveNumberText") {}

    // The first to wake; a later one destroys its own object.
    static Ref<ArrowMoveIndicatorExtension> Instance();

    void SpawnIndicator(Vec3 position, int moveNumber);

private:
    void OnCreate() override;
};

}  // namespace Varnholt
