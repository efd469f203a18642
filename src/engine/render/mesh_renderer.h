// Simple solid shapes in their material's colour. There is no depth buffer: faces turned away are left out, which
// is all that a convex shape needs, and shapes are sorted by distance like every other renderer.
#pragma once

#include <memory>
#include <vector>

#include "engine/render/renderer.h"

namespace engine {

struct Mesh {
    std::vector<Vec3> vertices;
    std::vector<int> triangles;  // three vertices each, clockwise as seen from outside

    // Each is one unit across, about the origin.
    static std::shared_ptr<Mesh> Cube();
    static std::shared_ptr<Mesh> Sphere();
};

class MeshRenderer : public Renderer {
public:
    const std::shared_ptr<Mesh>& SharedMesh() const { return mesh; }
    void SetSharedMesh(std::shared_ptr<Mesh> value) { mesh = std::move(value); }

    void Paint(Painter& painter, const Affine& worldToScreen) override;

private:
    std::shared_ptr<Mesh> mesh;
};

}  // namespace engine
