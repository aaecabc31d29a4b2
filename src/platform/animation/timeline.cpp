/*
 * Plays tracks and signals over a fixed duration. Advance moves the time, poses the tracks, sends
 * the signals that are due and stops at the end, which takes the time back to 0.
 */
#include "platform/animation/timeline.h"

#include "platform/scene/describe.h"
#include "platform/scene/type.h"

namespace Platform {

NEROVA_DESCRIBE(Timeline::Signal, FIELDS(time, call));

NEROVA_DESCRIBE(Timeline, FIELDS(duration, speed, playOnEnable, tracks, signals, onStopped), METHODS(Play, Pause));
NEROVA_COMPONENT(Timeline);

void Timeline::OnEnable() {
    Animated::OnEnable();
    if (playOnEnable) Play();
}

void Timeline::Stop() {
    // The state is reset before onStopped runs, so a handler may call Play, and a repeated Stop
    // stays silent.
    const bool hadBegun = std::exchange(m_IsPlaying, false) || m_Time > 0;
    Seek(0);
    if (hadBegun) onStopped();
}

void Timeline::Seek(float time) {
    m_Time = Clamp(time, 0, duration);
    while (m_NextSignal > 0 && signals.at(m_NextSignal - 1).time >= m_Time) --m_NextSignal;
}

void Timeline::Advance(float seconds) {
    if (!m_IsPlaying) return;
    m_Time = std::min(m_Time + seconds * speed, duration);
    if (!m_Bound) m_Bound.emplace(tracks, GetNode());
    m_Bound->Sample(tracks, m_Time);

    // A signal may pause, stop or seek.
    while (m_IsPlaying && m_NextSignal < signals.size() && signals[m_NextSignal].time <= m_Time) {
        // The index moves on before the call, so that a Seek or Stop in the handler has the last
        // word.
        signals[m_NextSignal++].call();
    }
    if (m_IsPlaying && m_Time >= duration) Stop();
}

}  // namespace Platform
