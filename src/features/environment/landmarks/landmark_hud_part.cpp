/*
 * Keeps the sign above a landmark in step with the player's open area and the landmark's progress.
 * SetHudData is the central refresh, run at start, on recycling and on area events; it picks
 * between the prompt to open the next area, the ice crystal's display and a display based on the
 * behaviour state. Slot 0 holds the activation or ready sign and slot 1 the cool time gauge. When
 * a timer ends, EndTimeEvent moves the ice area's landmark to its next state and then refreshes
 * the HUD.
 */
#include "features/environment/landmarks/landmark_hud_part.h"

#include "data/account/user_account_system.h"
#include "data/player/account_model.h"
#include "data/player/user_database.h"
#include "data/tables/game_rule_tables.h"
#include "features/environment/landmarks/windows/ui_landmark_iceberg_hud_window.h"
#include "features/production/models/building_model.h"
#include "features/production/tables/building_data.h"
#include "features/quests/models/tutorial_data_model.h"
#include "field/entities/hud/hud_pgui.h"
#include "field/map/builder/map_expand_manager.h"
#include "field/map/picking/object_picking_system.h"
#include "field/map/scene/node_object.h"
#include "field/map/tables/world_area_table.h"
#include "framework/core/framework.h"
#include "platform/canvas/text.h"
#include "ui/bus/ui_event.h"
#include "ui/text/local_string.h"
#include "ui/window/popup_manager.h"

