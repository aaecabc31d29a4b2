/*
 * Decides which head-up widget floats over a building, crop field or decoration, and fills it with
 * names, timers, icons and prices. Each part subscribes to picking, UI and reply events, filters
 * them by uid or product, then reads the owner's active state to choose a widget type. Slot 0
 * holds the main widget, which the code reads back through hud, while slot 1 holds the gauge
 * timers. A slot is obtained with EnsureHud, given its type, filled, and later released with
 * _FreeHud. House and factory parts share the construction display, whereas crop fields and
 * decorations run their own flows.
 */
#include "features/production/entities/hud/structure_hud_parts.h"

#include "data/account/user_account_system.h"
#include "data/player/account_model.h"
#include "data/player/user_house_model.h"
#include "data/player/user_map_data_model.h"
#include "data/tables/game_rule_tables.h"
#include "data/tables/items_table.h"
#include "data/util/skip_costs.h"
#include "features/production/entities/production/actor_product_part.h"
#include "features/production/entities/structure_entity.h"
#include "features/production/tables/building_price_table.h"
#include "features/production/windows/result/reward_result.h"
#include "features/shop/tables/shop_table.h"
#include "field/entities/hud/hud_pgui.h"
#include "field/entities/models/environment_model.h"
#include "field/map/picking/object_picking_system.h"
#include "net/game_network_system.h"
#include "net/network_system.h"
#include "packets/shop_packets.h"
#include "platform/canvas/text.h"
#include "protocol/messages/Store.pb.h"
#include "ui/bus/ui_event_interactive_system.h"
#include "ui/text/local_string.h"
#include "ui/widgets/tweens/kinet.h"
#include "ui/window/popup_manager.h"

