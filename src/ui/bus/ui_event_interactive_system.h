// The event bus between the field's systems, entities and windows. Every handler has run by the time a send returns.
//
//     UIBus()->Send_UpdateUIEvent(Define_UI::eMenu::Storage);
//     ShowTextNotice(LocalString::Get("AlertTideOut"));
#pragma once

#include "framework/core/system_mono_base.h"
#include "ui/bus/ui_event.h"

namespace Game {

// Turns plain arguments into UI events: a caller uses a typed Send_ method, and many kinds of
// event have a payload object kept in a field below, which is refilled for each send instead of
// being made anew. Because dispatch is synchronous, state that a handler will read has to be
// changed before the send. A handler that raises the same kind again refills the object that outer
// handlers may still be reading, so values needed after a nested send are copied first.
class UIEventInteractiveSystem : public GameSystemMonoBase {
public:
    using Event = UIEvent;

    UIEventInteractiveSystem();
    void Initialize() override;
    void Clear() override;

    // The account and the main screen
    void Send_Event_GainExp(int gainExp);
    // The new level is not passed, so a handler has to look it up; it must be stored before this
    // is sent.
    void Send_Event_LevelUp();
    // Takes a change and not a balance: a gain of 50 is passed as 50 and a cost of 50 as -50.
    void Send_Event_OnChangeCashValue(int value, eLocalCategory type);
    void Send_Event_OnEtcBoxIconOnOff(bool isOpen);
    void Send_Event_OnUpgradeHud(int uID);
    void Send_CheckGlobalPanelNoti();
    // How pos is read depends on isLocalUI, so the two must be changed together. With
    // needSendPacket false the account system stores the item too, so passing false for 3 items
    // that were already added would add another 3. The callback waits for the icon to arrive,
    // which can be after this call has returned.
    void Send_ItemGetEvent(bool needSendPacket, eLocalCategory category, bool isLocalUI, const Vector3& pos, int TID,
                           int count, const std::string& iconDesc = {}, int order = 0, const Action<>& callBack = {});
    // The payload names the menu and carries none of its data. Change the data first and send
    // afterwards: handlers run inside this call, so a window refreshed too early would show the
    // old values.
    void Send_UpdateUIEvent(Define_UI::eMenu menu);
    void Send_Event_EnvironmentEvent(eLocalCategory menu, int changeCount, bool isAnimatorShow);
    void Send_Event_FishHudbyEnviroment(Define_UI::eHudEnvState envState);
    void Send_Event_MoneyBar();
    // An empty parent is allowed and puts the text in the middle of the screen.
    void Send_Event_TextNoti(const Handle<Node>& parent, const Vector3& local, const std::string& text, float fontSize);

    // HUDs, the camera, tooltips and windows
    void Send_HudActiveEvent(bool active);
    // An empty target ends the following, so the same method starts and stops it. The default
    // distance of 0 means that no distance is requested: 0 is ignored, while 12.5 is applied.
    void Send_FollowCamEvent(const Handle<Node>& target, int uID = 0, float distance = 0,
                             const Action<>& endcallback = {}, bool closeAllPopup = false);
    void Send_FocusCamEvent(const Handle<Node>& target, float distance);
    void Send_EnableMobileCamEvent(bool enable);
    void Send_Event_OnChangeCamera(Define_UI::eMenu selMenu, const Handle<Camera>& camera);
    void Send_UIPlayCutSceneEvent(Define_UI::eMenu menuType, const std::string& cutSceneName);
    void Send_Event_OnPopupClosed();
    void Send_Event_OnEndHudTimerEvent(int entityType);
    // Both times are int64_t, so swapped arguments still compile: the end comes first, then the
    // total. The same event also closes the gauge, through isClose.
    void Send_Event_OnFishGaugeOnOff(Define_UI::eMenu menu, int64_t endTime, int64_t totalTime, bool isClose, int uID);
    void Send_Event_OnTooltip(const ToolTipInfoData& tooltipData);
    void Send_Event_OnTooltipChangeTarget(const Handle<Node>& target);

