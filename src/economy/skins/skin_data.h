// One skin: a cosmetic variant that the player may own. A kind of skin derives from AbstractSkinData.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <typeindex>

#include "core/save/save_object.h"
#include "engine/render/sprite.h"
#include "engine/serial/describe.h"

namespace Varnholt::Framework {

class AbstractSkinDatabase;

// Saved under the skin's id.
struct SkinSave final : ISaveObject {
    bool IsUnlocked = false;
};
BOOST_DESCRIBE_STRUCT(SkinSave, (), (IsUnlocked))

class ISkinData {
public:
    virtual ~ISkinData() = default;

    virtual const std::string& ID() const = 0;
    virtual std::int32_t Hash() const = 0;
    virtual bool IsUnlocked() const = 0;
    virtual AbstractSkinDatabase* SkinsProvider() const = 0;
    virtual const Sprite& PreviewSprite() const = 0;

    // Attaches the save; until then only the id and the sprite are known.
    virtual void Init(AbstractSkinDatabase& provider) = 0;
    virtual void Unlock() = 0;
};

class AbstractSkinData : public ISkinData {
public:
    std::string id;  // unique among all skins
    Sprite previewSprite;

    const std::string& ID() const override { return id; }
    std::int32_t Hash() const override { return hash; }
    bool IsUnlocked() const override { return save->IsUnlocked; }
    AbstractSkinDatabase* SkinsProvider() const override { return skinsProvider; }
    const Sprite& PreviewSprite() const override { return previewSprite; }

    void Init(AbstractSkinDatabase& provider) override;
    void Unlock() override;

private:
    std::int32_t hash = 0;
    AbstractSkinDatabase* skinsProvider = nullptr;  // owns this skin
    Ref<SkinSave> save;
};
BOOST_DESCRIBE_STRUCT(AbstractSkinData, (), (id, previewSprite))

// For design-time tools: a field that shows a skin's picture, and one that picks an id from a kind of database.
struct SkinPreviewAttribute {};

struct SkinPickerAttribute {
    const std::optional<std::type_index> DatabaseType;
};

}  // namespace Varnholt::Framework
