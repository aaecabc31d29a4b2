// Work that spans frames, written as a coroutine and started by a component:
//
//     Routine UITideWindow::CountDown(int seconds) {
//         while (seconds-- > 0) co_await Seconds(1);
//         co_await FadeOut();  // another routine, which runs inside this one
//     }
//     m_Countdown = StartRoutine(CountDown(3));
//
// The first step runs inside StartRoutine. A routine ends when it is stopped, when its component's node is deactivated
// or destroyed, or when the Object whose method it is dies. It takes its arguments by value and is never a capturing
// lambda, since both would be gone after the first wait.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <string>

#include "platform/core/object.h"

namespace Platform {

class RoutineRun;

// What a routine waits for. It holds no state, so one may be shared by many routines.
struct Wait {
    enum class Kind { NextFrame, EndOfFrame, FixedStep, Seconds, RealSeconds, Condition };

    Kind kind = Kind::NextFrame;
    float seconds = 0;
    std::function<bool()> isOver;
};

inline Wait NextFrame() {
    return {Wait::Kind::NextFrame};
}
inline Wait EndOfFrame() {
    return {Wait::Kind::EndOfFrame};
}
inline Wait FixedStep() {
    return {Wait::Kind::FixedStep};
}
// On the scaled clock, and at least until the next frame.
inline Wait Seconds(float seconds) {
    return {Wait::Kind::Seconds, seconds};
}
inline Wait RealSeconds(float seconds) {
    return {Wait::Kind::RealSeconds, seconds};
}
// Does not wait at all when the condition already holds; otherwise asks once a frame.
inline Wait Until(std::function<bool()> condition) {
    return {Wait::Kind::Condition, 0, std::move(condition)};
}
inline Wait While(std::function<bool()> condition) {
    return Until([condition = std::move(condition)] { return !condition(); });
}

// Names a started routine or delayed call. Awaiting it waits for its end.
class RoutineHandle {
public:
    RoutineHandle() = default;
    RoutineHandle(std::nullptr_t) {}
    explicit RoutineHandle(const std::shared_ptr<RoutineRun>& run) : m_Run(run), m_IsSet(true) {}

    // Whether the handle was given a routine; it stays so after the routine's end.
    explicit operator bool() const { return m_IsSet; }
    bool IsRunning() const;
    // A routine that stops itself runs on to its next wait. Harmless on an empty or ended one.
    void Stop() const;

private:
    std::weak_ptr<RoutineRun> m_Run;
    bool m_IsSet = false;
};

class [[nodiscard("a routine does nothing until it is started or awaited")]] Routine {
public:
    class Promise;
    using Frame = std::coroutine_handle<Promise>;

    Routine() = default;
    Routine(Routine&& other) noexcept : m_Frame(std::exchange(other.m_Frame, nullptr)) {}
    Routine& operator=(Routine other) noexcept {
        std::swap(m_Frame, other.m_Frame);
        return *this;
    }
    ~Routine();

private:
    friend class RoutineRun;
    explicit Routine(Frame frame) : m_Frame(frame) {}

    Frame m_Frame;
};

class Routine::Promise {
public:
    struct WaitAwaiter {
        Wait wait;
        bool await_ready() const { return wait.kind == Wait::Kind::Condition && wait.isOver(); }
        void await_suspend(Frame frame);
        void await_resume() const {}
    };
    struct InnerAwaiter {
        Routine inner;
        bool await_ready() const { return !inner.m_Frame; }
        void await_suspend(Frame outer) const;
        void await_resume() const;
    };

    Promise() = default;
    // The compiler passes the routine's arguments, the first of which is the object of a method.
    template <class Self, class... Rest>
    explicit Promise(Self& self, Rest&...) {
        if constexpr (std::derived_from<Self, Object>) m_Self = self.GetLifetime();
    }

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() const { return {}; }
    std::suspend_always final_suspend() const noexcept { return {}; }
    void return_void() const {}
    void unhandled_exception() { m_Exception = std::current_exception(); }

    WaitAwaiter await_transform(Wait wait) const { return {std::move(wait)}; }
    InnerAwaiter await_transform(Routine inner) const { return {std::move(inner)}; }
    WaitAwaiter await_transform(RoutineHandle other) const {
        return {Until([other] { return !other.IsRunning(); })};
    }
    // A request, or any other shared operation that has IsDone().
    template <class Operation>
    WaitAwaiter await_transform(Ref<Operation> operation) const {
        return {Until([operation] { return !operation || operation->IsDone(); })};
    }

private:
    friend class RoutineRun;

    RoutineRun* m_Run = nullptr;
    Lifetime m_Self;
    std::exception_ptr m_Exception;
};

}  // namespace Platform

template <class... Args>
struct std::coroutine_traits<Platform::Routine, Args...> {
    // The object of a method counts as one reference.
    static_assert((0 + ... + std::is_reference_v<Args>) <= 1, "a routine takes its arguments by value");
    using promise_type = Platform::Routine::Promise;
};