    // Opening areas
    void Send_Event_OnExpandStructure(EntityUID uid, Define_UI::eMenu menu);
    void Send_Event_OnExpandHudOn(int uID);
    void Send_Event_OnExpandArea(int openarea);
    void Send_Event_OnExpandResult(int openarea);
    void Send_Event_OnExpandResultClose(const Handle<MapExpandManager>& mapExpandManager);

    // Edit mode and placement
    void Send_Event_OnConstruct(EntityUID uid, Actor::eState state);
    void Send_Event_OnPlaceStructure(Define_UI::EditBuildingState state);
    void Send_Event_ShaderEvent(bool isSelected, bool isShaderOff);
    // Leave objectShopIndex at -1 when no shop object is meant. The payload field itself starts at
    // 0, so it is this default argument, and not the field's initial value, that says none.
    void Send_UIEditPanelEvent(Define_UI::EditBuildingUIMenuType state, int buildingTID = 0, int buildingLevel = 0,
                               Define_UI::eShopSubMenu menu = {}, int objectShopIndex = -1);
    void Send_Event_OnStopScrollDrag();
    void Send_Event_OnStopBeginDrag();

    // Production, crops, storage and skips
    void Send_Event_OnResponseCreateProduction(Define_UI::eMenu menu, const Value& product);
    // Takes a list, so one send can report several products of the same structure; a handler
    // should loop and not read just the first id.
    void Send_Event_OnResponseProductAcquire(EntityUID uid, Define_UI::eMenu menu, const std::vector<int>& productIDs);
    void Send_Event_UICropClickEvent(Define_UI::eMenu menu, int TID, const Handle<Node>& uiObj, const Vector2& scale);
    void Send_CropHarvestEvent(int TID, const Vector3& pos);
    void Send_MakeItemlistUpdate();
    // The signature does not tell what data holds, so sender and handler have to agree on its
    // content for each menu. It is empty when the caller leaves it out, which a handler has to
    // allow for.
    void Send_SelectUIItemEvent(Define_UI::eMenu menu, int index, const Value& data = {});
    // Passing None as the menu detaches the list; another menu attaches it to the target.
    void Send_Event_AttachMakeList(Define_UI::eMenu menu, const Handle<Node>& target, int TID);
    void Send_Event_OnFarm(eUIMenuType) {}
    void Send_Event_OnClickItemManage(int tid, int index, bool longTouch);
    void Send_Event_OnAddProductionQueue(EntityUID uid, Define_UI::eMenu type, const Ref<Items_Data>& item,
                                         const Value& product);
    void Send_Event_OnGetFinishedProduction(EntityUID uid, int itemTID, int holdIndex, bool isSkiped);
    void Send_Event_OnExpandQueueSlot(EntityUID uid, Define_UI::eMenu type);
    void Send_Event_OnAddStorage(int TID, int count);
    // Carries neither a cost nor a slot, unlike Send_Event_OnCheckSkip. A handler that needs them
    // must find them in data or have kept them from the check.
    void Send_Event_OnConfirmSkip(eSkipType type, const Value& data);
    void Send_Event_OnCheckSkip(int cost, eSkipType type, const Value& entity, unsigned slotUID = 0);
    void Send_Event_OnStorageItemClick(int itemTID, int count, const Handle<Node>& obj);

