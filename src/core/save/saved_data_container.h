// One entry of the save: the stored JSON text and, once somebody has asked for it, the live object.
#pragma once

#include "core/save/format/save_snapshot.h"
#include "core/save/save_object.h"
#include "engine/serial/json.h"

namespace Varnholt::Framework::Core {

// How to make, read and write one type of save object, so that nothing below the fetch needs to be a template.
struct SaveObjectType {
    std::unique_ptr<ISaveObject> (*create)();
    void (*read)(const Json& json, ISaveObject& object);
    std::string (*write)(const ISaveObject& object);

    template <std::derived_from<ISaveObject> T>
    static const SaveObjectType& Of() {
        static constexpr SaveObjectType type{
            []() -> std::unique_ptr<ISaveObject> { return std::make_unique<T>(); },
            [](const Json& json, ISaveObject& object) { JsonReader(json).Read(static_cast<T&>(object)); },
            [](const ISaveObject& object) { return ToJson(static_cast<const T&>(object)); },
        };
        return type;
    }
};

class SavedDataContainer {
public:
    explicit SavedDataContainer(std::int32_t hash, SharedText json = {}) : hash(hash), json(std::move(json)) {}

    std::int32_t Hash() const { return hash; }
    const SharedText& Text() const { return json; }
    bool Restored() const { return saveObject != nullptr; }
    ISaveObject* SaveObject() const { return saveObject.get(); }
    // The live object as it is now; empty when there is none.
    std::string LiveText() const { return saveObject ? type->write(*saveObject) : std::string(); }

    // Builds the live object from the text. Whatever cannot be read keeps its initial value, and the answer is false.
    bool Restore(const SaveObjectType& objectType);
    // Renews the text from the live object. An entry that nobody fetched keeps its text.
    void Flush();

private:
    void Salvage(const Json& stored);

    std::int32_t hash;
    SharedText json;
    std::unique_ptr<ISaveObject> saveObject;
    const SaveObjectType* type = nullptr;
};

}  // namespace Varnholt::Framework::Core
