/*
 * Plays an effect, times it and ends it. The Play overloads place the effect or tie it to a
 * target, then hand over to _Play, which starts one routine for the length and one for following.
 * When the time is up the finish callback runs, and an auto-destroyed effect goes through
 * _DoDestroy, either to the handler that a pool has installed or to the destruction of its node.
 * Reset stops the effect and unties it from its owner, which makes it fit for the next use.
 */
#include "ui/fx/particles/particle_controller.h"

#include "platform/render/particle_system.h"
#include "platform/scene/describe.h"
#include "platform/scene/type.h"

namespace Game {

NEROVA_DESCRIBE(ParticleController, FIELDS(totalDataPlayTime));
NEROVA_COMPONENT(ParticleController);

void ParticleController::_OnAwake() {
    _particleSystem = GetComponent<ParticleSystem>();
    particleSystemMainModule = _particleSystem;
    _GenerateDataFromParticle();
}

void ParticleController::_GenerateDataFromParticle() {
    // Without a particle system the controller counts as a loop of length 0, so Play refuses
    // autoDestroy for it.
    isLoop = !_particleSystem || particleSystemMainModule->loop;
    // A totalDataPlayTime of 0 asks for measuring below; any other value, a negative one included,
    // is taken as it is.
    totalPlayTime = _particleSystem ? totalDataPlayTime : 0;
    if (!_particleSystem || totalDataPlayTime != 0) return;
    for (const auto& system : GetComponentsInChildren<ParticleSystem>(true)) {
        // The system that ends last decides: a delay of 0.5, a duration of 2 and a lifetime of 1
        // give 3.5 seconds, and a shorter system beside it changes nothing.
        totalPlayTime = std::max(totalPlayTime, system->startDelay + system->duration + system->startLifetime);
    }
}

void ParticleController::Play(bool autoDestroy) {
    if (Refuses(autoDestroy)) return;
    isAutoDestroy = autoDestroy;
    _Play(totalPlayTime);
}

void ParticleController::Play(const Vector3& position, bool autoDestroy) {
    if (Refuses(autoDestroy)) return;
    isAutoDestroy = autoDestroy;
    _Play(totalPlayTime);
    GetNode()->SetLocalPosition(position);
}

void ParticleController::Play(const Vector3& position, const Quaternion& rotation, bool autoDestroy) {
    if (Refuses(autoDestroy)) return;
    GetNode()->SetLocalPosition(position);
    GetNode()->SetLocalRotation(rotation);
    Play(autoDestroy);
}

void ParticleController::Play(const Handle<MonoBase>& owner, const Handle<Node>& target, bool autoDestroy) {
    if (Refuses(autoDestroy)) return;
    // Owner and target have to be set before the inner Play, because the follow routine ends at
    // once if either is empty.
    followTargetOwner = owner;
    followTarget = target;
    isFollowTarget = true;
    if (target) GetNode()->SetLocalPosition(target->Position());
    owner->Event_Destroy.Add(this, &ParticleController::_OnEvent_DestroyTarget);
    Play(autoDestroy);
}

void ParticleController::_Play(float playTime) {
    // A replay starts the time afresh; a wait left over from the previous play would end the new
    // one too early.
    StopRoutines();
    curTotalPlayTime = playTime;
    // An inactive controller starts no routine. It is destroyed or returned at once, without
    // Callback_PlayFinish.
    if (!IsActiveAndEnabled()) return _DoDestroy();
    m_CoHandle_Run = StartRoutine(_DoPlay());
    m_CoHandle_FollowTarget = StartRoutine(_DoFollowTarget());
}

Routine ParticleController::_DoPlay() {
    if (_particleSystem) _particleSystem->Play();
    state = eState::Playing;
    // A negative length never reaches the wait, so neither the finish callback nor the automatic
    // end takes place.
    if (totalDataPlayTime < 0) co_return;
    // Nobody needs to know the end, so no time is kept and the state remains Playing until Stop.
    if (!isAutoDestroy && !Callback_PlayFinish) {
        m_CoHandle_Run = {};
        co_return;
    }

    co_await Seconds(curTotalPlayTime);
    // The callback comes before the end, while the effect still has its place and its owner; a
    // return to the pool resets both.
    Callback_PlayFinish(this);
    if (isAutoDestroy) _DoDestroy();
    m_CoHandle_Run = {};
}

Routine ParticleController::_DoFollowTarget() {
    while (followTargetOwner && followTarget) {
        GetNode()->SetLocalPosition(followTarget->Position());
        co_await NextFrame();
    }
    m_CoHandle_FollowTarget = {};
}

void ParticleController::_DoDestroy() {
    if (Callback_CustumDestory) {
        Callback_CustumDestory(this);
    } else {
        GetNode()->Destroy();
    }
}

void ParticleController::_OnEvent_DestroyTarget() {
    // When the owner goes, an effect without autoDestroy is only stopped and untied, and its node
    // stays with whoever holds it.
    if (isAutoDestroy) {
        _DoDestroy();
    } else {
        Reset();
    }
}

void ParticleController::StopRoutines() {
    m_CoHandle_Run.Stop();
    m_CoHandle_FollowTarget.Stop();
}

void ParticleController::Stop() {
    if (!GetNode()) return;
    if (state != eState::Stopped && _particleSystem) _particleSystem->Stop();
    m_CoHandle_Run.Stop();
    if (isFollowTarget) m_CoHandle_FollowTarget.Stop();
    m_CoHandle_Run = {};
    m_CoHandle_FollowTarget = {};
    state = eState::Stopped;
}

void ParticleController::Reset() {
    Stop();
    if (!isFollowTarget) return;
    // Every handler of this controller comes off, not only the last: one left behind from an earlier follow would
    // later end or return the controller while it plays for someone else.
    if (followTargetOwner) followTargetOwner->Event_Destroy.RemoveAll(this);
    followTargetOwner = nullptr;
    followTarget = nullptr;
    isFollowTarget = false;
}

void ParticleController::Set_SkinMeshRenderer(const Handle<MeshRenderer>& renderer) {
    for (const auto& system : GetComponentsInChildren<ParticleSystem>()) {
        if (system->shape == ParticleSystem::Shape::SkinnedMesh) system->skinnedMeshRenderer = renderer;
    }
}

}  // namespace Game
