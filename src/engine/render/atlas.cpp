/*
 * Packs pictures into shelves, rows that fill along x and stack along y, and queues their padded
 * texels until TakeUploads hands them over. Space comes back only through Clear, which starts a
 * new generation and so voids the slots given out before.
 */
#include "engine/render/atlas.h"

#include <algorithm>

namespace engine {
namespace {

using platform::kAtlasSize;

// Slots outlive atlases (fonts are loaded once in a process), so no generation is ever used twice.
std::uint64_t lastGeneration = 0;

}  // namespace

Atlas::Atlas() {
    Clear();
}

AtlasSlot Atlas::Add(const platform::Picture& picture) {
    const int width = picture.width + 2 * kPadding;
    const int height = picture.height + 2 * kPadding;
    Shelf* shelf = FindShelf(width, height);
    if (!shelf) {
        full = true;
        return {};
    }

    platform::AtlasUpload upload{shelf->used, shelf->y, platform::Picture(width, height)};
    for (int y = 0; y < picture.height; ++y) {
        std::copy_n(&picture.At(0, y), picture.width, &upload.picture.At(kPadding, y + kPadding));
    }
    const AtlasSlot slot{generation, upload.x + kPadding, upload.y + kPadding, picture.width, picture.height};
    uploads.push_back(std::move(upload));
    shelf->used += width;
    return slot;
}

void Atlas::Clear() {
    // Counted up before use, so the first generation is 1 and a default slot, with 0, is never
    // held.
    generation = ++lastGeneration;
    full = false;
    shelves.clear();
    uploads.clear();
}

void Atlas::TakeUploads(std::vector<platform::AtlasUpload>& target) {
    target.clear();
    target.swap(uploads);
}

Atlas::Shelf* Atlas::FindShelf(int width, int height) {
    constexpr int kShelfStep = 16;
    const int shelfHeight = (height + kShelfStep - 1) / kShelfStep * kShelfStep;

    Shelf* best = nullptr;
    for (Shelf& shelf : shelves) {
        const bool fits = shelf.height >= height && shelf.used + width <= kAtlasSize;
        if (fits && (!best || shelf.height < best->height)) best = &shelf;
    }
    // A much taller shelf would waste space: a height of 20 rounds to 32 and takes shelves up to
    // 48 here. Taller ones serve only when no new shelf fits.
    if (best && 2 * best->height <= 3 * shelfHeight) return best;

    const int nextY = shelves.empty() ? 0 : shelves.back().y + shelves.back().height;
    if (width > kAtlasSize || nextY + shelfHeight > kAtlasSize) return best;
    return &shelves.emplace_back(Shelf{nextY, shelfHeight, 0});
}

}  // namespace engine
