// Which skins the player owns, and which one is selected in each collection. The game ships no skins, so nothing
// starts a controller yet.
#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "economy/skins/skin_database.h"
#include "engine/base/event.h"
#include "engine/scene/component.h"

namespace Varnholt::Framework {

struct SkinControllerSave final : ISaveObject {
    std::vector<std::int32_t> selectedSkins;  // the hash of each collection's selection

    int SelectedSkinsCount() const { return static_cast<int>(selectedSkins.size()); }
    std::int32_t GetSelectedSkin(int index) const { return selectedSkins.at(index); }
    void Update(std::vector<std::int32_t> hashes) { selectedSkins = std::move(hashes); }
};
BOOST_DESCRIBE_STRUCT(SkinControllerSave, (), (selectedSkins))

// For a game that keeps one selection by its id.
struct SkinGlobalSave final : ISaveObject {
    std::string SelectedSkinID;
};
BOOST_DESCRIBE_STRUCT(SkinGlobalSave, (), (SelectedSkinID))

// An id that no collection holds is logged as an error and changes nothing.
class ISkinsProvider {
public:
    virtual ~ISkinsProvider() = default;

    virtual ISkinData* GetSkinData(std::string_view skinId) const = 0;
    virtual void UnlockSkin(ISkinData& skinData, bool select) = 0;
    virtual void UnlockSkin(std::string_view skinId, bool select) = 0;
    virtual bool IsSkinSelected(const ISkinData& skinData) const = 0;
    virtual bool IsSkinSelected(std::string_view skinId) const = 0;
    virtual void SelectSkin(ISkinData& data) = 0;
    virtual void SelectSkin(std::string_view skinId) = 0;
};

class SkinController final : public Component, public ISkinsProvider {
public:
    using SkinCallback = Event<ISkinData&>::Callback;

    static inline StaticEvent<ISkinData&> SkinUnlocked;
    static inline StaticEvent<ISkinData&> SkinSelected;

    SkinsHandler handler;

    // Empty until a controller has been initialised.
    static Ref<SkinController> Instance();
    // A collection without a saved selection gets its first skin, owned and selected.
    void Init();

    ISkinData* GetSkinData(std::string_view skinId) const override;
    void UnlockSkin(ISkinData& skinData, bool select) override;
    void UnlockSkin(std::string_view skinId, bool select) override;
    bool IsSkinSelected(const ISkinData& skinData) const override;
    bool IsSkinSelected(std::string_view skinId) const override;
    void SelectSkin(ISkinData& data) override;
    void SelectSkin(std::string_view skinId) override;
    // Quietly false for an unknown id.
    bool IsSkinUnlocked(std::string_view skinId) const;

    // These four take null, and answer nothing for it.
    ISkinData* GetSelectedSkin(const AbstractSkinDatabase* provider) const;
    static std::vector<ISkinData*> GetUnlockedSkins(AbstractSkinDatabase* provider);
    static ISkinData* GetRandomSkin(AbstractSkinDatabase* provider);  // owned or not
    // Raises no event, and leaves the saved selection as it is.
    ISkinData* UnlockAndSelectDefaultSkin(AbstractSkinDatabase* provider);

    // The first collection that is a T, or null.
    template <class T>
    T* GetProvider() const {
        for (const auto& provider : handler.skinProviders) {
            if (T* match = dynamic_cast<T*>(provider.get())) return match;
        }
        return nullptr;
    }
    template <class T>
    ISkinData* GetSelectedSkin() const {
        return GetSelectedSkin(GetProvider<T>());
    }
    template <class T>
    std::vector<ISkinData*> GetUnlockedSkins() const {
        return GetUnlockedSkins(GetProvider<T>());
    }
    template <class T>
    ISkinData* GetRandomSkin() const {
        return GetRandomSkin(GetProvider<T>());
    }
    template <class T>
    ISkinData* UnlockAndSelect() {
        return UnlockAndSelectDefaultSkin(GetProvider<T>());
    }

private:
    void InitProvider(AbstractSkinDatabase& provider);
    ISkinData* FindSkin(std::string_view skinId) const;
    void SetSelection(ISkinData& data);
    void UpdateSave();

    Ref<SkinControllerSave> save;
    std::vector<ISkinData*> selectedSkins;  // at most one of each collection
};

}  // namespace Varnholt::Framework
