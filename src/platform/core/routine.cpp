/*
 * Keeps suspended coroutines in the shared g_Scheduler, sorted by what they wait for, and steps
 * them when the matching Resume function is called. Step resumes the innermost frame of a run
 * until a co_await lands in Suspend, which files the run under its next wait, or until no frame is
 * left. Awaiting another routine only pushes its frame through Enter, and the loop in Step carries
 * on with it. The queues share ownership of a waiting run, whereas a RoutineHandle merely watches
 * it.
 */
#include <queue>

#include "platform/core/log.h"
#include "platform/core/per_run.h"
#include "platform/core/routine_run.h"
#include "platform/core/time.h"

namespace Platform {
namespace {

using Runs = std::vector<std::shared_ptr<RoutineRun>>;

// Keeps thirty frames of 1/30 s from falling just short of a second.
constexpr double kClockTolerance = 1e-6;

// Routines that wait for one clock, the earliest first and equal ones in the order they came.
class Sleepers {
public:
    void Add(double due, std::shared_ptr<RoutineRun> run) { m_Queue.push({due, m_Added++, std::move(run)}); }

    void TakeDue(double now, Runs& due) {
        for (; !m_Queue.empty() && m_Queue.top().due <= now + kClockTolerance; m_Queue.pop()) {
            due.push_back(m_Queue.top().run);
        }
    }

private:
    struct Sleeper {
        double due;
        uint64_t order;
        std::shared_ptr<RoutineRun> run;

        // Reversed on purpose: priority_queue puts the greatest element on top, and here that must
        // be the earliest due, then the first added.
        bool operator<(const Sleeper& other) const { return std::tie(due, order) > std::tie(other.due, other.order); }
    };

