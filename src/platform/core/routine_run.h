// A started routine, and the scheduler that wakes it. Game code uses these through Component.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/routine.h"

namespace Platform {

class RoutineRun : public std::enable_shared_from_this<RoutineRun> {
public:
    RoutineRun(Routine routine, std::string_view name, const std::type_info& owner);

    // Runs to the next wait, or to the end.
    void Step();
    void Stop();
    bool IsRunning() const { return !m_IsStopped; }
    std::string_view Name() const { return m_Name.View(); }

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

    // Most names are short and kept in place, so that starting a routine allocates nothing for its name, and stopping
    // one by name reads nothing beyond the run.
    class RunName {
    public:
        explicit RunName(std::string_view name) : m_Size(name.size()) {
            if (m_Size <= kInPlace) {
                name.copy(m_InPlace.data(), m_Size);
            } else {
                m_Long = name;
            }
        }
        std::string_view View() const {
            return m_Size <= kInPlace ? std::string_view(m_InPlace.data(), m_Size) : m_Long;
        }

    private:
        static constexpr std::size_t kInPlace = 31;

        std::array<char, kInPlace> m_InPlace;
        std::size_t m_Size;
        std::string m_Long;
    };

    Routine m_Outermost;
    Stack m_Stack;
    RunName m_Name;
    const std::type_info& m_Owner;
    std::function<bool()> m_Condition;
    int64_t m_SuspendedInFrame = 0;
    bool m_IsWaiting = false;
    bool m_IsStepping = false;
    bool m_IsStopped = false;
};

}  // namespace Platform
