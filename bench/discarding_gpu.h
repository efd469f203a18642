// A GPU that draws nothing, so that a benchmark's frames build their draw lists and cost no more.
#pragma once

#include "platform/gpu.h"

struct DiscardingGpu : platform::Gpu {
    void Draw(const platform::DrawList&) override {}
    platform::Picture ReadPixels() override { return {}; }
};
