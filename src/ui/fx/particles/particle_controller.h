// Sits on the root of an effect, plays it, and knows how long that takes. Played with `autoDestroy`, the effect then
// destroys itself or returns to its pool; that is refused for a loop without a length.
#pragma once

#include "framework/core/mono_base.h"
#include "platform/core/values.h"

namespace Platform {
class MeshRenderer;
class ParticleSystem;
}  // namespace Platform

namespace Game {

class ParticleController : public MonoBase {
public:
    enum class eState { Stopped, Playing, Paused };

    static void Describe(Type<ParticleController>& type);

    virtual void Play(bool autoDestroy);
    // Positions and rotations are local.
    virtual void Play(const Vector3& position, bool autoDestroy);
    virtual void Play(const Vector3& position, const Quaternion& rotation, bool autoDestroy);
    // Follows the target, and ends with its owner.
    virtual void Play(const Handle<MonoBase>& owner, const Handle<Node>& target, bool autoDestroy);
    virtual void Stop();
    virtual void Reset();

    // Replaces the measured length. A negative one plays until it is stopped.
    void Set_TotalDataPlayTime(float seconds) { totalPlayTime = totalDataPlayTime = seconds; }
    void Set_SkinMeshRenderer(const Handle<MeshRenderer>& renderer);
    bool _CheckAssertAutoDestroy() const { return !isLoop || totalPlayTime != 0; }

    Action<Handle<ParticleController>> Callback_PlayFinish;
    // Runs in place of the destruction.
    Action<Handle<ParticleController>> Callback_CustumDestory;
    eState state = eState::Stopped;
    float totalPlayTime = 0;
    float totalDataPlayTime = 0;
    bool isLoop = false;
    bool isAutoDestroy = false;
    float curTotalPlayTime = 0;
    Value userExtraData;

protected:
    void _OnAwake() override;
    virtual void _Play(float playTime);
    virtual Routine _DoPlay();
    virtual Routine _DoFollowTarget();
    virtual void _DoDestroy();

private:
    void _GenerateDataFromParticle();
    void _OnEvent_DestroyTarget();
    bool Refuses(bool autoDestroy) const { return autoDestroy && !_CheckAssertAutoDestroy(); }
    void StopRoutines();

    // The engine keeps a system's main settings (loop, timing) on the system itself, so its main module is the system.
    Handle<ParticleSystem> particleSystemMainModule;
    Handle<ParticleSystem> _particleSystem;
    RoutineHandle m_CoHandle_Run;
    RoutineHandle m_CoHandle_FollowTarget;
    bool isFollowTarget = false;
    Handle<MonoBase> followTargetOwner;
    Handle<Node> followTarget;
};

}  // namespace Game