    // Fish, stones and recipes
    void Send_Event_UIBreedEvent(Define_UI::eBreedSlotType slotType, int slotID, int fishID, int64_t tick);
    // Takes the same four values as Send_Event_UIBreedEvent, and the class keeps a single
    // BreedEventData. Saved references to that payload therefore cannot stand for a particular
    // breed event; save the values.
    void Send_Event_UIBreedUpdateEvent(Define_UI::eBreedSlotType slotType, int slotID, int fishID, int64_t tick);
    void Send_Event_UIBreedRateItemEvent(int itemID, int fishID);
    void Send_Event_BreedHudEvent(bool isOn);
    void Send_FishCreationEvent(int TID, const Vector3& pos);
    // The fish need not exist yet: createFishAction is a factory that returns it when called, so
    // the receiver chooses the moment of creation. Whatever the two callbacks capture must stay
    // valid until they have run, which may be later than this call.
    void Send_FishCreateTimelineEvent(const Handle<StructureEntity>& entity, int uid, Protocol::Fish_eStatus status,
                                      const Ref<Fish_Data>& fishData, const Event::FishMaker& createFishAction,
                                      const Action<>& finishAction);
    void Send_FishCreateBackground();
    void Send_StoneTouchEvent(bool active);
    void Send_Event_OnFishBookClick(int itemTID, const Handle<Node>& obj);
    void Send_Event_OnCloseSellFishData();
    void Send_Event_OnOpenFishManagePopup(int tid, bool longTouch, const Vector2& pos = Vector2(0));
    void Send_Event_OnInputIngredient(int id);
    void Send_Evnet_OnFishProcessStateChange(int iconID);
    void Send_Event_OnRecipeScrollClick(int recipeID);
    void Send_Event_OnCenterRecipeID(int recipeID);
    void Send_Event_OnFishCountChange(int uID, Protocol::Fish_eStatus status);

    // Landmarks
    void Send_Event_OnChangeEffectID(int changeFxID);
    void Send_Event_OnCoralTreeDrag(float rate);
    void Send_Event_OnCoralTreeDragEnd();
    void Send_Event_OnEndBoxOpenAni();

    // Quests and tutorials
    void Send_ReqTetraQuestUpdateUIEvent();
    void Send_ReqTetraQuestListEvent();
    void Send_ReqTetraQuestUpdateList();
    void Send_ReqTetraQuestAddItemEvent();
    void Send_ReqTetraQuestReward(int slotID);
    void Send_ReqTetraQuestGiveUp(int slotID);
    void Send_ReqTetraQuestResetCoolTime(int slotID);
    void Send_UITutorialEvent(Define_UI::eTutorialUIType tutorialType, Define_UI::eTutorialType nextTutorialType,
                              const std::string& text);
    void Send_TutorialEndEvent(bool active);
    void Send_ReqDailyQuestRefreshEvent();
    void Send_Event_OnSelectQuestItem(Protocol::eReqQuestType chapterType, int nID, bool isChapter);

    // The shop
    void Send_BuyItemWithCashUIEvent();
    void Send_Event_OnBuyShopItem(eUIMenuType itemType, int itemTID, const std::vector<int>& materialIDs,
                                  const std::vector<int>& counts, int level);
    // The result is a Ref to a nested map and not a copy of it, so the map should not be changed
    // while a handler may still read it. The buy flag tells success from failure, so check it
    // before the results.
    void Send_Event_OnBuyCashShopItem(bool buy, const Ref<Event::ItemResults>& resultData);
    void Send_Event_OnShowBuildingDetailInfo(int tID, bool show, float posX, const std::vector<int>& notEnoughIDs);
    void Send_Event_OnShopFixedItemCheck(int itemID);

    // Both do nothing: the bus hears the scene's common event and the input system's menu event, and leaves them.
    virtual void OnSceneEvent(const Ref<EventData>& _evData) {}
    virtual void OnUIEvent(const Ref<EventData>& _evData) {}

    Ref<Event> myEvent;

