// Decoration beside the board: a block of cubes for each arrow, in its colour and as wide as it, side by side in the
// order of the arrows. The board builds them only in a scene that holds this component.
#pragma once

#include <map>
#include <vector>

#include "engine/base/color.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "varnholt.h"

namespace Varnholt {

class CubeBlock;
struct ArrowPath;

class CubeRowManager final : public Component {
public:
    bool previewInEditor = false;
    int previewArrowCount = 5;
    int previewColumnsPerArrow = 2;
    std::vector<Color> previewColors{
        {1, 0.3f, 0.3f}, {0.3f, 0.8f, 0.3f}, {0.3f, 0.5f, 1}, {1, 0.9f, 0.2f}, {0.9f, 0.4f, 1}};

    Template<> cubeTemplate;
    int rowCount = 3;
    float cubeSize = 0.8f;
    float cubeSpacing = 0.1f;
    float cubeScale = 1;
    float cubeGridBaseY = 6;
    float cubeGridStartX = -4;
    Ref<SceneObject> cubeGridParent;  // made when it is not set

    // The first to wake; a later one destroys itself.
    static Ref<CubeRowManager> Instance();
    // The width of the path in cells, at least 1.
    static int CalculateColumns(const ArrowPath& arrowPath);

    // Only the latest block of a colour id is tracked.
    void GenerateCubesForArrow(const ArrowPath& arrowPath);
    // An arrow's block stays when the arrow leaves.
    void OnArrowExited(const ArrowPath& /*arrowPath*/) {}
    Ref<CubeBlock> GetLowestCubeByColorId(int colorId) const;
    void RemoveCubeFromTracking(CubeBlock& cube);
    void ResetGrid();

    // Sample blocks for a design tool; play never shows them.
    void RebuildPreview();
    void ClearPreview();

private:
    void OnCreate() override;
    void OnDisable() override { ClearPreview(); }

    std::vector<Ref<CubeBlock>> SpawnCubeBlock(Color color, int colorId, int columns, float startX);
    SceneObject& PlaceCube(float column, int row, std::string name);

    std::map<int, std::vector<Ref<CubeBlock>>> _cubeLookup;
    float _nextColumnX = 0;
    std::vector<Ref<SceneObject>> _previewObjects;
};

}  // namespace Varnholt
