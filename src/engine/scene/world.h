// One run of the engine, and the order of its frame. There is one World at a time; when it ends, every object is
// destroyed and every static is reset.
#pragma once

#include "engine/base/event.h"

namespace engine {

// Where the engine's modules join the frame. In full, a frame is:
//   scene changes, OnStart, Input, Events,
//   for each fixed step: OnFixedUpdate, FixedStep, routines that wait for one,
//   OnUpdate, routines and delayed calls, Animation, OnLateUpdate, Effects,
//   routines that wait for the end of the frame, destruction, Layout, Draw.
enum class Phase { Input, Events, FixedStep, Animation, Effects, Layout, Draw };

class World {
public:
    World();
    World(const World&) = delete;
    ~World();

    // Runs one frame that took this much real time.
    void Step(double seconds);
    void NotifyFocus(bool hasFocus);
    void NotifyPause(bool isPaused);

    // Runs the call in every frame until shutdown; the constructor of a module's Static state is the place for it.
    static void Attach(Phase phase, Action call);

private:
    static void AdvanceClock(double seconds);
    static void RunFixedSteps();
};

}  // namespace engine