    // One payload of each kind, filled again by every send of that kind.
    Ref<Event::UserAccount_ExpEventData> expEventData;
    Ref<Event::UserAccount_CashEventData> cashEventData;
    // No send fills it, and it is never made.
    Ref<Event::UserAccount_FishCountEventData> fishCountEventData;
    Ref<Event::UserAccount_ItemEventData> itemEventData;
    // Outlives the send, so it can keep the last callback, and whatever that captured, alive until
    // the next item event replaces it.
    Ref<Event::Event_ItemGetData> itemGetEventData;
    Ref<Event::Event_UpdateUIData> updateUIEventData;
    Ref<Event::Event_EnviromentData> enviromentData;
    Ref<Event::Event_FishHudbyEnviromentData> hudEnvioromentData;
    Ref<Event::TextNotiEventData> textNotiEventData;
    Ref<Event::Event_CamEventData> camEventData;
    Ref<Event::ChangeCameraEventData> changeCameraEventData;
    Ref<Event::UIplayCutSceneEventData> uiPlayCutSceneEventData;
    Ref<Event::Evnet_Event_FishGaugeOnOffData> fishGaugeData;
    Ref<Event::Event_TooltipData> tooltipEventData;
    Ref<Event::TooltipTargetData> uiTooltipTargetData;
    Ref<Event::ExpandEventData> uiExpandEventData;
    // Area and result events both carry one openarea, yet have separate objects. A result sent
    // from inside an area handler thus leaves the area payload intact.
    Ref<Event::ExpandAreaEventData> uiexpandAreaEventData;
    Ref<Event::ExpandResultEventData> uiexpandResultEventData;
    Ref<Event::ExpandResultCloseEventData> uiexpandResultCloseEventData;
    Ref<Event::ConstructEventData> uiConstructEventData;
    Ref<Event::PlaceEventData> uiPlaceableData;
    Ref<Event::ShaderEventData> ShaderEventData;
    Ref<Event::Event_UIEditPanelActiveData> UIEditPanelActiveData;
    Ref<Event::CreateProductEventData> uiCreateProductEventData;
    Ref<Event::ProductsAcquireData> productsAcquireData;
    Ref<Event::UICropClickEventData> uiCropClickEventData;
    Ref<Event::UICropHarvestEventData> uiCropHarvestEventData;
    Ref<Event::Event_SelectUIItemData> selectUIItemData;
    Ref<Event::AttachMakeListData> uiAttachMakeListData;
    Ref<Event::Event_ClickItemManageData> clickitemManageData;
    Ref<Event::ProductionEventData> uiProductionData;
    Ref<Event::ProductFinishedEventData> uiProductFinishedData;
    Ref<Event::ProductQueueEventData> uiProductQueueData;
    Ref<Event::ProductStorageEventData> uiProductStorageData;
    Ref<Event::ConfirmSkipData> confirmSkipEventData;
    Ref<Event::CheckSkipData> checkSkipEventData;
    Ref<Event::StorageItemEventData> uiStorageItemEventData;
    Ref<Event::BreedEventData> breedEventData;
    Ref<Event::BreedRateItemData> breedRateEventData;
    Ref<Event::Event_FishCreationEventData> fishCreationEventData;
    Ref<Event::FishbookItemEventData> uiFishbookItemEventData;
    Ref<Event::FishCountChangeData> fishCountData;
    Ref<Event::Event_TutorialUIData> tutorialUIEventData;
    Ref<Event::SelectQuestItemEventData> m_cSelectQuestItemEvent;
    Ref<Event::Event_ShopItemData> shopItemData;
    Ref<Event::Event_ShopItemResultData> shopItemResultData;
    Ref<Event::Event_ShowBuildingInfoData> buildinginfoData;

protected:
    void _OnAddEventListener() override;
    // Has to mirror _OnAddEventListener: a listener added there and not removed here could still
    // be called after the system is gone.
    void _OnRemoveEventListener() override;

private:
    // The Ref fields above have no initializers, so a payload object must exist before the first
    // send writes into it. Adding a new kind means adding its field and also creating its object.
    void IntEventData();
};

// Empty while no field is loaded.
Handle<UIEventInteractiveSystem> UIBus();

// A short message that rises from the middle of the screen. Nothing happens outside the field.
void ShowTextNotice(const std::string& text, float fontSize = 30);

}  // namespace Game
