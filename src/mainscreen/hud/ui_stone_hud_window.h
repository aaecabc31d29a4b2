// The action bar of the field object that the player has selected: the stone, a crop field, a nature object, a
// decoration, an ETC object, a fish bot, a fish, a pollutant or a gift box. One window serves them all; the kind it is
// opened with picks its button slots and the routine that fills them. An object with a running timer shows the cash
// price of finishing it now and an advert button that cuts it.
#pragma once

#include <functional>
#include <map>
#include <vector>

#include "field/entities/actor/actor.h"
#include "framework/entity/entity_uid.h"
#include "ui/define_ui.h"
#include "ui/window/popup_ui.h"

namespace Platform {
class Image;
class Text;
}  // namespace Platform

namespace NN {
class StringMaker;
}  // namespace NN

namespace Game {

class UIAdskipToolTipObject;
class UICropPickingItem;
class UIEventInteractiveSystem;
class UserAccountSystem;
class GameUserInputSystem;
class PollutionSystem;
class CommunitySystem;
class FishTable;
class GameRule_ConstantTable;
class ActorEntity;
class PollutionEntity;
class PollutionModel;
class BuildingModel;
class FarmlandModel;
class FishBotModel;
class FishEntity;
struct ExpeditionZoneData;
struct FishDeliveryCompleteRecvPacket;
struct FishDeliverySubTimeRecvPacket;
struct NetFishData;
struct ReqProductionFarmlandSubTimeRecvPacket;

class UIStoneHudWindow : public PopupUI {
public:
    NEROVA_NESTED_ENUM(StoneHudIcon, eInfo, eUpgrade, eFish, eImmediate, eSkinChange, eCamera, eTour, eInput, eAd,
                       eEditor, eDelete);

    static void Describe(Type<UIStoneHudWindow>& type);

    void Hide(const Values& values = {}) override;
    void OnClickBtnClose() override;

    void OnClickInfo(bool enableUpdate);
    void OnClickSpawn();
    void OnClickImmediate();
    void OnClickBtnAds();
    void OnClickDeletePollution();
    void OnClickRewardPollution();
    void OnClickSkinChange();
    void OnClickPhoto();
    void OnClickMoveToAdventure();
    void OnClickRecieveAccAO();
    void OnClickSendStorage();
    void OnClickEditMode();
    void OnClickFixedCharge();

    int isOpenWindowUID() const { return static_cast<int>(_currUID); }
    void FishHudTextChange(const std::string& nameCode, int growthLevel, int fishUID);
    void showIconEffcet(Define_UI::eMenu kind, int fishUID);
    void UpdateAutoAoCount();
    void OnEndHudTimer(int value);

    Define_UI::eMenu CurrentMenu() const { return currMenu; }
    int ImmediateChargeCount() const { return ImmeditateChargeCount; }

    // The crop item sets this when a seed lands on the field.
    bool buttonClickClose = false;

protected:
    void _OnInitialize(const Values& values) override;
    void AddEventListener() override;
    void Open(const Values& values) override;

private:
    void OnCreate() override;
    void OpenSetting();
    void StoneHudSetting();
    void FamrlandSetting();
    void PollutionHudSetting();
    Routine ReChargePollutionCoroutine();
    void ReOpenByDeletePollution();
    void ReqCompletePollutionAds(bool isTicket);
    Handle<PollutionEntity> ShownPollutant() const;
    Ref<PollutionModel> ShownPollutionModel() const;
    void FishHudSetting();
    void ETCBotSetting();
    void NatureSetting();
    void DecoSetting();
    void ETCSetting();

    Routine FillGage(int64_t endTime, Action<> eachFunc, Action<> gageEndFunc);
    void StartStoneGauge();
    void SetImmeditateChargeCount(int64_t endTime, int64_t totalTime);
    Routine AdChargeGauge();
    void RestartAdChargeGauge();
    void ReqCompleteWatchAds(bool isTicket);
    void ShowAdCount();

