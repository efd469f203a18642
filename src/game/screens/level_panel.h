// The level's title, coloured and flanked by icons according to the level's type.
#pragma once

#include "engine/scene/component.h"
#include "varnholt.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace Varnholt {

struct MapLevelData;

class LevelPanel final : public Component {
public:
    Ref<Label> levelText;
    Ref<Image> leftSideIcon;
    Ref<Image> rightSideIcon;

    void Init(int levelIndex);

private:
    void ShowIcons(const MapLevelData& look);
};

}  // namespace Varnholt
