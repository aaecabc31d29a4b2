// A started routine, and the scheduler that wakes it. Game code uses these through Component.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/routine.h"

namespace Platform {

class RoutineRun : public std::enable_shared_from_this<RoutineRun> {
public:
    RoutineRun(Routine routine, std::string name, const std::type_info& owner);

    // Runs to the next wait, or to the end.
    void Step();
    void Stop();
    bool IsRunning() const { return !m_IsStopped; }
    const std::string& Name() const { return m_Name; }

    // The points of a frame at which waiting routines go on. Sleeping ones cost nothing until they are due.
    static void ResumeFixedStep();
    static void ResumeFrame();
    static void ResumeEndOfFrame();

private:
    friend class Routine::Promise;

    void Enter(Routine::Frame frame);
    void Suspend(Wait wait);
    bool HasLostItsObject() const;
    bool IsConditionOver();
    void Report(const std::exception& exception) const;

    Routine m_Outermost;
    // The routine and those that it awaits, innermost last.
    std::vector<Routine::Frame> m_Stack;
    std::string m_Name;
    const std::type_info& m_Owner;
    std::function<bool()> m_Condition;
    int64_t m_SuspendedInFrame = 0;
    bool m_IsWaiting = false;
    bool m_IsStepping = false;
    bool m_IsStopped = false;
};

}  // namespace Platform
