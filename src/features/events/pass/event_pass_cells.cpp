/*
 * Fills the two kinds of row in the event pass lists and turns taps on them into packets. The list
 * hands a record to ScrollCellContent, which stores it and redraws the cell; later changes go into
 * that same record before another redraw. Claims and point purchases are only queued here, and a
 * level row shows a claim as done once SetIsGetReward is called. The filling of the buy row is a
 * handshake with the window: GaugeEffect starts it, FillGauge reports its end through
 * SendMsgNextItemChange, and the next row answers with SetEndGaugeEffect.
 */
#include "features/events/pass/event_pass_cells.h"

#include "data/account/user_account_system.h"
#include "data/util/gui.h"
#include "features/events/pass/ui_event_pass_window.h"
#include "framework/util/std.h"
#include "net/game_network_system.h"
#include "packets/event_packets.h"
#include "packets/item_packets.h"
#include "platform/canvas/controls/button.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "platform/core/time.h"
#include "platform/render/particle_system.h"
#include "platform/scene/describe.h"
#include "platform/scene/type.h"
#include "protocol/enum_values.h"
#include "ui/bus/ui_event_interactive_system.h"
#include "ui/text/local_string.h"
#include "ui/window/popup_manager.h"
#include "ui/window/system_popup_manager.h"

