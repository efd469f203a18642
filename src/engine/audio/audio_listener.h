// The ear that 3D sources are heard from: the listener enabled last, or the world's origin when there is none.
#pragma once

#include "engine/scene/component.h"

namespace engine {

class AudioListener final : public Component {
public:
    // The global pause: every source holds its place and falls silent.
    static bool IsPaused();
    static void SetPaused(bool value);

    // Where a point of the world lies for the ear, x being to its right.
    static Vec3 OffsetTo(Vec3 point);

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
