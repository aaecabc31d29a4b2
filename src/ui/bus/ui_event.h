// The handler lists of the UI bus.
//
//     UIEvents()->Event_UpdateUI.Add(this, &TideHud::OnUpdateUI);  // Remove undoes it
//
// A handler takes the list's argument, a `const Ref<EventData>&` in place of any payload, or nothing.
#pragma once

#include "framework/core/event.h"
#include "ui/bus/ui_event_payloads.h"

namespace Game {

// A list, and the operation that raises it.
#define UI_EVENT(List, Raise, ...)              \
    Handlers<__VA_ARGS__> List;                 \
    void Raise(const auto&... argument) const { \
        List(argument...);                      \
    }

// Each UI_EVENT line gives a public handler list and a const member template that passes its
// arguments on to it. The line for Event_EtcBoxIconOnOff makes a Handlers<bool> and a raiser to be
// called with one bool. As the raisers are templates, an argument that does not fit the list comes
// to light only once that raiser is called somewhere. The two names of a pair need not match:
// Event_HudActive is raised by Send_Event_HUD, and Event_StoneTouch by Send_TouchStoneEvent. With
// UIEventPayloads as a base, payload types need no prefix here and can be named outside as
// UIEvent::TextNotiEventData.
class UIEvent : public EventElement, public UIEventPayloads {
public:
    // Defaulted in ui_event.cpp rather than here, so the code that sets up the many lists below is
    // compiled once and not in each file that makes a bus. A new list needs no line there: the
    // defaulted body picks it up.
    UIEvent();
    // The base's destructor is virtual, so a bus held as an EventElement is destroyed whole, lists
    // included. Since the lists go with the bus, a listener that may outlive it should look the
    // bus up again through UIEvents() rather than keep a pointer to one of its lists.
    ~UIEvent() override;

    // The account and the main screen
    UI_EVENT(Event_OnGainExp, Send_Event_OnGainExp, Ref<UserAccount_ExpEventData>)
    UI_EVENT(Event_OnLevelUp, Send_Event_OnLevelUp)
    UI_EVENT(Event_OnChangeCashValue, Send_Event_OnChangeCashValue, Ref<UserAccount_CashEventData>)
    UI_EVENT(Event_OnChangeFishCount, Send_Event_OnChangeFishCount, Ref<UserAccount_FishCountEventData>)
    UI_EVENT(Event_EtcBoxIconOnOff, Send_Event_EtcBoxIconOnOff, bool)
    UI_EVENT(Event_UpgradeHud, Send_Event_UpgradeHud, int)
    UI_EVENT(Event_CheckGlobalPanelNoti, Send_CheckGlobalPanelNoti)
    UI_EVENT(Event_UIItemGetEvent, Send_UIItemGetEvent, Ref<Event_ItemGetData>)
    UI_EVENT(Event_UpdateUI, Send_UpdatUIEvent, Ref<Event_UpdateUIData>)
    UI_EVENT(Event_EnvironmentEvent, Send_Event_EnvironmentEvent, Ref<Event_EnviromentData>)
    UI_EVENT(Event_FishHudbyEnviroment, Send_Event_FishHudbyEnviroment, Ref<Event_FishHudbyEnviromentData>)
    UI_EVENT(Event_MoneyBarEvent, Send_Event_MoneyBarEvent)
    UI_EVENT(Event_TextNotiEvent, Send_Event_TextNotiEvent, Ref<TextNotiEventData>)

    // HUDs, the camera, tooltips and windows
    UI_EVENT(Event_HudActive, Send_Event_HUD, bool)
    UI_EVENT(Event_FollowCamEvent, Send_FollowCamEvent, Ref<Event_CamEventData>)
    UI_EVENT(Event_FishCreationCamEvent, Send_FishCreationCamEvent, Ref<Event_CamEventData>)
    UI_EVENT(Event_EnableMobileCam, Send_EnableMobileCam, bool)
    UI_EVENT(Event_OnChangeCamera, Send_Event_OnChangeCamera, Ref<ChangeCameraEventData>)
    UI_EVENT(Event_UIPlayCutSceneEvent, Send_UIPlayCutSceneEventData, Ref<UIplayCutSceneEventData>)
    UI_EVENT(Event_UIAppreciationEvent, Send_UIAppreciationEventData, Ref<UIAppreciataionEventData>)
    UI_EVENT(Event_OnPopupClosed, Send_Event_OnPopupClosed)
    UI_EVENT(Event_EndHudTimerEvent, Send_Event_EndHudTimerEvent, int)
    UI_EVENT(Event_FishGaugeOnOff, Send_Event_FishGaugeOnOff, Ref<Evnet_Event_FishGaugeOnOffData>)
    UI_EVENT(Event_OnTooltip, Send_Event_OnTooltip, Ref<Event_TooltipData>)
    UI_EVENT(Event_OnTooltipChangeTarget, SendEvent_OnTooltipChangeTarget, Ref<TooltipTargetData>)

