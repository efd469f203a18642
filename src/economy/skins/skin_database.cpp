// Finding a collection.
#include "economy/skins/skin_database.h"

namespace Varnholt::Framework {

AbstractSkinDatabase* SkinsHandler::GetSkinsProvider(std::type_index type) const {
    for (const auto& provider : skinProviders) {
        // Given a reference to a polymorphic object, typeid yields the class it really has; given
        // the pointer, it would yield the pointer's type.
        const AbstractSkinDatabase& database = *provider;
        if (type == typeid(database)) return provider.get();
    }
    return nullptr;
}

// Compares addresses, so a separate collection with the same skins doesn't count.
bool SkinsHandler::HasSkinsProvider(const AbstractSkinDatabase& provider) const {
    return std::ranges::any_of(skinProviders, [&provider](const auto& each) { return each.get() == &provider; });
}

}  // namespace Varnholt::Framework
