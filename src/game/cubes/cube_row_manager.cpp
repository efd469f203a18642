// Laying out and tracking the blocks.
#include "game/cubes/cube_row_manager.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "game/cubes/cube_block.h"
#include "game/level/level_data.h"

namespace Varnholt {
namespace {

constexpr int kMostColumns = 10;

Static<Ref<CubeRowManager>> instance;

void Tint(const SceneObject& cube, Color color) {
    if (const auto sprite = cube.GetComponentInChildren<SpriteRenderer>()) {
        sprite->SetColor(color);
    } else if (const auto mesh = cube.GetComponentInChildren<MeshRenderer>()) {
        mesh->OwnMaterial()->SetMainColor(color);
    }
}

}  // namespace

Ref<CubeRowManager> CubeRowManager::Instance() {
    return *instance;
}

void CubeRowManager::OnCreate() {
    // A later manager leaves before it can replace the first or create a grid parent.
    if (*instance) return Destroy();
    *instance = this;
    if (!cubeGridParent) cubeGridParent = SceneObject::Create("CubeGrid");
}

int CubeRowManager::CalculateColumns(const ArrowPath& arrowPath) {
    if (arrowPath.body.empty()) return 1;
    // The width is the span between the outermost cells, not their number: x values 2, 3, 3 and 5
    // give 4, and a vertical path gives 1.
    const auto [left, right] = std::ranges::minmax(arrowPath.body, {}, [](GridCell cell) { return cell.x; });
    return right.x - left.x + 1;
}

void CubeRowManager::GenerateCubesForArrow(const ArrowPath& arrowPath) {
    if (!cubeTemplate) return Log::Warning("[CubeRowManager] The cube template is not assigned.");
    const int columns = Clamp(CalculateColumns(arrowPath), 1, kMostColumns);
    // Replaces the entry of an earlier block with the same id. That block's cubes stay in the
    // scene, but can no longer be found here.
    _cubeLookup[arrowPath.colorId] = SpawnCubeBlock(arrowPath.color, arrowPath.colorId, columns, _nextColumnX);
    // Counted in columns, not world units: blocks of 2 and 3 columns start at 0 and 2, and the
    // next at 5.
    _nextColumnX += static_cast<float>(columns);
}

std::vector<Ref<CubeBlock>> CubeRowManager::SpawnCubeBlock(Color color, int colorId, int columns, float startX) {
    std::vector<Ref<CubeBlock>> block;
    for (int column = 0; column < columns; ++column) {
        for (int row = 0; row < rowCount; ++row) {
            const std::string name = fmt::format("Cube_id{}_C{}_R{}", colorId, column, row);
            // The place counts columns across all blocks, while Init gets the column within this
            // block.
            block.push_back(PlaceCube(startX + static_cast<float>(column), row, name).GetOrAddComponent<CubeBlock>());
            block.back()->Init(color, colorId, column, row);
        }
    }
    return block;
}

SceneObject& CubeRowManager::PlaceCube(float column, int row, std::string name) {
    // Cells are a cube plus its gap apart. With the defaults that is 0.9, so column 2, row 1 lands
    // at x = -4 + 1.8 = -2.2 and y = 6 + 0.9 = 6.9.
    const Vec2 offset = Vec2(column, row) * (cubeSize + cubeSpacing);
    SceneObject& cube = *Instantiate(cubeTemplate, cubeGridParent.Get());
    cube.SetName(std::move(name));
    cube.SetPosition({cubeGridStartX + offset.x, cubeGridBaseY + offset.y, 0});
    cube.SetEulerAngles(Vec3(0));
    cube.SetLocalScale(cubeScale);
    return cube;
}

Ref<CubeBlock> CubeRowManager::GetLowestCubeByColorId(int colorId) const {
    const auto block = _cubeLookup.find(colorId);
    if (block == _cubeLookup.end()) return {};
    Ref<CubeBlock> lowest;
    for (const Ref<CubeBlock>& cube : block->second) {
        if (!cube || cube->IsDestroyed) continue;
        // The strict comparison keeps the earliest cube among equals. Blocks are filled column by
        // column, so that is the one in the lowest column number.
        if (!lowest || cube->Object().Position().y < lowest->Object().Position().y) lowest = cube;
    }
    return lowest;
}

void CubeRowManager::RemoveCubeFromTracking(CubeBlock& cube) {
    const auto block = _cubeLookup.find(cube.ColorId);
    // The entry stays even when its list runs empty; the lookup for the lowest cube then gives an
    // empty reference.
    if (block != _cubeLookup.end()) std::erase(block->second, Ref(cube));
}

void CubeRowManager::ResetGrid() {
    _cubeLookup.clear();
    _nextColumnX = 0;
    if (!cubeGridParent) return;
    // Clears everything below the parent, so preview cubes go too, as does whatever else was put
    // under an assigned parent.
    for (SceneObject* child : cubeGridParent->Children()) child->Destroy();
}

void CubeRowManager::RebuildPreview() {
    // Comes before the checks, so switching the preview off and rebuilding removes the old cubes.
    ClearPreview();
    if (!previewInEditor || !cubeTemplate) return;
    const int blockWidth = Clamp(previewColumnsPerArrow, 1, kMostColumns);
    for (int column = 0; column < previewArrowCount * blockWidth; ++column) {
        // With a width of 2, columns 0 and 1 are block 0, and columns 2 and 3 block 1. Colours
        // repeat when there are more blocks than colours: with five, block 5 takes the first
        // again.
        const size_t block = column / blockWidth;
        const Color color = previewColors.empty() ? Color::White : previewColors[block % previewColors.size()];
        for (int row = 0; row < rowCount; ++row) {
            const std::string name = fmt::format("[PREVIEW] A{}_R{}", column % blockWidth, row);
            // Preview cubes are kept apart from _cubeLookup, so GetLowestCubeByColorId never
            // returns one.
            _previewObjects.push_back(PlaceCube(static_cast<float>(column), row, name));
            Tint(*_previewObjects.back(), color);
        }
    }
}

void CubeRowManager::ClearPreview() {
    for (const Ref<SceneObject>& cube : std::exchange(_previewObjects, {})) {
        // ResetGrid may have destroyed the cube already, since previews share the grid parent.
        if (cube) cube->Destroy();
    }
}

}  // namespace Varnholt