    // Opening areas
    UI_EVENT(Event_OnExpandStructure, Send_Event_OnExpandStructure, Ref<ExpandEventData>)
    UI_EVENT(Event_ExpandHudOn, Send_Event_ExpandHudOn, int)
    UI_EVENT(Event_OnExpandArea, Send_Event_OnExpandArea, Ref<ExpandAreaEventData>)
    UI_EVENT(Event_OnExpandResult, Send_Event_OnExpandResult, Ref<ExpandResultEventData>)
    UI_EVENT(Event_OnExpandResultClose, Send_Event_OnExpandResultClose, Ref<ExpandResultCloseEventData>)

    // Edit mode and placement
    UI_EVENT(Event_OnConstruct, Send_Event_OnConstruct, Ref<ConstructEventData>)
    UI_EVENT(Event_OnPlaceStructure, Send_Event_OnPlaceStructure, Ref<PlaceEventData>)
    UI_EVENT(Event_ShaderEvent, Send_ShaderEvent, Ref<ShaderEventData>)
    UI_EVENT(Event_UIEditPanelActive, Send_Event_UIEditPanelActive, Ref<Event_UIEditPanelActiveData>)
    UI_EVENT(Event_StopScrollDrag, Send_Event_StopScrollDrag)
    UI_EVENT(Event_StopBeginDrag, Send_Event_StopBeginDrag)

    // Production, crops, storage and skips
    UI_EVENT(Event_OnResponseCreateProduction, Send_Event_OnResponseCreateProduction, Ref<CreateProductEventData>)
    UI_EVENT(Event_OnResponseProductAcquire, Send_Event_OnResponseProductAcquire, Ref<ProductsAcquireData>)
    UI_EVENT(Event_NoticeNeedItem, Send_Event_NoticeNeedItem, Ref<EventData>)
    UI_EVENT(Event_UICropClickEvent, Send_UICropClickEvent, Ref<UICropClickEventData>)
    UI_EVENT(Event_UICropHarvestEvent, Send_UICropHarvestEvent, Ref<UICropHarvestEventData>)
    UI_EVENT(Event_MakeItemlistUpdate, Send_MakeItemlistUpdate)
    UI_EVENT(Event_SelectUIItem, Send_SelectUIItemEvent, Ref<Event_SelectUIItemData>)
    UI_EVENT(Event_AttachMakeList, Send_Event_AttachMakeList, Ref<AttachMakeListData>)
    UI_EVENT(Event_OnFarm, Send_Event_OnFarm, Ref<Event_FarmData>)
    UI_EVENT(Event_ClickItemManage, Send_Event_ClickItemManage, Ref<Event_ClickItemManageData>)
    UI_EVENT(Event_OnAddProductionQueue, Send_Event_OnAddProductionQueue, Ref<ProductionEventData>)
    UI_EVENT(Event_OnGetFinishedProduction, Send_Event_OnGetFinishedProduction, Ref<ProductFinishedEventData>)
    UI_EVENT(Event_OnExpandQueueSlot, Send_Event_OnExpandQueueSlot, Ref<ProductQueueEventData>)
    UI_EVENT(Event_OnAddStorage, Send_Event_OnAddStorage, Ref<ProductStorageEventData>)
    UI_EVENT(Event_OnConfirmSkip, Send_Event_OnConfirmSkip, Ref<ConfirmSkipData>)
    UI_EVENT(Event_OnCheckSkip, Send_Event_OnCheckSkip, Ref<CheckSkipData>)
    UI_EVENT(Event_OnStorageItemClick, Send_Event_OnStorageItemClick, Ref<StorageItemEventData>)

    // Fish, stones and recipes
    UI_EVENT(Event_UIBreedEvent, Send_Event_UIBreedEvent, Ref<BreedEventData>)
    UI_EVENT(Event_UIBreedUpdateEvent, Send_Event_UIBreedUpdateEvent, Ref<BreedEventData>)
    UI_EVENT(Event_UIBreedRateItemEvent, Send_Event_UIBreedRateItemEvent, Ref<BreedRateItemData>)
    UI_EVENT(Event_BreedHudOnOff, Send_Event_BreedHudEvent, bool)
    UI_EVENT(Event_FishCreationEvent, Send_FishCreationEvent, Ref<Event_FishCreationEventData>)
    Handlers<Ref<Event_FishCreateTimelineEventData>> Event_EnableCreateFishTimeline;
    // Written out by hand because it gathers six loose arguments into one payload, which a
    // UI_EVENT raiser does not do. The payload is made new for each raise, so a handler may keep
    // the Ref while a timeline runs, and a later raise will not change it. With an empty list the
    // call returns before anything is stored. createFishAction and finishAction are then not run
    // by it, so a caller must not wait for finishAction unless a handler is attached.
    void Send_EnableCreateFishTimeline(const Handle<StructureEntity>& entity, int uid, Protocol::Fish_eStatus status,
                                       const Ref<Fish_Data>& fishData, const FishMaker& createFishAction,
                                       const Action<>& finishAction) const;
    // With no type after the raiser's name, the list is a Handlers<> and the raiser is called
    // without arguments. The comma can go too, since C++20 lets the variadic part of a macro call
    // be left out altogether. To give this event a value, name its type here and pass the value at
    // each call of Send_FishCreateBackground.
    UI_EVENT(Event_FishCreateBackground, Send_FishCreateBackground)
    UI_EVENT(Event_StoneTouch, Send_TouchStoneEvent, bool)
    UI_EVENT(Event_OnFishBookClick, Send_Event_OnFishBookClick, Ref<FishbookItemEventData>)
    UI_EVENT(Event_CloseSellFish, Send_Event_OnCloseSellFish)
    UI_EVENT(Event_OpenFishManagePopup, Send_Event_OpenFishManagePopup, Ref<OpneFishManageData>)
    UI_EVENT(Event_InputIngreditent, Send_Event_InputIngreditent, int)
    UI_EVENT(Evnet_FishProcessStateChange, Send_Evnet_FishProcessStateChange, int)
    UI_EVENT(Event_RecipeScrollClick, Send_Event_RecipeScrollClick, int)
    UI_EVENT(Event_CenterRecipeID, Send_Event_CenterRecipeID, int)
    UI_EVENT(Event_FishCountChange, Send_Event_FishCountChange, Ref<FishCountChangeData>)

