/*
 * Finds the pixels to repaint by matching the triangles of two draw lists. Measure describes the
 * new list, hashing each triangle and bounding the pixels it can reach, and Compare marks those
 * that both lists share in the same order. The bounds of the rest, old and new, are gathered into
 * a few rectangles. The descriptions of one call become the old side of the next, so each call's
 * shown list must be the one that the previous call measured, with its contents unchanged.
 */
#include "engine/render/damage.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {
namespace {

using platform::DrawList;
using platform::DrawState;
using platform::PixelRect;
using platform::Stencil;
using platform::Vertex;

// Describe copies vertices into an array of 32-bit words, which has room for them only if a vertex
// is a whole number of words.
static_assert(sizeof(Vertex) % sizeof(std::uint32_t) == 0);
constexpr std::size_t kWordsPerVertex = sizeof(Vertex) / sizeof(std::uint32_t);

// Rasterisers snap corners to a grid finer than a pixel, so a corner just short of a pixel's centre may reach it.
constexpr int kMarginPixels = 1;

std::uint64_t Mix(std::uint64_t hash, std::uint32_t word) {
    return (hash ^ word) * 0x100000001b3ULL;
}

// The scissor and stencil settings count as part of a triangle, so the same corners under a moved
// clip are a change.
std::uint64_t HashOf(const DrawState& state) {
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    for (const int value : {state.scissor.x, state.scissor.y, state.scissor.width, state.scissor.height}) {
        hash = Mix(hash, static_cast<std::uint32_t>(value));
    }
    return Mix(hash, static_cast<std::uint32_t>(state.stencil) | state.stencilReference << 8U |
                         static_cast<std::uint32_t>(state.writesColor) << 16U);
}

// Folds high bits into low ones. Each step can be undone, so different hashes stay different.
std::uint64_t Finish(std::uint64_t hash) {
    hash ^= hash >> 33U;
    hash *= 0xff51afd7ed558ccdULL;
    return hash ^ hash >> 33U;
}

// Clamped while still a float, because converting a value that an int can't hold is undefined.
int Pixels(float edge, int limit) {
    return static_cast<int>(std::clamp(edge, 0.0f, static_cast<float>(limit)));
}

std::int64_t Area(int left, int bottom, int right, int top) {
    return static_cast<std::int64_t>(right - left) * (top - bottom);
}

}  // namespace

bool Damage::IsEmpty(const Edges& e) {
    return e.right <= e.left || e.top <= e.bottom;
}

// Areas that don't overlap give edges that cross over, which IsEmpty reads as empty.
Damage::Edges Damage::Within(const Edges& a, const Edges& b) {
    return {std::max(a.left, b.left), std::max(a.bottom, b.bottom), std::min(a.right, b.right),
            std::min(a.top, b.top)};
}

// An empty area is left out rather than joined, or a default one at 0, 0 would stretch the result
// to the corner.
Damage::Edges Damage::Joined(const Edges& a, const Edges& b) {
    if (IsEmpty(a)) return b;
    if (IsEmpty(b)) return a;
    return {std::min(a.left, b.left), std::min(a.bottom, b.bottom), std::max(a.right, b.right),
            std::max(a.top, b.top)};
}

bool Damage::Measure(const DrawList& next, const DrawList* shown, std::vector<PixelRect>& repaint) {
    repaint.clear();
    width = next.width;
    height = next.height;
    // Done even when nothing is shown, so that the next call finds this list described. The swap
    // also reuses the storage.
    std::swap(before, after);
    Describe(next, after);
    if (shown == nullptr) return true;

    rectangles.clear();
    Compare(next, *shown);
    for (std::size_t i = 0; i < before.size(); ++i) {
        // A triangle that moved is unmatched in both lists: its old place has to be uncovered and
        // its new one painted.
        if (!beforeKept[i]) Add(before[i].bounds);
    }
    for (std::size_t i = 0; i < after.size(); ++i) {
        if (!afterKept[i]) Add(after[i].bounds);
    }
    // Growing one rectangle may have made it reach another.
    for (bool merged = true; merged;) {
        merged = false;
        for (std::size_t i = 0; i < rectangles.size() && !merged; ++i) {
            for (std::size_t j = i + 1; j < rectangles.size() && !merged; ++j) {
                if (Meet(rectangles[i], rectangles[j])) {
                    rectangles[i] = Joined(rectangles[i], rectangles[j]);
                    rectangles.erase(rectangles.begin() + static_cast<std::ptrdiff_t>(j));
                    merged = true;
                }
            }
        }
    }
    if (rectangles.empty()) return false;

    std::int64_t area = 0;
    for (const Edges& r : rectangles) area += Area(r.left, r.bottom, r.right, r.top);
    // More than half the screen: returning with repaint empty asks for all of it.
    if (2 * area > static_cast<std::int64_t>(width) * height) return true;
    for (const Edges& r : rectangles) repaint.push_back({r.left, r.bottom, r.right - r.left, r.top - r.bottom});
    return true;
}

