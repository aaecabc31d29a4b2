/*
 * Play turns an effect's row into a running particle: it finds the attach point, gets a controller
 * from the effect system and starts it as the row's attach type asks. A controller played without
 * auto-destroy is the caller's to give back through FreeEffect. PlayEx remembers one such
 * controller as the current effect, and NextPlay starts an effect after a wait. Without an effect
 * system the Play methods return null, so callers must check the result.
 */
#include "field/entities/parts/effect_part.h"

#include "data/tables/fx_table.h"
#include "field/entities/actor/actor_entity.h"
#include "field/entities/parts/attach_position_part.h"
#include "framework/core/framework.h"
#include "platform/core/time.h"
#include "platform/render/renderer.h"
#include "platform/scene/describe.h"
#include "platform/scene/type.h"
#include "ui/fx/particles/effect_system.h"
#include "ui/fx/particles/particle_controller.h"

namespace Game {
namespace {

constexpr float kNextPlayStep = 0.1f;

}  // namespace

NEROVA_DESCRIBE(EntityMeshEffect, FIELDS(mashRenderer));
NEROVA_COMPONENT(EntityMeshEffect);

void EntityEffectPart::PostInitialize() {
    EntityPart::PostInitialize();
    attachPosPart = owner->GetPart<EntityAttachPositionPart>();
    fxTable = Framework::GetTable<FXTable>();
    Checker::Assert(fxTable);
    effectSystem = Effects();
    if (const auto meshEffect = owner->GetComponentInChildren<EntityMeshEffect>()) {
        skinnedMeshRenderer = meshEffect->mashRenderer;
    }
}

void ActorEffectPart::Initialize() {
    EntityEffectPart::Initialize();
    owner = EntityPart::owner.As<ActorEntity>();
}

Handle<ParticleController> EntityEffectPart::Play(int effectID, bool isAutoDestroy) {
    if (!Effects()) return nullptr;
    return Play(Framework::GetTable<FXTable>()->GetEffectData(effectID), isAutoDestroy);
}

Handle<ParticleController> EntityEffectPart::Play(const Ref<EffectData>& effect, bool isAutoDestroy) {
    const Handle<EffectSystem> effects = Effects();
    if (!effect || !effects) return nullptr;
    const ePosition position = effect->ePosition == ePosition::None ? ePosition::Center : effect->ePosition;
    attachTargetTr = owner->GetNode();
    // The attach part's answer replaces the owner's node even when it is null. The fallback to the
    // owner comes later, in _GetAttachPos and in the Link case.
    if (attachPosPart) attachTargetTr = attachPosPart->Get(position);

    const Handle<ParticleController> particle = effects->GetEffect(effect);
    if (!particle) return nullptr;
    particle->Set_TotalDataPlayTime(effect->duration);
    if (skinnedMeshRenderer) particle->Set_SkinMeshRenderer(skinnedMeshRenderer);
    const Vector3 at = _GetAttachPos(attachTargetTr, *effect);
    switch (effect->eAttachType) {
        case eEffectAttachType::Pos:
            particle->Play(at, isAutoDestroy);
            break;
        case eEffectAttachType::Pos_Rot:
            // The position comes from the attach point, but the rotation is the owner's, not the
            // bone's.
            particle->Play(at, owner->GetNode()->Rotation(), isAutoDestroy);
            break;
        case eEffectAttachType::Link:
            // Without its attach point a linked effect follows the owner, where the others are played too.
            particle->Play(Handle<MonoBase>(this), attachTargetTr ? attachTargetTr : owner->GetNode(), isAutoDestroy);
            break;
        default:
            break;
    }
    return particle;
}

Vector3 EntityEffectPart::_GetAttachPos(const Handle<Node>& target, const EffectData& effect) const {
    const Handle<Node> self = owner->GetNode();
    // Without a target the effect sits at the owner's own position and the offset is not applied.
    if (!target) return self->Position();
    if (effect.offset == Vector3(0)) return target->Position();
    // The offset follows the owner's axes: x goes forward and y up. With the owner upright and
    // facing (0, 0, 1), a target at (2, 1, 0) and an offset of (0.5, 2) give (2, 3, 0.5).
    return target->Position() + self->Forward() * effect.offset.x + self->Up() * effect.offset.y;
}

Handle<ParticleController> EntityEffectPart::PlayEx(int effectID) {
    if (!Effects()) return nullptr;
    // This must come before Play, because the next line overwrites the handle and the old effect
    // could then no longer be stopped from here.
    StopEffectEx();
    currParticleControler = Play(effectID, false);
    return currParticleControler;
}

void EntityEffectPart::StopEffectEx() {
    if (currParticleControler) currParticleControler->Stop();
}

void EntityEffectPart::FreeEffect(const Handle<ParticleController>& particle) {
    // An auto-destroying controller sees to its own end, so giving it back here as well is
    // refused.
    if (!particle || !Checker::Assert(!particle->isAutoDestroy)) return;
    if (const auto effects = Effects()) effects->FreeEffect(particle);
}

void EntityEffectPart::FreeEffect(const Handle<ParticleController>& particle, float seconds) {
    if (!particle || !Checker::Assert(!particle->isAutoDestroy)) return;
    StartRoutine(FreeLater(particle, seconds));
}

// The handle is taken by value because the routine goes on after FreeEffect has returned, when a
// reference to the caller's handle might no longer be valid.
Routine EntityEffectPart::FreeLater(Handle<ParticleController> particle, float seconds) {
    co_await Seconds(seconds);
    // The particle may have been destroyed during the wait.
    if (!particle) co_return;
    if (const auto effects = Effects()) effects->FreeEffect(particle);
}

Routine EntityEffectPart::NextPlay(int previousEffectID, int effectID, bool isAutoDestroy) {
    const auto row = Framework::GetTable<FXTable>()->GetEffectData(effectID);
    float time = row ? row->duration : 0;
    // The wait runs in whole steps and takes at least one, even when there is no row: a duration
    // of 0.25 goes to 0.15, 0.05 and -0.05, so about 0.3 seconds pass.
    do {
        time -= kNextPlayStep;
        co_await Seconds(kNextPlayStep);
    } while (time > 0);
    // An effect that falls due while there is no effect system waits for one rather than being lost.
    while (!Effects()) co_await NextFrame();
    // A missing row is allowed to get this far, since Play answers it with null.
    Play(row, isAutoDestroy);
}

}  // namespace Game
