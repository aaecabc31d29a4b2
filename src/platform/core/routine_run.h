// A started routine, and the scheduler that wakes it. Game code uses these through Component.
#pragma once

#include <array>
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

    // The routine and those that it awaits, innermost last. Most routines await few others at a time, so those few
    // are kept in place.
    class Stack {
    public:
        bool empty() const { return m_Size == 0; }
        std::size_t size() const { return m_Size; }
        Routine::Frame operator[](std::size_t i) const { return i < kInPlace ? m_InPlace[i] : m_Beyond[i - kInPlace]; }
        Routine::Frame back() const { return (*this)[m_Size - 1]; }
        void push_back(Routine::Frame frame) {
            if (m_Size < kInPlace) {
                m_InPlace[m_Size] = frame;
            } else {
                m_Beyond.push_back(frame);
            }
            ++m_Size;
        }
        void pop_back() {
            if (--m_Size >= kInPlace) m_Beyond.pop_back();
        }
        void clear() {
            m_Size = 0;
            m_Beyond.clear();
        }

    private:
        static constexpr std::size_t kInPlace = 3;

        std::array<Routine::Frame, kInPlace> m_InPlace;
        std::vector<Routine::Frame> m_Beyond;
        std::size_t m_Size = 0;
    };

    Routine m_Outermost;
    Stack m_Stack;
    std::string m_Name;
    const std::type_info& m_Owner;
    std::function<bool()> m_Condition;
    int64_t m_SuspendedInFrame = 0;
    bool m_IsWaiting = false;
    bool m_IsStepping = false;
    bool m_IsStopped = false;
};

}  // namespace Platform