    std::priority_queue<Sleeper> m_Queue;
    uint64_t m_Added = 0;
};

struct Scheduler {
    Runs nextFrame;
    Runs endOfFrame;
    Runs fixedStep;
    // The runs that StepAll steps, whose storage it keeps for the next list.
    Runs stepping;
    Sleepers scaled;
    Sleepers unscaled;
};

PerRun<Scheduler> g_Scheduler;

// The list is emptied first, as its runs may wait in it again.
void StepAll(Runs& waiting) {
    Runs& stepping = g_Scheduler->stepping;
    // A non-empty list means that an outer StepAll is iterating over it. Swapping would pull the
    // list from under that loop, so the nested call steps a list of its own.
    if (!stepping.empty()) {
        // Called from one of the runs that step.
        for (const auto& run : std::exchange(waiting, {})) run->Step();
        return;
    }
    std::swap(waiting, stepping);
    // Empties the list also when a step throws; otherwise later calls would take themselves for
    // nested ones.
    const struct Clear {
        Runs& runs;
        ~Clear() { runs.clear(); }
    } clear{stepping};
    for (const auto& run : stepping) run->Step();
}

}  // namespace

Routine::~Routine() {
    if (m_Frame) m_Frame.destroy();
}

void Routine::Promise::WaitAwaiter::await_suspend(Frame frame) {
    frame.promise().m_Run->Suspend(std::move(wait));
}

// Nothing is resumed here. Control returns to the loop in Step, which finds the inner frame on top
// of the stack.
void Routine::Promise::InnerAwaiter::await_suspend(Frame outer) const {
    outer.promise().m_Run->Enter(inner.m_Frame);
}

// Carries an inner routine's exception into the one that awaits it. The inner frame is still there
// to be read, because it suspends at its end and is owned by this awaiter.
void Routine::Promise::InnerAwaiter::await_resume() const {
    if (inner.m_Frame && inner.m_Frame.promise().m_Exception) {
        std::rethrow_exception(inner.m_Frame.promise().m_Exception);
    }
}

bool RoutineHandle::IsRunning() const {
    const auto run = m_Run.lock();
    return run && run->IsRunning();
}

void RoutineHandle::Stop() const {
    if (const auto run = m_Run.lock()) run->Stop();
}

RoutineRun::RoutineRun(Routine routine, std::string_view name, const std::type_info& owner)
    : m_Outermost(std::move(routine)), m_Name(name), m_Owner(owner) {
    if (m_Outermost.m_Frame) Enter(m_Outermost.m_Frame);
}

void RoutineRun::Step() {
    if (m_IsStopped) return;
    m_IsStepping = true;
    m_IsWaiting = false;
    // Checked before each resume, since the frame that just ran may have waited, stopped the run
    // or destroyed an object whose method is on the stack.
    while (!m_Stack.empty() && !m_IsWaiting && !m_IsStopped && !HasLostItsObject()) {
        const Routine::Frame frame = m_Stack.back();
        frame.resume();
        // A finished inner routine is popped, and the next turn of the loop resumes its caller
        // without waiting for another frame.
        if (frame.done()) m_Stack.pop_back();
    }
    m_IsStepping = false;

    if (m_Stack.empty() && m_Outermost.m_Frame && m_Outermost.m_Frame.promise().m_Exception) {
        try {
            std::rethrow_exception(m_Outermost.m_Frame.promise().m_Exception);
        } catch (const std::exception& exception) {
            Report(exception);
        }
    }
    // Completes a Stop that was put off during the step, and ends a run that finished or lost its
    // object.
    if (m_IsStopped || !m_IsWaiting) Stop();
}

void RoutineRun::Stop() {
    m_IsStopped = true;
    // A coroutine must not be destroyed while it executes, so the flag alone is set and the caller
    // that set m_IsStepping cleans up afterwards.
    if (m_IsStepping) return;
    m_Stack.clear();
    m_Condition = nullptr;
    // Destroys the outermost frame, and with it the inner routines that its awaiters own. The
    // stack holds bare handles to those frames and is therefore cleared first.
    m_Outermost = {};
}

void RoutineRun::Enter(Routine::Frame frame) {
    frame.promise().m_Run = this;
    m_Stack.push_back(frame);
}

void RoutineRun::Suspend(Wait wait) {
    m_IsWaiting = true;
    m_SuspendedInFrame = Time::FrameCount();
    m_Condition = std::move(wait.isOver);
    switch (wait.kind) {
        case Wait::Kind::NextFrame:
        case Wait::Kind::Condition:
            return g_Scheduler->nextFrame.push_back(shared_from_this());
        case Wait::Kind::EndOfFrame:
            return g_Scheduler->endOfFrame.push_back(shared_from_this());
        case Wait::Kind::FixedStep:
            return g_Scheduler->fixedStep.push_back(shared_from_this());
        case Wait::Kind::Seconds:
            return g_Scheduler->scaled.Add(Time::PreciseNow() + wait.seconds, shared_from_this());
        case Wait::Kind::RealSeconds:
            return g_Scheduler->unscaled.Add(Time::PreciseUnscaledNow() + wait.seconds, shared_from_this());
    }
}

bool RoutineRun::HasLostItsObject() const {
    for (std::size_t i = 0; i < m_Stack.size(); ++i) {
        if (m_Stack[i].promise().m_Self.HasEnded()) return true;
    }
    return false;
}

bool RoutineRun::IsConditionOver() {
    // With an object gone the condition is not called, as it may refer to that object. Answering
    // true leads to Step, which then resumes nothing and stops the run.
    if (!m_Condition || HasLostItsObject()) return true;
    // The condition may stop its own routine, whose frame it points into.
    m_IsStepping = true;
    bool isOver = true;
    try {
        isOver = m_Condition();
    } catch (const std::exception& exception) {
        Report(exception);
        m_IsStopped = true;
    }
    m_IsStepping = false;
    if (m_IsStopped) Stop();
    return isOver;
}

void RoutineRun::Report(const std::exception& exception) const {
    Log::Caught("a routine of " + TypeName(m_Owner), exception);
}

void RoutineRun::ResumeFixedStep() {
    StepAll(g_Scheduler->fixedStep);
}

void RoutineRun::ResumeEndOfFrame() {
    StepAll(g_Scheduler->endOfFrame);
}

void RoutineRun::ResumeFrame() {
    // Taken out first, so that runs which wait again during this pass land in a fresh list and are
    // not visited twice.
    Runs due = std::exchange(g_Scheduler->nextFrame, {});
    g_Scheduler->scaled.TakeDue(Time::PreciseNow(), due);
    g_Scheduler->unscaled.TakeDue(Time::PreciseUnscaledNow(), due);
    for (auto& run : due) {
        if (!run->IsRunning()) continue;
        // Holds a run back until a later frame than the one it suspended in. A Seconds(0) begun in
        // frame 10 is already due if this runs later in frame 10, but it moves to nextFrame and
        // goes on in frame 11.
        if (run->m_SuspendedInFrame < Time::FrameCount() && run->IsConditionOver()) {
            run->Step();
        } else {
            g_Scheduler->nextFrame.push_back(std::move(run));
        }
    }
}

}  // namespace Platform
