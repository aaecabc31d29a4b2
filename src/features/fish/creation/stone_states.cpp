/*
 * Runs the stone through its deliveries and keeps its life timers going. Idle is the hub: on entry
 * and re-entry it refreshes the water effect, the life timers and the HUD, and compares the
 * delivery's time with the server clock to pass control to the creation or the finish state.
 * Creation waits the time out; finish puts up a marker and notes that in the delivery record the
 * states share through the house. The gauge reaches the HUD over the UI bus, while moods are set
 * on StoneHudPart directly.
 */
#include "features/fish/creation/stone_states.h"

#include "data/account/user_account_system.h"
#include "data/player/account_model.h"
#include "data/player/user_house_model.h"
#include "features/fish/creation/complete_recipe_script.h"
#include "features/fish/creation/stone_hud_part.h"
#include "features/fish/entities/fish_entity.h"
#include "features/fish/tables/fish_recipe_tables.h"
#include "features/production/tables/building_data.h"
#include "features/social/community/community_system.h"
#include "field/entities/models/environment_model.h"
#include "field/entities/parts/actor_timer_part.h"
#include "field/entities/parts/effect_part.h"
#include "field/map/input/game_user_input_system.h"
#include "field/map/picking/object_picking_system.h"
#include "framework/core/framework.h"
#include "framework/entity/entity_animator.h"
#include "framework/util/go.h"
#include "ui/bus/ui_event_interactive_system.h"

