// A cut-scene: tracks that run once from start to end, and signals that call methods on the way.
//
//     <Timeline duration="4">
//       <tracks><track node="Camera" property="position" keys="0: 0 9 -20; 4: 0 3 -6"/></tracks>
//       <signals><signal time="4" call="FinishTimeline"/></signals>
//     </Timeline>
#pragma once

#include <optional>
#include <vector>

#include "platform/animation/animated.h"
#include "platform/animation/clip.h"
#include "platform/scene/bindings.h"

namespace Platform {

class Timeline : public Animated {
public:
    struct Signal {
        static void Describe(Type<Signal>& type);

        float time = 0;
        Bindings<> call;
    };

    static void Describe(Type<Timeline>& type);

    // Goes on from the present time, which is 0 after a stop or the end.
    void Play() { m_IsPlaying = true; }
    void Pause() { m_IsPlaying = false; }
    void Stop();
    bool IsPlaying() const { return m_IsPlaying; }

    float CurrentTime() const { return m_Time; }
    // Signals that a jump ahead passes over are sent at the next advance; a jump back lets them come again.
    void Seek(float time);

    void Advance(float seconds) override;

    float duration = 1;
    float speed = 1;
    bool playOnEnable = true;
    std::vector<Track> tracks;
    // In the order of their times.
    std::vector<Signal> signals;
    // At the end, at Stop, and when it is disabled while it plays.
    Bindings<> onStopped;

private:
    void OnEnable() override;
    void OnDisable() override { Stop(); }

    std::optional<BoundTracks> m_Bound;
    float m_Time = 0;
    size_t m_NextSignal = 0;
    bool m_IsPlaying = false;
};

}  // namespace Platform
