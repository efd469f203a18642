// The engine's own bookkeeping: it holds the objects and components, and makes their callbacks in order.
#pragma once

#include <memory>
#include <vector>

#include "engine/base/ref.h"

namespace engine {

class Component;
class SceneObject;

class Lifecycle {
public:
    enum class Tick { Fixed, Frame, Late };
    static constexpr int kPersistentScene = -1;

    static void Adopt(std::unique_ptr<Tracked> owned);
    static std::vector<SceneObject*>& Roots();
    static int ActiveScene();
    static void SetActiveScene(int scene);
    static uint64_t TreeVersion();
    static void NoteTreeChange();

    // Makes the callbacks that are due after these components, or their objects, were added or switched.
    static void Refresh(std::vector<Ref<Component>> components);
    static void StartPending();
    static void Run(Tick tick);
    static void OptOut(Component& component, Tick tick);
    static void NotifyFocus(bool hasFocus);
    static void NotifyPause(bool isPaused);

    static void DestroyLater(SceneObject& object, float delay);
    static void DestroyLater(Component& component);
    static void Destroy(SceneObject& object);
    static void DestroyScene(int scene);
    static void DestroyEverything();
    // Destroys what is due and frees the memory of all that was destroyed. Call it with no callback running.
    static void Collect();

private:
    static void Enable(Component& component);
    static void Disable(Component& component);
    static void Unlist(Component& component, Tick tick);
    static void Destroy(const std::vector<SceneObject*>& roots);
    static void End(const std::vector<Component*>& components);
    static void Release(Component& component);
    static void Release(SceneObject& object);
};

}  // namespace engine
