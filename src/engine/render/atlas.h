// The one texture that every sprite and glyph on screen lives in, filled shelf by shelf as they are first drawn.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/gpu.h"

namespace engine {

// Where a picture lies, in texels from the top left. It is void once the atlas has been cleared.
struct AtlasSlot {
    std::uint64_t generation = 0;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

class Atlas {
public:
    // Transparent texels around each picture, so that its edge can fade out without touching a neighbour.
    static constexpr int kPadding = 3;

    Atlas();

    bool Holds(const AtlasSlot& slot) const { return slot.generation == generation; }
    // Queues the picture for upload. With no room left the slot is void, and the atlas full.
    AtlasSlot Add(const platform::Picture& picture);
    bool IsFull() const { return full; }
    void Clear();

    // Texels to a screen pixel that sprites should have at least; lowered when one frame's pictures don't fit.
    float Detail() const { return detail; }
    void HalveDetail() { detail /= 2; }
    void RestoreDetail() { detail = kFullDetail; }

    void TakeUploads(std::vector<platform::AtlasUpload>& target);

private:
    // A little above one keeps edges sharp between pixels; below three, plain linear filtering doesn't shimmer.
    static constexpr float kFullDetail = 1.3f;

    struct Shelf {
        int y = 0;
        int height = 0;
        int used = 0;
    };

    Shelf* FindShelf(int width, int height);

    std::uint64_t generation = 0;
    bool full = false;
    float detail = kFullDetail;
    std::vector<Shelf> shelves;
    std::vector<platform::AtlasUpload> uploads;
};

}  // namespace engine
