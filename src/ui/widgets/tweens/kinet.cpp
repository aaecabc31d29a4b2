/*
 * Plays one tween on a node: a fade, a move, a scale or a punch. Kinet in the types derived from
 * KinetBase makes the tween and hands it to Run, which adds delay, curve and loops and keeps the
 * result, so EndTween and KillTween act on the latest run. KinetPunchScale stands apart: it has
 * its own timing fields and keeps no tween, so its caller holds the returned one.
 */
#include "ui/widgets/tweens/kinet.h"

#include "platform/canvas/canvas.h"
#include "platform/canvas/rect_transform.h"
#include "platform/render/particle_system.h"
#include "platform/scene/describe.h"
#include "platform/scene/type.h"

namespace Game {

NEROVA_DESCRIBE(KinetBase,
                FIELDS(playOnStart, replayable, loopCount, loopType, aniCurve, duration, delay, particle,
                       correctionVector),
                METHODS(Kinet));
NEROVA_COMPONENT(KinetBase);

// KinetMove picks its coordinates by rectT, so it has to be found before the first Kinet; without
// a rectangle the node itself is moved.
void KinetBase::OnCreate() {
    rectT = GetComponent<RectTransform>();
}

void KinetBase::OnEnable() {
    if (replayable) Kinet();
}

void KinetBase::OnStart() {
    if (playOnStart) Kinet();
}

Tween KinetBase::Run(const Tween& made) {
    // Endless tweens would pile up with every showing.
    if (loopCount < 0) tween.Kill();
    tween = made.SetDelay(delay).SetEase(aniCurve).SetLoops(loopCount, loopType);
    return tween;
}

NEROVA_DESCRIBE(KinetAlpha, FIELDS(targetAlpha, canvasGroup));
NEROVA_COMPONENT(KinetAlpha);

// The fade begins at the current alpha, so a replay after reaching targetAlpha shows no change
// unless ResetColor has put it back to 1.
Tween KinetAlpha::Kinet() {
    if (!canvasGroup) return nullptr;
    return Run(Tweens::To(canvasGroup, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, targetAlpha, duration));
}

void KinetAlpha::ResetColor() {
    if (canvasGroup) canvasGroup->SetAlpha(1);
}

NEROVA_DESCRIBE(KinetMove, FIELDS(isLocal, from, to));
NEROVA_COMPONENT(KinetMove);

Tween KinetMove::Kinet() {
    m_eCurPosState = eCurPosState::To;
    return Move(from, to);
}

Tween KinetMove::KinetReverse() {
    m_eCurPosState = eCurPosState::From;
    return Move(to, from);
}

Tween KinetMove::Move(const Vector3& start, const Vector3& end) {
    // Jumping first gives the tween its start and holds the node there during the delay. With from
    // at y -300 and to at 0, Kinet rises from -300 and KinetReverse drops from 0.
    Place(start);
    return Run(Tweens::To(Handle(this), &KinetMove::Position, &KinetMove::Place, end, duration));
}

Vector3 KinetMove::Position() const {
    if (rectT) return rectT->AnchoredPosition3D();
    return isLocal ? GetNode()->LocalPosition() : GetNode()->Position();
}

void KinetMove::Place(const Vector3& position) {
    if (rectT) {
        rectT->SetAnchoredPosition3D(position);
    } else if (isLocal) {
        GetNode()->SetLocalPosition(position);
    } else {
        GetNode()->SetPosition(position);
    }
}

NEROVA_DESCRIBE(KinetScale, FIELDS(from, to));
NEROVA_COMPONENT(KinetScale);

Tween KinetScale::Scale(const Vector3& start, const Vector3& end) {
    GetNode()->SetLocalScale(start);
    return Run(Tweens::Scale(GetNode(), end, duration).OnStart({this, &KinetScale::PlayParticle}));
}

void KinetScale::PlayParticle() {
    if (!particle) return;
    particle->Stop();
    particle->Play();
}

NEROVA_DESCRIBE(KinetPunchScale,
                FIELDS(playOnStart, loopCount, loopType, aniCurve, from, to, vibrato, elasticity, duration, delay,
                       index),
                METHODS(Kinet));
NEROVA_COMPONENT(KinetPunchScale);

void KinetPunchScale::_OnStart() {
    if (playOnStart) Kinet();
}

Tween KinetPunchScale::Kinet() {
    // The punch swings the scale about from and settles back on it, so to is a strength and not an
    // end size.
    GetNode()->SetLocalScale(from);
    return Tweens::PunchScale(GetNode(), to, duration, vibrato, elasticity)
        .SetLoops(loopCount, loopType)
        .SetEase(aniCurve)
        .SetDelay(delay);
}

}  // namespace Game
