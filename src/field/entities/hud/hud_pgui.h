// A widget that floats over a field object. It has a layer for every type of HUD, and turns a tap into the right
// window, camera move or request.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "field/entities/actor/actor_entity.h"
#include "field/map/picking/object_picking_system.h"
#include "platform/canvas/image.h"
#include "platform/canvas/placement.h"
#include "platform/canvas/text.h"
#include "ui/define_ui.h"

namespace Platform {
class Animator;
class CanvasGroup;
struct SpriteAtlas;
}  // namespace Platform

namespace Game {

class BuildingModel;
class EntityAttachPositionPart;
class GameEntitySystem;
class GameNetworkConfig;
class GameNetworkSystem;
class GameRule_ConstantTable;
class NRVWButton;
class UIEventInteractiveSystem;
class UserAccountSystem;
class KinetAlpha;
class KinetMove;
class KinetScale;
class UIFollowTarget_PGUI;

class Hud_PGUI : public MonoBase {
public:
    static void Describe(Type<Hud_PGUI>& type);

    void Initialize(const Ref<ActorModel>& model, const Handle<ObjectEntity>& entity);
    // Hides every layer.
    void Hudchild_initializes();
    void ShowType(Define_UI::eHudType hudType, int soundTID);

    // Follows the entity's top.
    void HudPostionSetting() { HudPositionChange(ePosition::Top); }
    void HudPostionSetting(const Ref<ActorModel>& model, const Handle<ObjectEntity>& entity);
    void HudPositionChange(ePosition position);
    bool IsFree() const;

    void SetButtonSize(float scale);
    void SetEnviromentBg(Define_UI::eHudEnvState state);
    void SetEnviromentBgOn(bool on);
    void SetMainIconImage(int iconID);
    void SetEventIconImage(int iconID);
    void SetEventIconImage(const std::string& resName);
    void SetProfileBG(int frameID);
    void SetFixedChargeEffect(bool on);
    void SetWaitForPowerEffectActive();
    // Unless the player has switched the stone's talk off.
    void ShowMessage(const std::string& text);
    // Lets the plain text rise and fade, after which the widget goes back to the pool.
    void nonBgText_control(bool enabled);
    Handle<KinetScale> PlayTween(bool reverse);

    void GetFreeHud();
    Handle<Node> GetParentSceneNode() const { return obEntity->GetNode(); }

    void OnClickIconLayer();
    void OnClickSkipProcess();
    void CropHarvest();

    Handle<ActorEntity> obEntity;
    Ref<ActorModel> dataModel;

    // The parent of all other layers.
    Handle<Node> NonButton_Layer;

    Handle<Node> IconLayer;
    Handle<NRVWButton> IconBtn;
    Handle<Image> Event_Image;
    Handle<Image> ProfileBG_Image;
    Handle<Image> enviromentState;
    Handle<Node> activeEffect;
    Handle<Node> powerActiveEffect;
    Handle<Text> harvastTextU;
    Handle<Node> LifeIcon;
    Handle<Image> LifeIconImage;
    Handle<Animator> LifeIConAnim;

    Handle<Node> FixedActive_Layer;
    Handle<Node> FixedActive_Effect;
    Handle<Node> FixedActive_Mask;
    Handle<Image> FixedActive_ICon;
    Handle<NRVWButton> FCIconBtn;

    Handle<Node> Colony_Layer;
    Handle<NRVWButton> IconColonyChangeBtn;

    Handle<Node> activatePointObject;
    Handle<NRVWButton> IconActivatePointBtn;
    Handle<Image> ActiveImage;
    Handle<Text> ActiveTextU;

    Handle<Text> NonBgTextU;
    Handle<Node> BgText;
    Handle<Text> Name_TextU;
    Handle<Image> Icon_Time_Label;
    Handle<Text> Time_LabelU;
    Handle<Node> Cash_Button;
    Handle<Text> Cash_LabelU;
    Handle<NRVWButton> HudButton;

    Handle<Node> messageObject;
    Handle<Text> message_TextU;

    Handle<Node> Gauge;
    Handle<Image> GaugeBar;
    Handle<Image> GaugeBar_bg;
    Handle<Node> GaugeTimer;
    Handle<Image> GaugeTimerBar;
    Handle<Text> GaugeTimerTextU;

    Handle<CanvasGroup> canvasgroup;
    Handle<KinetScale> tweenScale;
    std::vector<Handle<KinetAlpha>> dotwAlphas;
    Handle<KinetMove> dotwMove;
    Handle<UIFollowTarget_PGUI> uiFollow;
    // The widget's icons come from the shared icon sprites; a template may give an atlas of its own.
    Ref<Platform::SpriteAtlas> hudAtlas;

    Handle<EntityAttachPositionPart> attachPosPart;
    Handle<GameEntitySystem> gameEntitySystem;
    Handle<GameNetworkSystem> gameNetSystem;
    Handle<GameNetworkConfig> netConfigSystem;
    Handle<UserAccountSystem> userAccountSystem;
    Handle<UIEventInteractiveSystem> uiEventInteractiveSystem;
    Ref<GameRule_ConstantTable> constantTable;
    Handle<UIEventInteractiveSystem> uiInteractiveSystem;
    Handle<ObjectPickingSystem> objectPickingSystem;
    // Made anew for each object the widget shows, so that a menu of one object never reaches another.
    Ref<ObjectPickingSystem::Event::UIPickingObjEventData> pickingObjectEventData;

private:
    void StandBeside(ePosition position);
    void TapPollutant();
    void TapFriendsPollutant();
    void TapStone();
    void TapFieldObject(const Ref<BuildingModel>& model);
    // Tells the picking system that the player chose this widget's object.
    void RaisePick(Define_UI::eMenu menu);

    // Where the template puts the event icon, for the widget's next object after it has shown a player's picture.
    std::optional<Platform::Placement> m_EventImageHome;
};

}  // namespace Game
