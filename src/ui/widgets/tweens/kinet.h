// Components that each describe one tween in a template. Code starts them, or they start when they are shown.
//
//     <KinetMove from="0 -300 0" to="0 0 0" duration="0.4" aniCurve="OutBack" replayable="true"/>
#pragma once

#include "framework/core/mono_base.h"
#include "platform/animation/tween.h"

namespace Platform {
class CanvasGroup;
class ParticleSystem;
class RectTransform;
}  // namespace Platform

namespace Game {

class KinetBase : public Component {
public:
    static void Describe(Type<KinetBase>& type);

    virtual Tween Kinet() { return nullptr; }
    virtual void EndTween() { tween.Complete(); }
    virtual void KillTween() { tween.Kill(); }
    virtual void PlayParticle() {}

    bool playOnStart = false;
    // Plays every time that it is enabled.
    bool replayable = false;
    int loopCount = 0;
    LoopType loopType = LoopType::Restart;
    Curve aniCurve = Ease::OutQuad;
    float duration = 1;
    float delay = 0;
    Handle<ParticleSystem> particle;
    Tween tween;
    // The node's rectangle, none on a node that has no layout.
    Handle<RectTransform> rectT;
    // Nothing reads it.
    Vector3 correctionVector{0};

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    // Gives the tween the described timing, and keeps it.
    Tween Run(const Tween& made);
};

class KinetAlpha : public KinetBase {
public:
    static void Describe(Type<KinetAlpha>& type);

    Tween Kinet() override;
    void ResetColor();

    float targetAlpha = 0;
    Handle<CanvasGroup> canvasGroup;
};

// In a window it moves the anchored position.
class KinetMove : public KinetBase {
public:
    NEROVA_NESTED_ENUM(eCurPosState, None, From, To);

    static void Describe(Type<KinetMove>& type);

    Tween Kinet() override;
    Tween KinetReverse();
    // Jumps there.
    void Place(const Vector3& position);

    bool isLocal = false;
    Vector3 from{0};
    Vector3 to{0};
    eCurPosState m_eCurPosState = eCurPosState::None;

private:
    Vector3 Position() const;
    Tween Move(const Vector3& start, const Vector3& end);
};

class KinetScale : public KinetBase {
public:
    static void Describe(Type<KinetScale>& type);

    Tween Kinet() override { return Scale(from, to); }
    Tween KinetReverse() { return Scale(to, from); }
    void PlayParticle() override;

    Vector3 from{0};
    Vector3 to{1};

private:
    Tween Scale(const Vector3& start, const Vector3& end);
};

class KinetPunchScale : public MonoBase {
public:
    static void Describe(Type<KinetPunchScale>& type);

    Tween Kinet();

    bool playOnStart = false;
    int loopCount = 0;
    LoopType loopType = LoopType::Restart;
    Curve aniCurve;
    Vector3 from{1};
    // The punch.
    Vector3 to{0};
    int vibrato = 10;
    float elasticity = 1;
    float duration = 1;
    float delay = 0;
    // Nothing reads it.
    int index = 0;

private:
    void _OnStart() override;
};

}  // namespace Game
