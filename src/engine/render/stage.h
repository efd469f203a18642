// Everything that is to be drawn, and the order in which a frame paints it. Internal to rendering.
#pragma once

#include <cstdint>
#include <vector>

namespace engine {

class Camera;
class ScreenLayer;
class Painter;
class Renderer;

// Items enter and leave by themselves, so the pointers are always good.
template <class Item>
class DrawOrder {
public:
    struct Entry {
        Item* item = nullptr;
        std::uint64_t arrival = 0;
        int order = 0;
        float distance = 0;

        bool operator<(const Entry& other) const {
            if (order != other.order) return order < other.order;
            return distance != other.distance ? distance > other.distance : arrival < other.arrival;
        }
    };

    void Add(Item* item) { entries.push_back({item, ++arrivals}); }
    void Remove(const Item* item) {
        std::erase_if(entries, [item](const Entry& entry) { return entry.item == item; });
    }

    // Kept in the last frame's order, which is nearly always still right.
    std::vector<Entry> entries;

private:
    std::uint64_t arrivals = 0;
};

class Stage {
public:
    static Stage& Current();
    static bool Exists();

    // Each camera's view, then the screen layers. An exception from one item is logged, and the rest are painted.
    void Paint(Painter& painter);

    std::vector<Camera*> cameras;
    DrawOrder<Renderer> renderers;
    DrawOrder<ScreenLayer> layers;

private:
    void PaintView(const Camera& camera, Painter& painter);
    void PaintLayers(Painter& painter);

    DrawOrder<Camera> camerasByDepth;
};

}  // namespace engine
