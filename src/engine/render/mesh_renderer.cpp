/*
 * Builds a cube and a sphere from triangles, and paints meshes with one flat shade per triangle.
 * `Paint` takes each triangle's normal from the order of its corners, so the winding decides which
 * side shows.
 */
#include "engine/render/mesh_renderer.h"

#include <cmath>

#include "engine/render/painter.h"

namespace engine {
namespace {

// How much darker a face is when seen edge on.
constexpr float kShading = 0.4f;

void AddFace(Mesh& mesh, int a, int b, int c, int d) {
    mesh.triangles.insert(mesh.triangles.end(), {a, b, c, a, c, d});
}

}  // namespace

std::shared_ptr<Mesh> Mesh::Cube() {
    auto cube = std::make_shared<Mesh>();
    for (int corner = 0; corner < 8; ++corner) {
        // Bits 0, 1 and 2 of the corner number are x, y and z: corner 6 is (0, 1, 1), moved to
        // (-0.5, 0.5, 0.5).
        cube->vertices.push_back(Vec3(corner & 1, corner >> 1 & 1, corner >> 2) - 0.5f);
    }
    constexpr int kFaces[][4] = {{0, 2, 3, 1}, {5, 7, 6, 4}, {4, 6, 2, 0}, {1, 3, 7, 5}, {2, 6, 7, 3}, {4, 0, 1, 5}};
    for (const auto& [a, b, c, d] : kFaces) AddFace(*cube, a, b, c, d);
    return cube;
}

std::shared_ptr<Mesh> Mesh::Sphere() {
    constexpr int kRings = 12;
    constexpr int kSectors = 24;
    auto sphere = std::make_shared<Mesh>();
    for (int ring = 0; ring <= kRings; ++ring) {
        const float rise = kPi * ring / kRings;
        for (int sector = 0; sector < kSectors; ++sector) {
            const float turn = 2 * kPi * sector / kSectors;
            const Vec3 direction{std::sin(rise) * std::cos(turn), -std::cos(rise), std::sin(rise) * std::sin(turn)};
            sphere->vertices.push_back(direction / 2.f);

            const int here = ring * kSectors + sector;
            // The last sector joins up with the first of the same ring.
            const int next = ring * kSectors + (sector + 1) % kSectors;
            if (ring < kRings) AddFace(*sphere, here, here + kSectors, next + kSectors, next);
        }
    }
    return sphere;
}

void MeshRenderer::Paint(Painter& painter, const Affine& worldToScreen) {
    if (!mesh) return;
    const Affine localToView = worldToScreen * Object().LocalToWorld();
    painter.SetTransform(localToView);
    const Color color = Tinted(Color::White);

    for (std::size_t i = 0; i + 2 < mesh->triangles.size(); i += 3) {
        const Vec3 a = mesh->vertices.at(mesh->triangles[i]);
        const Vec3 b = mesh->vertices.at(mesh->triangles[i + 1]);
        const Vec3 c = mesh->vertices.at(mesh->triangles[i + 2]);
        const Vec3 normal =
            Normalized(Cross(Normalized(localToView.Vector(b - a)), Normalized(localToView.Vector(c - a))));
        // In perspective the eye is the origin of view space, so the line of sight runs to the
        // face itself; otherwise it is the same for all faces.
        const Vec3 sight = painter.Perspective() > 0 ? Normalized(localToView.Point(a)) : Vec3(0, 0, 1);
        const float facing = -Dot(normal, sight);
        // A face seen head on keeps its full colour and one with `facing` at 0.5 gets 1 - 0.4 *
        // 0.5 = 0.8 of it, while alpha stays unshaded.
        if (facing > 0) painter.DrawTriangle(a, b, c, (color * (1 - kShading * (1 - facing))).WithAlpha(color.a));
    }
}

}  // namespace engine
