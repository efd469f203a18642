/*
 * Holds the preferences as a map from key to Json, filled from the file by the store's constructor
 * and written back by Save, which the destructor calls too. The getters check the kind of a stored
 * value before converting it. Setters and deletions raise one shared flag, and Save writes nothing
 * while it is down.
 */
#include "engine/app/preferences.h"

#include <map>

#include "engine/app/device.h"
#include "engine/base/log.h"
#include "engine/base/statics.h"
#include "engine/serial/json.h"

namespace engine {
namespace {

struct Store {
    using Values = std::map<std::string, Json, std::less<>>;

    Store() {
        platform::Files& files = *Device().files;
        try {
            if (const auto text = files.Read(Preferences::kFileName)) {
                const Json stored = Json::Parse(*text);
                // Turns away text that is valid JSON but no object, such as a list. The map is
                // assigned last, so a damaged file leaves it empty.
                JsonReader(stored).ExpectObject();
                values = FromJsonValue<Values>(stored);
            }
        } catch (const std::runtime_error& error) {
            // Moved away first, or the next Save would write over what might still be rescued by
            // hand.
            const std::string aside = files.SetAside(Preferences::kFileName);
            Log::Warning("The preferences are damaged ({}) and were moved to {}", error.what(), aside);
        }
    }

    ~Store() { Save(); }

    const Json& Get(std::string_view key) const {
        static const Json missing;
        const auto found = values.find(key);
        return found != values.end() ? found->second : missing;
    }

    void Set(std::string_view key, Json value) {
        // The kind counts as well as the value: a float 1 set over an integer 1 must be stored,
        // since GetFloat accepts reals only.
        if (Get(key).GetKind() == value.GetKind() && Get(key) == value) return;
        values[std::string(key)] = std::move(value);
        isChanged = true;
    }

    bool Save() {
        try {
            if (isChanged) Device().files->Write(Preferences::kFileName, ToJson(values, JsonStyle::Pretty));
            // Reached only when Write has not thrown, so after a failure the flag stays up and the
            // next Save tries again. With nothing to write the result is true.
            isChanged = false;
        } catch (const platform::FileError& error) {
            Log::Error("The preferences were not saved: {}", error.what());
        }
        return !isChanged;
    }

    Values values;
    bool isChanged = false;
};
Static<Store> store;

}  // namespace

void Preferences::Load() {
    *store;
}

bool Preferences::HasKey(std::string_view key) {
    return store->values.contains(key);
}

int Preferences::GetInt(std::string_view key, int fallback) {
    const Json& value = store->Get(key);
    // Compared as doubles, which hold both limits of int exactly: a stored 3000000000 gives the
    // fallback instead of being cut down to an int.
    const bool fits = value.IsInteger() && value.AsDouble() >= std::numeric_limits<int>::min() &&
                      value.AsDouble() <= std::numeric_limits<int>::max();
    return fits ? value.AsInt() : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) {
    const Json& value = store->Get(key);
    return value.GetKind() == Json::Kind::Real ? static_cast<float>(value.AsDouble()) : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
    const Json& value = store->Get(key);
    return value.IsText() ? value.AsText() : std::string(fallback);
}

void Preferences::SetInt(std::string_view key, int value) {
    store->Set(key, value);
}

void Preferences::SetFloat(std::string_view key, float value) {
    store->Set(key, value);
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    store->Set(key, value);
}

void Preferences::DeleteKey(std::string_view key) {
    // Removing an absent key causes no write, and an earlier change stays noted.
    store->isChanged |= store->values.erase(std::string(key)) > 0;
}

void Preferences::DeleteAll() {
    // Has to look before the map is cleared.
    store->isChanged |= !store->values.empty();
    store->values.clear();
}

bool Preferences::Save() {
    return store->Save();
}

}  // namespace engine
