// The base of everything that a camera sees.
#pragma once

#include <memory>
#include <optional>

#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace engine {

class Painter;

class Renderer : public Component {
public:
    // A higher order lies on top. Among equals the nearer does, and then the one enabled later.
    int SortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int value) { sortingOrder = value; }

    // May be none, which draws untinted.
    const std::shared_ptr<Material>& SharedMaterial() const { return material; }
    void SetSharedMaterial(std::shared_ptr<Material> value);
    // This renderer's own material, copied from the shared one on first use.
    const std::shared_ptr<Material>& OwnMaterial();

    // Values that hold over the material's, for this renderer alone.
    PropertyBlock GetPropertyBlock() const { return overrides.value_or(PropertyBlock{}); }
    void SetPropertyBlock(const PropertyBlock& value) { overrides = value; }

    // Sets the painter's transform, and paints.
    virtual void Paint(Painter& painter, const Affine& worldToScreen) = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

    Color Tinted(Color color) const;

private:
    int sortingOrder = 0;
    std::shared_ptr<Material> material;
    bool ownsMaterial = false;
    std::optional<PropertyBlock> overrides;
};

}  // namespace engine
