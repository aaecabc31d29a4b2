// Runs routines for code that has no component of its own. A framework reset ends them.
#pragma once

#include "framework/core/singleton.h"

namespace NN {

class StaticRoutine : public GOSgt<StaticRoutine> {
public:
    static RoutineHandle Run(Routine routine) { return instance()->StartRoutine(std::move(routine)); }
    static void Stop(const RoutineHandle& routine) { routine.Stop(); }
    static void StopAll() { instance()->StopAllRoutines(); }
};

}  // namespace NN
