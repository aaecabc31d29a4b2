/*
 * Runs tweens and sequences built from them. A Tween is a handle to a shared TweenState;
 * AdvanceTweens moves the clocks of those in g_Playing, and Seek starts, loops, shows and
 * completes them. A tween put into a sequence leaves that list and is driven by the sequence, at
 * its eased time. Ended tweens are released in the sweep after the loop.
 */
#include "platform/animation/tween.h"

#include "platform/core/log.h"
#include "platform/core/per_run.h"
#include "platform/core/time.h"
#include "platform/scene/engine.h"
#include "platform/scene/node.h"

namespace Platform {

// A tween, or with `steps` a sequence. Its picture is a function of the time since its delay ended.
class TweenState {
public:
    struct Step {
        float start;
        std::shared_ptr<TweenState> tween;
    };

    bool IsEndless() const { return loops < 0; }
    // This holds from creation on, through the delay too, until the tween completes, is killed or
    // loses its target.
    bool IsPlaying() const { return !isKilled && !isComplete && !target.HasEnded(); }
    float TotalDuration() const { return duration * static_cast<float>(std::max(loops, 1)); }

    void Seek(float time) {
        if (time < 0 || !IsPlaying()) return;
        if (!std::exchange(isStarted, true)) {
            // The starting values are fetched at the first seek and not at creation, so they
            // reflect what delays and earlier steps have let happen.
            if (begin) apply = begin();
            onStart();
        }
        const bool isOver = !IsEndless() && time >= TotalDuration() - kTolerance;
        // With a duration of 0.5 and three loops, time 1.2 is cycle 2 at progress 0.4. At the end
        // the cycle stays 2 and does not become 3.
        const int cycle = isOver ? std::max(loops, 1) - 1 : duration > 0 ? static_cast<int>(time / duration) : 0;
        // Passes that ended since the last seek are shown to their end first, so a long frame does
        // not skip their steps. After a forward Yoyo pass the steps are not rewound, because the
        // next pass runs back from there.
        for (; m_Cycle < cycle; ++m_Cycle) {
            Show(m_Cycle, 1);
            if (loopType != LoopType::Yoyo || m_Cycle % 2 == 1) RewindSteps();
        }
        Show(cycle, isOver || duration <= 0 ? 1 : time / duration - static_cast<float>(cycle));
        // Showing may run callbacks that kill this tween, hence the second test. Being marked
        // complete first, it ignores a Complete called from onComplete.
        if (isOver && IsPlaying()) {
            isComplete = true;
            onComplete();
        }
    }

    // Drops the callbacks, which may hold the tween itself.
    void Release() {
        isKilled = true;
        onStart = onComplete = nullptr;
        for (const Step& step : steps) step.tween->Release();
    }

    Lifetime target;
    float duration = 0;
    float delay = 0;
    float elapsed = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Curve ease = Ease::OutQuad;
    bool ignoresTimeScale = false;
    bool isInSequence = false;
    bool isStarted = false;
    bool isComplete = false;
    bool isKilled = false;
    std::function<Tweens::Apply()> begin;
    Tweens::Apply apply;
    Action<> onStart, onComplete;
    std::vector<Step> steps;
    float lastAppendedAt = 0;

private:
    static constexpr float kTolerance = 1e-5f;

    void Show(int cycle, float progress) {
        if (isKilled || target.HasEnded()) return;
        const bool isBackwards = loopType == LoopType::Yoyo && cycle % 2 == 1;
        const float eased = ease.Evaluate(isBackwards ? 1 - progress : progress);
        // In an incremental loop the third pass runs from 2 to 3, so apply has to cope with values
        // beyond 1.
        if (apply) apply(eased + (loopType == LoopType::Incremental ? static_cast<float>(cycle) : 0));
        if (isBackwards) return ShowStepsQuietly(eased * duration);
        for (size_t i = 0; i < steps.size() && !isKilled; ++i) {
            // The step is copied because a callback may insert another one and so move the
            // vector's contents.
            const Step step = steps[i];
            const float time = eased * duration - step.start - step.tween->delay;
            // A step that rounding puts just short of its start is begun now. Times further below
            // zero stay negative, and Seek ignores them.
            step.tween->Seek(time > -kTolerance ? std::max(time, 0.0f) : time);
        }
    }