namespace Game {
namespace {

using Define_UI::eHudType;
// The landmark in this area follows a status kept by the account system, so it is handled apart
// from the state-based display.
constexpr int kIceCrystalArea = 6;

Ref<LandmarkData> RecordOf(const Ref<BuildingModel>& model) {
    return model ? model->BuildingData().As<LandmarkData>() : nullptr;
}

}  // namespace

// Looks the tables up once. The area table is still tested for null wherever it is used.
void LandmarkHudPart::Initialize() {
    StructureHudPart::Initialize();
    world_area_table = Framework::GetTable<World_Area_Table>();
    constantTable = Framework::GetTable<GameRule_ConstantTable>();
    isInit = true;
}

void LandmarkHudPart::InitializeRecycle() {
    StructureHudPart::InitializeRecycle();
    SetHudData();
}

void LandmarkHudPart::PostInitialize() {
    StructureHudPart::PostInitialize();
    SetHudData();
}

// The listeners added here have to match those taken off in _OnRemoveEventListener, or a removed
// part would still be called.
void LandmarkHudPart::_OnAddEventListener() {
    StructureHudPart::_OnAddEventListener();
    if (const auto events = UIEvents()) {
        events->Event_OnExpandArea.Add(this, &LandmarkHudPart::OpenAreaEvent);
        events->Event_ExpandHudOn.Add(this, &LandmarkHudPart::ExpendHudOn);
    }
    if (const auto picking = Framework::GetEvent<ObjectPickingSystem::Event>()) {
        picking->Event_UIPickingObjEvent.Add(this, &LandmarkHudPart::OnUIEvent);
    }
}

void LandmarkHudPart::_OnRemoveEventListener() {
    StructureHudPart::_OnRemoveEventListener();
    if (const auto events = UIEvents()) {
        events->Event_OnExpandArea.Remove(this, &LandmarkHudPart::OpenAreaEvent);
        events->Event_ExpandHudOn.Remove(this, &LandmarkHudPart::ExpendHudOn);
    }
    if (const auto picking = Framework::GetEvent<ObjectPickingSystem::Event>()) {
        picking->Event_UIPickingObjEvent.Remove(this, &LandmarkHudPart::OnUIEvent);
    }
}

// The payload's content is not read: any area opening can turn this landmark into the next one or
// an open one, so it works out its display afresh.
void LandmarkHudPart::OpenAreaEvent(const Ref<EventData>& event) {
    if (event.As<UIEventPayloads::ExpandAreaEventData>()) SetHudData();
}

void LandmarkHudPart::ExpendHudOn(int uid) {
    if (actorModel && static_cast<int>(actorModel->uid) == uid) SetHudData();
}

// Reacts when this very landmark was picked for the terrain expansion window, and then frees slot
// 0 alone. An idle landmark keeps its HUD. The sign returns with the next SetHudData, for instance
// through ExpendHudOn.
void LandmarkHudPart::OnUIEvent(const Ref<EventData>& event) {
    const auto pick = event.As<ObjectPickingSystem::Event::UIPickingObjEventData>();
    if (!pick || pick->cur_Sel_Menu != Define_UI::eMenu::ExpandWindow_Terrain) return;
    // The activation point would cover the window that opens.
    if (pick->actorModel && actorModel && pick->actorModel == actorModel &&
        owner->ActiveState() != Actor::eState::LandmarkIdle) {
        _FreeHud(0);
    }
}

// Finds the area through the map node that holds the building's id, not through the model's
// terrainID. The result is 0 when a link in that chain is missing, and SetHudData then shows
// nothing.
int LandmarkHudPart::AreaOf() const {
    const auto model = owner ? owner->GetModel<BuildingModel>() : nullptr;
    const auto map = MapExpandManager::Get();
    const auto node =
        map && model && model->BuildingData() ? map->FindStructNodeByChildObj(model->BuildingData()->id) : nullptr;
    return node ? node->TerrainID() : 0;
}

// Replaces slot 0 only. A gauge in slot 1 is left to the caller, which is why ShowIceCrystal frees
// it separately.
void LandmarkHudPart::ShowReady(const std::string& textKey, int iconID) {
    _FreeHud(0);
    const auto widget = EnsureHud(0);
    Set_Structure_HUD_Type(eHudType::ActivatePoint, 0, kClickSound);
    if (!widget) return;
    if (widget->ActiveTextU) widget->ActiveTextU->SetText(LocalString::Get(textKey));
    widget->SetMainIconImage(iconID);
}

// The end is an absolute tick, not a remaining time; the record's CoolTime goes with it as the
// full length of the gauge.
void LandmarkHudPart::ShowGauge(int64_t endTick) {
    const auto record = RecordOf(owner->GetModel<BuildingModel>());
    if (!record) return;
    EnsureHud(1);
    Set_Structure_HUD_Type(eHudType::GaugeTimer, 1, kClickSound);
    SetTimerHudTimer(1, endTick, static_cast<float>(record->CoolTime));
}

// Chooses by the account's ice status, not by the owner's state. In this method Ready is the
// status with the timer running and leads to the gauge; any other status shows the ready sign.
// Both paths clear the slot that the other one uses.
void LandmarkHudPart::ShowIceCrystal() {
    const auto model = owner->GetModel<BuildingModel>();
    const auto record = RecordOf(model);
    const auto accounts = UserAccountSys();
    if (!record || !accounts) return;
    if (accounts->GetIceLandmarkStatus() == eIceLandmarkStatus::Ready) {
        _FreeHud(0);
        _FreeHud(1);
        ShowGauge(accounts->GetLandMarkTime(eLandmarkContentsType::Icecrystal));
        return;
    }
    ShowReady("MessageIceCrystalReady", record->iconID);
    _FreeHud(1);
}

// Slot 0 is cleared before anything is decided, so each early return below leaves no outdated sign
// behind.
void LandmarkHudPart::SetHudData() {
    StructureHudPart::SetHudData();
    _FreeHud(0);
    if (!owner) return;
    const auto model = owner->GetModel<BuildingModel>();
    const auto record = RecordOf(model);
    const int area = AreaOf();
    const int lastArea = GameConstant(eConstantType::Contents_Open_Area);
    // Area 0 means no node was found, and areas past the configured last one cannot be opened yet;
    // neither gets a sign.
    if (!model || !record || area == 0 || area > lastArea) return;
    const int openArea = UserAccount()->openArea;
    // With area 3 open, the landmark of area 4 gets the activation prompt, that of area 5 gets
    // nothing, and those of areas 1 to 3 go on to their own display.
    if (area == openArea + 1) {
        const auto widget = EnsureHud(0);
        Set_Structure_HUD_Type(eHudType::ActivatePoint, 0, kClickSound);
        if (!widget) return;
        widget->HudPositionChange(ePosition::Custom_1);
        if (widget->ActiveTextU) widget->ActiveTextU->SetText(LocalString::Get("UiPopupLandmarkManagerActivation"));
        // The row is that of the area already open, not of the one to be opened: with area 3 open,
        // row 3 supplies the icon shown over area 4. The icon id is stored as text, and atoi turns
        // text that is not a number into 0.
        const auto row = world_area_table ? world_area_table->GetData(openArea) : nullptr;
        if (row) widget->SetMainIconImage(std::atoi(row->Expand_Area_Icon.c_str()));
        const auto tutorials = UserDB()->m_cTutorialDataModel;
        // A missing tutorial model counts as not done, which keeps NonButton_Layer hidden.
        const bool expandDone = tutorials && tutorials->m_dicTriggerTutoInfos.Get(eTutoTriggerType::TutoExpand);
        if (!expandDone && widget->NonButton_Layer) widget->NonButton_Layer->SetActive(false);
        return;
    }
    if (area > openArea) return;
    if (area == kIceCrystalArea) return ShowIceCrystal();
    SetHudDataFromBehivior(true);
}

// With onlyHudOpen false, a coral tree's ready sign is held back while its window is on screen.
// SetHudData passes true and so skips that test.
void LandmarkHudPart::SetHudDataFromBehivior(bool onlyHudOpen) {
    const auto model = owner->GetModel<BuildingModel>();
    const auto record = RecordOf(model);
    if (!model || !record) return;
    switch (owner->ActiveState()) {
        case Actor::eState::LandmarkTimeDone: {
            const auto area = world_area_table ? world_area_table->GetData(model->terrainID) : nullptr;
            // A value of 0 in the area's row holds back the ready sign; a missing row does not.
            if (area && area->Building_Landmark_On == 0) return;
            const auto window = FindWindow("UILandmarkHudWindow");
            if (!onlyHudOpen && window && window->GetNode()->IsActiveInHierarchy() &&
                record->contentsType == eLandmarkContentsType::Coraltree) {
                return;
            }
            std::string key = "UICommonUpdate";
            switch (record->contentsType) {
                case eLandmarkContentsType::Coraltree:
                    key = "MessageCoraltreeReady";
                    break;
                case eLandmarkContentsType::Giantclam:
                    key = "MessageGiantclamReady";
                    break;
                case eLandmarkContentsType::Volcano:
                    key = "MessageVolcanoReady";
                    break;
                case eLandmarkContentsType::Lighthouse:
                    key = "MessageLighthouseReady";
                    break;
                default:
                    break;
            }
            ShowReady(key, record->iconID);
            return;
        }
        // Both slots are emptied first, so a landmark with a cool time below 1 ends up with no HUD
        // at all.
        case Actor::eState::LandmarkIdle:
            _FreeHud(0);
            _FreeHud(1);
            if (sechud || record->CoolTime < 1) return;
            // Despite its name, crop_LeftTime is passed on as the end tick that ShowGauge expects.
            ShowGauge(model->crop_LeftTime);
            return;
        default:
            return;
    }
}

// Skips the full refresh and leaves clearing the slots to ShowIceCrystal.
void LandmarkHudPart::UpdateIceLandmarkHud() {
    if (AreaOf() <= UserAccount()->openArea) ShowIceCrystal();
}

// Follows the sign's image where there is one, then falls back to the landmark's own position, and
// to the origin without an owner.
Vector3 LandmarkHudPart::GetScreenPos() {
    const auto widget = EnsureHud(0);
    if (!widget || !widget->ActiveImage) return owner ? owner->GetNode()->Position() : Vector3(0);
    return widget->ActiveImage->GetNode()->Position();
}

// Does nothing outside the ice area. The account's status decides the new state: Ready leads to
// LandmarkFinish, Reward to LandmarkOpen, and anything else back to LandmarkIdle.
void LandmarkHudPart::EndTimeEvent() {
    const auto model = owner ? owner->GetModel<BuildingModel>() : nullptr;
    const auto accounts = UserAccountSys();
    if (!model || model->terrainID != kIceCrystalArea || !accounts) return;
    switch (accounts->GetIceLandmarkStatus()) {
        case eIceLandmarkStatus::Ready:
            owner->SetActiveBehaviourState(Actor::eState::LandmarkFinish);
            break;
        case eIceLandmarkStatus::Reward:
            owner->SetActiveBehaviourState(Actor::eState::LandmarkOpen);
            break;
        default:
            owner->SetActiveBehaviourState(Actor::eState::LandmarkIdle);
            break;
    }
    // Once the area is open, this reads the same account status again through ShowIceCrystal. The
    // iceberg window is updated separately because it may be on screen at that moment.
    SetHudData();
    const auto window = FindWindow("UILandmarkIcebergHudWindow").As<UILandmarkIcebergHudWindow>();
    if (window && window->GetNode()->IsActiveInHierarchy()) window->UpdateUI();
}

}  // namespace Game