void Damage::Describe(const DrawList& list, std::vector<Triangle>& triangles) {
    triangles.clear();
    maskExtents.clear();
    std::uint32_t words[3 * kWordsPerVertex];
    // Calls are taken in drawing order, since a mask's extent must be known before the triangles
    // that it limits.
    for (std::uint32_t call = 0; call < list.calls.size(); ++call) {
        const auto& [state, firstIndex, indexCount] = list.calls[call];
        const std::uint64_t stateHash = HashOf(state);
        const PixelRect& clip = state.scissor;
        for (std::uint32_t first = firstIndex; first + 3 <= firstIndex + indexCount; first += 3) {
            const Vertex* corners[3];
            for (int k = 0; k < 3; ++k) corners[k] = &list.vertices[list.indices[first + k]];
            for (int k = 0; k < 3; ++k) std::memcpy(words + k * kWordsPerVertex, corners[k], sizeof(Vertex));
            std::uint64_t hash = stateHash;
            for (const std::uint32_t word : words) hash = Mix(hash, word);

            const float low[2] = {std::min({corners[0]->x, corners[1]->x, corners[2]->x}),
                                  std::min({corners[0]->y, corners[1]->y, corners[2]->y})};
            const float high[2] = {std::max({corners[0]->x, corners[1]->x, corners[2]->x}),
                                   std::max({corners[0]->y, corners[1]->y, corners[2]->y})};
            Edges bounds{0, 0, list.width, list.height};
            // A corner that is not a number could be anywhere.
            const float sum = corners[0]->x + corners[1]->x + corners[2]->x + corners[0]->y + corners[1]->y +
                              corners[2]->y;
            if (std::isfinite(sum)) {
                // Corners from x 10.2 to 20.5 give 9 to 22: rounded outwards to 10 and 21, then
                // widened by the margin.
                bounds = {Pixels(std::floor(low[0]) - kMarginPixels, list.width),
                          Pixels(std::floor(low[1]) - kMarginPixels, list.height),
                          Pixels(std::ceil(high[0]) + kMarginPixels, list.width),
                          Pixels(std::ceil(high[1]) + kMarginPixels, list.height)};
            }
            bounds = Within(bounds, {clip.x, clip.y, clip.x + clip.width, clip.y + clip.height});
            // The stencil is cleared to 0, and only a mask's shape raises it, one step where it covers: a test
            // for a value above 0 passes only within the shapes that raised it that far.
            const std::uint8_t level = state.stencilReference;
            if (state.stencil != Stencil::Off && state.stencil != Stencil::NotEqual && level > 0) {
                // A level beyond the table was never raised by a mask, so nothing can be drawn
                // there.
                bounds = level < maskExtents.size() ? Within(bounds, maskExtents[level]) : Edges{};
            }
            if (state.stencil == Stencil::Increment && !IsEmpty(bounds)) {
                // A mask at level 0 fills entry 1; one nested in it, at level 1, is first cut to
                // entry 1 and then fills entry 2.
                if (maskExtents.size() <= level + 1U) maskExtents.resize(level + 2U, Edges{});
                maskExtents[level + 1U] = Joined(maskExtents[level + 1U], bounds);
            }
            // Triangles with empty bounds are recorded too. If they change, Add drops them, which
            // is how off-screen movement repaints nothing.
            triangles.push_back({Finish(hash), bounds, call, first});
        }
    }
}

