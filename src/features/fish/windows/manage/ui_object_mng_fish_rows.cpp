/*
 * Draws the list rows for fish families, decorations and ETC objects, together with the item cells
 * they hold. ScrollCellContent takes the row's data, replaces the old cells, derives the reward
 * state from what the player owns and has claimed, and finishes with RefreshUI. Each cell gets its
 * icon, counts and marks from the tables and player models in SetInnerItem, and turns presses into
 * bus events. The widgets, tables and player models are used without a check, so they must be
 * bound and loaded before a row is filled; single table records may be absent and are handled.
 */
#include "features/fish/windows/manage/ui_object_mng_fish_rows.h"

#include "data/player/user_house_model.h"
#include "data/player/user_map_data_model.h"
#include "data/tables/items_table.h"
#include "data/util/gui.h"
#include "features/events/noti/noti_point_system.h"
#include "features/fish/tables/fish_collection_table.h"
#include "features/fish/tables/fish_table.h"
#include "features/production/tables/building_data.h"
#include "features/production/tables/building_table.h"
#include "features/production/tables/etc_data.h"
#include "framework/core/framework.h"
#include "framework/core/logger.h"
#include "framework/util/go.h"
#include "framework/util/std.h"
#include "net/game_network_system.h"
#include "packets/fish_packets.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "platform/scene/describe.h"
#include "platform/scene/type.h"
#include "protocol/messages/Building2.pb.h"
#include "protocol/messages/Fish2.pb.h"
#include "ui/bus/ui_event_interactive_system.h"
#include "ui/text/local_string.h"
#include "ui/widgets/controls/nrvw_button.h"