namespace Game {
namespace {

constexpr float kNoticeFontSize = 50;
// A level record is drawn only when its event ID is above this, which rules out both the default 0
// and the -999 of the row that ends the list.
constexpr int kFillerEvent = 0;
constexpr int kFirstStoredItem = 7;

void SetActive(const Handle<Node>& node, bool isActive) {
    if (node) node->SetActive(isActive);
}

void MakeButtonsUsable(const Handle<Node>& root) {
    for (const auto& button : root->GetComponentsInChildren<Button>(true)) button->SetInteractable(true);
}

// The result can be null when the window isn't found, so callers test it before use.
Handle<UIEventPassWindow> OpenPassWindow() {
    return FindWindow("UIEventPassWindow").As<UIEventPassWindow>();
}

// "{0}{1}{2}": white when the player can pay, pink when not.
std::string PriceText(int price, bool canPay) {
    return STD::Format("{0}{1}{2}", canPay ? "<#FFFFFF>" : "<#ff99bc>", STD::Thound_Format(price), "</color>");
}

}  // namespace

// Takes a text key, not finished text. Without an event bus the notice is dropped silently.
void PassNotice(const std::string& key) {
    if (const auto bus = UIBus()) bus->Send_Event_TextNoti(nullptr, {0, 10, 0}, LocalString::Get(key), kNoticeFontSize);
}

// ---------------------------------------------------------------------------------------------------------------
// A level

NEROVA_DESCRIBE(Item_EvPassReward,
                FIELDS(exp_Gauge, full_Gauge_Obj, effectDummy, level, boostingCash_Obj, boostingCash_txt,
                       normal_Reward_Obj, normal_Reward_Icon, normal_Reward_Name, normal_Reward_Count,
                       normal_Reward_Get, normal_Reward_Done, premium_Reward_Obj, premium_Reward_Icon,
                       premium_Reward_Name, premium_Reward_Count, premium_Reward_Get, premium_Reward_Done,
                       premium_MaskObj, startObject, forDummyObj1, forDummyObj2),
                METHODS(OnClickBtnReward, OnClickBtnItemInfo, OnClickBtnBuyExp));
NEROVA_COMPONENT(Item_EvPassReward);

// A value that holds no record sets data to null, and the redraw then blanks the cell, so a reused
// cell doesn't keep showing its former row.
void Item_EvPassReward::ScrollCellContent(const Value& value) {
    const auto record = value.TryGet<Ref<Item_EvPassReward_Data>>();
    data = record ? *record : nullptr;
    SetCellContents(true);
}

// The node is switched on before Play, since the effect sits on a node that the false case
// switches off.
void Item_EvPassReward::ShowEffect(bool isShown) {
    if (!effectDummy) return;
    effectDummy->GetNode()->SetActive(isShown);
    if (isShown) effectDummy->Play();
}

// Redraws the whole cell from data and can be called again at will. FillGauge passes false because
// it has just started the full-gauge effect, which a normal redraw would switch off again.
void Item_EvPassReward::SetCellContents(bool isStopEffect) {
    MakeButtonsUsable(GetNode());
    // For the end row or a missing record both content nodes are hidden and the method returns
    // before data is read, so an empty row still takes its place in the list.
    const bool isLevel = data && data->eventID > kFillerEvent;
    SetActive(forDummyObj1, isLevel);
    SetActive(forDummyObj2, isLevel);
    if (!isLevel) return;
    if (isStopEffect) ShowEffect(false);

    exp_Gauge->SetFillAmount(data->gaugeRate);
    SetActive(full_Gauge_Obj, data->gaugeRate >= 1);
    SetActive(boostingCash_Obj, !data->isBoostingOff);
    boostingCash_txt->SetText(STD::Thound_Format(data->boostingCashCount));
    level->SetText(std::to_string(data->currLevel));

    // An icon ID of 0 hides that track, and the blocks below then skip its icon and texts. What
    // they last showed stays in the hidden nodes until a row with a reward overwrites it.
    SetActive(normal_Reward_Obj, data->normal_Reward_IconID != 0);
    SetActive(premium_Reward_Obj, data->premium_Reward_IconID != 0);
    SetActive(premium_MaskObj, !data->isBuyPremium);
    SetActive(startObject, data->isStartItem);
    if (data->normal_Reward_IconID != 0) {
        normal_Reward_Icon->SetSprite(NN::GUI::GetIconSprite(data->normal_Reward_IconID));
        normal_Reward_Name->SetText(data->normal_Reward_Name);
        normal_Reward_Count->SetText(STD::Thound_Format(data->normal_Reward_Count));
        SetActive(normal_Reward_Get, data->isNormalGetReward);
        SetActive(normal_Reward_Done, data->isNormalDoneReward);
    }
    if (data->premium_Reward_IconID != 0) {
        premium_Reward_Icon->SetSprite(NN::GUI::GetIconSprite(data->premium_Reward_IconID));
        premium_Reward_Name->SetText(data->premium_Reward_Name);
        premium_Reward_Count->SetText(STD::Thound_Format(data->premium_Reward_Count));
        SetActive(premium_Reward_Get, data->isPremiumGetReward);
        SetActive(premium_Reward_Done, data->isPremiumDoneReward);
    }
}

// Index 0 is the normal reward, any other value the premium one. The record isn't marked as
// claimed here; that waits for SetIsGetReward, so a refused claim leaves the row as it was.
void Item_EvPassReward::OnClickBtnReward(int index) {
    if (!data) return;
    const bool isPremium = index != 0;
    if (isPremium && !data->isBuyPremium) return PassNotice("AlertMessageBuyPremiumPass");
    const int id = isPremium ? data->premium_Reward_tID : data->normal_Reward_tID;
    const int count = isPremium ? data->premium_Reward_Count : data->normal_Reward_Count;
    const eEventPassRewardType type = isPremium ? data->premium_RewardType : data->normal_RewardType;
    // Only stored items take room; currencies, recipes, fish, decorations and buffs never fill the storage.
    const bool takesRoom = type == eEventPassRewardType::Item && id >= kFirstStoredItem;
    // An Item with ID 6 skips this check and one with ID 7 goes through it. When there is no room,
    // no claim is sent.
    if (takesRoom && !UserAccountSys()->CheckStoreSpace(true, true, id, count)) return;
    QueuePacket<EventpassPointRewardSendPacket>(
        data->eventID, isPremium ? CommonLib::Protocol::Premium : CommonLib::Protocol::Normal, data->currLevel);
}

void Item_EvPassReward::OnClickBtnItemInfo(int index) {
    if (!data) return;
    const InfoPopupCategory category = index == 0 ? data->normal_Reward_InfoType : data->premium_Reward_InfoType;
    const int id = index == 0 ? data->normal_Reward_tID : data->premium_Reward_tID;
    // EndInfo stands for a reward without a details popup, such as a buff, so the tap does
    // nothing.
    if (category == InfoPopupCategory::EndInfo) return;
    ShowWindow("UIInfoPopupWindow", {category, id});
}

void Item_EvPassReward::OnClickBtnBuyExp() {
    if (!data) return;
    // The popup outlives this call, and the cell may be given another row meanwhile. The captured
    // reference keeps the record that was tapped, so the purchase matches the price shown.
    const Ref<Item_EvPassReward_Data> row = data;
    // Affordability is judged once, as the popup opens. The price colour and the branch taken on
    // the Cash button share this result, so they can't disagree.
    const bool isPurchase = UserAccountSys()->CheckAssets(eItemType::NerovaCash, row->boostingCashCount, false, 0);
    const std::string price = PriceText(row->boostingCashCount, isPurchase);
    const auto popup = SystemPopupManager::Inst()->ShowSystemPopupUI(
        UISystemPopup::PopupType::NeedCash, LocalString::Get("UIPopupPointBuyTitle"),
        LocalString::Get("UIPopupPointBuyDesc", STD::Thound_Format(row->boostingCashCount),
                         STD::Thound_Format(row->boostingPointCount)),
        {}, 0, {});
    if (!popup) return;
    popup->SetCashData(price, LocalString::Get("UiCommonYes"));
    popup->SetOnClickButtonAction({this, [row, isPurchase](UISystemPopup::ButtonType button) {
                                       if (button != UISystemPopup::ButtonType::Cash) return;
                                       if (!isPurchase) {
                                           UserAccountSys()->ShowAssetAlertPopup(eItemType::NerovaCash);
                                           return;
                                       }
                                       // The point item's ID is narrowed to 16 bits for the
                                       // packet, so it has to stay within 32767.
                                       QueuePacket<ItemBuyWithCashReqSendPacket>(ItemAmounts{
                                           {static_cast<int16_t>(row->eventPointID), row->boostingPointCount}});
                                   }});
}

int Item_EvPassReward::GaugeEffect() {
    if (!data || data->isBoostingOff) return -1;
    // A fill still running is stopped first; two at once would both add to the same gaugeRate and
    // double its speed.
    if (gaugeEffectCo) gaugeEffectCo.Stop();
    gaugeEffectCo = StartRoutine(FillGauge());
    return data->currLevel;
}

// Adds gaugeEffectSpeed per second to the record's own gaugeRate. At the default speed of 1, a row
// that starts at 0.25 takes about 0.75 seconds to fill.
Routine Item_EvPassReward::FillGauge() {
    while (data->gaugeRate < 1) {
        co_await EndOfFrame();
        data->gaugeRate += Time::DeltaTime() * gaugeEffectSpeed;
        exp_Gauge->SetFillAmount(std::min(data->gaugeRate, 1.0f));
    }
    ShowEffect(true);
    data->gaugeRate = 1;
    // This row stops being the buy row before the window is told to pass that role on, so two rows
    // don't offer points at once. The premium flag is set whether or not premium is bought, as
    // isBuyPremium guards the claim separately.
    data->isBoostingOff = true;
    data->isNormalGetReward = true;
    data->isPremiumGetReward = true;
    SetCellContents(false);
    gaugeEffectCo = {};
    // This comes last: the window may redraw the next row and end the animation within the call,
    // so this row must already be in its final state.
    if (const auto window = OpenPassWindow()) window->SendMsgNextItemChange();
}

// Makes this row the new buy row, then tells the window that the animation is over, which lets its
// mask go away.
void Item_EvPassReward::SetNextItemData() {
    if (!data) return;
    data->isBoostingOff = false;
    SetCellContents(true);
    if (const auto window = OpenPassWindow()) window->SetEndGaugeEffect();
}

// Done and Get change together, so a claimed reward no longer shows as claimable. Other pass types
// leave the flags alone and merely redraw.
void Item_EvPassReward::SetIsGetReward(CommonLib::Protocol::eReqPassType type) {
    if (!data) return;
    if (type == CommonLib::Protocol::Premium) {
        data->isPremiumDoneReward = true;
        data->isPremiumGetReward = false;
    } else if (type == CommonLib::Protocol::Normal) {
        data->isNormalDoneReward = true;
        data->isNormalGetReward = false;
    }
    SetCellContents(true);
}

// ---------------------------------------------------------------------------------------------------------------
// A challenge

NEROVA_DESCRIBE(Item_EvPassChallenge,
                FIELDS(quest_RedDot, disableCover, quest_Process_Img, quest_Desc_Txt, quest_Reward_Txt,
                       quest_Process_Txt, reward_Btn, complete_Obj),
                METHODS(OnClickQuestDone));
NEROVA_COMPONENT(Item_EvPassChallenge);

void Item_EvPassChallenge::ScrollCellContent(const Value& value) {
    const auto record = value.TryGet<Ref<Item_EvPassChallenge_Data>>();
    data = record ? *record : nullptr;
    if (data) SetUIItem();
}

// Needs a non-null data; ScrollCellContent checks that before the call.
void Item_EvPassChallenge::SetUIItem() {
    MakeButtonsUsable(GetNode());
    // Kept as a member so that OnClickQuestDone decides by the same state the row displays.
    ableGetReward = !data->isRewardGet && data->questProcessRate >= 1;
    image_Icon->SetSprite(GetIcon(data->questIconID));
    SetActive(quest_RedDot, ableGetReward);
    // The cover lies over unfinished and already claimed challenges alike; complete_Obj tells the
    // claimed ones apart.
    SetActive(disableCover, !ableGetReward);
    quest_Process_Img->SetFillAmount(data->questProcessRate);
    quest_Desc_Txt->SetText(data->questDesc);
    quest_Reward_Txt->SetText(data->questReward);
    quest_Process_Txt->SetText(data->questProcess);
    SetActive(reward_Btn, !data->isRewardGet);
    SetActive(complete_Obj, data->isRewardGet);
}

void Item_EvPassChallenge::OnClickQuestDone() {
    if (!data) return;
    if (!ableGetReward) return PassNotice("AlertMessageProgressMission");
    using CommonLib::Protocol::eReqChallengeType;
    // Quest kinds other than Daily and Permanance are sent as ChallengeNone.
    const eReqChallengeType kind = data->eQuestType == eQuestDayType::Daily        ? CommonLib::Protocol::Daily
                                   : data->eQuestType == eQuestDayType::Permanance ? CommonLib::Protocol::Main
                                                                                   : CommonLib::Protocol::ChallengeNone;
    QueuePacket<EventpassChallengeRewardSendPacket>(kind, data->questIndex, data->questID);
}

}  // namespace Game