namespace Game {

namespace {

constexpr int64_t kTicksPerSecond = 10'000'000;
constexpr int kTouchEffect = 10001;
constexpr const char* kMarkerTemplate = "Production/RecipeCompleteAni";

// Without a community system the field counts as the player's own.
bool IsMyField() {
    const auto community = CommunitySystem::Get();
    return !community || community->IsMyField();
}

// Callers use the result without a null check, so the house must hold a record even when no fish
// is due, which CheckDelivery recognises by a fishID of 0.
Ref<NetFishDeliveryData> Delivery() {
    return UserHouse()->user_FishDeliveryData;
}

Ref<FishRecipeData> DeliveryRecipe() {
    const Ref<FishRecipeTable> recipes = Framework::RequireTable<FishRecipeTable>();
    return recipes->GetData(Delivery()->recipeID);
}

Handle<StoneHudPart> StoneHud(const Handle<ObjectEntity>& owner) {
    const Handle<ActorEntity> actor = owner.As<ActorEntity>();
    return actor ? actor->HudPart().As<StoneHudPart>() : nullptr;
}

}  // namespace

void SendDeliveryGauge(const Handle<UIEventInteractiveSystem>& bus) {
    if (!bus) return;
    const Ref<FishRecipeData> recipe = DeliveryRecipe();
    const int64_t total = recipe ? recipe->Time_Remaining : 0;
    bus->Send_Event_OnFishGaugeOnOff(Define_UI::eMenu::StoneHud, Delivery()->deliveryTime, total, false, 1);
}

// The stone's life

void StoneEntity::WaitUpdateLife() {
    const Handle<StoneHudPart> hudPart = HudPart().As<StoneHudPart>();
    // Stops the gauge's running count first, because OnLifeReady leaves a running one alone and
    // could not start again from the present lifeUpdateTimeTick.
    if (hudPart) hudPart->ResetHudGaugeCo();
    const Ref<Stone_Data> row = GetBuildingModel() ? GetBuildingModel()->BuildingData().As<Stone_Data>() : nullptr;
    const Handle<ActorTimerPart> timer = TimerPart();
    // A level that makes no life has no rate to fill the stone at.
    if (!row || !timer || row->product_Time <= 0) return;
    const Ref<AccountModel> account = UserAccount();
    // A tick of 0 means life has not been counted yet, so counting starts now. Otherwise both
    // timers below would be reckoned from tick 0 and be long past.
    if (account->lifeUpdateTimeTick == 0) account->SetLifeUpdateTimeTick(ServerNow());
    const int64_t since = account->lifeUpdateTimeTick;
    timer->runTimer(since + static_cast<int64_t>(row->product_Time) * kTicksPerSecond);

    const int extraLife = account->GetLifeProductBuff(row->product_Item_Count, eLifeBuffType::All);
    const int extraStorage = account->GetLifeStorageBuff(row->storage_item_count);
    // In single precision, as the gauge reckons it.
    const float productTime = static_cast<float>(row->product_Time);
    float rate = static_cast<float>(row->product_Item_Count) / productTime;
    if (extraLife != 0) rate += static_cast<float>(extraLife) / productTime;
    // Time to fill the whole storage, with the fraction of a second dropped. 30 life per 60
    // seconds is 0.5 a second and fills 100 in 200 seconds; 15 extra life makes it 0.75 a second
    // and 133 seconds. Keep the sum in line with RefleshStoneHudGauge, or the icon and the
    // Life_Full mood would disagree about when the stone is full.
    const int secondsToFull = static_cast<int>(static_cast<float>(row->storage_item_count + extraStorage) / rate);
    timer->RunCheckLifePool(since + static_cast<int64_t>(secondsToFull) * kTicksPerSecond,
                            {this, [this] {
                                 const Handle<StoneHudPart> stoneHud = HudPart().As<StoneHudPart>();
                                 if (UserAccount()->GetBuffCount(eBuffType::Auto_Harvest_Life) > 0) {
                                     // The harvest is asked for before the HUD is looked at, so a
                                     // stone without a StoneHudPart still harvests.
                                     if (const auto accounts = UserAccountSys()) accounts->NetSend_UpdateLife_Req();
                                     if (!stoneHud) return;
                                     stoneHud->TalkSwichOnOff = true;
                                     // The automatic harvest takes the icon away, so the upgrade icon may show again.
                                     stoneHud->isOpenHeartHud = false;
                                     stoneHud->_FreeHud(0);
                                     return;
                                 }
                                 if (stoneHud) stoneHud->PlayExpression(eStoneExpressionType::Life_Full);
                             }});
}

// Idle

void StoneIdleState::_OnPostInitialize() {
    effectPart = owner.As<ActorEntity>()->EffectPart();
    uiInteractiveSystem = UIBus();
}

// Picks of other objects can arrive here too, so the picked entity is compared with the stone by
// identity. The idle and creation states both use this.
void OpenStoneWindowOnPick(const Handle<ObjectEntity>& stone, const Ref<EventData>& event) {
    const auto pick = event.As<ObjectPickingSystem::Event::UIPickingObjEventData>();
    if (!pick || !stone || pick->actorEntity.Get() != stone.Get()) return;
    if (const auto input = Framework::GetGameSystem<GameUserInputSystem>()) {
        input->Send_MenuBtnEvent(Define_UI::eMenu::AcountProfile);
    }
}

void StoneIdleState::_OnAddEventListener() {
    if (const auto picking = Framework::GetEvent<ObjectPickingSystem::Event>()) {
        picking->Event_UIPickingObjEvent.Add(this, &StoneIdleState::OnPick);
    }
    if (uiInteractiveSystem) {
        uiInteractiveSystem->myEvent->Event_FishHudbyEnviroment.Add(this, &StoneIdleState::OnEnvironment);
    }
}

void StoneIdleState::_OnRemoveEventListener() {
    if (const auto picking = Framework::GetEvent<ObjectPickingSystem::Event>()) {
        picking->Event_UIPickingObjEvent.Remove(this, &StoneIdleState::OnPick);
    }
    if (uiInteractiveSystem) {
        uiInteractiveSystem->myEvent->Event_FishHudbyEnviroment.Remove(this, &StoneIdleState::OnEnvironment);
    }
}

void StoneIdleState::_OnEnter() {
    EntityBehaviourState::_OnEnter();
    Refresh();
}

void StoneIdleState::_OnReEnter() {
    Refresh();
}

void StoneIdleState::Refresh() {
    // What follows reads this player's own house and account, so on another player's field none of
    // it runs.
    if (!IsMyField()) return;
    const Handle<StoneEntity> stone = owner.As<StoneEntity>();
    const auto accounts = UserAccountSys();
    // Must come before CheckDelivery: if that leaves the idle state, _OnExit then has this effect
    // to free. Played afterwards, it would stay on the stone during the delivery.
    ApplyEnvironment(static_cast<int>(accounts ? accounts->GetEnviromnetState() : Define_UI::eHudEnvState::Clean));
    stone->WaitUpdateLife();
    CheckDelivery();
    if (const Ref<BuildingModel> model = stone->GetBuildingModel()) stone->ShowLevelObject(model->BuildingLevel());
    if (const Handle<StoneHudPart> hudPart = StoneHud(owner)) hudPart->CheckStatus();
}

// A fishID of 0 is no delivery and stays idle. With a deliveryTime of 100, a clock of 50 goes to
// Creation and one of 150 to Creation_Finish, unless isObject is already set.
void StoneIdleState::CheckDelivery() {
    const Ref<NetFishDeliveryData> delivery = Delivery();
    const int64_t now = ServerNow();
    const Handle<StoneEntity> stone = owner.As<StoneEntity>();
    if (delivery->fishID != 0 && now < delivery->deliveryTime) {
        stone->SetActiveBehaviourState(Actor::eState::Creation);
    } else if (delivery->fishID != 0 && delivery->deliveryTime < now && !delivery->isObject) {
        stone->SetActiveBehaviourState(Actor::eState::Creation_Finish);
    }
}

// Swaps the effect, freeing the old one first so that two do not overlap. 0, 1 and 2 choose clean,
// warning and danger; another value keeps the last effect_ID and plays it again.
void StoneIdleState::ApplyEnvironment(int state) {
    if (effectPart && effect) effectPart->FreeEffect(effect);
    switch (state) {
        case 0:
            effect_ID = kCleanEffect;
            break;
        case 1:
            effect_ID = kWarningEffect;
            break;
        case 2:
            effect_ID = kDangerEffect;
            break;
        default:
            break;
    }
    if (effectPart) effect = effectPart->Play(effect_ID, true);
}

void StoneIdleState::OnEnvironment(const Ref<UIEvent::Event_FishHudbyEnviromentData>& event) {
    ApplyEnvironment(static_cast<int>(event->envState));
}

void StoneIdleState::_OnExit() {
    EntityBehaviourState::_OnExit();
    if (effectPart && effect) effectPart->FreeEffect(effect);
    effect = nullptr;
}

// A delivery on its way

void StoneCreationBehaviourState::_OnAwake() {
    EntityBehaviourState::_OnAwake();
    m_cUserAccountSystem = UserAccountSys();
    m_cUIEventInteractiveSystem = UIBus();
}

void StoneCreationBehaviourState::_OnPostInitialize() {
    actor = owner.As<StoneEntity>();
    animPart = actor->AnimatorPart();
    effectPart = actor->EffectPart();
    timerPart = actor->TimerPart();
}

void StoneCreationBehaviourState::_OnAddEventListener() {
    if (const auto picking = Framework::GetEvent<ObjectPickingSystem::Event>()) {
        picking->Event_UIPickingObjEvent.Add(this, &StoneCreationBehaviourState::OnPick);
    }
}

void StoneCreationBehaviourState::_OnRemoveEventListener() {
    if (const auto picking = Framework::GetEvent<ObjectPickingSystem::Event>()) {
        picking->Event_UIPickingObjEvent.Remove(this, &StoneCreationBehaviourState::OnPick);
    }
}

void StoneCreationBehaviourState::_OnEnter() {
    EntityBehaviourState::_OnEnter();
    if (effectPart) effect = effectPart->Play(kDeliveryEffect, true);
    StartWaiting();
    // The Recipe mood is set outright; once its row's duration ends, the HUD part goes back to the
    // account's present status.
    if (const Handle<StoneHudPart> hudPart = StoneHud(owner)) hudPart->PlayExpression(eStoneExpressionType::Recipe);
}

void StoneCreationBehaviourState::_OnReEnter() {
    // The delivery's time has changed: the gauge and the wait start over, without the effect or the mood.
    StartWaiting();
}

// Shared by entry and re-entry. The old wait is stopped because it holds the end time it was
// started with and would finish the state at the wrong moment.
void StoneCreationBehaviourState::StartWaiting() {
    SendDeliveryGauge(m_cUIEventInteractiveSystem);
    std::exchange(m_coOnEventComplete, nullptr).Stop();
    m_coOnEventComplete = StartRoutine(WaitForDelivery(Delivery()->deliveryTime));
}

Routine StoneCreationBehaviourState::WaitForDelivery(int64_t endTick) {
    while (ServerNow() < endTick) co_await NextFrame();
    _NotifyFinish();
}

void StoneCreationBehaviourState::_OnExit() {
    EntityBehaviourState::_OnExit();
    if (effectPart && effect) effectPart->FreeEffect(effect);
    effect = nullptr;
    // Without this the wait would report a finish for a state that has been left.
    std::exchange(m_coOnEventComplete, nullptr).Stop();
}

// The delivery is ready

void StoneCreationFinishBehaviourState::_OnAwake() {
    EntityBehaviourState::_OnAwake();
    m_cUserAccountSystem = UserAccountSys();
    m_cUIEventInteractiveSystem = UIBus();
}

void StoneCreationFinishBehaviourState::_OnPostInitialize() {
    effectPart = owner.As<ActorEntity>()->EffectPart();
}

void StoneCreationFinishBehaviourState::_OnEnter() {
    EntityBehaviourState::_OnEnter();
    const Handle<ActorEntity> stone = owner.As<ActorEntity>();
    // The marker doubles as the sign that this was done: while it exists, a new entry adds no
    // second effect or marker. The state has no _OnExit of its own, so it leaves both on the stone
    // when it ends.
    if (!m_goRecipeCompleteEffect) {
        if (effectPart) effect = effectPart->Play(kReadyEffect, true);
        const Handle<Node> top = stone->AttachPoint(ePosition::Top);
        m_goRecipeCompleteEffect = GO::MakeSceneNodeFromTemplate(kMarkerTemplate, true);
        GO::SetParent(m_goRecipeCompleteEffect, top ? top : stone->GetNode(), true);
        m_goRecipeCompleteEffect->SetLocalScale(Vector3(kMarkerScale));
        if (const Handle<CompleteRecipeScript> marker =
                m_goRecipeCompleteEffect->GetComponent<CompleteRecipeScript>()) {
            if (const Ref<FishRecipeData> recipe = DeliveryRecipe()) marker->SetSprite(recipe->IconID);
        }
        // Written to the record CheckDelivery reads. Left false, it would let idle send the stone
        // back here on a later refresh.
        Delivery()->isObject = true;
    }
    SendDeliveryGauge(m_cUIEventInteractiveSystem);
    if (const Handle<StoneHudPart> hudPart = StoneHud(owner)) hudPart->CheckStatus();
    _NotifyFinish();
}

// States that nothing registers

void StoneUnregisteredState::_OnPostInitialize() {
    const Handle<ActorEntity> stone = owner.As<ActorEntity>();
    animPart = stone->AnimatorPart();
    effectPart = stone->EffectPart();
}

// Plays the effect and reports the finish in the same call, without waiting for the effect to end.
// StoneTouchingMaxBehaviourState inherits this.
void StoneTouchingBehaviourState::_OnEnter() {
    EntityBehaviourState::_OnEnter();
    if (effectPart) effectPart->Play(kTouchEffect, true);
    _NotifyFinish();
}

void StoneTouchingFInishBehaviourState::_OnEnter() {
    EntityBehaviourState::_OnEnter();
    _NotifyFinish();
}

}  // namespace Game
