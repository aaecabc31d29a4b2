// Values that glide to a goal over time, alone or in sequences.
//
//     Tweens::Scale(icon, Vector3(1.2f), 0.3f).SetEase(Ease::OutBack).OnComplete({this, &Counter::Settle});
//     Tweens::To(gauge, &Image::FillAmount, &Image::SetFillAmount, 0.5f, 1);
//     Tweens::Sequence().Append(rise).Join(fade).AppendInterval(1).AppendCallback({this, &Notice::Release});
//
// A tween plays by itself from the next animation phase on, also while its node is inactive. It reads its first value
// when its delay is over. When its target dies it ends without a word.
#pragma once

#include <functional>
#include <memory>

#include "platform/animation/curve.h"
#include "platform/core/action.h"
#include "platform/core/math.h"
#include "platform/core/routine.h"

namespace Platform {

class Node;
class TweenState;

NEROVA_ENUM(LoopType, Restart, Yoyo, Incremental);

// Names a tween or sequence. Everything is harmless on an empty or ended one.
class Tween {
public:
    Tween() = default;
    Tween(std::nullptr_t) {}

    // Whether the name was given a tween; it stays so after the tween's end.
    explicit operator bool() const { return m_State != nullptr; }
    bool IsPlaying() const;
    // With all loops, without the delay.
    float Duration() const;
    Wait Completion() const;

    // OutQuad unless set; Linear for a sequence.
    Tween SetEase(Curve ease) const;
    Tween SetDelay(float seconds) const;
    // -1 loops for ever; 0 counts as 1.
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    Tween IgnoreTimeScale() const;
    // Each replaces the one set before.
    Tween OnStart(Action<> action) const;
    Tween OnComplete(Action<> action) const;

    // Jumps to the end, with its callbacks. An endless tween cannot be completed.
    void Complete() const;
    void Kill() const;

    // For sequences, which take the given tween over. Join starts it together with the last appended one.
    Tween Append(const Tween& tween) const;
    Tween Join(const Tween& tween) const;
    Tween Insert(float time, const Tween& tween) const;
    Tween AppendInterval(float seconds) const;
    Tween AppendCallback(Action<> action) const;

private:
    friend class Tweens;
    explicit Tween(std::shared_ptr<TweenState> state) : m_State(std::move(state)) {}

    std::shared_ptr<TweenState> m_State;
};

class Tweens {
public:
    // Shows the tween at the given eased progress, which may lie outside 0 to 1.
    using Apply = std::function<void(float)>;

    // `begin` runs when the delay is over and returns the function that moves the value.
    static Tween Custom(Lifetime target, float duration, std::function<Apply()> begin);
    static Tween Sequence();

    // Any number, vector or colour with a getter and a setter, which are methods or take the target first.
    template <class T, class Get, class Set>
    static Tween To(const Handle<T>& target, Get get, Set set, std::remove_cvref_t<std::invoke_result_t<Get, T&>> goal,
                    float duration) {
        return Custom(target->GetLifetime(), duration, [=]() -> Apply {
            return [=, from = std::invoke(get, *target)](float t) {
                std::invoke(set, *target, t == 1 ? goal : LerpUnclamped(from, goal, t));
            };
        });
    }
    // The same for a plain field.
    template <class T, class Owner, class V>
    static Tween To(const Handle<T>& target, V Owner::* field, std::type_identity_t<V> goal, float duration) {
        return To(target, field, [field](T& object, const V& value) { object.*field = value; }, goal, duration);
    }

    static Tween Move(const Handle<Node>& node, const Vector3& position, float duration);
    static Tween LocalMove(const Handle<Node>& node, const Vector3& position, float duration);
    static Tween Scale(const Handle<Node>& node, const Vector3& scale, float duration);
    // Swings out by `punch` and dies down to the scale it began with. `vibrato` is swings a second, and `elasticity`
    // how far each swing goes to the other side.
    static Tween PunchScale(const Handle<Node>& node, const Vector3& punch, float duration, int vibrato = 10,
                            float elasticity = 1);

    // Ends the tweens of that target, apart from those in sequences.
    template <class T>
    static void KillAll(const Handle<T>& target, bool complete = false) {
        KillAll(target.GetLifetime(), complete);
    }
    static void KillAll(const Lifetime& target, bool complete);
};

}  // namespace Platform
