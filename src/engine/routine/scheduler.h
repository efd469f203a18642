// Keeps the running routines and resumes each when its wait is over. Game code goes through Component.
#pragma once

#include "engine/routine/routine.h"

namespace engine {

class Scheduler {
public:
    // Delayed calls run as routines too, but are stopped apart from them.
    enum class Group { Routine, Call };
    enum class Moment { FixedStep, Frame, EndOfFrame };

    static RoutineHandle Start(Routine routine, Handle owner, Group group);
    static void StopAll(Handle owner, Group group);
    static void Resume(Moment moment);
};

}  // namespace engine
