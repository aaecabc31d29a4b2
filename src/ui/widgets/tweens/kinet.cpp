#include "ui/widgets/tweens/kinet.h"

#include "platform/canvas/canvas.h"
#include "platform/canvas/rect_transform.h"
#include "platform/render/particle_system.h"
#include "platform/scene/type.h"

namespace Game {

void KinetBase::Describe(Type<KinetBase>& type) {
    type.Field("playOnStart", &KinetBase::playOnStart)
        .Field("replayable", &KinetBase::replayable)
        .Field("loopCount", &KinetBase::loopCount)
        .Field("loopType", &KinetBase::loopType)
        .Field("aniCurve", &KinetBase::aniCurve)
        .Field("duration", &KinetBase::duration)
        .Field("delay", &KinetBase::delay)
        .Field("particle", &KinetBase::particle)
        .Method("Kinet", &KinetBase::Kinet);
}
NEROVA_COMPONENT(KinetBase);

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

void KinetAlpha::Describe(Type<KinetAlpha>& type) {
    type.Field("targetAlpha", &KinetAlpha::targetAlpha).Field("canvasGroup", &KinetAlpha::canvasGroup);
}
NEROVA_COMPONENT(KinetAlpha);

Tween KinetAlpha::Kinet() {
    if (!canvasGroup) return nullptr;
    return Run(Tweens::To(canvasGroup, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, targetAlpha, duration));
}

void KinetAlpha::ResetColor() {
    if (canvasGroup) canvasGroup->SetAlpha(1);
}

void KinetMove::Describe(Type<KinetMove>& type) {
    type.Field("isLocal", &KinetMove::isLocal).Field("from", &KinetMove::from).Field("to", &KinetMove::to);
}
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
    Place(start);
    return Run(Tweens::To(Handle(this), &KinetMove::Position, &KinetMove::Place, end, duration));
}

Vector3 KinetMove::Position() const {
    if (const auto rect = GetComponent<RectTransform>()) return rect->AnchoredPosition3D();
    return isLocal ? GetNode()->LocalPosition() : GetNode()->Position();
}

void KinetMove::Place(const Vector3& position) {
    if (const auto rect = GetComponent<RectTransform>()) {
        rect->SetAnchoredPosition3D(position);
    } else if (isLocal) {
        GetNode()->SetLocalPosition(position);
    } else {
        GetNode()->SetPosition(position);
    }
}

void KinetScale::Describe(Type<KinetScale>& type) {
    type.Field("from", &KinetScale::from).Field("to", &KinetScale::to);
}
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

void KinetPunchScale::Describe(Type<KinetPunchScale>& type) {
    type.Field("playOnStart", &KinetPunchScale::playOnStart)
        .Field("loopCount", &KinetPunchScale::loopCount)
        .Field("loopType", &KinetPunchScale::loopType)
        .Field("aniCurve", &KinetPunchScale::aniCurve)
        .Field("from", &KinetPunchScale::from)
        .Field("to", &KinetPunchScale::to)
        .Field("vibrato", &KinetPunchScale::vibrato)
        .Field("elasticity", &KinetPunchScale::elasticity)
        .Field("duration", &KinetPunchScale::duration)
        .Field("delay", &KinetPunchScale::delay)
        .Method("Kinet", &KinetPunchScale::Kinet);
}
NEROVA_COMPONENT(KinetPunchScale);

void KinetPunchScale::_OnStart() {
    if (playOnStart) Kinet();
}

Tween KinetPunchScale::Kinet() {
    GetNode()->SetLocalScale(from);
    return Tweens::PunchScale(GetNode(), to, duration, vibrato, elasticity)
        .SetLoops(loopCount, loopType)
        .SetEase(aniCurve)
        .SetDelay(delay);
}

}  // namespace Game
