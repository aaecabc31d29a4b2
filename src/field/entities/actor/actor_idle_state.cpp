/*
 * Runs the idle behaviour of an actor, from entering the state to the tricks of ETC objects.
 * _OnPostInitialize collects the parts and model once, and _OnEnter then starts the animation,
 * restores a price where needed and plays the idle effect. After that endAnimation drives the ETC
 * objects, counting idle loops against etcIdleCount.
 */
#include "field/entities/actor/actor_idle_state.h"

#include <fmt/format.h>

#include "data/player/user_database.h"
#include "data/player/user_map_data_model.h"
#include "data/tables/fx_table.h"
#include "features/production/models/building_model.h"
#include "features/production/tables/building_price_table.h"
#include "features/production/tables/etc_data.h"
#include "field/entities/parts/actor_timer_part.h"
#include "field/entities/parts/actor_ui_interactive_part.h"
#include "field/entities/parts/effect_part.h"
#include "framework/core/framework.h"
#include "framework/entity/entity_animator.h"
#include "platform/core/random.h"
#include "ui/fx/particles/particle_controller.h"

namespace Game {
namespace {

constexpr float kIdleBlendTime = 0.2f;
constexpr const char* kFishIdle = "SWIM_1";
constexpr const char* kEtcIdle = "IDLE";
constexpr const char* kEffectAnimation = "Constructing";
constexpr int kTrickPercent = 100;

// Buildings of these types skip RestorePrice when they reconnect.
bool KeepsNoPrice(eBuildingType type) {
    return type == eBuildingType::Stone || type == eBuildingType::Breed || type == eBuildingType::Quest ||
           type == eBuildingType::Storage;
}

}  // namespace

Ref<ActorIdleState::IdleStateData> ActorIdleState::MakeStateData(bool reConnect) {
    const auto data = Framework::GetPoolObj<IdleStateData>();
    // The object comes from a pool, so the flag is written each time and cannot carry over from an
    // earlier use.
    data->reConnect = reConnect;
    return data;
}

void ActorIdleState::_OnPostInitialize() {
    EntityBehaviourState::_OnPostInitialize();
    fxpart = owner->GetPart<EntityEffectPart>().As<ActorEffectPart>();
    actor = owner.As<ActorEntity>();
    timerPart = actor->TimerPart();
    // Stays empty for other kinds of entity, and the methods below use that as their test for a
    // building.
    if (owner->entityType() == static_cast<int>(eEntityType::Building)) dataModel = actor->GetModel<BuildingModel>();
    animPart = actor->AnimatorPart();
    if (animPart) animPart->partEvent()->Event_AnimationEvent.Add(this, &ActorIdleState::endAnimation);
}

void ActorIdleState::_OnEnter() {
    EntityBehaviourState::_OnEnter();
    const Ref<IdleStateData> data = GetStateData<IdleStateData>();
    // Comes before the early returns, so that fish and actors on a friend's field get their idle
    // animation too.
    _PlayIdleAnimation();

    const Ref<ActorModel> model = actor->GetModel();
    if (model->isFriendField || actor->Kind() != eEntityType::Building || !dataModel) return;
    const Ref<Building_BaseData> row = dataModel->BuildingData();
    if (!row || row->buildingType == eBuildingType::Deco || row->buildingType == eBuildingType::ETC) return;

    if (data && data->reConnect && !KeepsNoPrice(row->buildingType)) RestorePrice();
    // An id below 1 means no effect, and a Farmland plays none whatever its id.
    if (row->Fx_IdleID >= 1 && row->buildingType != eBuildingType::Farmland) _playEffect(row->Fx_IdleID);
}

// The price of the next copy of this building, for a building that was already standing.
void ActorIdleState::RestorePrice() {
    const int id = dataModel->BuildingData()->id;
    const int placed = UserDB()->user_MapDataModel->Get_ObjectCount(id);
    // With 3 copies placed it asks for the row of level 4. If there is no such row, the model
    // keeps the price it has.
    if (const auto price = Framework::GetTable<Building_Price_Table>()->GetPricedataWithLevel(id, placed + 1)) {
        dataModel->priceData = price;
    }
}

void ActorIdleState::_PlayIdleAnimation() {
    if (!animPart) return;
    animPart->defaultBlendTime = kIdleBlendTime;
    if (actor->Kind() == eEntityType::Fish) animPart->Play(kFishIdle);
    if (dataModel && dataModel->BuildingType() == eBuildingType::ETC) DrawIdleCount();
}

void ActorIdleState::DrawIdleCount() {
    const auto etc = dataModel->GetData<ETCData>();
    if (etc) etcIdleCount = Random::Range(etc->IdleAnimPlayCountMin, etc->IdleAnimPlayCountMax);
}

// Needs dataModel to be set, which _OnEnter has checked before it calls this.
void ActorIdleState::_playEffect(int fxID) {
    const auto row = Framework::GetTable<FXTable>()->GetEffectData(fxID);
    if (!row || !fxpart) return;
    // Reset first, because the field keeps the scale of the last effect and a row that is not
    // scaleable must play at 1.
    fxScaleVector = Vector3(1);
    if (row->scaleable) {
        const auto building = dataModel->BuildingData();
        fxScaleVector = Vector3(building->sizeX, building->sizeY, building->sizeY);
    }
    const Handle<ParticleController> particle = fxpart->Play(row, false);
    if (!particle) return;
    // The interactive part learns of the particle before it is asked to apply the building's
    // rotation to the effect.
    if (const auto interactive = actor->GetPart<ActorUIInteractivePart>()) {
        interactive->AddParticle(particle);
        interactive->rot_Fx(dataModel->rotY);
    }
    particle->GetNode()->SetLocalScale(fxScaleVector);
    // Kept in the model, as is the animator below, so that code outside this state can reach the
    // running effect.
    dataModel->currentParticleController = particle;
    if (row->AnimControllerable) {
        if (const auto animator = particle->GetComponentInChildren<Animator>()) {
            dataModel->fx_Animator = animator;
            animator->Play(kEffectAnimation);
        }
    }
}

// Now and then an ETC object does one of its tricks, picked by weight.
void ActorIdleState::endAnimation(const Ref<EventData>& event) {
    if (!dataModel || dataModel->BuildingType() != eBuildingType::ETC || !animPart || !animPart->animator) return;
    // After another clip this event only starts the idle again, and the loops are judged at a
    // later one.
    if (animPart->curAnimationName != kEtcIdle) {
        animPart->Play(kEtcIdle);
        return;
    }
    // With etcIdleCount at 3, the trick waits until normalizedTime has reached 2.
    if (animPart->animator->CurrentState().normalizedTime < static_cast<float>(etcIdleCount - 1)) return;
    DrawIdleCount();
    const auto etc = dataModel->GetData<ETCData>();
    const int roll = Random::Range(0, kTrickPercent);
    int chosen = 0;
    int sum = 0;
    // Walks the running sum until it passes the roll. With weights 30, 50 and 20 and a roll of 45,
    // the first sum of 30 is too small and the second of 80 passes, so index 1 fires "Special_01".
    // If no sum passes, index 0 stays chosen.
    for (int i = 0; i < std::ssize(etc->AnimWeight); ++i) {
        if (sum + etc->AnimWeight[i] > roll) {
            chosen = i;
            break;
        }
        sum += etc->AnimWeight[i];
    }
    animPart->animator->SetTrigger(fmt::format("Special_{:02d}", chosen));
}

}  // namespace Game
