/*
 * Fills small popups from data tables. The reward window shows one cell for each icon of a reward
 * row, copying a sample cell when it runs short and reusing the copies later. The alarm window
 * pairs the template's switches with the push rules by position and passes each change on to the
 * local push settings.
 */
#include "mainscreen/windows/ui_small_windows.h"

#include "data/tables/push_rule_table.h"
#include "data/tables/reward_table.h"
#include "features/events/push/local_push.h"
#include "features/production/windows/material_item_object.h"
#include "field/map/input/game_user_input_system.h"
#include "framework/util/go.h"
#include "platform/canvas/text.h"
#include "platform/scene/describe.h"
#include "platform/scene/type.h"
#include "ui/bus/ui_event_interactive_system.h"
#include "ui/widgets/controls/nrvw_toggle.h"

namespace Game {

NEROVA_DESCRIBE(UIRewardWindow, FIELDS(gridLayoutGroup, sampleObject));
NEROVA_COMPONENT(UIRewardWindow);

NEROVA_DESCRIBE(UIBoostWindow, FIELDS(tmp_Title, tmp_Description, tmp_Button, tmp_Value));
NEROVA_COMPONENT(UIBoostWindow);

void UIRewardWindow::_OnInitialize(const Values& values) {
    PopupUI::_OnInitialize(values);
    gameUserInputSystem = InputHub();
    uiEventInteractiveSystem = UIBus();
    PrepareRewardObject();
}

void UIBoostWindow::_OnInitialize(const Values& values) {
    PopupUI::_OnInitialize(values);
    gameUserInputSystem = InputHub();
}

void UIRewardWindow::PrepareRewardObject() {
    rewardList.clear();
    // The sample itself serves as cell 0, so a reward with one icon needs no copy.
    if (sampleObject) rewardList.push_back(sampleObject);
}

void UIRewardWindow::AddEventListener() {
    if (InputEvents()) Listen(&GameUserInputSystem::Event::Event_UIMenuEvent, &UIRewardWindow::OnUIButtonEvent);
}

void UIRewardWindow::SetRewardWindow(int rewardID) {
    const auto rewards = Framework::RequireTable<Reward_Table>();
    // An id without a row leaves rewardData empty, and SetRewardItems then hides all the cells.
    rewardData = rewards->GetData(rewardID);
    SetRewardItems();
}

void UIRewardWindow::SetRewardItems() {
    const int count = rewardData ? static_cast<int>(rewardData->IconIds.size()) : 0;
    // Cells left from a larger reward are hidden first: with 5 cells and 2 icons, cells 0 and 1
    // stay on and 2 to 4 go off.
    for (int index = 0; index < std::ssize(rewardList); ++index) rewardList[index]->GetNode()->SetActive(index < count);
    for (int index = 0; index < count; ++index) {
        const auto cell = GetRewardItemObject(index);
        cell->GetNode()->SetActive(true);
        // The list of counts may be shorter than that of icons; an icon without a count gets 0.
        const int amount = index < std::ssize(rewardData->RewardCount) ? rewardData->RewardCount[index] : 0;
        // An id or a count of 0 leaves the cell as it was.
        if (rewardData->IconIds[index] != 0 && amount != 0) cell->Initialize(rewardData->IconIds[index], amount);
    }
}

// Grows the list until it holds the index. SetRewardItems asks in rising order, so a call makes
// one copy at most. A copy needs sampleObject to be set.
Handle<MaterialItemObject> UIRewardWindow::GetRewardItemObject(int index) {
    while (std::ssize(rewardList) <= index) {
        const Handle<Node> copy = Instantiate(sampleObject->GetNode(), gridLayoutGroup);
        copy->SetLocalPosition(Vector3(0));
        rewardList.push_back(copy->GetComponent<MaterialItemObject>());
    }
    return rewardList[index];
}

NEROVA_DESCRIBE(UIAlarmPopupWindow, FIELDS(toggleBtns));
NEROVA_COMPONENT(UIAlarmPopupWindow);

void UIAlarmPopupWindow::Open(const Values& values) {
    PopupUI::Open(values);
    localPush = LocalPush::Get();
    // Positions in this list must match those of the switches, so it is built anew at each
    // opening.
    pushToggleList.clear();
    // A switch that no rule stands behind would turn nothing, so only the rules' switches are shown.
    for (const auto& toggle : toggleBtns) toggle->GetNode()->SetActive(false);
    const auto rules = Framework::RequireTable<PushRuleTable>();
    int index = 0;
    for (const auto& [id, rule] : rules->GetContainerList()) {
        InitializeToggleBtn(index++, rule->pushType, rule->pushParam);
    }
}

void UIAlarmPopupWindow::InitializeToggleBtn(int index, ePushType type, int parameter) {
    // Rules beyond the last switch are dropped before they reach pushToggleList, which keeps the
    // two lists in step.
    if (index >= std::ssize(toggleBtns)) return;
    const auto& toggle = toggleBtns[index];
    toggle->GetNode()->SetActive(true);
    // Without the push service the switch shows as off.
    toggle->SetToggleOn(localPush && localPush->IsLocalPushOn(type, parameter));
    toggle->index = index;
    toggle->TogglOnActionByIndex({this, &UIAlarmPopupWindow::OnToggleValueChanged});
    // The entry is added last. If setting the switch above fires an action left from an earlier
    // opening, OnToggleValueChanged finds no entry at that index yet and returns without changing
    // a setting.
    pushToggleList.push_back({type, parameter});
}

void UIAlarmPopupWindow::OnToggleValueChanged(int index, bool isOn) {
    if (index < 0 || index >= std::ssize(pushToggleList)) return;
    const PushToggleData& entry = pushToggleList[index];
    if (!localPush) return;
    // These two types pass the rule's own parameter, so a LandmarkTime rule with parameter 3
    // passes 3. Other types pass the switch's state, 1 for on and 0 for off.
    const bool hasParameter = entry.type == ePushType::LandmarkTime || entry.type == ePushType::ExpeditionEnd;
    localPush->SetLocalPushSetting(entry.type, hasParameter ? entry.param : static_cast<int>(isOn));
}

}  // namespace Game
