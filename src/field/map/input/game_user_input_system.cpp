/*
 * Fills the hub's seven shared payloads and raises the matching handler lists. Initialize makes
 * the events and payloads, and the senders use them without a check, so it must complete before
 * the first send. The pick, release, down and drag senders differ only in the handler list they
 * choose and share one payload through SendInputControl. A handler that sends the same kind of
 * event again overwrites the payload that the remaining handlers of the outer send are about to
 * read. InputHub and InputEvents give other code access by looking the hub and its events up in
 * the framework.
 */
#include "field/map/input/game_user_input_system.h"

#include "framework/core/framework.h"

namespace Game {

void GameUserInputSystem::Initialize() {
    // Without a framework the events and payloads stay null, so no sender may be called after this
    // early return.
    if (!Framework::Get()) return;
    myEvent = Framework::MakeEvent<Event>(true);
    menuBtnData = MakeRef<Event::UIMenuBtnEventData>();
    objBtnData = MakeRef<Event::UIObjEventData>();
    cropSelectData = MakeRef<Event::UICropSeedEventData>();
    harvestData = MakeRef<Event::UIHarvestEventData>();
    controlStateEventData = MakeRef<Event::ControlStateEventData>();
    menuCloseData = MakeRef<Event::UIMenuCloseEventData>();
    uiInputControlData = MakeRef<Event::UIInputControlEventData>();
}

void GameUserInputSystem::Send_ButtonEventDown() {
    myEvent->Send_UIButtonDown(true);
}

void GameUserInputSystem::Send_MenuBtnEvent(eMenu menu, const Values& parameters) {
    menuBtnData->cur_Sel_Menu = menu;
    // Written even when the caller gave no parameters, so the previous menu's values cannot reach
    // this menu's handlers.
    menuBtnData->parameters = parameters;
    myEvent->Send_UIMenuBtnEventData(menuBtnData);
}

void GameUserInputSystem::Send_MenuCloseEvent(eMenu menu, bool isCloseAll, const Values& parameters) {
    menuCloseData->cur_CloseMenu = menu;
    menuCloseData->isCloseAll = isCloseAll;
    menuCloseData->parameters = parameters;
    myEvent->Send_UIMenuCloseEvent(menuCloseData);
}

void GameUserInputSystem::Send_CropSeedEvent(int seedTID, const Handle<Node>& uiObject) {
    cropSelectData->currentMenu = eMenu::Select_Seed;
    cropSelectData->ObjectTID = seedTID;
    cropSelectData->uiObject = uiObject;
    myEvent->Send_UICropSeedEventData(cropSelectData);
}

void GameUserInputSystem::Send_HarvestEvent(const Handle<Node>& uiObject) {
    harvestData->currentMenu = eMenu::Crop_Harvest;
    harvestData->uiObject = uiObject;
    myEvent->Send_UIHarvestEventData(harvestData);
}

void GameUserInputSystem::Send_UIObjEventData(eMenu menu, int objTID, bool centerPos, const std::vector<float>* pos) {
    objBtnData->cur_Sel_Menu = menu;
    objBtnData->objTID = objTID;
    objBtnData->centerPos = centerPos;
    // A vector with fewer than three values makes at() throw; the payload's other fields are then
    // already changed, but no handler runs. Further values are ignored.
    objBtnData->pos = pos ? Vector3(pos->at(0), pos->at(1), pos->at(2)) : Vector3(0);
    myEvent->Send_UIObjEventData(objBtnData);
}

void GameUserInputSystem::Send_Event_ChangeControlState(eControlState state) {
    controlStateEventData->controlState = state;
    myEvent->Send_Event_ChangeControlState(controlStateEventData);
}

void GameUserInputSystem::Send_Event_OnEditSameObject(bool same) {
    myEvent->Send_Event_OnEditSameObject(same);
}

// Calls the given handler list directly instead of going through the event's own Send methods. The
// payload holds on to the pointer event until the next send replaces it, with null when the caller
// passes none.
void GameUserInputSystem::SendInputControl(const Handlers<Ref<Event::UIInputControlEventData>>& list, eMenu menu,
                                           const Ref<PointerEvent>& pointer) {
    uiInputControlData->cur_Sel_Menu = menu;
    uiInputControlData->pointerData = pointer;
    list(uiInputControlData);
}

void GameUserInputSystem::Send_Event_OnUIInputPick(eMenu menu, const Ref<PointerEvent>& pointer) {
    SendInputControl(myEvent->Event_OnUIInputPick, menu, pointer);
}

void GameUserInputSystem::Send_Event_OnUIInputRelease(eMenu menu, const Ref<PointerEvent>& pointer) {
    SendInputControl(myEvent->Event_OnUIInputRelease, menu, pointer);
}

void GameUserInputSystem::Send_Event_OnUIInputDown(eMenu menu, const Ref<PointerEvent>& pointer) {
    SendInputControl(myEvent->Event_OnUIInputDown, menu, pointer);
}

void GameUserInputSystem::Send_Event_OnUIInputBeginDrag(eMenu menu, const Ref<PointerEvent>& pointer) {
    SendInputControl(myEvent->Event_OnUIInputBeginDrag, menu, pointer);
}

void GameUserInputSystem::Send_Event_OnUIInputDrag(eMenu menu, const Ref<PointerEvent>& pointer) {
    SendInputControl(myEvent->Event_OnUIInputDrag, menu, pointer);
}

void GameUserInputSystem::Send_Event_OnUIInputEndDrag(eMenu menu, const Ref<PointerEvent>& pointer) {
    SendInputControl(myEvent->Event_OnUIInputEndDrag, menu, pointer);
}

Handle<GameUserInputSystem> InputHub() {
    return Framework::GetGameSystem<GameUserInputSystem>();
}

Ref<GameUserInputSystem::Event> InputEvents() {
    return Framework::GetEvent<GameUserInputSystem::Event>();
}

}  // namespace Game
