// Collections of skins, each of one kind, and the list of a game's collections.
#pragma once

#include <algorithm>
#include <concepts>
#include <memory>
#include <string_view>
#include <vector>

#include "economy/skins/skin_data.h"

namespace Varnholt::Framework {

class AbstractSkinDatabase {
public:
    AbstractSkinDatabase() = default;
    AbstractSkinDatabase(const AbstractSkinDatabase&) = delete;  // its skins point back at it
    virtual ~AbstractSkinDatabase() = default;

    virtual int SkinsCount() const = 0;
    virtual std::type_index SkinType() const = 0;
    virtual ISkinData& GetSkinData(int index) = 0;
    virtual ISkinData* GetSkinData(std::string_view id) = 0;  // null for an unknown id
    virtual void Init() = 0;
};

template <std::derived_from<ISkinData> T>
class GenericSkinDatabase : public AbstractSkinDatabase {
public:
    std::vector<T> skins;  // fixed from Init on

    int SkinsCount() const override { return static_cast<int>(skins.size()); }
    std::type_index SkinType() const override { return typeid(T); }
    T& GetSkinData(int index) override { return skins.at(index); }

    T* GetSkinData(std::string_view id) override {
        const auto found = std::ranges::find(skins, id, &T::ID);
        return found == skins.end() ? nullptr : &*found;
    }

    void Init() override {
        for (T& skin : skins) skin.Init(*this);
    }
};

struct SkinsHandler {
    std::vector<std::shared_ptr<AbstractSkinDatabase>> skinProviders;

    const auto& SkinsProviders() const { return skinProviders; }
    int ProvidersCount() const { return static_cast<int>(skinProviders.size()); }
    AbstractSkinDatabase& GetSkinsProvider(int index) const { return *skinProviders.at(index); }
    // The first of exactly that class, or null.
    AbstractSkinDatabase* GetSkinsProvider(std::type_index type) const;
    bool HasSkinsProvider(std::type_index type) const { return GetSkinsProvider(type) != nullptr; }
    bool HasSkinsProvider(const AbstractSkinDatabase& provider) const;
};

}  // namespace Varnholt::Framework
