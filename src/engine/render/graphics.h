// Turns what the cameras and screen layers show into frames. The application calls it once after each step.
#pragma once

#include "platform/gpu.h"

namespace engine {

// One run draws on one GPU, which keeps the pictures that it has been sent.
class Graphics {
public:
    // For a run without a GPU: the list as it would be drawn, with nothing rasterised. Good until the next call.
    static const platform::DrawList& BuildDrawList();

    // False, and nothing is drawn, when the frame shows the same as the one drawn last. Otherwise the list tells the
    // GPU where it differs, so that the GPU may paint only there.
    static bool Draw(platform::Gpu& gpu);
    // Makes the next `Draw` paint the whole frame, whatever it finds.
    static void Invalidate();

    static platform::Picture Capture(platform::Gpu& gpu);
};

}  // namespace engine
