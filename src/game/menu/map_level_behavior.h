// A node of the menu's level map. Only the current level's node starts the game.
#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "varnholt.h"

namespace engine {
class Button;
class Image;
class Label;
}  // namespace engine

namespace Varnholt {

// The current node is larger than the others, and pulses.
class MapLevelBehavior : public Component {
public:
    Ref<Label> levelNumber;
    Ref<Image> backImage;
    Ref<Button> button;
    Sprite closedBackSprite;
    Sprite currentBackSprite;
    float scaleMin = 1;
    float scaleMax = 1.2f;
    float scaleSpeed = 2;  // swells or shrinks a second

    void Init(int index, int maxReachedLevelIndex);
    void OnButtonClicked();
    int LevelIndex() const { return levelIndex; }

protected:
    virtual void InitClose();
    virtual void InitCurrent();

private:
    void OnCreate() override { Prepare(); }
    void OnFixedUpdate() override;
    void Prepare();

    int levelIndex = 0;
    bool isCurrent = false;
    bool isPrepared = false;
    Vec3 initialScale{1};
};

// A node that keeps still, and shows its state with a lock and one of two objects. Each of its parts is optional.
class MapLevelBehaviorStaticExtended final : public MapLevelBehavior {
public:
    Ref<SceneObject> ParticleEffect;
    Ref<Image> Lock;
    Ref<SceneObject> Green;
    Ref<SceneObject> Gray;

private:
    void OnFixedUpdate() override {}
    void InitClose() override;
    void InitCurrent() override;
};

}  // namespace Varnholt
