/*
 * Gives the rest of the game plain functions for raising events on the UI bus. A Send function
 * writes its arguments into a payload and raises the matching list of myEvent, or passes a bare
 * value straight on. Payloads are mostly members that the next send of their kind writes over, so
 * a handler should copy what it needs later rather than keep the Ref. Initialize makes the bus and
 * these payloads, and has to run before the first send. The system also listens to scene and input
 * events, which it attaches to and leaves through the base class's listener hooks.
 */
#include "ui/bus/ui_event_interactive_system.h"

#include "field/map/input/game_user_input_system.h"
#include "framework/core/framework.h"
#include "ui/scene/scene_base.h"

namespace Game {
namespace {}  // namespace

// Looks the system up on each call and keeps no handle, so the answer follows what the framework
// holds at that moment. Test the result before use, as ShowTextNotice does.
Handle<UIEventInteractiveSystem> UIBus() {
    return Framework::GetGameSystem<UIEventInteractiveSystem>();
}

// The null parent makes TextNotiSystem centre the notice on its own layer, so the zero position is
// only a filler. Without the system the text is dropped silently. The font size travels with the
// event, but the notice keeps the size of its template.
void ShowTextNotice(const std::string& text, float fontSize) {
    if (const auto bus = UIBus()) bus->Send_Event_TextNoti(nullptr, Vector3(0), text, fontSize);
}

// fishCountData is made here, while the other payload members wait for IntEventData. Its send
// still needs Initialize first, because myEvent is made there.
UIEventInteractiveSystem::UIEventInteractiveSystem() : fishCountData(MakeRef<Event::FishCountChangeData>()) {}

void UIEventInteractiveSystem::Initialize() {
    // Comes before the listeners are attached, so that a scene or input event that arrives at once
    // finds the bus and the payloads in place.
    IntEventData();
    _AddEventListener();
}

void UIEventInteractiveSystem::Clear() {
    GameSystemMonoBase::Clear();
    // The event object is looked up again and tested, since the scene's events may already be gone
    // when the system is cleared.
    if (const auto scene = Framework::GetEvent<SceneBase::Event>()) {
        scene->Event_Common.Remove(this, &UIEventInteractiveSystem::OnSceneEvent);
    }
}

void UIEventInteractiveSystem::_OnAddEventListener() {
    GameSystemMonoBase::_OnAddEventListener();
    // Both sources are optional: if an event object is missing at this moment, its handler is not
    // attached and nothing here tries again later. Whatever is added here needs its counterpart in
    // _OnRemoveEventListener.
    if (const auto scene = Framework::GetEvent<SceneBase::Event>()) {
        scene->Event_Common.Add(this, &UIEventInteractiveSystem::OnSceneEvent);
    }
    if (const auto input = Framework::GetEvent<GameUserInputSystem::Event>()) {
        input->Event_UIMenuEvent.Add(this, &UIEventInteractiveSystem::OnUIEvent);
    }
}

void UIEventInteractiveSystem::_OnRemoveEventListener() {
    GameSystemMonoBase::_OnRemoveEventListener();
    if (const auto scene = Framework::GetEvent<SceneBase::Event>()) {
        scene->Event_Common.Remove(this, &UIEventInteractiveSystem::OnSceneEvent);
    }
    // The system's handle serves only as a test. The handler is taken off while both the input
    // system and its event object can still be found.
    if (Framework::GetGameSystem<GameUserInputSystem>()) {
        if (const auto input = Framework::GetEvent<GameUserInputSystem::Event>()) {
            input->Event_UIMenuEvent.Remove(this, &UIEventInteractiveSystem::OnUIEvent);
        }
    }
}

// Makes the bus and one payload for each kind of event that reuses its object. A new payload
// member needs a line here, or its Send function would write through a Ref that was never set. Two
// kinds are left out because they are made anew for each raise: the fish manage popup's in its
// Send function, and the fish timeline's inside UIEvent.
void UIEventInteractiveSystem::IntEventData() {
    // Made through the framework, which is also where UIEvents() looks for the bus that listeners
    // attach to.
    myEvent = Framework::MakeEvent<Event>(true);
    expEventData = MakeRef<Event::UserAccount_ExpEventData>();
    cashEventData = MakeRef<Event::UserAccount_CashEventData>();
    itemEventData = MakeRef<Event::UserAccount_ItemEventData>();
    itemGetEventData = MakeRef<Event::Event_ItemGetData>();
    updateUIEventData = MakeRef<Event::Event_UpdateUIData>();
    enviromentData = MakeRef<Event::Event_EnviromentData>();
    hudEnvioromentData = MakeRef<Event::Event_FishHudbyEnviromentData>();
    textNotiEventData = MakeRef<Event::TextNotiEventData>();
    camEventData = MakeRef<Event::Event_CamEventData>();
    changeCameraEventData = MakeRef<Event::ChangeCameraEventData>();
    uiPlayCutSceneEventData = MakeRef<Event::UIplayCutSceneEventData>();
    fishGaugeData = MakeRef<Event::Evnet_Event_FishGaugeOnOffData>();
    tooltipEventData = MakeRef<Event::Event_TooltipData>();
    uiTooltipTargetData = MakeRef<Event::TooltipTargetData>();
    uiExpandEventData = MakeRef<Event::ExpandEventData>();
    uiexpandAreaEventData = MakeRef<Event::ExpandAreaEventData>();
    uiexpandResultEventData = MakeRef<Event::ExpandResultEventData>();
    uiexpandResultCloseEventData = MakeRef<Event::ExpandResultCloseEventData>();
    uiConstructEventData = MakeRef<Event::ConstructEventData>();
    uiPlaceableData = MakeRef<Event::PlaceEventData>();
    ShaderEventData = MakeRef<Event::ShaderEventData>();
    UIEditPanelActiveData = MakeRef<Event::Event_UIEditPanelActiveData>();
    uiCreateProductEventData = MakeRef<Event::CreateProductEventData>();
    productsAcquireData = MakeRef<Event::ProductsAcquireData>();
    uiCropClickEventData = MakeRef<Event::UICropClickEventData>();
    uiCropHarvestEventData = MakeRef<Event::UICropHarvestEventData>();
    selectUIItemData = MakeRef<Event::Event_SelectUIItemData>();
    uiAttachMakeListData = MakeRef<Event::AttachMakeListData>();
    clickitemManageData = MakeRef<Event::Event_ClickItemManageData>();
    uiProductionData = MakeRef<Event::ProductionEventData>();
    uiProductFinishedData = MakeRef<Event::ProductFinishedEventData>();
    uiProductQueueData = MakeRef<Event::ProductQueueEventData>();
    uiProductStorageData = MakeRef<Event::ProductStorageEventData>();
    confirmSkipEventData = MakeRef<Event::ConfirmSkipData>();
    checkSkipEventData = MakeRef<Event::CheckSkipData>();
    uiStorageItemEventData = MakeRef<Event::StorageItemEventData>();
    breedEventData = MakeRef<Event::BreedEventData>();
    breedRateEventData = MakeRef<Event::BreedRateItemData>();
    fishCreationEventData = MakeRef<Event::Event_FishCreationEventData>();
    uiFishbookItemEventData = MakeRef<Event::FishbookItemEventData>();
    tutorialUIEventData = MakeRef<Event::Event_TutorialUIData>();
    m_cSelectQuestItemEvent = MakeRef<Event::SelectQuestItemEventData>();
    shopItemData = MakeRef<Event::Event_ShopItemData>();
    shopItemResultData = MakeRef<Event::Event_ShopItemResultData>();
    buildinginfoData = MakeRef<Event::Event_ShowBuildingInfoData>();
}

void UIEventInteractiveSystem::Send_Event_GainExp(int gainExp) {
    // This copies the Ref and not the data, here and in the functions below: the payload stays
    // alive during the raise even if the member is replaced. If a handler of a gain of 50 sends a
    // gain of 20, handlers of the first send that have yet to run read 20.
    const auto payload = expEventData;
    payload->gainExp = gainExp;
    myEvent->Send_Event_OnGainExp(payload);
}

void UIEventInteractiveSystem::Send_Event_LevelUp() {
    myEvent->Send_Event_OnLevelUp();
}

void UIEventInteractiveSystem::Send_Event_OnChangeCashValue(int value, eLocalCategory type) {
    // One list serves all categories, so a handler has to look at type before it uses value.
    const auto payload = cashEventData;
    payload->value = value;
    payload->type = type;
    myEvent->Send_Event_OnChangeCashValue(payload);
}

void UIEventInteractiveSystem::Send_Event_OnEtcBoxIconOnOff(bool isOpen) {
    myEvent->Send_Event_EtcBoxIconOnOff(isOpen);
}

void UIEventInteractiveSystem::Send_Event_OnUpgradeHud(int uID) {
    myEvent->Send_Event_UpgradeHud(uID);
}

void UIEventInteractiveSystem::Send_CheckGlobalPanelNoti() {
    myEvent->Send_CheckGlobalPanelNoti();
}

void UIEventInteractiveSystem::Send_ItemGetEvent(bool needSendPacket, eLocalCategory category, bool isLocalUI,
                                                 const Vector3& pos, int TID, int count, const std::string& iconDesc,
                                                 int order, const Action<>& callBack) {
    // All nine fields are written on each send. An empty callBack therefore clears the one before
    // it, which would otherwise still be there for the next item. The payload holds the last
    // callback, and whatever it captured, until another send replaces it.
    const auto payload = itemGetEventData;
    payload->needSendPacket = needSendPacket;
    payload->categoryType = category;
    payload->isLocalUI = isLocalUI;
    payload->pos = pos;
    payload->TID = TID;
    payload->Count = count;
    payload->iconDesc = iconDesc;
    payload->order = order;
    payload->OnComplete = callBack;
    myEvent->Send_UIItemGetEvent(payload);
}

void UIEventInteractiveSystem::Send_UpdateUIEvent(Define_UI::eMenu menu) {
    // The menu is the whole message. Handlers of all menus share this list, so each has to compare
    // cur_Sel_Menu with its own.
    const auto payload = updateUIEventData;
    payload->cur_Sel_Menu = menu;
    myEvent->Send_UpdatUIEvent(payload);
}

void UIEventInteractiveSystem::Send_Event_EnvironmentEvent(eLocalCategory menu, int changeCount, bool isAnimatorShow) {
    const auto payload = enviromentData;
    payload->menu = menu;
    payload->changeCount = changeCount;
    payload->isAnimatorShow = isAnimatorShow;
    myEvent->Send_Event_EnvironmentEvent(payload);
}

void UIEventInteractiveSystem::Send_Event_FishHudbyEnviroment(Define_UI::eHudEnvState envState) {
    const auto payload = hudEnvioromentData;
    payload->envState = envState;
    myEvent->Send_Event_FishHudbyEnviroment(payload);
}

void UIEventInteractiveSystem::Send_Event_MoneyBar() {
    myEvent->Send_Event_MoneyBarEvent();
}

void UIEventInteractiveSystem::Send_Event_TextNoti(const Handle<Node>& parent, const Vector3& local,
                                                   const std::string& text, float fontSize) {
    // TextNotiSystem writes into this payload: for a null parent it fills in its own root and the
    // centre of the layer. Setting parent and position on each send keeps those values out of the
    // next notice. After a centred notice, one sent with parent A and position (10, 20, 0) carries
    // exactly these.
    const auto payload = textNotiEventData;
    payload->tempParent = parent;
    payload->localPos = local;
    payload->text = text;
    payload->fontSize = fontSize;
    myEvent->Send_Event_TextNotiEvent(payload);
}

void UIEventInteractiveSystem::Send_HudActiveEvent(bool active) {
    myEvent->Send_Event_HUD(active);
}

void UIEventInteractiveSystem::Send_FollowCamEvent(const Handle<Node>& target, int uID, float distance,
                                                   const Action<>& endcallback, bool closeAllPopup) {
    // This payload is shared with Send_FocusCamEvent, although the two raise different lists.
    // endcallback is only stored here; running it is left to the handler that moves the camera.
    const auto payload = camEventData;
    payload->target = target;
    payload->uID = uID;
    payload->distance = distance;
    payload->followEndCallback = endcallback;
    payload->closeAllPopup = closeAllPopup;
    myEvent->Send_FollowCamEvent(payload);
}

void UIEventInteractiveSystem::Send_FocusCamEvent(const Handle<Node>& target, float distance) {
    // Only target and distance belong to this event. The other fields of the shared payload keep
    // what the last follow left: after a follow with uID 7, uID still reads 7. A handler of
    // Event_FishCreationCamEvent should therefore go by these two alone.
    const auto payload = camEventData;
    payload->target = target;
    payload->distance = distance;
    myEvent->Send_FishCreationCamEvent(payload);
}

void UIEventInteractiveSystem::Send_EnableMobileCamEvent(bool enable) {
    myEvent->Send_EnableMobileCam(enable);
}

void UIEventInteractiveSystem::Send_Event_OnChangeCamera(Define_UI::eMenu selMenu, const Handle<Camera>& camera) {
    const auto payload = changeCameraEventData;
    payload->cur_Sel_Menu = selMenu;
    payload->cam = camera;
    myEvent->Send_Event_OnChangeCamera(payload);
}

void UIEventInteractiveSystem::Send_UIPlayCutSceneEvent(Define_UI::eMenu menuType, const std::string& cutSceneName) {
    const auto payload = uiPlayCutSceneEventData;
    payload->cur_Sel_Menu = menuType;
    payload->playCutSceneName = cutSceneName;
    myEvent->Send_UIPlayCutSceneEventData(payload);
}

void UIEventInteractiveSystem::Send_Event_OnPopupClosed() {
    myEvent->Send_Event_OnPopupClosed();
}

void UIEventInteractiveSystem::Send_Event_OnEndHudTimerEvent(int entityType) {
    myEvent->Send_Event_EndHudTimerEvent(entityType);
}

void UIEventInteractiveSystem::Send_Event_OnFishGaugeOnOff(Define_UI::eMenu menu, int64_t endTime, int64_t totalTime,
                                                           bool isClose, int uID) {
    // Both times go out as given, with no conversion and no check of one against the other, so
    // sender and handler have to agree on the unit.
    const auto payload = fishGaugeData;
    payload->eMenu = menu;
    payload->endTime = endTime;
    payload->totalTime = totalTime;
    payload->isClose = isClose;
    payload->uID = uID;
    myEvent->Send_Event_FishGaugeOnOff(payload);
}

void UIEventInteractiveSystem::Send_Event_OnTooltip(const ToolTipInfoData& tooltipData) {
    const auto payload = tooltipEventData;
    // Copies the whole description, arrays and strings included, so the caller may change or drop
    // its own at once. To hide the tooltip, send a ToolTipInfoData whose attach is not set.
    payload->tooltipData = tooltipData;
    myEvent->Send_Event_OnTooltip(payload);
}

void UIEventInteractiveSystem::Send_Event_OnTooltipChangeTarget(const Handle<Node>& target) {
    // Has a payload of its own, so moving the tooltip to another node leaves the contents last
    // sent by Send_Event_OnTooltip as they are.
    const auto payload = uiTooltipTargetData;
    payload->targetObj = target;
    myEvent->SendEvent_OnTooltipChangeTarget(payload);
}

void UIEventInteractiveSystem::Send_Event_OnExpandStructure(EntityUID uid, Define_UI::eMenu menu) {
    const auto payload = uiExpandEventData;
    payload->uid = uid;
    payload->cur_Menu = menu;
    myEvent->Send_Event_OnExpandStructure(payload);
}

void UIEventInteractiveSystem::Send_Event_OnExpandHudOn(int uID) {
    myEvent->Send_Event_ExpandHudOn(uID);
}

void UIEventInteractiveSystem::Send_Event_OnExpandArea(int openarea) {
    // The area and its result both carry openarea, but in separate payloads. A handler of this
    // event can raise the result for area 3 without changing what the remaining handlers read
    // here.
    const auto payload = uiexpandAreaEventData;
    payload->openarea = openarea;
    myEvent->Send_Event_OnExpandArea(payload);
}

void UIEventInteractiveSystem::Send_Event_OnExpandResult(int openarea) {
    const auto payload = uiexpandResultEventData;
    payload->openarea = openarea;
    myEvent->Send_Event_OnExpandResult(payload);
}

void UIEventInteractiveSystem::Send_Event_OnExpandResultClose(const Handle<MapExpandManager>& mapExpandManager) {
    const auto payload = uiexpandResultCloseEventData;
    payload->mapExpandManager = mapExpandManager;
    myEvent->Send_Event_OnExpandResultClose(payload);
}

void UIEventInteractiveSystem::Send_Event_OnConstruct(EntityUID uid, Actor::eState state) {
    const auto payload = uiConstructEventData;
    payload->uid = uid;
    payload->constructState = state;
    myEvent->Send_Event_OnConstruct(payload);
}

void UIEventInteractiveSystem::Send_Event_OnPlaceStructure(Define_UI::EditBuildingState state) {
    const auto payload = uiPlaceableData;
    payload->cur_State = state;
    myEvent->Send_Event_OnPlaceStructure(payload);
}

void UIEventInteractiveSystem::Send_Event_ShaderEvent(bool isSelected, bool isShaderOff) {
    const auto payload = ShaderEventData;
    payload->IsSelected = isSelected;
    payload->IsShaderOff = isShaderOff;
    myEvent->Send_ShaderEvent(payload);
}

void UIEventInteractiveSystem::Send_UIEditPanelEvent(Define_UI::EditBuildingUIMenuType state, int buildingTID,
                                                     int buildingLevel, Define_UI::eShopSubMenu menu,
                                                     int objectShopIndex) {
    // buildingTID and buildingLevel are both plain ints side by side in the parameter list, so
    // swapped arguments would compile without a word.
    const auto payload = UIEditPanelActiveData;
    payload->editState = state;
    payload->buildingTID = buildingTID;
    payload->buildingLevel = buildingLevel;
    payload->eMenu = menu;
    payload->objectShopIndex = objectShopIndex;
    myEvent->Send_Event_UIEditPanelActive(payload);
}

void UIEventInteractiveSystem::Send_Event_OnStopScrollDrag() {
    myEvent->Send_Event_StopScrollDrag();
}

void UIEventInteractiveSystem::Send_Event_OnStopBeginDrag() {
    myEvent->Send_Event_StopBeginDrag();
}

void UIEventInteractiveSystem::Send_Event_OnResponseCreateProduction(Define_UI::eMenu menu, const Value& product) {
    // Nothing here checks that product holds what menu implies. The sender and the handlers of
    // that menu have to agree on it.
    const auto payload = uiCreateProductEventData;
    payload->cur_Menu = menu;
    payload->product = product;
    myEvent->Send_Event_OnResponseCreateProduction(payload);
}

void UIEventInteractiveSystem::Send_Event_OnResponseProductAcquire(EntityUID uid, Define_UI::eMenu menu,
                                                                   const std::vector<int>& productIDs) {
    // The ids are copied into the payload, and an empty list is sent like any other, so a handler
    // must not take a first element for granted.
    const auto payload = productsAcquireData;
    payload->uid = uid;
    payload->cur_Menu = menu;
    payload->productIDs = productIDs;
    myEvent->Send_Event_OnResponseProductAcquire(payload);
}

void UIEventInteractiveSystem::Send_Event_UICropClickEvent(Define_UI::eMenu menu, int TID, const Handle<Node>& uiObj,
                                                           const Vector2& scale) {
    const auto payload = uiCropClickEventData;
    payload->cur_Sel_Menu = menu;
    payload->objectID = TID;
    payload->uiObj = uiObj;
    payload->scale = scale;
    myEvent->Send_UICropClickEvent(payload);
}

void UIEventInteractiveSystem::Send_CropHarvestEvent(int TID, const Vector3& pos) {
    const auto payload = uiCropHarvestEventData;
    payload->TID = TID;
    payload->pos = pos;
    // The menu is fixed for this event, and callers cannot choose another. Handlers that sort
    // events by cur_Sel_Menu can treat it like the rest.
    payload->cur_Sel_Menu = Define_UI::eMenu::Crop_Harvest;
    myEvent->Send_UICropHarvestEvent(payload);
}

void UIEventInteractiveSystem::Send_MakeItemlistUpdate() {
    myEvent->Send_MakeItemlistUpdate();
}

void UIEventInteractiveSystem::Send_SelectUIItemEvent(Define_UI::eMenu menu, int index, const Value& data) {
    // index is passed on without a range check; whoever uses it to reach into a list has to test
    // it first.
    const auto payload = selectUIItemData;
    payload->cur_Sel_Menu = menu;
    payload->index = index;
    payload->Data = data;
    myEvent->Send_SelectUIItemEvent(payload);
}

void UIEventInteractiveSystem::Send_Event_AttachMakeList(Define_UI::eMenu menu, const Handle<Node>& target, int TID) {
    const auto payload = uiAttachMakeListData;
    payload->menu = menu;
    payload->attachTarget = target;
    payload->TID = TID;
    myEvent->Send_Event_AttachMakeList(payload);
}

void UIEventInteractiveSystem::Send_Event_OnClickItemManage(int tid, int index, bool longTouch) {
    const auto payload = clickitemManageData;
    payload->tid = tid;
    payload->index = index;
    payload->longtouch = longTouch;
    myEvent->Send_Event_ClickItemManage(payload);
}

void UIEventInteractiveSystem::Send_Event_OnAddProductionQueue(EntityUID uid, Define_UI::eMenu type,
                                                               const Ref<Items_Data>& item, const Value& product) {
    // item is shared with the sender and not copied, so a handler sees later changes to that
    // Items_Data. The payload also keeps it alive until the next send replaces it.
    const auto payload = uiProductionData;
    payload->buildingUID = uid;
    payload->cur_Sel_menu = type;
    payload->itemData = item;
    payload->product = product;
    myEvent->Send_Event_OnAddProductionQueue(payload);
}

void UIEventInteractiveSystem::Send_Event_OnGetFinishedProduction(EntityUID uid, int itemTID, int holdIndex,
                                                                  bool isSkiped) {
    const auto payload = uiProductFinishedData;
    payload->buildingUID = uid;
    payload->itemTID = itemTID;
    payload->holdIndex = holdIndex;
    payload->isSkiped = isSkiped;
    myEvent->Send_Event_OnGetFinishedProduction(payload);
}

void UIEventInteractiveSystem::Send_Event_OnExpandQueueSlot(EntityUID uid, Define_UI::eMenu type) {
    const auto payload = uiProductQueueData;
    payload->buildingUID = uid;
    payload->cur_Sel_menu = type;
    myEvent->Send_Event_OnExpandQueueSlot(payload);
}

void UIEventInteractiveSystem::Send_Event_OnAddStorage(int TID, int count) {
    const auto payload = uiProductStorageData;
    payload->itemTID = TID;
    payload->itemCount = count;
    myEvent->Send_Event_OnAddStorage(payload);
}

void UIEventInteractiveSystem::Send_Event_OnConfirmSkip(eSkipType type, const Value& data) {
    const auto payload = confirmSkipEventData;
    payload->type = type;
    payload->data = data;
    myEvent->Send_Event_OnConfirmSkip(payload);
}

void UIEventInteractiveSystem::Send_Event_OnCheckSkip(int cost, eSkipType type, const Value& entity, unsigned slotUID) {
    // The cost is sent along with the type and the entity, so a handler need not work it out
    // again. slotUID is unsigned: a caller that passes -1 for no slot would send 4294967295 where
    // unsigned has 32 bits.
    const auto payload = checkSkipEventData;
    payload->cost = cost;
    payload->skipType = type;
    payload->entity = entity;
    payload->slotUID = slotUID;
    myEvent->Send_Event_OnCheckSkip(payload);
}

void UIEventInteractiveSystem::Send_Event_OnStorageItemClick(int itemTID, int count, const Handle<Node>& obj) {
    const auto payload = uiStorageItemEventData;
    payload->TID = itemTID;
    payload->Count = count;
    payload->obj = obj;
    myEvent->Send_Event_OnStorageItemClick(payload);
}

void UIEventInteractiveSystem::Send_Event_UIBreedEvent(Define_UI::eBreedSlotType slotType, int slotID, int fishID,
                                                       int64_t tick) {
    // Shares breedEventData with Send_Event_UIBreedUpdateEvent. Both write all four fields, so
    // nothing is left over from the other.
    const auto payload = breedEventData;
    payload->slotType = slotType;
    payload->slotID = slotID;
    payload->fishID = fishID;
    payload->tick = tick;
    myEvent->Send_Event_UIBreedEvent(payload);
}

void UIEventInteractiveSystem::Send_Event_UIBreedUpdateEvent(Define_UI::eBreedSlotType slotType, int slotID, int fishID,
                                                             int64_t tick) {
    // Sent from inside a handler of Event_UIBreedEvent, this changes what the handlers after it
    // read: if the outer send was for slot 1 and this one is for slot 2, they find slot 2.
    const auto payload = breedEventData;
    payload->slotType = slotType;
    payload->slotID = slotID;
    payload->fishID = fishID;
    payload->tick = tick;
    myEvent->Send_Event_UIBreedUpdateEvent(payload);
}

void UIEventInteractiveSystem::Send_Event_UIBreedRateItemEvent(int itemID, int fishID) {
    const auto payload = breedRateEventData;
    payload->itemID = itemID;
    payload->fishID = fishID;
    myEvent->Send_Event_UIBreedRateItemEvent(payload);
}

void UIEventInteractiveSystem::Send_Event_BreedHudEvent(bool isOn) {
    myEvent->Send_Event_BreedHudEvent(isOn);
}

void UIEventInteractiveSystem::Send_FishCreationEvent(int TID, const Vector3& pos) {
    const auto payload = fishCreationEventData;
    payload->TID = TID;
    payload->pos = pos;
    myEvent->Send_FishCreationEvent(payload);
}

void UIEventInteractiveSystem::Send_FishCreateTimelineEvent(const Handle<StructureEntity>& entity, int uid,
                                                            Protocol::Fish_eStatus status,
                                                            const Ref<Fish_Data>& fishData,
                                                            const Event::FishMaker& createFishAction,
                                                            const Action<>& finishAction) {
    // No payload is filled here. UIEvent builds a new one for each raise, and only when the list
    // has a handler, so without one neither of the two actions is kept or run.
    myEvent->Send_EnableCreateFishTimeline(entity, uid, status, fishData, createFishAction, finishAction);
}

void UIEventInteractiveSystem::Send_FishCreateBackground() {
    myEvent->Send_FishCreateBackground();
}

void UIEventInteractiveSystem::Send_StoneTouchEvent(bool active) {
    myEvent->Send_TouchStoneEvent(active);
}

void UIEventInteractiveSystem::Send_Event_OnFishBookClick(int itemTID, const Handle<Node>& obj) {
    const auto payload = uiFishbookItemEventData;
    payload->TID = itemTID;
    payload->obj = obj;
    myEvent->Send_Event_OnFishBookClick(payload);
}

void UIEventInteractiveSystem::Send_Event_OnCloseSellFishData() {
    myEvent->Send_Event_OnCloseSellFish();
}

void UIEventInteractiveSystem::Send_Event_OnOpenFishManagePopup(int tid, bool longTouch, const Vector2& pos) {
    // Made new for each send, unlike its neighbours, so a handler that keeps the Ref still has
    // this press's values after the next one.
    const auto payload = MakeRef<Event::OpneFishManageData>();
    payload->TID = tid;
    payload->LongTouch = longTouch;
    payload->Pos = pos;
    myEvent->Send_Event_OpenFishManagePopup(payload);
}

void UIEventInteractiveSystem::Send_Event_OnInputIngredient(int id) {
    myEvent->Send_Event_InputIngreditent(id);
}

void UIEventInteractiveSystem::Send_Evnet_OnFishProcessStateChange(int iconID) {
    myEvent->Send_Evnet_FishProcessStateChange(iconID);
}

void UIEventInteractiveSystem::Send_Event_OnRecipeScrollClick(int recipeID) {
    myEvent->Send_Event_RecipeScrollClick(recipeID);
}

void UIEventInteractiveSystem::Send_Event_OnCenterRecipeID(int recipeID) {
    myEvent->Send_Event_CenterRecipeID(recipeID);
}

void UIEventInteractiveSystem::Send_Event_OnFishCountChange(int uID, Protocol::Fish_eStatus status) {
    // The payload comes from the constructor, not from IntEventData. It carries the fish's uID and
    // status but no count, so a handler that shows a number has to get it elsewhere.
    const auto payload = fishCountData;
    payload->uID = uID;
    payload->status = status;
    myEvent->Send_Event_FishCountChange(payload);
}

void UIEventInteractiveSystem::Send_Event_OnChangeEffectID(int changeFxID) {
    myEvent->Send_Event_ChangeEffectID(changeFxID);
}

void UIEventInteractiveSystem::Send_Event_OnCoralTreeDrag(float rate) {
    // The rate is not clamped: 1.5 goes out as 1.5. The end of the drag carries no rate, so a
    // handler that needs the final value has to remember the last one it got here.
    myEvent->Send_Event_CoralTreeDrag(rate);
}

void UIEventInteractiveSystem::Send_Event_OnCoralTreeDragEnd() {
    myEvent->Send_Event_CoralTreeDragEnd();
}

void UIEventInteractiveSystem::Send_Event_OnEndBoxOpenAni() {
    myEvent->Send_Event_EndBoxOpenAni();
}

void UIEventInteractiveSystem::Send_ReqTetraQuestUpdateUIEvent() {
    // Raises Event_TetraQuestUpdateUIEvent, whose name lacks the Req of this function. It is a
    // different list from the Event_ReqTetraQuestUpdateList that Send_ReqTetraQuestUpdateList
    // raises.
    myEvent->Send_TetraQuesUpdateUIEvent();
}

void UIEventInteractiveSystem::Send_ReqTetraQuestListEvent() {
    myEvent->Send_ReqTetraQuestListEvent();
}

void UIEventInteractiveSystem::Send_ReqTetraQuestUpdateList() {
    myEvent->Send_ReqTetraQuestUpdateList();
}

void UIEventInteractiveSystem::Send_ReqTetraQuestAddItemEvent() {
    myEvent->Send_ReqTetraQuestAddItemEvent();
}

void UIEventInteractiveSystem::Send_ReqTetraQuestReward(int slotID) {
    // Reward, give up and reset each have their own list, and all three carry nothing but the
    // slot. A handler put on the wrong list would still compile, as the types are the same.
    myEvent->Send_ReqTetraQuestRewardEvent(slotID);
}

void UIEventInteractiveSystem::Send_ReqTetraQuestGiveUp(int slotID) {
    myEvent->Send_ReqTetraQuestGiveUpEvent(slotID);
}

void UIEventInteractiveSystem::Send_ReqTetraQuestResetCoolTime(int slotID) {
    myEvent->Send_ReqTetraQuestResetCoolTimeEvent(slotID);
}

void UIEventInteractiveSystem::Send_UITutorialEvent(Define_UI::eTutorialUIType tutorialType,
                                                    Define_UI::eTutorialType nextTutorialType,
                                                    const std::string& text) {
    // The text is replaced on each send, so an empty one clears the words of the step before.
    const auto payload = tutorialUIEventData;
    payload->uiType = tutorialType;
    payload->nextTutorialType = nextTutorialType;
    payload->desc = text;
    myEvent->Send_TutorialUIEvent(payload);
}

void UIEventInteractiveSystem::Send_TutorialEndEvent(bool active) {
    myEvent->Send_Event_TutorialEnd(active);
}

void UIEventInteractiveSystem::Send_ReqDailyQuestRefreshEvent() {
    myEvent->Send_Event_RefreshDailyQuest();
}

void UIEventInteractiveSystem::Send_Event_OnSelectQuestItem(Protocol::eReqQuestType chapterType, int nID,
                                                            bool isChapter) {
    // The three values belong together: m_nID is sent with the quest type and the chapter flag,
    // and all are written each time, so none is left from an earlier selection.
    const auto payload = m_cSelectQuestItemEvent;
    payload->m_eQuestChapterType = chapterType;
    payload->m_nID = nID;
    payload->m_isChapter = isChapter;
    myEvent->Send_Event_OnSelectQuestItem(payload);
}

void UIEventInteractiveSystem::Send_BuyItemWithCashUIEvent() {
    // The list carries a bool, but there is none to choose here: UIEvent fills in false.
    myEvent->Send_BuyItemWithCashEvent();
}

void UIEventInteractiveSystem::Send_Event_OnBuyShopItem(eUIMenuType itemType, int itemTID,
                                                        const std::vector<int>& materialIDs,
                                                        const std::vector<int>& counts, int level) {
    // The two vectors are copied separately and their lengths are not compared. If handlers read
    // counts by the index of a material, the caller has to pass as many counts as ids: three ids
    // with two counts would leave the third without one.
    const auto payload = shopItemData;
    payload->eUIMenuType = itemType;
    payload->objTID = itemTID;
    payload->materialIDs = materialIDs;
    payload->counts = counts;
    payload->objLevel = level;
    myEvent->Send_Event_OnBuyShopItem(payload);
}

void UIEventInteractiveSystem::Send_Event_OnBuyCashShopItem(bool buy, const Ref<Event::ItemResults>& resultData) {
    const auto payload = shopItemResultData;
    payload->isSucess = buy;
    // The results are shared, not copied, and stay alive in the payload until the next send.
    // Nothing here ties them to buy, so a handler should look at isSucess and test the Ref before
    // reading them.
    payload->itemResultDic = resultData;
    myEvent->Send_Event_BuyCashShopItem(payload);
}

void UIEventInteractiveSystem::Send_Event_OnShowBuildingDetailInfo(int tID, bool show, float posX,
                                                                   const std::vector<int>& notEnoughIDs) {
    // With show false the other fields are still written from the arguments, so a handler that
    // hides the panel should not expect the last shown building in them.
    const auto payload = buildinginfoData;
    payload->tID = tID;
    payload->show = show;
    payload->posX = posX;
    payload->notenoughIDs = notEnoughIDs;
    myEvent->Send_Event_ShowBuildingDetailInfo(payload);
}

void UIEventInteractiveSystem::Send_Event_OnShopFixedItemCheck(int itemID) {
    myEvent->Send_Event_ShopFixedItemCheck(itemID);
}

}  // namespace Game