// The hash rejects most pairs cheaply, and the comparison of state and bytes keeps two triangles
// that merely share a hash from passing as one. It reads the lists that Compare sets.
bool Damage::Same(std::uint32_t beforeIndex, std::uint32_t afterIndex) const {
    const Triangle& a = before[beforeIndex];
    const Triangle& b = after[afterIndex];
    if (a.hash != b.hash || shownList->calls[a.call].state != nextList->calls[b.call].state) return false;
    for (int k = 0; k < 3; ++k) {
        const Vertex& va = shownList->vertices[shownList->indices[a.firstIndex + k]];
        const Vertex& vb = nextList->vertices[nextList->indices[b.firstIndex + k]];
        if (std::memcmp(&va, &vb, sizeof(Vertex)) != 0) return false;
    }
    return true;
}

// Keeps the triangles that both lists share in the same order: the common ends first, then those that occur once
// in each, in their longest run that keeps its order, then the neighbours of those that agree as well.
void Damage::Compare(const DrawList& next, const DrawList& shown) {
    nextList = &next;
    shownList = &shown;
    const auto beforeCount = static_cast<std::uint32_t>(before.size());
    const auto afterCount = static_cast<std::uint32_t>(after.size());
    beforeKept.assign(beforeCount, false);
    afterKept.assign(afterCount, false);

    std::uint32_t head = 0;
    while (head < beforeCount && head < afterCount && Same(head, head)) {
        beforeKept[head] = afterKept[head] = true;
        ++head;
    }
    std::uint32_t tail = 0;
    // Limited to what the head left over, so no triangle is matched twice. Going from A A to A A
    // A, the head takes both old ones, the tail none, and the third A counts as new.
    while (tail < beforeCount - head && tail < afterCount - head &&
           Same(beforeCount - 1 - tail, afterCount - 1 - tail)) {
        beforeKept[beforeCount - 1 - tail] = afterKept[afterCount - 1 - tail] = true;
        ++tail;
    }
    // With one side used up, what remains on the other was purely added or removed.
    if (head + tail < beforeCount && head + tail < afterCount) {
        MatchUnique(head, beforeCount - tail, head, afterCount - tail);
    }
}

