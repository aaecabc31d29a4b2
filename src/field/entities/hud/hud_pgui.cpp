/*
 * Shows the state of one field actor in a widget that follows it, and turns taps on that widget
 * into windows, camera moves and network requests. Initialize binds the widget to an actor and its
 * model, Hudchild_initializes clears it, and ShowType then switches on the layers of one type. A
 * tap on the icon enters through OnClickIconLayer, which sorts by the kind of entity and hands
 * over to one of the Tap methods or to CropHarvest. The bound entity is what these paths share,
 * and GetFreeHud gives the widget back through that entity's HUD part.
 */
#include "field/entities/hud/hud_pgui.h"

#include "features/social/profile/ui_profile_pic.h"

#include "data/account/user_account_system.h"
#include "features/production/entities/hud/structure_hud_parts.h"

#include "bootstrap/config/game_config.h"
#include "bootstrap/config/game_network_config.h"
#include "bootstrap/config/setting_data_model.h"
#include "data/player/account_model.h"
#include "data/player/user_database.h"
#include "data/tables/game_rule_tables.h"
#include "data/util/gui.h"
#include "features/environment/pollution/pollution_entity.h"
#include "features/environment/pollution/pollution_system.h"
#include "features/fish/creation/stone_hud_part.h"
#include "features/fish/entities/fish_hud_part.h"
#include "features/production/models/building_model.h"
#include "features/production/models/production_building_models.h"
#include "features/production/tables/building_data.h"
#include "features/quests/models/tutorial_data_model.h"
#include "features/quests/systems/tutorial_system.h"
#include "features/social/community/community_system.h"
#include "field/entities/hud/actor_hud_part.h"
#include "field/entities/models/environment_model.h"
#include "field/entities/parts/attach_position_part.h"
#include "field/entities/registry/game_entity_system.h"
#include "field/map/input/game_user_input_system.h"
#include "field/map/picking/object_picking_system.h"
#include "field/map/tables/world_pollutant_tables.h"
#include "framework/core/framework.h"
#include "framework/util/gui.h"
#include "net/game_network_system.h"
#include "packets/account_packets.h"
#include "platform/animation/animator.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/rect_transform.h"
#include "platform/render/camera.h"
#include "platform/scene/describe.h"
#include "platform/scene/type.h"
#include "ui/bus/ui_event_interactive_system.h"
#include "ui/fx/sound/game_sound_system.h"
#include "ui/text/local_string.h"
#include "ui/widgets/controls/nrvw_button.h"
#include "ui/widgets/tweens/kinet.h"
#include "ui/widgets/ui_follow_target.h"
#include "ui/window/popup_manager.h"

