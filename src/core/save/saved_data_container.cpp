/*
 * Turns an entry's stored JSON into a live object and back. Restore binds the type and builds the
 * object, and hands over to Salvage when parsing or reading throws. Flush does nothing until an
 * object exists.
 */
#include "core/save/saved_data_container.h"

#include "engine/base/log.h"

namespace Varnholt::Framework::Core {

bool SavedDataContainer::Restore(const SaveObjectType& objectType) {
    type = &objectType;
    saveObject = type->create();
    if (!json || json->empty()) return true;

    Json stored;
    try {
        stored = Json::Parse(*json);
        type->read(stored, *saveObject);
        return true;
    } catch (const JsonError& error) {
        Log::Error("[Save Controller]: Entry {} is damaged: {}", hash, error.what());
        Salvage(stored);
        return false;
    }
}

// Each member is tried on a scratch object first, because a failed read leaves its field half overwritten.
void SavedDataContainer::Salvage(const Json& stored) {
    // The failed read may have filled part of the first object, so salvage starts from a new one.
    saveObject = type->create();
    for (const Json::Member& member : stored.Members()) {
        const Json single = Json::Object({member});
        try {
            type->read(single, *type->create());
        } catch (const JsonError&) {
            continue;
        }
        type->read(single, *saveObject);
    }
}

void SavedDataContainer::Flush() {
    if (!saveObject) return;
    saveObject->Flush();
    std::string text = type->write(*saveObject);
    // Changed text gets a new string, so holders of the old pointer still see the old text.
    if (!json || *json != text) json = std::make_shared<const std::string>(std::move(text));
}

}  // namespace Varnholt::Framework::Core
