/*
 * Plays the states of a shared controller on a node. An advance first settles which state to
 * enter, from a parameter or from the end of the present state, then moves the playheads, poses
 * the tracks and last sends the clip events that came due. During a transition there are two
 * playheads, and the second takes the place of the first when the fade is over. Playheads and
 * bound tracks know their state by index, so both are reset when the controller is replaced.
 */
#include "platform/animation/animator.h"

#include <fmt/format.h>

#include "platform/assets/resources.h"
#include "platform/core/log.h"
#include "platform/scene/describe.h"
#include "platform/scene/type.h"

namespace Platform {

// A controller is written out as its states, or named by a template.
template <>
struct FieldCodec<Ref<AnimatorController>> {
    static void Read(Ref<AnimatorController>& value, const FieldSource& source) {
        if (source.Text().empty()) {
            value = MakeRef<AnimatorController>();
            FieldCodec<std::vector<AnimatorState>>::Read(value->states, source);
        } else if (value = AnimatorController::Find(std::string(source.Text())); !value) {
            source.Refuse("a template with an Animator");
        }
    }
    static void Copy(const Ref<AnimatorController>& from, Ref<AnimatorController>& to, const CopyMap&) { to = from; }
};

NEROVA_DESCRIBE(AnimatorState, FIELDS(name, length, loop, trigger, when, next, fade, tracks, events));

Ref<AnimatorController> AnimatorController::Find(const std::string& path) {
    const Handle<Node> loaded = Resources::LoadTemplate(path);
    const Handle<StatePlayer> player = loaded ? loaded->GetComponent<StatePlayer>() : nullptr;
    return player ? player->Controller() : nullptr;
}

// Names are listed once, in the order of first mention. A state's own name also works as a trigger
// but is not listed for that.
std::vector<std::string> AnimatorController::Parameters() const {
    std::vector<std::string> names;
    for (const AnimatorState& state : states) {
        for (const std::string& name : {state.trigger, state.when}) {
            if (!name.empty() && std::ranges::count(names, name) == 0) names.push_back(name);
        }
    }
    return names;
}

void StatePlayer::Describe(Type<StatePlayer>& type) {
    NEROVA_DESCRIBE_MEMBERS(type, FIELDS(speed));
    type.Property("controller", &StatePlayer::Controller, &StatePlayer::SetController)
        .Property("states", &StatePlayer::Controller, &StatePlayer::SetController);
}
NEROVA_COMPONENT(StatePlayer);
NEROVA_COMPONENT(Animator);
NEROVA_COMPONENT(AnimationPlayer);

void StatePlayer::SetController(Ref<AnimatorController> controller) {
    m_Controller = std::move(controller);
    Rebind();
}

void StatePlayer::Rebind() {
    // The bound tracks are keyed by state index, which means nothing in another controller.
    m_Bound.clear();
    Restart();
}

void StatePlayer::Restart() {
    // State -1 stands for nothing to play, and Advance returns at once on it. The rest of the
    // playhead falls back to its defaults, so events at time 0 can come again.
    m_Current = {m_Controller && !m_Controller->states.empty() ? 0 : -1};
    m_Next = {};
}

// Being disabled only pauses it.
void StatePlayer::OnDisable() {
    if (!GetNode()->IsActiveInHierarchy()) Restart();
}

int StatePlayer::IndexOf(std::string_view name) const {
    if (!m_Controller) return -1;
    const auto found = std::ranges::find(m_Controller->states, name, &AnimatorState::name);
    return found == m_Controller->states.end() ? -1 : static_cast<int>(found - m_Controller->states.begin());
}

int StatePlayer::Require(std::string_view name) const {
    const int state = IndexOf(name);
    if (state < 0 && logWarnings) Log::Warning(fmt::format("{} has no animation \"{}\"", GetNode()->Path(), name));
    return state;
}

void StatePlayer::Play(std::string_view name, std::optional<float> normalizedTime) {
    const int state = Require(name);
    // Asking again for the present state is no restart, but during a transition it is entered
    // anew. A time of 0.5 in a state 0.2 seconds long starts it at 0.1 seconds.
    if (state < 0 || (state == m_Current.state && !IsInTransition() && !normalizedTime)) return;
    Enter(state, 0, normalizedTime.value_or(0) * m_Controller->states[state].length);
}

void StatePlayer::CrossFade(std::string_view name, float normalizedDuration, float normalizedTime) {
    const int state = Require(name);
    if (state < 0) return;
    // The fade is measured before Enter changes the playheads: a duration of 0.25 while leaving a
    // state 2 seconds long takes 0.5 seconds.
    Enter(state, normalizedDuration * CurrentState().length, normalizedTime * m_Controller->states[state].length);
}

void StatePlayer::Enter(int state, float fadeSeconds, float time) {
    // A transition under way is cut short, and the state it was heading for becomes the one to
    // leave. This also empties m_Next, so that a state entered without a fade is not left in
    // transition.
    if (IsInTransition()) m_Current = std::exchange(m_Next, {});
    (fadeSeconds > 0 ? m_Next : m_Current) = {state, time};
    m_FadeSeconds = fadeSeconds;
    m_FadeElapsed = 0;
}

AnimatorStateInfo StatePlayer::CurrentState() const {
    if (m_Current.state < 0) return {};
    const AnimatorState& state = m_Controller->states[m_Current.state];
    // A state without length counts as finished, which also avoids dividing by zero.
    return {state.name, state.length, state.length > 0 ? m_Current.time / state.length : 1};
}

void StatePlayer::Advance(float seconds) {
    if (m_Current.state < 0) return;
    // Posing and events call out to code that may give the animator another controller.
    const Ref<AnimatorController> controller = m_Controller;
    const AnimatorState& current = controller->states[m_Current.state];
    int wanted = TakeRequestedState();
    // A request goes before the natural end. The time is tested before it moves, so the last pose
    // is shown for one advance first: with length 0.2 and steps of 0.15 the time reaches 0.3 on
    // the second advance, and the third one changes state. A looping state with a next leaves
    // after its first pass too.
    if (wanted < 0 && !IsInTransition() && !current.next.empty() && m_Current.time >= current.length) {
        wanted = Require(current.next);
    }
    if (wanted >= 0) Enter(wanted, controller->states[wanted].fade);

    // Events are gathered while moving but sent after posing, so receivers find the nodes in their
    // new pose. The pointers lead into the controller, which the local reference keeps alive.
    std::vector<const ClipEvent*> due;
    Move(m_Current, seconds * speed, due);
    if (IsInTransition()) {
        Move(m_Next, seconds * speed, due);
        // The absolute speed lets a fade finish when the states play backwards; at speed 0 it
        // stands still.
        m_FadeElapsed += seconds * std::abs(speed);
        if (m_FadeElapsed >= m_FadeSeconds) m_Current = std::exchange(m_Next, {});
    }
    Pose(m_Current, 1);
    // The second pose is mixed over the first: 0.1 seconds into a fade of 0.4 it has a weight of
    // 0.25. Enter fills m_Next only for a fade above zero, so the divisor is not zero.
    if (IsInTransition()) Pose(m_Next, m_FadeElapsed / m_FadeSeconds);

    const Handle<Node> node = GetNode();
    for (const ClipEvent* event : due) {
        const Value text = event->text.value_or("");
        // With a number the receiver gets the number and then the text; without one it gets the
        // text alone, which is empty if none was given.
        const Values arguments = event->number ? Values{*event->number, text} : Values{text};
        // An event names a method of the content's own components, so one that nothing receives is a mistake.
        if (node && !node->SendMessage(event->call, arguments) && logWarnings) {
            Log::Fault(fmt::format("{} has no receiver for the animation event {}", node->Path(), event->call));
        }
    }
}

// Collects the events after the old time and up to the new one, so that neighbouring advances do
// not send the same one twice. Playing backwards collects none.
void StatePlayer::Move(Playhead& playhead, float seconds, std::vector<const ClipEvent*>& due) const {
    const AnimatorState& state = m_Controller->states[playhead.state];
    const float from = playhead.time;
    // The first move also takes events exactly at the starting time, or one at time 0 would never
    // come.
    const bool includesStart = !std::exchange(playhead.hasBegun, true);
    playhead.time += seconds;
    for (const ClipEvent& event : state.events) {
        float time = event.time;
        // In a loop the event is shifted to its latest occurrence up to the new time. With length
        // 1, an event at 0.25 and a move from 1.1 to 1.3, that is 1.25, so it is due. A step
        // across several passes sends it once.
        if (state.loop && state.length > 0) time += std::floor((playhead.time - time) / state.length) * state.length;
        // Before an event's first turn in a loop the shift gives a negative time, which is no real
        // occurrence.
        if (time >= 0 && time <= playhead.time && (time > from || (includesStart && time == from)))
            due.push_back(&event);
    }
}

void StatePlayer::Pose(Playhead& playhead, float weight) {
    if (playhead.state < 0) return;
    const AnimatorState& state = m_Controller->states[playhead.state];
    // During a transition even a finished state is posed again, because the next state is mixed
    // from what the nodes hold; without a fresh base the mixes would pile up.
    if (state.tracks.empty() || (playhead.isPosed && !IsInTransition())) return;
    // A state that has run out sets its last pose once and then leaves its nodes alone.
    playhead.isPosed = !state.loop && playhead.time >= state.length && weight == 1;

    Ref<BoundTracks>& known = m_Bound[playhead.state];
    if (!known) known = MakeRef<BoundTracks>(state.tracks, GetNode());
    // A setter called while sampling may lead to Rebind, which clears the map; this reference
    // keeps the tracks alive until Sample returns.
    const Ref<BoundTracks> bound = known;
    bound->Sample(state.tracks, state.loop && state.length > 0 ? Repeat(playhead.time, state.length) : playhead.time,
                  weight);
}

std::vector<std::string> Animator::Parameters() const {
    return Controller() ? Controller()->Parameters() : std::vector<std::string>();
}

// This is the 32-bit FNV-1a hash. The cast to unsigned char gives bytes above 127 the same result
// whether or not char is signed.
int Animator::StringToHash(std::string_view name) {
    uint32_t hash = 2166136261u;
    for (const char letter : name) hash = (hash ^ static_cast<unsigned char>(letter)) * 16777619u;
    return static_cast<int>(hash);
}

void Animator::SetTrigger(const std::string& name) {
    // Removing the name first moves a repeated trigger to the end, where it counts as the latest.
    ResetTrigger(name);
    m_Triggers.push_back(name);
}

void Animator::SetBool(const std::string& name, bool value) {
    // Erasing first serves the false case and keeps a flag from being listed twice.
    std::erase(m_Flags, name);
    if (value && Controller() && std::ranges::count(Controller()->states, name, &AnimatorState::when) > 0) {
        m_Flags.push_back(name);
    }
}

float Animator::GetFloat(const std::string& name) const {
    const auto found = m_Numbers.find(name);
    return found == m_Numbers.end() ? 0 : found->second;
}

void Animator::OnDisable() {
    StatePlayer::OnDisable();
    // Triggers and flags outlast a mere pause but not the node going inactive. Numbers are kept in
    // both cases.
    if (GetNode()->IsActiveInHierarchy()) return;
    m_Triggers.clear();
    m_Flags.clear();
}

// Of several triggers the last one wins, and triggers come before flags.
int Animator::TakeRequestedState() {
    if (m_Triggers.empty() && m_Flags.empty()) return -1;
    // Advance asks only while there is a present state, so there is a controller here.
    const std::vector<AnimatorState>& states = Controller()->states;
    int wanted = -1;
    // The exchange uses up all pending triggers, also those that lose. A state's trigger field is
    // matched before state names, and an unknown trigger leaves an earlier choice standing.
    for (const std::string& trigger : std::exchange(m_Triggers, {})) {
        const auto found = std::ranges::find(states, trigger, &AnimatorState::trigger);
        const int state = found != states.end() ? static_cast<int>(found - states.begin()) : Require(trigger);
        if (state >= 0) wanted = state;
    }
    if (wanted >= 0) return wanted;
    // Flags are not used up, so they are looked at in every advance that no trigger decides. The
    // first flagged state in controller order wins, and comparing it with HeadingFor keeps it from
    // being entered over and over.
    const auto flagged =
        std::ranges::find_if(states, [this](const AnimatorState& state) { return GetBool(state.when); });
    const int state = static_cast<int>(flagged - states.begin());
    return flagged != states.end() && state != HeadingFor() ? state : -1;
}

bool AnimationPlayer::IsPlaying(std::string_view name) const {
    const AnimatorStateInfo state = CurrentState();
    // The time of a loop runs on past 1, so a loop counts as playing however far it has come.
    return state.IsName(name) && (state.normalizedTime < 1 || Controller()->states[IndexOf(name)].loop);
}

}  // namespace Platform
