// Plays one of several named states, each a clip, and moves between them by name, trigger or flag.
//
//     <Animator>                              or  <Animator controller="Animators/Popup"/>, a template with an Animator
//       <states>
//         <state name="Idle" length="1" loop="true"/>                     the first state is where it starts
//         <state name="Show" length="0.2" next="Idle">                    SetTrigger("Show") leads here from anywhere
//           <tracks><track node="Panel" property="scale" keys="0: 0.8; 0.2: 1"/></tracks>
//           <events><event time="0.1" call="PlaySound" number="10001"/></events>
//         </state>
//       </states>
//     </Animator>
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/animated.h"
#include "platform/animation/clip.h"

namespace Platform {

struct AnimatorState {
    static void Describe(Type<AnimatorState>& type);

    std::string name;
    float length = 1;
    bool loop = false;
    // Another trigger that leads here, besides the state's own name.
    std::string trigger;
    // A flag that leads here while it is set.
    std::string when;
    // The state that follows at the end; without one the state holds its last pose and its time runs on.
    std::string next;
    // Seconds of transition when a trigger, a flag or the end of another state leads here.
    float fade = 0;
    std::vector<Track> tracks;
    std::vector<ClipEvent> events;
};

// The states of an animator, shared by all its copies.
struct AnimatorController {
    // Those of the Animator in the template of that path.
    static Ref<AnimatorController> Find(const std::string& path);

    // The triggers and flags that the states name.
    std::vector<std::string> Parameters() const;

    std::vector<AnimatorState> states;
};

struct AnimatorStateInfo {
    bool IsName(std::string_view other) const { return name == other; }

    std::string name;
    float length = 0;
    // 1 at the end of the first pass, and more after it.
    float normalizedTime = 0;
};

// What the animator and the plain clip player have in common: the playing and blending of states.
class StatePlayer : public Animated {
public:
    static void Describe(Type<StatePlayer>& type);

    const Ref<AnimatorController>& Controller() const { return m_Controller; }
    void SetController(Ref<AnimatorController> controller);
    // Starts over in the first state, and finds the nodes to move again.
    void Rebind();

    bool HasState(std::string_view name) const { return IndexOf(name) >= 0; }
    // A state that is already playing goes on, unless a time is given.
    void Play(std::string_view name, std::optional<float> normalizedTime = std::nullopt);
    // The duration is a share of the present state's length.
    void CrossFade(std::string_view name, float normalizedDuration, float normalizedTime = 0);

    // During a transition this is still the state being left.
    AnimatorStateInfo CurrentState() const;
    bool IsInTransition() const { return m_Next.state >= 0; }

    void Advance(float seconds) override;

    float speed = 1;
    bool logWarnings = true;

protected:
    void OnDisable() override;
    // The state that a parameter asks for, or -1.
    virtual int TakeRequestedState() { return -1; }
    int IndexOf(std::string_view name) const;
    // The same, with a warning when there is no such state.
    int Require(std::string_view name) const;
    int HeadingFor() const { return IsInTransition() ? m_Next.state : m_Current.state; }

private:
    struct Playhead {
        int state = -1;
        float time = 0;
        bool hasBegun = false;
        bool isPosed = false;
    };

    void Enter(int state, float fadeSeconds, float time = 0);
    void Move(Playhead& playhead, float seconds, std::vector<const ClipEvent*>& due) const;
    void Pose(Playhead& playhead, float weight);
    void Restart();

    Ref<AnimatorController> m_Controller;
    std::map<int, Ref<BoundTracks>> m_Bound;
    Playhead m_Current;
    Playhead m_Next;
    float m_FadeSeconds = 0;
    float m_FadeElapsed = 0;
};

class Animator : public StatePlayer {
public:
    bool IsInitialized() const { return Controller() && IsActiveAndEnabled(); }
    std::vector<std::string> Parameters() const;
    // A parameter's name as a number, the same in every run.
    static int StringToHash(std::string_view name);

    // Takes effect at the next advance.
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name) { std::erase(m_Triggers, name); }
    // A flag that no state names stays false.
    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const { return std::ranges::count(m_Flags, name) > 0; }
    void SetFloat(const std::string& name, float value) { m_Numbers[name] = value; }
    float GetFloat(const std::string& name) const;

private:
    void OnDisable() override;
    int TakeRequestedState() override;

    std::vector<std::string> m_Triggers;
    std::vector<std::string> m_Flags;
    std::map<std::string, float> m_Numbers;
};

// Plays clips by name and has no parameters. Written like an Animator, but not found as one.
class AnimationPlayer : public StatePlayer {
public:
    // Whether that clip is the present one and has not run out.
    bool IsPlaying(std::string_view name) const;
};

}  // namespace Platform