    // Landmarks
    UI_EVENT(Event_ChangeEffectID, Send_Event_ChangeEffectID, int)
    UI_EVENT(Event_CoralTreeDrag, Send_Event_CoralTreeDrag, float)
    UI_EVENT(Event_CoralTreeDragEnd, Send_Event_CoralTreeDragEnd)
    UI_EVENT(Event_EndBoxOpenAni, Send_Event_EndBoxOpenAni)

    // Quests and tutorials
    UI_EVENT(Event_TetraQuestUpdateUIEvent, Send_TetraQuesUpdateUIEvent)
    UI_EVENT(Event_QuestObjectUpdateEvent, Send_QuestObjectEventData, Ref<EventData>)
    UI_EVENT(Event_ReqTetraQuestListEvent, Send_ReqTetraQuestListEvent)
    UI_EVENT(Event_ReqTetraQuestUpdateList, Send_ReqTetraQuestUpdateList)
    UI_EVENT(Event_ReqTetraQuestAddItemEvent, Send_ReqTetraQuestAddItemEvent)
    UI_EVENT(Event_ReqTetraQuestRewardEvent, Send_ReqTetraQuestRewardEvent, int)
    UI_EVENT(Event_ReqTetraQuestGiveUpEvent, Send_ReqTetraQuestGiveUpEvent, int)
    UI_EVENT(Event_ReqTetraQuestResetCoolTimeEvent, Send_ReqTetraQuestResetCoolTimeEvent, int)
    UI_EVENT(Event_TutorialUI, Send_TutorialUIEvent, Ref<Event_TutorialUIData>)
    UI_EVENT(Event_TutorialEnd, Send_Event_TutorialEnd, bool)
    UI_EVENT(Event_RefreshDailyQuest, Send_Event_RefreshDailyQuest)
    UI_EVENT(Event_SelectQuestItem, Send_Event_OnSelectQuestItem, Ref<SelectQuestItemEventData>)
    UI_EVENT(Event_MainQuestOpenEffectStart, Send_Event_OnMainQuestOpenEffectStart)

    // The shop
    Handlers<bool> Event_ItemBuyWithCash;
    // Takes no argument although its list carries a bool, which is why the pair is written out: a
    // UI_EVENT raiser called with nothing would pass nothing on to a Handlers<bool>. The
    // definition supplies false, so a handler never gets true through this function. Sending true
    // means calling the list itself or giving this function a parameter.
    void Send_BuyItemWithCashEvent() const;
    // The payload reaches the handlers as a Ref to one shared object. UIEventInteractiveSystem
    // fills the same Event_ShopItemData for each send, so a handler that needs the ids or counts
    // later has to copy them; through a kept Ref it would see the values of the next send.
    UI_EVENT(Event_OnBuyShopItem, Send_Event_OnBuyShopItem, Ref<Event_ShopItemData>)
    UI_EVENT(Event_OnBuyCashShopItem, Send_Event_BuyCashShopItem, Ref<Event_ShopItemResultData>)
    UI_EVENT(Event_ShowBuildingDetailInfo, Send_Event_ShowBuildingDetailInfo, Ref<Event_ShowBuildingInfoData>)
    UI_EVENT(Event_ShopFixedItemCheck, Send_Event_ShopFixedItemCheck, int)

    // Mail, and the general event
    UI_EVENT(Event_SelectMailListItem, Send_Event_SelectMailListItem, Ref<SelectMailListItem>)
    UI_EVENT(Event_Default, SendEventData)
};

#undef UI_EVENT

// The lists of the field's bus. Outside the field they are ones that nobody raises, so listeners need not check.
Ref<UIEvent> UIEvents();

}  // namespace Game