// Both ranges are half open. Triangles found once on each side serve as anchors, and FillGaps then
// works inwards between them, which can also pair repeated triangles that have no anchor of their
// own.
void Damage::MatchUnique(std::uint32_t beforeBegin, std::uint32_t beforeEnd, std::uint32_t afterBegin,
                         std::uint32_t afterEnd) {
    const auto key = [](std::vector<Keyed>& keyed, const std::vector<Triangle>& triangles, std::uint32_t begin,
                        std::uint32_t end) {
        keyed.clear();
        for (std::uint32_t i = begin; i < end; ++i) keyed.push_back({triangles[i].hash, i});
        std::sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
            return a.hash != b.hash ? a.hash < b.hash : a.index < b.index;
        });
    };
    key(keyedBefore, before, beforeBegin, beforeEnd);
    key(keyedAfter, after, afterBegin, afterEnd);

    // Triangles that occur once on each side.
    unique.clear();
    // Steps over all entries with one hash, so that the walk below goes through both sorted lists
    // run by run.
    const auto runEnd = [](const std::vector<Keyed>& keyed, std::size_t from) {
        std::size_t end = from + 1;
        while (end < keyed.size() && keyed[end].hash == keyed[from].hash) ++end;
        return end;
    };
    for (std::size_t a = 0, b = 0; a < keyedBefore.size() && b < keyedAfter.size();) {
        if (keyedBefore[a].hash < keyedAfter[b].hash) {
            a = runEnd(keyedBefore, a);
        } else if (keyedAfter[b].hash < keyedBefore[a].hash) {
            b = runEnd(keyedAfter, b);
        } else {
            const std::size_t aEnd = runEnd(keyedBefore, a);
            const std::size_t bEnd = runEnd(keyedAfter, b);
            // With repeats there is no telling which belongs to which, so only runs of one entry
            // pair up.
            if (aEnd == a + 1 && bEnd == b + 1 && Same(keyedBefore[a].index, keyedAfter[b].index)) {
                unique.push_back({keyedBefore[a].index, keyedAfter[b].index});
            }
            a = aEnd;
            b = bEnd;
        }
    }
    // In the new list's order, only the old places still have to rise.
    std::sort(unique.begin(), unique.end(), [](const Match& x, const Match& y) { return x.after < y.after; });

    // The longest run of those whose places rise on both sides, by patience sorting.
    pileTops.clear();
    links.assign(unique.size(), 0);
    for (std::uint32_t i = 0; i < unique.size(); ++i) {
        // Pile tops rise from left to right, which the binary search relies on. Each entry links
        // to the top of the pile before its own, or to itself in the first pile. Old places 2, 0,
        // 1 make piles topped by 0 and 1, and the links back from 1 give the run 0, 1; the
        // triangle from place 2 is repainted.
        const auto pile = std::lower_bound(pileTops.begin(), pileTops.end(), unique[i].before,
                                           [&](std::uint32_t top, std::uint32_t place) {
                                               return unique[top].before < place;
                                           });
        links[i] = pile == pileTops.begin() ? i : *(pile - 1);
        if (pile == pileTops.end()) {
            pileTops.push_back(i);
        } else {
            *pile = i;
        }
    }
    chain.clear();
    if (!pileTops.empty()) {
        // Following the links from the last pile gives the run backwards, and the entry that links
        // to itself begins it.
        for (std::uint32_t i = pileTops.back();; i = links[i]) {
            chain.push_back(unique[i]);
            if (links[i] == i) break;
        }
        std::reverse(chain.begin(), chain.end());
    }

    Match from{beforeBegin, afterBegin};
    // Anchors rise on both sides, so the gaps between them never overlap.
    for (const Match& anchor : chain) {
        beforeKept[anchor.before] = afterKept[anchor.after] = true;
        FillGaps(from.before, anchor.before, from.after, anchor.after);
        from = {anchor.before + 1, anchor.after + 1};
    }
    FillGaps(from.before, beforeEnd, from.after, afterEnd);
}

// Matches from both ends until a pair differs or a side runs out. Between A A X and A A Y it keeps
// both A's and leaves X and Y as changes.
void Damage::FillGaps(std::uint32_t beforeBegin, std::uint32_t beforeEnd, std::uint32_t afterBegin,
                      std::uint32_t afterEnd) {
    while (beforeBegin < beforeEnd && afterBegin < afterEnd && Same(beforeBegin, afterBegin)) {
        beforeKept[beforeBegin++] = afterKept[afterBegin++] = true;
    }
    while (beforeBegin < beforeEnd && afterBegin < afterEnd && Same(beforeEnd - 1, afterEnd - 1)) {
        beforeKept[--beforeEnd] = afterKept[--afterEnd] = true;
    }
}

bool Damage::Meet(const Edges& a, const Edges& b) {
    return a.left <= b.right && b.left <= a.right && a.bottom <= b.top && b.bottom <= a.top;
}

void Damage::Add(const Edges& bounds) {
    if (IsEmpty(bounds)) return;
    const auto joined = [&](const Edges& r) { return Joined(r, bounds); };
    // Joining the first rectangle met is enough, as Measure merges those that come to meet
    // afterwards.
    for (Edges& r : rectangles) {
        if (Meet(r, bounds)) {
            r = joined(r);
            return;
        }
    }
    if (rectangles.size() < kMaxRectangles) {
        rectangles.push_back(bounds);
        return;
    }
    // The one that grows least.
    Edges* best = nullptr;
    std::int64_t bestGrowth = 0;
    for (Edges& r : rectangles) {
        const Edges j = joined(r);
        // Growth is the area added: a 10 by 10 square joined with another 10 pixels to its right
        // becomes 30 by 10, a growth of 200.
        const std::int64_t growth = Area(j.left, j.bottom, j.right, j.top) - Area(r.left, r.bottom, r.right, r.top);
        if (best == nullptr || growth < bestGrowth) {
            best = &r;
            bestGrowth = growth;
        }
    }
    *best = joined(*best);
}

}  // namespace engine