namespace Game {
namespace {

// Multiplies the size of the button's parent in SetButtonSize, so a parent 80 wide gives a button
// 120 wide.
constexpr float kBigIcon = 1.5f;
constexpr int kCoralItem = 5;
constexpr int kHarvestSound = 10027;
constexpr int kCleanRewardSound = 10026;
// The environment's warning and danger tints, as the designers gave them in 0 to 255.
constexpr Color kWarningTint{255 / 255.f, 138 / 255.f, 0, 80 / 255.f};
constexpr Color kDangerTint{255 / 255.f, 0, 0, 80 / 255.f};

// A null handle is skipped, so callers can switch layers that a template leaves out without
// testing them first.
void Show(const Handle<Node>& node, bool show = true) {
    if (node) node->SetActive(show);
}

// Switches the node that carries the component, and with it the node's children, not just the
// component.
template <class T>
void Show(const Handle<T>& component, bool show = true) {
    if (component) component->GetNode()->SetActive(show);
}

// Inside the frame's rim.
constexpr float kProfilePictureSize = 60;

void SetSound(const Handle<NRVWButton>& button, int soundTID) {
    if (button) button->soundTID = soundTID;
}

}  // namespace

NEROVA_DESCRIBE(Hud_PGUI,
                FIELDS(NonButton_Layer, FixedActive_Layer, FixedActive_Effect, FixedActive_Mask, FixedActive_ICon,
                       Colony_Layer, IconLayer, LifeIcon, LifeIconImage, NonBgTextU, BgText, Name_TextU,
                       Icon_Time_Label, Time_LabelU, Cash_Button, Cash_LabelU, Event_Image, ProfileBG_Image, HudButton,
                       IconBtn, IconActivatePointBtn, IconColonyChangeBtn, FCIconBtn, activatePointObject, ActiveImage,
                       ActiveTextU, enviromentState, activeEffect, powerActiveEffect, harvastTextU, message_TextU,
                       messageObject, Gauge, GaugeBar, GaugeBar_bg, GaugeTimer, GaugeTimerBar, GaugeTimerTextU,
                       canvasgroup, tweenScale, dotwMove, uiFollow, LifeIConAnim),
                METHODS(OnClickIconLayer, OnClickSkipProcess, CropHarvest));
NEROVA_COMPONENT(Hud_PGUI);

// Runs on each borrow, so it has to overwrite what the last actor left. The model and the entity
// are set before Hudchild_initializes, because that moves the widget to the actor's top attach
// point and cannot do so without an entity.
void Hud_PGUI::Initialize(const Ref<ActorModel>& model, const Handle<ObjectEntity>& entity) {
    gameEntitySystem = FieldEntities();
    gameNetSystem = GameNetworkSystem::Get();
    netConfigSystem = Framework::GetConfiguration<GameNetworkConfig>();
    userAccountSystem = UserAccountSys();
    uiEventInteractiveSystem = UIBus();
    uiInteractiveSystem = uiEventInteractiveSystem;
    objectPickingSystem = Framework::GetGameSystem<ObjectPickingSystem>();
    constantTable = Framework::GetTable<GameRule_ConstantTable>();
    dataModel = model;
    obEntity = entity.As<ActorEntity>();
    attachPosPart = obEntity ? obEntity->GetPart<EntityAttachPositionPart>() : nullptr;
    Hudchild_initializes();
    pickingObjectEventData = MakeRef<ObjectPickingSystem::Event::UIPickingObjEventData>();
    // Collected after the reset above, which still has to stop the fades found on the former
    // borrow. Their order matters: nonBgText_control hangs the end of the bubble on the second
    // one. A template without the text gives an empty list.
    dotwAlphas = NonBgTextU ? NonBgTextU->GetNode()->GetComponents<KinetAlpha>() : std::vector<Handle<KinetAlpha>>();
    if (const auto rect = GetComponent<RectTransform>()) rect->SetAnchoredPosition(Vector2(0));
    // A scale tween cut short in the last use could have left another size.
    if (tweenScale) GetNode()->SetLocalScale(Vector3(1));
}

// Makes the state that ShowType builds on: layers off, position at the top, text tweens stopped.
// activeEffect is the exception and is left on, so a type that does not want it has to switch it
// off. A new layer must be hidden here too, or it stays visible when the widget changes its type
// or its actor.
void Hud_PGUI::Hudchild_initializes() {
    Show(NonButton_Layer, false);
    Show(Colony_Layer, false);
    Show(Cash_Button, false);
    Show(FixedActive_Layer, false);
    Show(IconLayer, false);
    Show(LifeIcon, false);
    Show(activatePointObject, false);
    HudPositionChange(ePosition::Top);
    Show(Event_Image, false);
    Show(ProfileBG_Image, false);
    // SetProfileBG may have moved and resized the event icon. The placement saved there is put
    // back, so that the next icon sits where the template has it; with nothing saved the icon was
    // never moved.
    if (m_EventImageHome && Event_Image) RectTransform::Of(Event_Image->GetNode())->Edit() = *m_EventImageHome;
    Show(NonBgTextU, false);
    for (const auto& tween : dotwAlphas) tween->KillTween();
    if (dotwMove) dotwMove->KillTween();
    Show(BgText, false);
    Show(Name_TextU, false);
    Show(Icon_Time_Label, false);
    if (Time_LabelU) Time_LabelU->SetColor(Color(1));
    Show(Time_LabelU, false);
    Show(Gauge, false);
    Show(GaugeTimer, false);
    Show(messageObject, false);
    Show(activeEffect);
    Show(powerActiveEffect, false);
    Show(harvastTextU, false);
}

// Mostly adds to what is showing, so Hudchild_initializes has to run first. The sound goes to the
// button of the chosen type, and types that set none ignore it. A type missing from the switch
// shows the bare layer.
void Hud_PGUI::ShowType(Define_UI::eHudType hudType, int soundTID) {
    using eHudType = Define_UI::eHudType;
    Show(NonButton_Layer);
    switch (hudType) {
        case eHudType::Icon:
        case eHudType::BigIcon:
        case eHudType::BigIcon_NonEffect:
        case eHudType::BigIcon_HavestCount:
            Show(IconLayer);
            SetSound(IconBtn, soundTID);
            // Set for the plain icon as well, so that the button loses the big size of an earlier
            // type.
            SetButtonSize(hudType == eHudType::Icon ? 1.f : kBigIcon);
            if (hudType == eHudType::BigIcon_NonEffect) Show(activeEffect, false);
            if (hudType == eHudType::BigIcon_HavestCount) Show(harvastTextU);
            break;
        case eHudType::BgText:
        case eHudType::BgText_Button:
            Show(BgText);
            Show(Time_LabelU);
            if (hudType == eHudType::BgText_Button) Show(Cash_Button);
            break;
        case eHudType::Text_BgText_Button:
            Show(NonBgTextU);
            Show(BgText);
            Show(Time_LabelU);
            Show(Cash_Button);
            SetSound(HudButton, soundTID);
            break;
        case eHudType::TextOnly:
            Show(NonBgTextU);
            Show(Cash_Button, false);
            Show(BgText, false);
            Show(IconLayer, false);
            // This type ends by itself: the fades start here, and the end of the second one gives
            // the widget back.
            nonBgText_control(true);
            break;
        case eHudType::Gauge:
            Show(Gauge);
            HudPositionChange(ePosition::Bottom);
            break;
        case eHudType::ActivatePoint:
            Show(activatePointObject);
            HudPositionChange(ePosition::Top);
            SetSound(IconActivatePointBtn, soundTID);
            break;
        case eHudType::GaugeTimer:
            Show(GaugeTimer);
            HudPositionChange(ePosition::Bottom);
            break;
        case eHudType::Colony_Icon:
            Show(Colony_Layer);
            SetSound(IconColonyChangeBtn, soundTID);
            break;
        case eHudType::FixedCharge_Icon:
            Show(FixedActive_Layer);
            HudPositionChange(ePosition::Top);
            Show(FixedActive_Effect, false);
            SetSound(FCIconBtn, soundTID);
            break;
        case eHudType::StoneLife_Icon:
            Show(IconLayer);
            Show(LifeIcon);
            if (LifeIconImage) LifeIconImage->SetFillAmount(0);
            if (LifeIConAnim) LifeIConAnim->SetTrigger("Idle");
            break;
        default:
            break;
    }
}

void Hud_PGUI::HudPostionSetting(const Ref<ActorModel>& model, const Handle<ObjectEntity>& entity) {
    dataModel = model;
    obEntity = entity.As<ActorEntity>();
    HudPostionSetting();
}

// The attach point becomes the follow target, which also marks the widget as taken for IsFree.
// Without an entity or a follower nothing changes, neither the target nor the edge.
void Hud_PGUI::HudPositionChange(ePosition position) {
    if (!obEntity || !uiFollow) return;
    const Handle<Node> target = obEntity->AttachPoint(position);
    // A body without the bone gives the widget no target, so that it would count as free; say so.
    if (!target) Logger::Error("{0} has no attach point {1}", obEntity->Name(), EnumName(position));
    uiFollow->Target = target;
    StandBeside(position);
}

// The widget is a point on the screen. What it shows hangs down from the point at an object's foot and stands on
// any other, so that it lies beside the object and not over it, however near the camera is.
void Hud_PGUI::StandBeside(ePosition position) {
    const auto layer = NonButton_Layer ? NonButton_Layer->GetComponent<RectTransform>() : nullptr;
    if (!layer) return;
    // The layer's edge that meets the point: its top at the foot, else its bottom.
    const Vector2 edge(0.5f, position == ePosition::Bottom ? 1.f : 0.f);
    // Each reset comes through here, so a layer that already has the right edge is left unwritten.
    if (layer->AnchorMin() == edge && layer->Pivot() == edge) return;
    layer->SetAnchors(edge, edge);
    layer->SetPivot(edge);
}

// There is no separate flag for being lent: the follow target is the mark. Clearing the target
// therefore frees the widget, and a widget without a follower counts as free at all times.
bool Hud_PGUI::IsFree() const {
    return !uiFollow || !uiFollow->Target;
}

void Hud_PGUI::SetButtonSize(float scale) {
    if (!HudButton) return;
    const auto rect = HudButton->GetComponent<RectTransform>();
    const auto parent = HudButton->GetNode()->Parent();
    const auto parentRect = parent ? parent->GetComponent<RectTransform>() : nullptr;
    if (!rect || !parentRect) return;
    // Taken from the parent and not from the button itself, so repeated calls do not multiply. A
    // parent of 80 by 0 at a scale of 1.5 gives 120 by 0, which the next line makes a square of
    // 120.
    Vector2 size = parentRect->Size() * scale;
    if (size.y == 0) size.y = size.x;
    rect->SetSize(size);
}

void Hud_PGUI::SetEnviromentBg(Define_UI::eHudEnvState state) {
    if (!enviromentState) return;
    if (state == Define_UI::eHudEnvState::Clean) return Show(enviromentState, false);
    Show(enviromentState);
    // Any state other than Clean and Warning gets the danger tint.
    enviromentState->SetColor(state == Define_UI::eHudEnvState::Warning ? kWarningTint : kDangerTint);
}

// Leaves the colour alone, so switching on shows the tint that was set last.
void Hud_PGUI::SetEnviromentBgOn(bool on) {
    Show(enviromentState, on);
}

void Hud_PGUI::SetMainIconImage(int iconID) {
    if (!ActiveImage) return;
    Show(ActiveImage);
    ActiveImage->SetSprite(GUI::GetIconSprite(iconID));
}

void Hud_PGUI::SetEventIconImage(int iconID) {
    if (!Event_Image) return;
    Show(Event_Image);
    Event_Image->SetSprite(GUI::GetIconSprite(iconID));
}

void Hud_PGUI::SetEventIconImage(const std::string& resName) {
    if (!Event_Image) return;
    Show(Event_Image);
    Event_Image->SetSprite(GUI::GetIconSprite(resName));
}

void Hud_PGUI::SetProfileBG(int frameID) {
    if (ProfileBG_Image) {
        // A frame without a sprite leaves the former picture in place; the node is shown either
        // way.
        if (const auto frame = ProfileFrameSprite(frameID)) ProfileBG_Image->SetSprite(frame);
    }
    Show(ProfileBG_Image);
    // A player's picture sits in the middle of the frame, where the other event icons sit at the corner.
    if (!Event_Image) return;
    const auto rect = RectTransform::Of(Event_Image->GetNode());
    // Saved once, before the first move. Saving again on a second call would store the centred
    // placement, and Hudchild_initializes would then restore that one.
    if (!m_EventImageHome) m_EventImageHome = rect->GetPlacement();
    rect->Edit().Anchor(Vector2(0.5f));
    rect->SetSize(Vector2(kProfilePictureSize));
}

// The two are kept opposite: the mask shows while the effect is off.
void Hud_PGUI::SetFixedChargeEffect(bool on) {
    Show(FixedActive_Effect, on);
    Show(FixedActive_Mask, !on);
}

void Hud_PGUI::SetWaitForPowerEffectActive() {
    Show(activeEffect, false);
    Show(powerActiveEffect);
}

void Hud_PGUI::ShowMessage(const std::string& text) {
    const auto config = Framework::GetConfiguration<GameClientConfig>();
    if (!config || !config->settingDataModel || !config->settingDataModel->isStoneTalkOn) return;
    if (message_TextU) message_TextU->SetText(text);
    // Hidden before the test below, so that the bubble of an earlier message does not stay up when
    // this call returns early.
    Show(messageObject, false);
    // While a lesson keeps the stone quiet its words are switched off, and the bubble alone would be an empty dot.
    if (message_TextU && !message_TextU->GetNode()->IsActiveSelf()) return;
    Show(messageObject);
}

void Hud_PGUI::nonBgText_control(bool enabled) {
    if (!enabled) {
        for (const auto& tween : dotwAlphas) tween->KillTween();
        if (dotwMove) dotwMove->KillTween();
        // A fade stopped halfway could leave the text partly transparent, so the opacity goes back
        // to full.
        if (canvasgroup) canvasgroup->SetAlpha(1);
        return;
    }
    for (size_t i = 0; i < dotwAlphas.size(); ++i) {
        // The release depends on there being a second fade: with fewer than two, this method does
        // not give the widget back.
        const Tween tween = dotwAlphas[i]->Kinet();
        // The second fade ends the bubble, and gives the widget back.
        if (i == 1) tween.OnComplete({this, &Hud_PGUI::GetFreeHud});
    }
    if (dotwMove) {
        dotwMove->from = Vector3(0);
        dotwMove->to = Vector3(0, 1, 0);
        dotwMove->Kinet();
    }
}

// Returns the tween so that the caller can act on its end, or null where the template has none,
// which the caller must test.
Handle<KinetScale> Hud_PGUI::PlayTween(bool reverse) {
    if (!tweenScale) return nullptr;
    if (reverse) {
        tweenScale->KinetReverse();
    } else {
        tweenScale->Kinet();
    }
    return tweenScale;
}

// Goes through the actor's part and not straight to the lender, so that the part also stops its
// gauge routine, resets the offsets and forgets the widget. Slot 0 is the one emptied.
void Hud_PGUI::GetFreeHud() {
    if (!obEntity) return;
    if (const auto part = obEntity->HudPart()) part->_FreeHud(0);
}

void Hud_PGUI::OnClickIconLayer() {
    if (!obEntity) return;
    const eEntityType kind = obEntity->Kind();
    const auto tutorials = TutorialSystem::Get();
    // During a lesson, taps count for fish and stones alone.
    if (tutorials && tutorials->IsPlayingTutorial() && kind != eEntityType::Fish && kind != eEntityType::Stone) return;
    if (kind == eEntityType::Fish) {
        const int uid = static_cast<int>(obEntity->uid());
        if (const auto picking = Framework::GetEvent<ObjectPickingSystem::Event>()) {
            picking->Send_UIPikingFishObjEventData(uid);
        } else if (const auto fishHud = obEntity->HudPart().As<FishHudPart>()) {
            // Away from the field there is no picking system, and the fish's own HUD hears the tap.
            fishHud->UIPickingEvent(uid);
        }
        return;
    }
    if (kind == eEntityType::Pollution) {
        const auto community = CommunitySystem::Get();
        if (community && !community->IsMyField()) return TapFriendsPollutant();
        return TapPollutant();
    }
    const auto building = obEntity->GetModel<BuildingModel>();
    if (!building || kind == eEntityType::Expand) return;
    if (kind == eEntityType::Stone) return TapStone();
    // A building model without a record is treated as a crop. CropHarvest checks for itself that
    // the actor is ready to harvest, and otherwise does nothing.
    if (!building->BuildingData()) return CropHarvest();
    TapFieldObject(building);
}

void Hud_PGUI::TapPollutant() {
    const Handle<PollutionEntity> pollutant = obEntity.As<PollutionEntity>();
    const auto model = pollutant ? pollutant->pollutionModel() : nullptr;
    const auto pollution = PollutionSystem::Get();
    if (!model || !model->pollutionData || !pollution) return;
    const auto& row = model->pollutionData->tableData;
    // Cleaning done by a friend is looked at first and rewarded at once, without the wait for an
    // end time that the player's own cleaning has below.
    if (const auto random = pollution->GetMyRandomClean(model->NodeID()); random && random->frienduid() != 0) {
        pollution->NetSend_CleanRandomReward(model->NodeID(), row.ID, pollutant);
        PlaySound(kCleanRewardSound);
        return;
    }
    const auto info = pollution->NetCleanInfo();
    // The info holds a single node id, so it must name this node, and its end time must have come.
    // A tap at exactly the end time already counts.
    if (!info || info->cleannodeid() != model->NodeID() || ServerNow() < info->cleanendtime()) return;
    PlaySound(kCleanRewardSound);
    if (row.Pollutant_Type == ePollutantType::OneshotArea) {
        pollution->NetSend_CleanAreaReward(model->NodeID(), pollutant);
    } else {
        pollution->NetSend_CleanRandomReward(model->NodeID(), row.ID, pollutant);
    }
}

void Hud_PGUI::TapFriendsPollutant() {
    const Handle<PollutionEntity> pollutant = obEntity.As<PollutionEntity>();
    const auto model = pollutant ? pollutant->pollutionModel() : nullptr;
    const auto pollution = PollutionSystem::Get();
    const auto bus = UIBus();
    if (!model || !model->pollutionData || !pollution || !bus) return;
    const auto record = pollution->GetFriendCleanData(model->NodeID());
    // A record with a friend's id means that the cleaning is already done, so the tap gives a
    // notice in place of the window.
    if (record && record->frienduid() != 0) {
        bus->Send_Event_TextNoti(nullptr, Vector3(0, -150, 0), LocalString::Get("AlertMessageAlreadyPurificationDesc"),
                                 50);
        return;
    }
    const Define_UI::eMenu menu = model->pollutionData->tableData.Pollutant_Type == ePollutantType::RegenerationStone
                                      ? Define_UI::eMenu::GiftBox
                                      : Define_UI::eMenu::Pollution;
    const int64_t uid = int64_t(obEntity->uid());
    const auto distance = static_cast<float>(GameConstant(eConstantType::Camera_Zoom_Building));
    // The window is opened by the action handed to the camera move. That action holds the menu and
    // the id by value and not this widget, which may be lent to another actor before it runs.
    bus->Send_FollowCamEvent(obEntity->AttachPoint(ePosition::Center), int(uid), distance,
                             Action<>(kUnowned,
                                      [menu, uid] {
                                          ShowWindow("UIStoneHudWindow", {menu, uid});
                                          if (const auto events = UIBus()) events->Send_Event_ShaderEvent(false, true);
                                      }),
                             true);
}

void Hud_PGUI::TapStone() {
    const auto stoneHud = obEntity->HudPart().As<StoneHudPart>();
    // The icon has two uses. While the heart is open, a tap asks the server for a life update and
    // clears the flag, so the next tap takes the other branch, which moves the camera to the stone
    // and then opens the menu.
    if (stoneHud && stoneHud->isOpenHeartHud) {
        if (const auto accounts = UserAccountSys()) accounts->NetSend_UpdateLife_Req();
        stoneHud->isOpenHeartHud = false;
    } else if (const auto bus = UIBus()) {
        const auto centre = obEntity->AttachPoint(ePosition::Center);
        const auto opensStoneHud = Action<>(kUnowned, [] {
            if (const auto input = Framework::GetGameSystem<GameUserInputSystem>()) {
                input->Send_MenuBtnEvent(Define_UI::eMenu::AcountProfile);
            }
        });
        bus->Send_FollowCamEvent(centre ? centre : obEntity->GetNode(), static_cast<int>(obEntity->uid()),
                                 static_cast<float>(GameConstant(eConstantType::Camera_Zoom_Building)), opensStoneHud);
    }
    if (stoneHud) stoneHud->TalkSwichOnOff = true;
    // Both branches end with the widget given back, after the last use of the entity.
    GetFreeHud();
}

void Hud_PGUI::TapFieldObject(const Ref<BuildingModel>& model) {
    const eBuildingType type = model->BuildingType();
    if (type == eBuildingType::Farmland) {
        const auto account = UserDB()->account;
        // An area counts as open when its number is not above openArea; a field beyond that
        // ignores the tap.
        if (account->openArea < model->terrainID) return;
        if (obEntity->ActiveState() == Actor::eState::FarmLandHarvest) {
            PlaySound(kHarvestSound);
            // The harvest comes before the release, since CropHarvest works on the entity this
            // widget is bound to.
            CropHarvest();
            GetFreeHud();
            return;
        }
        if (model->BuildingLevel() != 0) GetFreeHud();
    }
    if (type == eBuildingType::Deco) {
        if (const auto deco = obEntity->GetPart<DecoHudPart, ActorHudPart>()) deco->OnClickIconLayer(false);
        return;
    }
    if (type != eBuildingType::Nature && type != eBuildingType::Farmland && type != eBuildingType::Landmark) {
        // The menu of the last pick is the default; factories and houses replace it with their
        // own. These types raise the pick at once, without a camera move.
        Define_UI::eMenu menu = pickingObjectEventData ? pickingObjectEventData->cur_Sel_Menu : Define_UI::eMenu::None;
        if (type == eBuildingType::Factory) menu = Define_UI::eMenu::Factory_A;
        if (type == eBuildingType::House) menu = Define_UI::eMenu::None;
        RaisePick(menu);
        return;
    }
    const int openArea = UserDB()->account->openArea;
    const bool isLandmark = type == eBuildingType::Landmark;
    const auto& lessons = UserDB()->m_cTutorialDataModel->m_dicTriggerTutoInfos;
    // A landmark may lie one area ahead: with openArea at 3, the landmark of area 4 passes and
    // that of area 5 does not, while nature and farmland stop at 3.
    const bool reachable = isLandmark ? openArea + 1 >= model->terrainID : openArea >= model->terrainID;
    if (!reachable) return;
    // The next area's landmark waits for its lesson, and so does the crop field.
    if (isLandmark && model->terrainID > openArea && !lessons.Get(eTutoTriggerType::TutoExpand)) return;
    if (type == eBuildingType::Farmland && !lessons.Get(eTutoTriggerType::TutoFactory)) return;
    const auto landmark = model->GetData<LandmarkData>();
    const ePosition point = landmark && landmark->contentsType == eLandmarkContentsType::Lighthouse
                                ? ePosition::Custom_2
                                : ePosition::Center;
    const Define_UI::eMenu menu = type == eBuildingType::Nature ? Define_UI::eMenu::Nature
                                  : isLandmark                  ? Define_UI::eMenu::ExpandWindow_Terrain
                                                                : Define_UI::eMenu::Select_EmptyField;
    const auto bus = UIBus();
    if (!bus) return;
    // Just a landmark can get here with its area still closed, since the reachable test has turned
    // the other types away.
    if (openArea < model->terrainID) {
        // The landmark of the next area: the camera goes to its place at once.
        if (const auto popups = GlobalPopupManager::Inst()) popups->AllPopupClose();
        bus->Send_FollowCamEvent(nullptr, 0, 15);
        RaisePick(menu);
        return;
    }
    const Handle<Node> target = obEntity->AttachPoint(point);
    const auto input = Framework::GetGameSystem<GameUserInputSystem>();
    // The UI is locked for the camera's trip and unlocked in the action below, so that action has
    // to run before buttons answer again. It unlocks first and then raises the pick.
    if (input && target) input->SetInteractableUI(false);
    bus->Send_FollowCamEvent(target ? target : obEntity->GetNode(), static_cast<int>(obEntity->uid()),
                             static_cast<float>(GameConstant(eConstantType::Camera_Zoom_Building)),
                             {this, [this, menu] {
                                  if (const auto hub = Framework::GetGameSystem<GameUserInputSystem>()) {
                                      hub->SetInteractableUI(true);
                                  }
                                  RaisePick(menu);
                              }});
}

// Listeners get the same event object on each call, filled anew, so one that keeps it can see the
// values of a later pick. actorModel is null when the actor's model is not a building's.
void Hud_PGUI::RaisePick(Define_UI::eMenu menu) {
    const auto picking = Framework::GetGameSystem<ObjectPickingSystem>();
    if (!picking || !picking->myEvent || !obEntity) return;
    if (!pickingObjectEventData) pickingObjectEventData = MakeRef<ObjectPickingSystem::Event::UIPickingObjEventData>();
    const auto& data = pickingObjectEventData;
    data->cur_Sel_Menu = menu;
    data->current_State = static_cast<int>(obEntity->ActiveState());
    data->actorEntity = obEntity;
    data->actorModel = obEntity->GetModel<BuildingModel>();
    data->scrollLockEnabled = true;
    picking->myEvent->Send_UIPickingObjEventData(data);
}

void Hud_PGUI::OnClickSkipProcess() {
    const auto part = obEntity ? obEntity->HudPart() : nullptr;
    if (!part) {
        Logger::Error("No TimerPart");
        return;
    }
    const auto config = Framework::GetConfiguration<GameNetworkConfig>();
    const auto model = obEntity->GetModel<BuildingModel>();
    // CanSkip stands first because it may open the shortage window: a tap without enough cash ends
    // here with that window and sends no request.
    if (!part->CanSkip() || !config || !config->NetWorkUse() || !model) return;
    // A model without an ownersOwner is completed as a building, under its own network id. With
    // one, the wait belongs to the owning field, so the request carries the field's id and is sent
    // when the field has a product.
    if (!model->ownersOwner) {
        if (const auto entities = FieldEntities()) entities->NetSend_CompleteBuilding(model->net_Uid, obEntity->uid());
        return;
    }
    const auto field = model->ownersOwner->GetModel<FarmlandModel>();
    if (field && field->net_FarmlandProduct) {
        GameNetworkSystem::Get()->ReqCompleteFarmlandProduction(field->net_Uid, obEntity);
    }
}

// Empties the crop on the client without waiting for the server, and puts it back if the request
// fails. The order is fixed: the coral test and the values kept for the way back read the product,
// so they must come before it is zeroed at the end.
void Hud_PGUI::CropHarvest() {
    if (!obEntity || obEntity->ActiveState() != Actor::eState::FarmLandHarvest) return;
    const auto field = obEntity->GetModel<FarmlandModel>();
    if (!field) return;
    Vector3 screen(0);
    if (const auto camera = Camera::Main()) screen = camera->WorldToScreenPoint(obEntity->GetNode()->Position());
    const bool isCoral = field->net_FarmlandProduct && field->net_FarmlandProduct->product().itemid() == kCoralItem;
    const auto request = GameNetworkSystem::Get()->ReqAcquireFarmlandProduction({field->net_Uid}, screen, isCoral);
    // A refused harvest gives the crop back, as it was before the tap.
    if (request) {
        const int cropID = field->currentCropID;
        const bool ripe = field->canHarvest;
        // A copy of the message, because the original is zeroed below and a shared reference would
        // bring back zeros.
        const auto product = field->net_FarmlandProduct
                                 ? MakeRef<Protocol::ProductFarmland>(field->net_FarmlandProduct->product())
                                 : nullptr;
        const Handle<ActorEntity> entity = obEntity;
        // The action belongs to the entity and holds the field's model, not this widget, which
        // TapFieldObject gives back right after the harvest.
        request->failureAction = {entity.Get(), [field, cropID, ripe, product] {
                                      field->currentCropID = cropID;
                                      field->canHarvest = ripe;
                                      if (product && field->net_FarmlandProduct) {
                                          *field->net_FarmlandProduct->mutable_product() = *product;
                                      }
                                  }};
    }
    field->currentCropID = 0;
    field->canHarvest = false;
    // The record stays and its product alone is emptied, so the failure action still has a record
    // to write the copy into.
    if (field->net_FarmlandProduct) {
        auto* product = field->net_FarmlandProduct->mutable_product();
        product->set_itemid(0);
        product->set_endtimeticks(0);
        product->set_starttimeticks(0);
    }
}

}  // namespace Game