namespace Game {
namespace {

constexpr int kUpgradeHintIcon = 2014;
// Server times here are in ticks, so 10,000,000 ticks make one second and one tick is 100
// nanoseconds.
constexpr int64_t kTicksPerSecond = 10'000'000;

using eHudType = Define_UI::eHudType;

}  // namespace

void StructureHudPart::Initialize() {
    ActorHudPart::Initialize();
    _structureEntity = owner.As<StructureEntity>();
    userAccountSystem = UserAccountSys();
    itemTable = Framework::GetTable<Items_Table>();
}

// Picks between the two build icons in ShowConstruction. The lookup is guarded because an owner
// may have no building model or no data row.
bool StructureHudPart::CanComplete() const {
    if (const auto model = owner->GetModel<BuildingModel>(); model && model->buildingData) {
        // The row is looked up, though the answer never depends on it.
        (void)Framework::GetTable<Building_Price_Table>()->GetPricedataWithLevel(
            model->buildingData->id, UserMap()->Get_ObjectCount(model->buildingData->id));
    }
    return true;
}

// The base listeners go in first and come out last in _OnRemoveEventListener. Each event source is
// looked up again on both sides and skipped when absent, so a handler added here needs its
// matching Remove there.
void ConstructionHudPart::_OnAddEventListener() {
    StructureHudPart::_OnAddEventListener();
    if (const auto ui = owner->GetPart<ActorUIInteractivePart>()) {
        ui->partEvent()->Event_HudChanged.Add(this, &ConstructionHudPart::OnHudChange);
    }
    if (const auto picking = Framework::GetEvent<ObjectPickingSystem::Event>()) {
        picking->Event_UIPickingObjEvent.Add(this, &ConstructionHudPart::OnPicking);
    }
}

void ConstructionHudPart::_OnRemoveEventListener() {
    if (const auto picking = Framework::GetEvent<ObjectPickingSystem::Event>()) {
        picking->Event_UIPickingObjEvent.Remove(this, &ConstructionHudPart::OnPicking);
    }
    if (const auto ui = owner->GetPart<ActorUIInteractivePart>()) {
        ui->partEvent()->Event_HudChanged.Remove(this, &ConstructionHudPart::OnHudChange);
    }
    StructureHudPart::_OnRemoveEventListener();
}

// Runs for picks of other objects too, and a pick with no actor counts as not mine. While
// building, picking the owner opens the variant with the button and any other pick folds it back
// to plain text; outside those two states the choice passes to OnIdlePicking.
void ConstructionHudPart::OnPicking(const Ref<EventData>& event) {
    const auto pick = event.As<ObjectPickingSystem::Event::UIPickingObjEventData>();
    if (!pick) return;
    const bool mine = pick->actorEntity && pick->actorEntity.Get() == owner.Get();
    const Actor::eState state = owner->ActiveState();
    if (state == Actor::eState::Structure_Constructing || state == Actor::eState::Structure_ConstructingSecond) {
        EnsureHud(0);
        Set_Structure_HUD_Type(mine ? eHudType::Text_BgText_Button : eHudType::BgText, 0, kClickSound);
        return;
    }
    OnIdlePicking(mine);
}

// An idle house shows its widget only while it is the picked object. Picking anything else frees
// slot 0, and picking the same house again keeps the existing widget instead of rebuilding it.
void HouseHudPart::OnIdlePicking(bool mine) {
    if (owner->ActiveState() != Actor::eState::Idle) return;
    if (!mine) {
        _FreeHud(0);
        return;
    }
    if (hud) return;
    EnsureHud(0);
    Set_Structure_HUD_Type(eHudType::BgText, 0, kClickSound);
    SetHudData();
}

bool ConstructionHudPart::InConstruction() const {
    const Actor::eState state = owner->ActiveState();
    return state == Actor::eState::Structure_Construct_Finish || state == Actor::eState::Structure_Constructing;
}

// Acts only for the owner's uid and only while InConstruction holds, so a late event cannot put a
// construction widget over an idle building. The type is set before SetHudData so that the labels
// are filled for the chosen layout.
void ConstructionHudPart::OnHudChange(const Ref<ActorUIInteractiveEvent::HudChangeEvent>& event) {
    if (event->buildingUID != owner->uid() || !InConstruction()) return;
    EnsureHud(0);
    Set_Structure_HUD_Type(event->hudType, 0, kClickSound);
    SetHudData();
}

// Fills the widget for whichever construction state is active and changes nothing but the name in
// other states. The time label and the skip price both come from currentBuildtime, so the price
// shown belongs to the time shown.
void ConstructionHudPart::ShowConstruction() {
    const auto model = owner->GetModel<BuildingModel>();
    if (!hud || !model) return;
    hud->NonBgTextU->SetText(LocalString::Get(model->actorData->nameCode));
    if (owner->ActiveState() == Actor::eState::Structure_Construct_Finish) {
        hud->SetEventIconImage(CanComplete() ? "Icon_Common_Build_Active_Complete" : "Icon_Common_Build_Complete");
    } else if (owner->ActiveState() == Actor::eState::Structure_Constructing) {
        hud->Time_LabelU->SetText(ChangeTimeString(model->currentBuildtime));
        hud->Cash_LabelU->SetText(std::to_string(
            Util_GameMath::CalculateSkipCashByTicks(model->currentBuildtime, eConstantType::Immediately_Time_Build)));
    }
}

void FactoryHudPart::SetHudData() {
    ShowConstruction();
}

void FactoryHudPart::_OnAddEventListener() {
    ConstructionHudPart::_OnAddEventListener();
    if (const auto product = owner->GetPart<ActorProductPart>()) {
        product->partEvent()->Event_ExitSecondproduct.Add(this, &FactoryHudPart::OnProductExit);
    }
    if (const auto events = UIEvents())
        events->Event_OnResponseProductAcquire.Add(this, &FactoryHudPart::OnProductAcquire);
}

void FactoryHudPart::_OnRemoveEventListener() {
    if (const auto product = owner->GetPart<ActorProductPart>()) {
        product->partEvent()->Event_ExitSecondproduct.Remove(this, &FactoryHudPart::OnProductExit);
    }
    if (const auto events = UIEvents()) {
        events->Event_OnResponseProductAcquire.Remove(this, &FactoryHudPart::OnProductAcquire);
    }
    ConstructionHudPart::_OnRemoveEventListener();
}

// Queues the icon of a finished product for display. The model's owner must match this part's
// owner; a skipped product is not queued, though the slot is still brought up to date.
void FactoryHudPart::OnProductExit(const Ref<EventData>& event) {
    const auto exit = event.As<ActorProductPart::ExitSecondProductionEvent>();
    if (!exit || !exit->model || !exit->model->owner || exit->model->owner->uid() != owner->uid()) return;
    if (!exit->isSkiped && exit->model->data) {
        Hud_Slot_List.push_back({exit->model->data->iconID, exit->model->data->id});
    }
    Set_Hud_Slot();
}

// Takes collected products off the queue, one entry for each collected id, starting from the
// front. With ids 7, 7, 9 queued and a single 7 collected, 7 and 9 remain. An id that is not
// queued is ignored.
void FactoryHudPart::OnProductAcquire(const Ref<EventData>& event) {
    const auto acquired = event.As<UIEventPayloads::ProductsAcquireData>();
    const auto product = owner->GetPart<ActorProductPart>();
    if (acquired && product && acquired->uid == product->Get_ModelUID()) {
        for (const int id : acquired->productIDs) {
            const auto found = std::ranges::find(Hud_Slot_List, id, &Icon::uID);
            if (found != Hud_Slot_List.end()) Hud_Slot_List.erase(found);
        }
    }
    Set_Hud_Slot();
}

// Keeps slot 0 in step with the queue: an empty queue frees it, and a non-empty one creates the
// widget if there is none. An existing widget is left as it is, so further products do not reset
// its type.
void FactoryHudPart::Set_Hud_Slot() {
    if (Hud_Slot_List.empty()) {
        _FreeHud(0);
        return;
    }
    if (!hud) {
        EnsureHud(0);
        Set_Structure_HUD_Type(SlotType(), 0, kClickSound);
    }
}

// The base must run first, because Set_Hud_Slot relies on the part being set up. Calling it here
// settles slot 0 at once instead of waiting for the first product event.
void FarmHudPart::Initialize() {
    FactoryHudPart::Initialize();
    farmModel = owner->GetModel<FarmModel>();
    Set_Hud_Slot();
}

// An idle house borrows the time label to show the population it adds: an Add_Max_Population of 5
// reads "+5", and a data row that is not a HouseData reads "+0". In other states the label goes
// back to ShowConstruction for the build time.
void HouseHudPart::SetHudData() {
    const auto model = owner->GetModel<BuildingModel>();
    if (!hud || !model) return;
    hud->NonBgTextU->SetText(LocalString::Get(model->actorData->nameCode));
    hud->Name_TextU->SetText(LocalString::Get(model->actorData->nameCode));
    if (owner->ActiveState() == Actor::eState::Idle) {
        hud->HudPositionChange(ePosition::Bottom);
        hud->Name_TextU->GetNode()->SetActive(true);
        hud->Icon_Time_Label->GetNode()->SetActive(true);
        const auto house = model->buildingData.As<HouseData>();
        hud->Time_LabelU->SetText("+" + std::to_string(house ? house->Add_Max_Population : 0));
        hud->Time_LabelU->SetColor({0.21f, 1, 0.6f, 1});
        return;
    }
    ShowConstruction();
}

// farmlandData stays null when the model is missing or its row is of another kind, so the methods
// that read the row test it first.
void FarmlandHudPart::Initialize() {
    StructureHudPart::Initialize();
    buildingModel = owner->GetModel<BuildingModel>();
    Checker::Assert(buildingModel, "a crop field's HUD needs a building model");
    farmlandData = buildingModel ? buildingModel->buildingData.As<FarmlandData>() : nullptr;
    buildingPriceTable = Framework::GetTable<Building_Price_Table>();
}

// Returns 0 when there is no model. OnUpgradeHud also gives uid 0 a meaning of its own, namely a
// call to every field.
int FarmlandHudPart::ModelUID() const {
    return buildingModel ? static_cast<int>(buildingModel->uid) : 0;
}

void FarmlandHudPart::_OnAddEventListener() {
    StructureHudPart::_OnAddEventListener();
    if (const auto ui = owner->GetPart<ActorUIInteractivePart>()) {
        ui->partEvent()->Event_HudChanged.Add(this, &FarmlandHudPart::OnHudChange);
    }
    if (const auto events = UIEvents()) {
        events->Event_FishGaugeOnOff.Add(this, &FarmlandHudPart::OnGauge);
        events->Event_UpgradeHud.Add(this, &FarmlandHudPart::OnUpgradeHud);
    }
    if (const auto picking = Framework::GetEvent<ObjectPickingSystem::Event>()) {
        picking->Event_UIPickingObjEvent.Add(this, &FarmlandHudPart::OnPicking);
    }
}

// Picking this field while it is ready for harvest removes the harvest icon. The match is made on
// the building model's uid, not on the entity itself.
void FarmlandHudPart::OnPicking(const Ref<EventData>& event) {
    const auto pick = event.As<ObjectPickingSystem::Event::UIPickingObjEventData>();
    if (!pick || !pick->actorEntity) return;
    const auto picked = pick->actorEntity->GetModel<BuildingModel>();
    if (picked && picked->uid == EntityUID(ModelUID()) && owner->ActiveState() == Actor::eState::FarmLandHarvest) {
        _FreeHud(0);
    }
}

void FarmlandHudPart::_OnRemoveEventListener() {
    if (const auto picking = Framework::GetEvent<ObjectPickingSystem::Event>()) {
        picking->Event_UIPickingObjEvent.Remove(this, &FarmlandHudPart::OnPicking);
    }
    if (const auto ui = owner->GetPart<ActorUIInteractivePart>()) {
        ui->partEvent()->Event_HudChanged.Remove(this, &FarmlandHudPart::OnHudChange);
    }
    if (const auto events = UIEvents()) {
        events->Event_FishGaugeOnOff.Remove(this, &FarmlandHudPart::OnGauge);
        events->Event_UpgradeHud.Remove(this, &FarmlandHudPart::OnUpgradeHud);
    }
    StructureHudPart::_OnRemoveEventListener();
}

// Shows the harvest icon with the crop's output count, only in the harvest state. The count and
// icon need the data row, so without it the widget keeps just its type.
void FarmlandHudPart::OnHudChange(const Ref<ActorUIInteractiveEvent::HudChangeEvent>& event) {
    if (event->buildingUID != owner->uid() || owner->ActiveState() != Actor::eState::FarmLandHarvest) return;
    const Handle<Hud_PGUI> widget = EnsureHud(0);
    Set_Structure_HUD_Type(eHudType::BigIcon_HavestCount, 0, kClickSound);
    if (!widget || !farmlandData) return;
    widget->harvastTextU->SetText(STD::Thound_Format(farmlandData->output_item_count));
    if (const auto item = itemTable->GetData(farmlandData->output_item_ID)) widget->SetEventIconImage(item->iconID);
    // A skipped crop is harvested at once.
    if (event->isSkip) widget->OnClickIconLayer();
}

// Shows or hides the growth timer in slot 1, leaving the icon in slot 0 alone. Both the uid and
// the Farmland menu must match, because the same event also carries gauges for other menus.
void FarmlandHudPart::OnGauge(const Ref<EventData>& event) {
    const auto gauge = event.As<UIEventPayloads::Evnet_Event_FishGaugeOnOffData>();
    if (!gauge || gauge->uID != ModelUID() || gauge->eMenu != Define_UI::eMenu::Farmland) return;
    if (gauge->isClose) {
        _FreeHud(1);
        return;
    }
    const Handle<Hud_PGUI> widget = EnsureHud(1);
    Set_Structure_HUD_Type(eHudType::GaugeTimer, 1, kClickSound);
    if (widget) widget->HudPositionChange(ePosition::Custom_1);
    SetTimerHudTimer(1, gauge->endTime, static_cast<float>(gauge->totalTime));
}

// Accepts the field's own uid, or uid 0 when the field is not targeted. A targeted field therefore
// ignores calls to everyone, and also ignores its own uid when the call came through
// CallHudAtState.
void FarmlandHudPart::OnUpgradeHud(int uid) {
    const bool mine = uid == ModelUID();
    if (!(mine || (uid == 0 && !isTarget))) return;
    if (isStateCall && isTarget) return;
    // The model and row are read afresh so that the next price is worked out from the field's
    // current level, not from the row kept at Initialize.
    buildingModel = owner->GetModel<BuildingModel>();
    farmlandData = buildingModel ? buildingModel->buildingData.As<FarmlandData>() : nullptr;
    OpenUpgradeHud();
}

// Shows the upgrade hint in slot 0 when the next level exists and can be afforded, and frees the
// slot otherwise. Fields at level 0 or in any state but None and FarmLandIdle are left untouched,
// which keeps a harvest icon in the same slot from being replaced.
void FarmlandHudPart::OpenUpgradeHud() {
    if (!farmlandData || farmlandData->building_level == 0) return;
    const Actor::eState state = owner->ActiveState();
    if (state != Actor::eState::None && state != Actor::eState::FarmLandIdle) return;
    EnsureHud(0);
    if (buildingPriceTable->GetData(farmlandData->GetNextPriceID()) && CheckUpgradeCondition()) {
        Set_Structure_HUD_Type(eHudType::BigIcon, 0, kClickSound);
        if (hud) hud->SetEventIconImage(kUpgradeHintIcon);
    } else {
        _FreeHud(0);
    }
}

// The limits are inclusive: with an area_level of 4, an openArea of 4 passes and 3 fails. The
// stone level works the same way, and the input items are checked only after both pass.
bool FarmlandHudPart::CheckUpgradeCondition() const {
    const auto price = farmlandData ? buildingPriceTable->GetData(farmlandData->GetNextPriceID()) : nullptr;
    if (!price) return false;
    const Ref<AccountModel> account = UserAccount();
    if (account->openArea < price->area_level || account->stoneLevel < price->stone_level) return false;
    return CanPayInputs(price->input_ItemIDs, price->input_Counts);
}

void FarmlandHudPart::OnTarget(int uid, bool target) {
    if (uid == ModelUID()) isTarget = target;
}

// isStateCall is up only for the length of this call, as a hidden argument to OnUpgradeHud.
// Leaving it set would make a targeted field refuse later upgrade events too.
void FarmlandHudPart::CallHudAtState(int uid, bool stateCall) {
    isStateCall = stateCall;
    OnUpgradeHud(uid);
    isStateCall = false;
}

void FarmlandHudPart::SetHudData() {
    if (!hud || !buildingModel) return;
    hud->NonBgTextU->SetText(LocalString::Get(buildingModel->actorData->nameCode));
    hud->Time_LabelU->SetText(ChangeTimeString(buildingModel->crop_LeftTime));
    hud->Cash_LabelU->SetText(std::to_string(
        Util_GameMath::CalculateSkipCashByTicks(buildingModel->crop_LeftTime, eConstantType::Immediately_Time_Crop)));
}

// decoData is taken from decoModel, so a non-null row means the model was found as well. SetHud
// goes last because it reads both.
void DecoHudPart::Initialize() {
    StructureHudPart::Initialize();
    decoModel = owner->GetModel<DecoModel>();
    Checker::Assert(decoModel, "a decoration's HUD needs a decoration model");
    decoData = decoModel ? decoModel->DecoRow() : nullptr;
    networkSystem = Framework::GetSystem<NetworkSystem>();
    gameNetSystem = GameNetworkSystem::Get();
    SetHud();
}

void DecoHudPart::_OnAddEventListener() {
    StructureHudPart::_OnAddEventListener();
    m_Replies.Listen(this, &DecoHudPart::OnReward);
    if (const auto events = UIEvents()) events->Event_ShopFixedItemCheck.Add(this, &DecoHudPart::OnShopCheck);
}

void DecoHudPart::_OnRemoveEventListener() {
    m_Replies.StopAll();
    if (const auto events = UIEvents()) events->Event_ShopFixedItemCheck.Remove(this, &DecoHudPart::OnShopCheck);
    StructureHudPart::_OnRemoveEventListener();
}

// Only decorations of the Special type get a widget. An active one shows its reward icon with the
// effect; one with no active product gets the activation hint.
void DecoHudPart::SetHud() {
    if (!decoData || decoData->DecoType != eDecoType::Special || !decoModel) return;
    EnsureHud(0);
    if (decoModel->isActive) {
        Set_Structure_HUD_Type(eHudType::FixedCharge_Icon, 0, kClickSound);
        if (hud) {
            hud->FixedActive_ICon->SetSprite(GetIcon(eLocalCategory::None, kActiveIcon));
            hud->SetFixedChargeEffect(true);
        }
    } else if (decoModel->activeProductID == 0) {
        // The flag lets the timed hint start once, so repeated SetHud calls, such as those after a
        // shop check, do not stack up several countdowns on slot 0.
        if (!m_RoutineStarted) {
            m_RoutineStarted = true;
            decohudCo = StartRoutine(ShowActivatePoint());
        } else if (!hud) {
            ShowActivateHud();
        }
    }
}

void DecoHudPart::ShowActivateHud() {
    EnsureHud(0);
    Set_Structure_HUD_Type(eHudType::ActivatePoint, 0, kClickSound);
    if (!hud) return;
    hud->SetMainIconImage(kInactiveIcon);
    hud->HudPositionChange(ePosition::Top);
    hud->ActiveTextU->SetText("");
}

// Shows the hint after a delay, then fades it out and frees the slot. The first constant is in
// minutes and the second in seconds: a show time of 5 waits 300 seconds, a destroy time of 5 waits
// 5.
Routine DecoHudPart::ShowActivatePoint() {
    co_await Seconds(static_cast<float>(GameConstant(eConstantType::FixedCharge_Icon_Show_Time)) * 60);
    // State is tested again after each wait, since the decoration can become active or the widget
    // can be freed in the meantime.
    if (decoModel->isActive) co_return;
    ShowActivateHud();
    if (hud) hud->PlayTween(false);
    co_await Seconds(static_cast<float>(GameConstant(eConstantType::FixedCharge_Icon_Destroy_Time)));
    if (!hud) co_return;
    if (const auto tween = hud->PlayTween(true)) {
        // Also ends when the tween itself is gone, otherwise a destroyed widget would keep the
        // routine waiting.
        co_await Until([tween] { return !tween || !tween->tween.IsPlaying(); });
    }
    _FreeHud(0);
}

// An active decoration asks the server for its reward, and OnReward handles the answer. An
// inactive one moves the camera to itself and opens the shop window from the callback, unless the
// click came from the UI. Either way the widget in slot 0 is dropped.
void DecoHudPart::OnClickIconLayer(bool fromUI) {
    if (decoModel && decoModel->isActive) {
        const auto request = MakePacket<FixedChargeReqSendPacket>(decoModel->activeProductID);
        if (request && gameNetSystem) gameNetSystem->AddPacket(request);
    } else if (!fromUI && decoData) {
        const Handle<Node> centre = owner->AttachPoint(ePosition::Center);
        // The ids are captured by value, because the callback can run after this method has
        // returned.
        const auto products = decoData->Production_IDs;
        const int active = decoModel ? decoModel->activeProductID : 0;
        if (const auto bus = UIBus()) {
            bus->Send_FollowCamEvent(
                centre ? centre : owner->GetNode(), static_cast<int>(owner->uid()),
                static_cast<float>(GameConstant(eConstantType::Camera_Zoom_Building)),
                {this, [products, active] { ShowWindow("UIFixedChargeShopWindow", {products, active}); }}, true);
        }
    }
    _FreeHud(0);
}

// Applies a reward reply to the account and storage, then shows what was gained. Replies for
// products this decoration does not sell are ignored.
void DecoHudPart::OnReward(const Ref<FixedChargeReqRecvPacket>& reply) {
    if (!decoData || std::ranges::count(decoData->Production_IDs, reply->productID) == 0) return;
    const auto& message = *reply->netResponse;
    // The time comes first: the idle state counts down to it as soon as it is entered.
    const auto shop = Framework::RequireTable<Shop_Table>();
    const auto package = shop->GetShopPackageData(reply->productID);
    if (package && package->show_Location == 1) UserAccount()->SetDeruvShopRewardTime(message.nextrewardtime());
    owner->SetActiveBehaviourState(Actor::eState::DecoSpecial_Idle);

    RewardMap rewards;
    auto& items = rewards.Get(eItemResult::Item);
    const Ref<AccountModel> account = UserAccount();
    // The reply carries new totals, not gains, so the differences must be taken before the account
    // is overwritten below. With 10 life held and 12 in the reply, the window shows 2; a total
    // that is equal or lower shows nothing.
    const std::pair<int, int> totals[] = {{1, message.life() - account->userLife},
                                          {2, message.nerovacash() - account->userCash},
                                          {4, message.ao() - account->userNerovaOrganic},
                                          {5, message.coral() - account->userCoral},
                                          {6, message.seaweed() - account->userSeaweeds}};
    for (const auto& [item, gain] : totals) {
        if (gain > 0) items[item] = gain;
    }
    for (const auto& stack : message.items()) {
        // The gain is measured before the stored count is replaced: 5 in storage and a stack of 8
        // gives 3. The count is written even when there is no gain.
        const int gain = stack.stack() - UserHouse()->Get_Storage_Item_TIDCount(stack.itemid());
        if (gain > 0) items[stack.itemid()] = gain;
        UserHouse()->Set_Storage_Item_Count(stack.itemid(), stack.stack());
    }
    if (const auto accounts = userAccountSystem) {
        accounts->SetUserLife(message.life());
        accounts->SetUserCash(message.nerovacash());
        accounts->SetUserAO(message.ao());
        accounts->SetUserCoral(message.coral());
        accounts->SetUserSeaweed(message.seaweed());
    } else {
        account->SetUserLife(message.life());
        account->SetUserCash(message.nerovacash());
        account->SetUserAO(message.ao());
        account->SetUserCoral(message.coral());
        account->SetUserSeaweed(message.seaweed());
    }
    ShowWindow("UIItemresultWindow", {MakeRef<RewardMap>(rewards), eResultOpenType::FixedCharge_Daily});
    // The model must refresh before SetHud, which chooses the widget from isActive and
    // activeProductID.
    decoModel->RefleshActiveState();
    SetHud();
}

// Product 0 refreshes any decoration that has data, while another id concerns only those that sell
// it. The state and widget follow from the refreshed model.
void DecoHudPart::OnShopCheck(int productID) {
    if (!decoData || !decoModel) return;
    if (productID != 0 && std::ranges::count(decoData->Production_IDs, productID) == 0) return;
    decoModel->RefleshActiveState();
    if (decoModel->isActive) owner->SetActiveBehaviourState(Actor::eState::DecoSpecial_Ready);
    SetHud();
}

// Uses slot 1, so the countdown can stand beside the icon in slot 0. Nothing happens without an
// active product, not even hiding.
void DecoHudPart::ShowRemainTimeHud(bool show) {
    if (!decoModel || decoModel->activeProductID == 0) return;
    if (!show) {
        _FreeHud(1);
        return;
    }
    const Handle<Hud_PGUI> widget = EnsureHud(1);
    Set_Structure_HUD_Type(eHudType::GaugeTimer, 1, kClickSound);
    if (widget) widget->HudPositionChange(ePosition::Bottom);
    const int64_t end = UserAccount()->deruvRewardTime;
    // The division is on whole numbers and drops part seconds: 25,000,000 ticks left gives 2
    // seconds, not 2.5.
    SetTimerHudTimer(1, end, static_cast<float>((end - ServerNow()) / kTicksPerSecond));
}

}  // namespace Game