    // The replies the window listens for, told apart by their class.
    void OnEventNet_Result(const Ref<ReqProductionFarmlandSubTimeRecvPacket>& reply);
    void OnEventNet_Result(const Ref<FishDeliveryCompleteRecvPacket>& reply);
    void OnEventNet_Result(const Ref<FishDeliverySubTimeRecvPacket>& reply);
    // A fish that leaves on an expedition swims away and leaves the field.
    static void SwimAway(int fishUID);
    // The stone of the field takes that state; the delivery decides the rest.
    static void SetStoneState(Actor::eState state);

    Ref<NetFishData> ShownFish() const;
    Ref<FarmlandModel> ShownFarmland() const;
    Ref<FishBotModel> ShownBot() const;
    Ref<BuildingModel> ShownStructure() const;
    Handle<ActorEntity> ShownEntity() const;
    void RecieveAccAO(Action<> completion);
    void StartFarmlandGauge();
    void SetTitle(const std::string& name, int level, bool isMax);
    void FieldNotice(const std::string& text);
    // An amount in the colour that tells whether the player can pay it.
    std::string CostText(int amount, bool affordable);
    bool CanPayCash(int amount) const;
    void ShowSlot(StoneHudIcon slot, bool show);
    // The upgrade icon, usable or lacking, where the building has a next level; the info icon where it has none.
    void ShowUpgradeSlots(int nextPriceID, const std::function<bool()>& canUpgradeNow);
    void ShowSlot(int slot, bool show);
    void ReleaseCamera();
    void StartExpedition(const Ref<NetFishData>& fish, int zoneID, int ticketItem);
    void sendpacket(const Ref<NetFishData>& fish, const Ref<ExpeditionZoneData>& zone, int ticketItem);
    // The fish can no longer be picked, and the camera lets it go, closing the open windows.
    void DisableFishTarget(const Handle<FishEntity>& fish);

    Define_UI::eMenu currMenu = Define_UI::eMenu::None;
    EntityUID _currUID;
    RoutineHandle adChargeGaugeCoroutine;
    bool doingAttach = false;
    bool isOpenNextWindow = false;
    int ImmeditateChargeCount = 0;
    int purification_Charge_Time = -2'147'483'647 - 1;
    Ref<NN::StringMaker> strMaker;
    Handle<Node> buttonEffect;
    Ref<FishTable> fishTable;
    RoutineHandle m_ieFishSumonGage;
    RoutineHandle m_rechargePollutionCoroutine;
    Ref<GameRule_ConstantTable> m_cConstantTable;
    int m_nAdDailyMaxCount = 0;
    std::map<Define_UI::eMenu, std::vector<int>> preSetUISetting;
    Handle<GameUserInputSystem> gameUserInputSystem;
    Handle<UIEventInteractiveSystem> uiEventInteractiveSystem;
    Handle<UserAccountSystem> userAccountSystem;
    Handle<PollutionSystem> pollutionSystem;
    Handle<CommunitySystem> communitySystem;

    std::vector<Handle<Node>> IConGroup;
    std::vector<Handle<Node>> UpgradeIconGroup;
    std::vector<Handle<Node>> SpawnStateICon;
    Handle<Node> Gage;
    Handle<Node> InOutputItem;
    Handle<Text> buildingName;
    Handle<Text> InputCount;
    Handle<Text> OutputCount;
    Handle<Image> OutputItemImage;
    Handle<Node> inoutPutAni;
    Handle<UICropPickingItem> uICropPickingItem;
    Handle<Text> ImmeditateCharge;
    Handle<Text> m_txtAdCount;
    Handle<Text> m_txtAdDecreaseTime;
    Handle<Image> m_imgAdGauge;
    Handle<Node> adSkipToolTipObj;
    Handle<Node> NotiRedPointSummon;
    Handle<Node> NotiNewPointNewRecipe;
    Handle<Node> NotiNewPointGroupSkinBuy;
    Handle<Text> deleteCost;
    Handle<Image> deleteCostImage;
    Handle<Image> m_imgPollutionGauge;
    Handle<Text> autoAoCount;
    Handle<Image> fcIconImage;
};

}  // namespace Game
