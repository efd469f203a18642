// A GPU that draws nothing, so that a benchmark's frames build their draw lists and cost no more. It counts what
// reaches it: a frame equal to the last one never does.
#pragma once

#include <cstddef>

#include "platform/gpu.h"

struct DiscardingGpu : platform::Gpu {
    void Draw(const platform::DrawList& list) override {
        ++frames;
        drawCalls = list.calls.size();
        triangles = list.indices.size() / 3;
    }
    platform::Picture ReadPixels() override { return {}; }

    std::size_t frames = 0;
    std::size_t drawCalls = 0;  // of the last frame drawn
    std::size_t triangles = 0;
};
