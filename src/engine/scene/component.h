// The base of everything that gives a scene object behaviour or looks.
#pragma once

#include <array>

#include "engine/base/event.h"
#include "engine/routine/routine.h"
#include "engine/scene/scene_object.h"

namespace engine {

class Component : public Tracked {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    // Not available in the constructor: set up in OnCreate.
    SceneObject& Object() const { return *object; }

    bool Enabled() const { return enabled; }
    void SetEnabled(bool value);
    bool IsActiveAndEnabled() const { return enabled && object->ActiveInHierarchy(); }

    // Destroys this component alone, at the end of the frame.
    void Destroy();

    template <class T>
    Ref<T> GetComponent() const {
        return object->GetComponent<T>();
    }

    // A routine ends with its component, or when the object is switched off. Disabling the component leaves it
    // running. Starting one on an inactive object logs an error and does nothing.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    // Delayed calls run on scaled time, and go on while the object is switched off.
    RoutineHandle CallAfter(float delay, Action call);
    RoutineHandle CallRepeating(float delay, float interval, Action call);
    void CancelCalls();

protected:
    virtual void OnCreate() {}  // once, when the object is first active, even if the component is disabled
    virtual void OnEnable() {}
    virtual void OnStart() {}  // once, when enabled, before the first update
    virtual void OnDisable() {}
    virtual void OnDestroy() {}  // only after OnCreate; references to the component still work
    virtual void OnFocusChanged(bool /*hasFocus*/) {}
    virtual void OnPauseChanged(bool /*isPaused*/) {}

private:
    friend class Lifecycle;
    friend class SceneObject;

    // A component that doesn't override one of these leaves that list at the first call, and costs nothing after.
    virtual void OnFixedUpdate();
    virtual void OnUpdate();
    virtual void OnLateUpdate();

    static constexpr int kNotListed = -1;
    static constexpr int kNeverListed = -2;

    SceneObject* object = nullptr;
    std::array<int, 3> tickPositions{kNotListed, kNotListed, kNotListed};
    bool enabled = true;
    bool isCreated = false;
    bool isLive = false;  // between OnEnable and OnDisable
    bool isStarted = false;
    bool isEnding = false;
    bool hasScheduled = false;
};

}  // namespace engine
