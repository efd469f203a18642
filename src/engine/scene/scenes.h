// The build list, scene loading, and lookups over everything that is loaded.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/scene/scene_object.h"

namespace engine {

enum class LoadSceneMode { Single, Additive };

// An asynchronous load. Its progress stops at 0.9 for as long as activation is held.
struct SceneLoad {
    static constexpr float kReady = 0.9f;

    bool IsReady() const { return progress >= kReady; }

    float progress = 0;
    bool isDone = false;
    bool allowActivation = true;
    Event<> OnCompleted;
};

class Scenes {
public:
    // Raised once the new scene is awake, and before its components start.
    static inline StaticEvent<const std::string&, LoadSceneMode> OnLoaded;
    static inline StaticEvent<const std::string&> OnUnloaded;

    // Appends to the build list. The builder makes the scene's objects, which wake when it returns.
    static void Register(std::string name, Action build);
    static int Count();
    static const std::string& NameAt(int buildIndex);
    static int BuildIndexOf(std::string_view name);  // -1 for an unknown name

    static const std::string& ActiveName();        // empty before the first load
    static void SetActive(std::string_view name);  // of a loaded scene, which new roots then join
    static int ActiveBuildIndex() { return BuildIndexOf(ActiveName()); }

    // Scenes change at the start of a frame, never under running code: Load at the next, LoadAsync a frame later.
    // A scene that is not in the build list logs an error, and LoadAsync gives null.
    static void Load(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    static void Load(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<SceneLoad> LoadAsync(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<SceneLoad> LoadAsync(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    // Null when the scene is not loaded, or is the only one.
    static std::shared_ptr<SceneLoad> UnloadAsync(std::string_view name);

    static std::span<SceneObject* const> Roots();
    static SceneObject* FindObject(std::string_view name);  // among the active ones
    static SceneObject* FindWithTag(std::string_view tag);

    template <class T>
    static Ref<T> FindFirst(bool includeInactive = false) {
        for (const SceneObject* root : Roots()) {
            if (const Ref<T> found = root->GetComponentInChildren<T>(includeInactive)) return found;
        }
        return {};
    }
    template <class T>
    static std::vector<Ref<T>> FindAll(bool includeInactive = false) {
        std::vector<Ref<T>> all;
        for (const SceneObject* root : Roots()) {
            for (const Ref<T>& found : root->GetComponentsInChildren<T>(includeInactive)) all.push_back(found);
        }
        return all;
    }

private:
    friend class World;
    static void AdvanceLoads();
};

}  // namespace engine
