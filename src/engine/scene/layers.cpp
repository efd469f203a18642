/*
 * Keeps the layer names in an array indexed by layer. Define and NameOf throw std::out_of_range
 * for a layer outside 0 to 31.
 */
#include "engine/scene/layers.h"

#include <algorithm>
#include <array>

#include "engine/base/statics.h"

namespace engine {
namespace {

struct Names : std::array<std::string, 32> {
    Names() {
        at(Layers::kDefault) = "Default";
        at(Layers::kUI) = "UI";
    }
};
Static<Names> names;

}  // namespace

void Layers::Define(int layer, std::string name) {
    names->at(layer) = std::move(name);
}
const std::string& Layers::NameOf(int layer) {
    return names->at(layer);
}

int Layers::FromName(std::string_view name) {
    const auto found = std::ranges::find(*names, name);
    // Unnamed layers would match an empty name, hence the test. Of equal names the lowest layer
    // wins.
    return name.empty() || found == names->end() ? -1 : static_cast<int>(found - names->begin());
}

}  // namespace engine
