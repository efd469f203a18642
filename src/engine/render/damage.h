// Where a frame's draw list differs from the last one drawn: the pixels that a partial repaint has to paint again.
// Internal to rendering.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/gpu.h"

namespace engine {

// Compares lists triangle by triangle. A pixel that no changed triangle touches, in the old list or the new, is met by
// the same triangles in the same order in both, so it comes out the same.
class Damage {
public:
    // At most this many rectangles; more are merged.
    static constexpr int kMaxRectangles = 4;

    // Fills `repaint` with where `next` differs from `shown`, the list measured by the call before. It stays empty
    // when all of `next` is to be painted: with no `shown`, or when the changes cover most of the screen. False when
    // no pixel changes, as when only what lies off screen has moved.
    bool Measure(const platform::DrawList& next, const platform::DrawList* shown,
                 std::vector<platform::PixelRect>& repaint);

private:
    struct Edges {
        int left = 0;
        int bottom = 0;
        int right = 0;
        int top = 0;
    };
    struct Triangle {
        std::uint64_t hash = 0;
        Edges bounds;
        std::uint32_t call = 0;
        std::uint32_t firstIndex = 0;
    };
    // A triangle's place in its list, in the order of its hash, for finding those that occur once on each side.
    struct Keyed {
        std::uint64_t hash = 0;
        std::uint32_t index = 0;
    };
    struct Match {
        std::uint32_t before = 0;
        std::uint32_t after = 0;
    };

    static bool IsEmpty(const Edges& e);
    static bool Meet(const Edges& a, const Edges& b);  // overlap or touch
    static Edges Within(const Edges& a, const Edges& b);
    static Edges Joined(const Edges& a, const Edges& b);

    void Describe(const platform::DrawList& list, std::vector<Triangle>& triangles);
    void Compare(const platform::DrawList& next, const platform::DrawList& shown);
    void MatchUnique(std::uint32_t beforeBegin, std::uint32_t beforeEnd, std::uint32_t afterBegin,
                     std::uint32_t afterEnd);
    void FillGaps(std::uint32_t beforeBegin, std::uint32_t beforeEnd, std::uint32_t afterBegin,
                  std::uint32_t afterEnd);
    bool Same(std::uint32_t before, std::uint32_t after) const;
    void Add(const Edges& bounds);

    std::vector<Triangle> before;  // of the list shown
    std::vector<Triangle> after;   // of the next list
    std::vector<bool> beforeKept;
    std::vector<bool> afterKept;
    std::vector<Keyed> keyedBefore;
    std::vector<Keyed> keyedAfter;
    std::vector<Match> unique;
    std::vector<Match> chain;
    std::vector<std::uint32_t> pileTops;
    std::vector<std::uint32_t> links;
    std::vector<Edges> rectangles;
    std::vector<Edges> maskExtents;  // by stencil value: where the masks' shapes have raised it that far
    const platform::DrawList* nextList = nullptr;
    const platform::DrawList* shownList = nullptr;
    int width = 0;
    int height = 0;
};

}  // namespace engine
