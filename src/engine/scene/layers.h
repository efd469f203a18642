// Names for the 32 layers, and sets of layers.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

struct LayerMask {
    uint32_t value = ~0u;  // one bit a layer; every layer by default

    static constexpr LayerMask Of(int layer) { return {1u << (layer & 31)}; }
    constexpr bool Has(int layer) const { return (value & Of(layer).value) != 0; }
};

class Layers {
public:
    static constexpr int kDefault = 0;
    static constexpr int kUI = 5;

    static void Define(int layer, std::string name);
    static int FromName(std::string_view name);  // -1 for an unknown name
    static const std::string& NameOf(int layer);
};

}  // namespace engine
