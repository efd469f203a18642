// The key-value preference store. Changes reach the disk with Save, when focus is lost and at shutdown.
#pragma once

#include <string>
#include <string_view>

namespace engine {

// A key that is missing, or holds another kind of value, reads as the fallback.
class Preferences {
public:
    static constexpr std::string_view kFileName = "preferences.json";

    static bool HasKey(std::string_view key);
    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);
    static std::string GetString(std::string_view key, std::string_view fallback = "");

    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    // A failure is logged and gives false; the changes are kept for the next try.
    static bool Save();

private:
    friend class Application;

    static void Load();
};

}  // namespace engine