namespace Game {

namespace {

constexpr float kHoldSeconds = 1;
// The channels are fractions of 1, so 51 / 255.0f gives 0.2. The divisor has to be a float, as
// whole-number division would give 0.
const Color kHeaderBackground = Color(51 / 255.0f, 47 / 255.0f, 72 / 255.0f, 0.3f);
const Color kItemBackground = Color(247 / 255.0f, 237 / 255.0f, 1.0f, 0.5f);

}  // namespace

// One item

NEROVA_DESCRIBE(UIObjectMngFishInnerItem, FIELDS(button, bgImage, iconImage, textCount, textCategory, notiNew));
NEROVA_COMPONENT(UIObjectMngFishInnerItem);

// Grey and the new mark are cleared first, because the header path returns early and would
// otherwise keep them from an earlier item.
void UIObjectMngFishInnerItem::SetInnerItem(const fishInnerItemData& data) {
    itemData = data;
    // The image draws its own grey amount, which is what a greyscale material would carry, so none is made for it.
    iconImage->SetGrey(0);
    notiNew->SetActive(false);
    // The sign only marks the cell as a header and is dropped for display: a TID of -2 shows the
    // NameFamily text followed by 2.
    if (data.TID < 1) {
        textCategory->GetNode()->SetActive(true);
        textCategory->SetText(LocalString::Get("NameFamily") + std::to_string(std::abs(data.TID)));
        iconImage->GetNode()->SetActive(false);
        textCount->GetNode()->SetActive(false);
        button->SetInteractable(false);
        bgImage->SetColor(kHeaderBackground);
        return;
    }
    textCategory->GetNode()->SetActive(false);
    iconImage->GetNode()->SetActive(true);
    textCount->GetNode()->SetActive(true);
    bgImage->SetColor(kItemBackground);
    const Ref<User_HouseModel> house = UserHouse();
    switch (data.type) {
        case buildingItemType::None: {
            const Ref<Fish_Data> fish = Framework::GetTable<FishTable>()->GetData(data.TID);
            // A missing table record falls back to icon 0, so the sprite is set in either case and
            // the previous one is not kept.
            iconImage->SetSprite(GUI::GetIconSprite(fish ? fish->iconID : 0));
            // Stored for HoldToStopScrolling, which does nothing for a fish whose total is 0.
            totalCount = house->GetFishDicTotalCount(data.TID);
            textCount->SetText(STD::Format("{0} / {1}", house->GetFishDicWorldCount(data.TID), totalCount));
            iconImage->SetGrey(house->GetPossessedFishID(data.TID) < 1 ? 1 : 0);
            const auto marks = NotiPointSystem::Get();
            // Without a notification system the mark stays hidden.
            notiNew->SetActive(marks && marks->IsOnNotiNewPointFish(data.TID));
            break;
        }
        case buildingItemType::Deco: {
            const Ref<DecoData> deco = Framework::GetTable<Building_Table>()->GetDecoData(data.TID);
            iconImage->SetSprite(GUI::GetIconSprite(deco ? deco->iconID : 0));
            int placed = 0;
            int all = 0;
            // The dictionary is keyed by the uid of a single building, so finding one kind means
            // walking all of it. Four records with this tid, of which one has the WORLD status,
            // give "1 / 4". The walk is repeated for every decoration cell that is filled.
            for (const auto& [uid, record] : UserMap()->buildings_Dic) {
                if (record->tid != data.TID) continue;
                ++all;
                if (record->eStatus == Protocol::Building2_eStatus_WORLD) ++placed;
            }
            textCount->SetText(STD::Format("{0} / {1}", placed, all));
            iconImage->SetGrey(data.isHave ? 0 : 1);
            break;
        }
        case buildingItemType::Etc: {
            const Ref<ETCData> etc = Framework::GetTable<Building_Table>()->GetETCData(data.TID);
            iconImage->SetSprite(GUI::GetIconSprite(etc ? etc->iconID : 0));
            textCount->SetText(std::to_string(data.Count));
            iconImage->SetGrey(data.isHave ? 0 : 1);
            break;
        }
    }
    button->SetInteractable(true);
}

// A header takes no presses. For an item the previous timer is stopped first, so two presses in a
// row cannot both send the stop event.
void UIObjectMngFishInnerItem::OnPointerDown(const Ref<PointerEvent>& pointer) {
    if (itemData.TID < 1) return;
    pressCo.Stop();
    pressCo = StartRoutine(HoldToStopScrolling());
}

// Waits out the hold and then asks the list to stop dragging. Letting go earlier stops the routine
// during the wait, so the event is not sent.
Routine UIObjectMngFishInnerItem::HoldToStopScrolling() {
    if (totalCount <= 0) co_return;
    co_await Seconds(kHoldSeconds);
    UIBus()->Send_Event_OnStopScrollDrag();
}

// Stopping the timer comes before the drag test, so the end of a scroll cancels it too. Only a
// release that was not a drag opens the popup for this TID.
void UIObjectMngFishInnerItem::OnPointerUp(const Ref<PointerEvent>& pointer) {
    if (itemData.TID < 1) return;
    pressCo.Stop();
    if (pointer && pointer->dragging) return;
    UIBus()->Send_Event_OnOpenFishManagePopup(itemData.TID, false);
}

// A family row

NEROVA_DESCRIBE(UIObjectMngFishItem,
                FIELDS(Grid, m_txtFamilyName, m_txtRewardCount, m_txtRewardBtnLabel, m_imgRewardIcon,
                       m_goRewardBtnDisableCover, m_goHeaderGroup, m_redDot, m_RewardObj, PrefbPath),
                METHODS(OnClickBtnReward));
NEROVA_COMPONENT(UIObjectMngFishItem);

void UIObjectMngFishItem::ScrollCellContent(const Value& data) {
    // The value must hold a fishItemData; there is no test for another type here.
    fishData = data.Get<fishItemData>();
    for (const Handle<Node>& child : Grid->Children()) child->DestroyImmediate();
    m_eRewardState = eRewardState::Enable;
    const Ref<User_HouseModel> house = UserHouse();
    for (const auto& item : fishData.afishData) {
        const Handle<Node> made = GO::MakeSceneNodeFromTemplate(PrefbPath, true);
        // The component is looked for on the template's root node only. The cell is filled before
        // it joins Grid, and a template without the component is still added, just not filled.
        if (const auto inner = made->GetComponent<UIObjectMngFishInnerItem>()) inner->SetInnerItem(item);
        GO::SetParent(made, Grid);
        // A claimed reward outranks missing fish, so it is tested first for each item. Otherwise
        // one fish that is not owned is enough for Disable, and later owned fish do not lift it:
        // owned, missing, owned ends as Disable.
        if (house->GetPossessedRewardFamilyID(fishData.m_nFamilyID) != 0) {
            m_eRewardState = eRewardState::Complete;
        } else if (house->GetPossessedFishID(item.TID) < 1) {
            m_eRewardState = eRewardState::Disable;
        }
    }
    const auto marks = NotiPointSystem::Get();
    // The red point is asked for family rewards as a whole, not for this family, so the Enable
    // test is what limits the dot to rows that can be claimed.
    m_redDot->SetActive(m_eRewardState == eRewardState::Enable && marks &&
                        marks->IsOnNotiRedPoint(Define_UI::eNotiRedPoint::FishFamilyReward));
    RefreshUI();
}

void UIObjectMngFishItem::RefreshUI() {
    // The cells are already in place when this runs from ScrollCellContent, so their buttons are
    // switched on along with the row's own. The cells' pointer handlers go by TID and not by this
    // setting.
    for (const Handle<NRVWButton>& button : GetNode()->GetComponentsInChildren<NRVWButton>(true)) {
        button->SetInteractable(true);
    }
    const bool isFishRow =
        fishData.m_eObjectType == ToggleType::Fish || fishData.m_eObjectType == ToggleType::Fish_Event;
    m_goHeaderGroup->SetActive(isFishRow);
    m_RewardObj->SetActive(fishData.m_eObjectType == ToggleType::Fish);
    m_goRewardBtnDisableCover->SetActive(m_eRewardState != eRewardState::Enable);
    m_txtRewardBtnLabel->SetText(LocalString::Get(m_eRewardState == eRewardState::Complete
                                                      ? "UIPopUpFishCollectGetRewardFinish"
                                                      : "UIPopUpFishCollectGetReward"));
    // An ID that matches no fish gives an empty family, and the name and reward parts are then
    // left as they are.
    const std::vector<Ref<Fish_Data>> family = Framework::GetTable<FishTable>()->GetFamily(fishData.m_nFamilyID);
    if (family.empty()) return;
    m_txtFamilyName->SetText(LocalString::Get(family.front()->familyName));
    const Ref<FishCollection_Data> collection =
        Framework::GetTable<FishCollection_Table>()->GetData(fishData.m_nFamilyID);
    if (!collection) {
        Logger::Error("cant find data in FishCollection TABLE : ID - {0}", fishData.m_nFamilyID);
        return;
    }
    m_txtRewardCount->SetText(STD::Thound_Format(collection->Item_Count));
    // The record is fetched only to prove that the item exists; the icon below is found by the
    // item's ID.
    const Ref<Items_Data> item = Framework::GetTable<Items_Table>()->GetData(collection->Item_ID);
    if (!item) {
        Logger::Error("cant find data in Items TABLE : ID - {0}", collection->Item_ID);
        return;
    }
    m_imgRewardIcon->SetSprite(GUI::GetIconSpriteByItemID(collection->Item_ID));
}

// Takes the family from the first fish in the row instead of from m_nFamilyID. An empty row looks
// up TID 0, which avoids calling front() on an empty list; if no such fish exists, the click ends
// in the log.
void UIObjectMngFishItem::OnClickBtnReward() {
    const int firstFish = fishData.afishData.empty() ? 0 : fishData.afishData.front().TID;
    const Ref<Fish_Data> fish = Framework::GetTable<FishTable>()->GetData(firstFish);
    if (!fish) {
        Logger::Error("Cant find data in Fish TABLE : ID - {0}", firstFish);
        return;
    }
    const Ref<FishCollection_Data> collection = Framework::GetTable<FishCollection_Table>()->GetData(fish->family);
    if (!collection) {
        Logger::Error("cant find data in FishCollection TABLE : ID - {0}", fish->family);
        return;
    }
    switch (m_eRewardState) {
        case eRewardState::Disable:
            // The collection's own name is translated first and then placed into the translated
            // notice.
            UIBus()->Send_Event_TextNoti(
                nullptr, {0, 100, 0},
                LocalString::Get("UiPopUpCollectionNotCompleteDesc", LocalString::Get(collection->Local_String)), 30);
            break;
        case eRewardState::Enable:
            ReqCollectionReward(fish->family);
            break;
        case eRewardState::Complete:
            break;
    }
}

// Only queues the request. Neither the reward state nor the row's look changes here, so the row
// has to be filled again to show the reward as taken.
void UIObjectMngFishItem::ReqCollectionReward(int familyID) {
    QueuePacket<FishCollectionRewardSendPacket>(familyID);
}

}  // namespace Game