    // Going back in time runs no callbacks, and later steps give way to earlier ones.
    void ShowStepsQuietly(float time) {
        for (auto step = steps.rbegin(); step != steps.rend(); ++step) {
            TweenState& tween = *step->tween;
            const float local = time - step->start - tween.delay;
            // A step that has not begun has nothing to undo, and one that was over by this time
            // keeps its end value. A step that starts later gets a negative progress, for which
            // the curve gives its first value.
            if (!tween.isStarted || local > tween.duration) continue;
            const float eased = tween.ease.Evaluate(tween.duration > 0 ? local / tween.duration : 0);
            if (tween.apply && !tween.target.HasEnded()) tween.apply(eased);
            tween.ShowStepsQuietly(eased * tween.duration);
        }
    }

    void RewindSteps() {
        ShowStepsQuietly(0);
        for (const Step& step : steps) {
            // With isComplete cleared the steps can run and complete again in the next pass.
            // isStarted stays set, so they keep their first starting values and do not call
            // onStart again.
            step.tween->isComplete = false;
            step.tween->m_Cycle = 0;
            step.tween->RewindSteps();
        }
    }

    int m_Cycle = 0;
};

namespace {

struct Playing : std::vector<std::shared_ptr<TweenState>> {
    ~Playing() {
        for (const auto& tween : *this) tween->Release();
    }
};

PerRun<Playing> g_Playing;

void AdvanceTweens() {
    // Tweens created by a callback wait for the next frame. The shared pointer keeps the present
    // one alive whatever its callbacks do.
    for (size_t i = 0, count = g_Playing->size(); i < count; ++i) {
        const std::shared_ptr<TweenState> tween = (*g_Playing)[i];
        if (tween->isInSequence) continue;
        tween->elapsed += tween->ignoresTimeScale ? Time::UnscaledDeltaTime() : Time::DeltaTime();
        try {
            tween->Seek(tween->elapsed - tween->delay);
        } catch (const std::exception& exception) {
            // A tween that throws is ended, and the others go on.
            tween->isKilled = true;
            Log::Caught("a tween", exception);
        }
    }
    std::erase_if(*g_Playing, [](const auto& tween) {
        // Release also marks the tween as killed, which is what removes it below. Steps of a
        // sequence leave the list without being released, since the sequence still holds them.
        if (!tween->isInSequence && !tween->IsPlaying()) tween->Release();
        return tween->isInSequence || tween->isKilled;
    });
}

const Engine::Hook kAdvance(Engine::Phase::Animation, AdvanceTweens, 1);

Tween Callback(Action<> action) {
    // An empty sequence has no duration, so it completes at its first seek.
    return Tweens::Sequence().OnComplete(std::move(action));
}

}  // namespace

bool Tween::IsPlaying() const {
    return m_State && m_State->IsPlaying();
}

float Tween::Duration() const {
    return m_State ? m_State->TotalDuration() : 0;
}

Wait Tween::Completion() const {
    return While([tween = *this] { return tween.IsPlaying(); });
}

Tween Tween::SetEase(Curve ease) const {
    if (m_State) m_State->ease = std::move(ease);
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    if (m_State) m_State->delay = std::max(seconds, 0.0f);
    return *this;
}

Tween Tween::SetLoops(int count, LoopType type) const {
    // A negative count loops without end, and 0 plays once like 1.
    if (m_State) std::tie(m_State->loops, m_State->loopType) = std::pair(count, type);
    return *this;
}

Tween Tween::IgnoreTimeScale() const {
    if (m_State) m_State->ignoresTimeScale = true;
    return *this;
}

Tween Tween::OnStart(Action<> action) const {
    if (IsPlaying()) m_State->onStart = std::move(action);
    return *this;
}

Tween Tween::OnComplete(Action<> action) const {
    if (IsPlaying()) m_State->onComplete = std::move(action);
    return *this;
}

// An endless tween has no end to go to and is left as it is. For others the seek plays out the
// remaining passes, callbacks included.
void Tween::Complete() const {
    // A callback may clear the name that this was called on.
    if (const auto state = m_State; state && !state->IsEndless()) state->Seek(state->TotalDuration());
}

void Tween::Kill() const {
    // This only marks the tween. The next advance releases it, and onComplete is not called.
    if (m_State) m_State->isKilled = true;
}

Tween Tween::Insert(float time, const Tween& tween) const {
    if (!m_State || !tween.m_State) return *this;
    TweenState& step = *tween.m_State;
    step.isInSequence = true;
    // A sequence needs a finite length, so an endless step is cut to one pass.
    step.loops = std::max(step.loops, 1);
    m_State->steps.push_back({time, tween.m_State});
    // Delay and loops are counted at this moment, so they must be set before inserting. A step at
    // 1 with a delay of 0.2 and two loops of 0.5 ends at 2.2.
    m_State->duration = std::max(m_State->duration, time + step.delay + step.TotalDuration());
    return *this;
}

Tween Tween::Append(const Tween& tween) const {
    // Remembering the old end lets a later Join start beside this step. After appending 1 second
    // and joining 2, the next appended step starts at 2.
    if (m_State && tween) m_State->lastAppendedAt = m_State->duration;
    return Join(tween);
}

Tween Tween::Join(const Tween& tween) const {
    return Insert(m_State ? m_State->lastAppendedAt : 0, tween);
}

Tween Tween::AppendInterval(float seconds) const {
    // The empty sequence does nothing itself; its delay is what lengthens this one.
    return Append(Tweens::Sequence().SetDelay(seconds));
}

Tween Tween::AppendCallback(Action<> action) const {
    return Append(Callback(std::move(action)));
}

Tween Tweens::Custom(Lifetime target, float duration, std::function<Apply()> begin) {
    const auto state = std::make_shared<TweenState>();
    state->target = std::move(target);
    state->duration = std::max(duration, 0.0f);
    state->begin = std::move(begin);
    g_Playing->push_back(state);
    return Tween(state);
}

Tween Tweens::Sequence() {
    // The linear easing replaces the default one, which would distort the timing of the steps.
    return Custom({}, 0, nullptr).SetEase(Ease::Linear);
}

Tween Tweens::Move(const Handle<Node>& node, const Vector3& position, float duration) {
    return To(node, &Node::Position, &Node::SetPosition, position, duration);
}

Tween Tweens::LocalMove(const Handle<Node>& node, const Vector3& position, float duration) {
    return To(node, &Node::LocalPosition, &Node::SetLocalPosition, position, duration);
}

Tween Tweens::Scale(const Handle<Node>& node, const Vector3& scale, float duration) {
    return To(node, &Node::LocalScale, &Node::SetLocalScale, scale, duration);
}

Tween Tweens::PunchScale(const Handle<Node>& node, const Vector3& punch, float duration, int vibrato,
                         float elasticity) {
    // Swings are half waves, whole in number so that the sine ends at 0: a vibrato of 10 over 0.5
    // seconds gives 5.
    const float swings = std::max(1.0f, std::floor(static_cast<float>(vibrato) * duration));
    return Custom(node->GetLifetime(), duration, [=]() -> Apply {
        return [=, rest = node->LocalScale()](float t) {
            // The clamped factor stays 1 up to the first peak and then falls to 0 at the end. With
            // 5 swings that peak is at t = 0.1 and reaches the full punch.
            const float swing = std::sin(t * swings * kPi) * Clamp01((1 - t) / (1 - 0.5f / swings));
            node->SetLocalScale(rest + punch * (swing < 0 ? swing * elasticity : swing));
        };
    });
}

void Tweens::KillAll(const Lifetime& target, bool complete) {
    // Completing a tween runs callbacks that may end the target, so it is tested in every round.
    for (size_t i = 0, count = g_Playing->size(); i < count && target.IsAlive(); ++i) {
        const Tween tween((*g_Playing)[i]);
        if (tween.m_State->isInSequence || tween.m_State->target.Identity() != target.Identity()) continue;
        // Completing comes before killing, because Seek does nothing for a killed tween.
        if (complete) tween.Complete();
        tween.Kill();
    }
}

}  // namespace Platform
