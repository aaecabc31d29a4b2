/*
 * Fills the rows of a scrolling list of fish, decorations or ETC objects, and the cells inside
 * each row. A row receives its data in ScrollCellContent, which rebuilds the cells from a
 * template, has each one draw itself with SetInnerItem, works out the state of the family reward
 * and then calls RefreshUI for the row's own texts and covers. RefreshUI and OnClickBtnReward both
 * act on that state, so it has to be settled first. Counts and ownership are read while a cell is
 * being filled, so later changes show only after another fill. Taps leave through the UI bus, and
 * reward claims as a network packet.
 */
#include "features/fish/windows/manage/ui_object_mng_fish_items.h"

#include "data/player/net_fish_data.h"
#include "data/player/user_database.h"
#include "data/player/user_house_model.h"
#include "data/player/user_map_data_model.h"
#include "data/tables/items_table.h"
#include "data/util/gui.h"
#include "features/fish/tables/fish_collection_table.h"
#include "features/fish/tables/fish_table.h"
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
#include "platform/scene/type.h"
#include "protocol/messages/Fish2.pb.h"
#include "ui/bus/ui_event_interactive_system.h"
#include "ui/text/local_string.h"
#include "ui/widgets/controls/nrvw_button.h"

namespace Game {
namespace {

// The last value is the opacity: 77 of 255 is about 0.3 for a header, and 128 of 255 about half
// for an item.
constexpr Color kHeaderColour{51, 47, 72, 77};
constexpr Color kItemColour{247, 237, 255, 128};
constexpr Vector3 kNoticePos{0, 100, 0};

}  // namespace

void UIObjectMngFishInnerItem::Describe(Type<UIObjectMngFishInnerItem>& type) {
    type.Field("button", &UIObjectMngFishInnerItem::button)
        .Field("bgImage", &UIObjectMngFishInnerItem::bgImage)
        .Field("iconImage", &UIObjectMngFishInnerItem::iconImage)
        .Field("textCount", &UIObjectMngFishInnerItem::textCount)
        .Field("textCategory", &UIObjectMngFishInnerItem::textCategory)
        .Field("notiNew", &UIObjectMngFishInnerItem::notiNew);
}
NEROVA_COMPONENT(UIObjectMngFishInnerItem);

// Both the header and the item path set the visibility of the category text, icon and count, the
// button and the background, so nothing of what the cell showed before stays on. Widgets are
// checked before use, so a template that lacks one just goes without that part. The house model is
// not checked and must exist when a fish is drawn.
void UIObjectMngFishInnerItem::SetInnerItem(const fishInnerItemData& data) {
    itemData = data;
    if (notiNew) notiNew->SetActive(false);
    // A header carries its family number as a TID below 1, so -3 reads as the NameFamily text
    // followed by 3. It has no icon, count or click, and returns before any table or player data
    // is read.
    if (data.TID < 1) {
        if (textCategory) {
            textCategory->GetNode()->SetActive(true);
            textCategory->SetText(LocalString::Get("NameFamily") + std::to_string(std::abs(data.TID)));
        }
        if (iconImage) iconImage->GetNode()->SetActive(false);
        if (textCount) textCount->GetNode()->SetActive(false);
        if (button) button->SetEnable(false);
        if (bgImage) bgImage->SetColor(kHeaderColour);
        return;
    }
    if (textCategory) textCategory->GetNode()->SetActive(false);
    if (iconImage) iconImage->GetNode()->SetActive(true);
    if (textCount) textCount->GetNode()->SetActive(true);
    if (bgImage) bgImage->SetColor(kItemColour);

    const auto house = UserHouse();
    switch (data.type) {
        case buildingItemType::None: {
            const auto fishes = Framework::GetTable<FishTable>();
            const auto fish = fishes ? fishes->GetData(data.TID) : nullptr;
            if (fish && iconImage) iconImage->SetSprite(GUI::GetIconSprite(fish->iconID));
            // The total is kept in a field because Press reads it later. With a total of 5 and a
            // world count of 2 the text reads "2 / 5".
            totalCount = house->GetFishDicTotalCount(data.TID);
            if (textCount)
                textCount->SetText(fmt::format("{} / {}", house->GetFishDicWorldCount(data.TID), totalCount));
            if (iconImage) iconImage->SetGrey(house->GetPossessedFishID(data.TID) < 1);
            bool anyNew = false;
            // One owned fish of this kind that is still new is enough to show the mark, however
            // many others have been seen.
            for (const auto& owned : house->user_FishDataList)
                anyNew = anyNew || (owned->TID == data.TID && owned->isNew);
            if (notiNew) notiNew->SetActive(anyNew);
            break;
        }
        case buildingItemType::Deco: {
            const auto buildings = Framework::GetTable<Building_Table>();
            const auto deco = buildings ? buildings->GetDecoData(data.TID) : nullptr;
            if (deco && iconImage) iconImage->SetSprite(GUI::GetIconSprite(deco->iconID));
            const auto& placed = UserMap()->userMapDataModel_Dic;
            int inWorld = 0;
            int all = 0;
            // The key is tested before Get, so a kind without records shows "0 / 0". Otherwise
            // every record adds to the total and only those with isWorld to the first number:
            // three records, one of them in the world, give "1 / 3".
            if (placed.ContainsKey(data.TID)) {
                for (const auto& record : placed.Get(data.TID)) {
                    ++all;
                    if (record->isWorld) ++inWorld;
                }
            }
            if (textCount) textCount->SetText(fmt::format("{} / {}", inWorld, all));
            if (iconImage) iconImage->SetGrey(!data.isHave);
            break;
        }
        case buildingItemType::Etc: {
            const auto buildings = Framework::GetTable<Building_Table>();
            const auto etc = buildings ? buildings->GetETCData(data.TID) : nullptr;
            if (etc && iconImage) iconImage->SetSprite(GUI::GetIconSprite(etc->iconID));
            // This number arrives with the row's data instead of being counted from a player
            // model, and it has no world part.
            if (textCount) textCount->SetText(std::to_string(data.Count));
            if (iconImage) iconImage->SetGrey(!data.isHave);
            break;
        }
    }
    // Undoes the disabling done for a header, in case the same cell showed one before.
    if (button) button->SetEnable(true);
}

// Stops the earlier routine before starting another, so at most one hold is being timed for a
// cell.
void UIObjectMngFishInnerItem::OnPointerDown(const Ref<PointerEvent>&) {
    if (itemData.TID < 1) return;
    StopRoutine(m_Press);
    m_Press = StartRoutine(Press());
}

// Signals the list to stop its scroll drag once the press has lasted a second. OnPointerUp and
// _OnDisable stop the routine, so a shorter press sends nothing. A fish with a total of 0 ends it
// at once.
Routine UIObjectMngFishInnerItem::Press() {
    if (totalCount <= 0) co_return;
    co_await Seconds(1);
    if (const auto bus = UIBus()) bus->Send_Event_OnStopScrollDrag();
}

// The hold is cancelled before the drag test, so that a release at the end of a scroll also stops
// the timer. Such a release opens nothing; one without a drag opens the manage popup, even after a
// long hold.
void UIObjectMngFishInnerItem::OnPointerUp(const Ref<PointerEvent>& pointer) {
    if (itemData.TID < 1) return;
    StopRoutine(m_Press);
    if (pointer && pointer->dragging) return;
    if (const auto bus = UIBus()) bus->Send_Event_OnOpenFishManagePopup(itemData.TID, false);
}

// ---------------------------------------------------------------------------------------------------------------

void UIObjectMngFishItem::Describe(Type<UIObjectMngFishItem>& type) {
    type.Field("Grid", &UIObjectMngFishItem::Grid)
        .Field("m_txtFamilyName", &UIObjectMngFishItem::m_txtFamilyName)
        .Field("m_txtRewardCount", &UIObjectMngFishItem::m_txtRewardCount)
        .Field("m_txtRewardBtnLabel", &UIObjectMngFishItem::m_txtRewardBtnLabel)
        .Field("m_imgRewardIcon", &UIObjectMngFishItem::m_imgRewardIcon)
        .Field("m_goRewardBtnDisableCover", &UIObjectMngFishItem::m_goRewardBtnDisableCover)
        .Field("m_goHeaderGroup", &UIObjectMngFishItem::m_goHeaderGroup)
        .Field("m_redDot", &UIObjectMngFishItem::m_redDot)
        .Field("m_RewardObj", &UIObjectMngFishItem::m_RewardObj)
        .Field("PrefbPath", &UIObjectMngFishItem::PrefbPath)
        .Method("OnClickBtnReward", &UIObjectMngFishItem::OnClickBtnReward);
}
NEROVA_COMPONENT(UIObjectMngFishItem);

void UIObjectMngFishItem::ScrollCellContent(const Value& data) {
    // A value of another type leaves the row as it was.
    const auto record = data.TryGet<fishItemData>();
    if (!record) return;
    fishData = *record;
    for (const auto& child : Grid->Children()) child->DestroyImmediate();
    // Starts from Enable and is only ever lowered by the loop. With three fish of which the second
    // is not owned, the state goes Enable, Disable, and stays Disable at the third, since no
    // branch sets Enable again. A family whose reward has been taken ends as Complete whatever is
    // owned. A row without items keeps Enable.
    m_eRewardState = eRewardState::Enable;
    const auto house = UserHouse();
    for (const auto& item : fishData.afishData) {
        const Handle<Node> copy = GO::MakeSceneNodeFromTemplate(PrefbPath, false);
        copy->SetParent(Grid, false);
        copy->SetActive(true);
        if (const auto cell = copy->GetComponentInChildren<UIObjectMngFishInnerItem>(true)) cell->SetInnerItem(item);
        if (house->GetPossessedRewardFamilyID(fishData.m_nFamilyID) != 0) {
            m_eRewardState = eRewardState::Complete;
        } else if (house->GetPossessedFishID(item.TID) < 1) {
            m_eRewardState = eRewardState::Disable;
        }
    }
    // TODO(events): m_redDot shows NotiPointSystem's IsOnNotiRedPoint(FishFamilyReward) while the state is Enable.
    if (m_redDot) m_redDot->SetActive(false);
    // Comes last because it draws from both fishData and the finished reward state.
    RefreshUI();
}

void UIObjectMngFishItem::RefreshUI() {
    const bool isFish =
        fishData.m_eObjectType == eObjectType::Fish || fishData.m_eObjectType == eObjectType::Fish_Event;
    if (m_goHeaderGroup) m_goHeaderGroup->SetActive(isFish);
    if (m_RewardObj) m_RewardObj->SetActive(fishData.m_eObjectType == eObjectType::Fish);
    // The cover lies over the button both when the family is incomplete and when the reward has
    // been taken; the label below tells the two apart.
    if (m_goRewardBtnDisableCover) m_goRewardBtnDisableCover->SetActive(m_eRewardState != eRewardState::Enable);
    if (m_txtRewardBtnLabel) {
        m_txtRewardBtnLabel->SetText(LocalString::Get(m_eRewardState == eRewardState::Complete
                                                          ? "UIPopUpFishCollectGetRewardFinish"
                                                          : "UIPopUpFishCollectGetReward"));
    }
    // Decoration and ETC rows have no family texts to fill. The empty test also protects the
    // front() call that follows.
    if (!isFish || fishData.afishData.empty()) return;
    const auto fishes = Framework::GetTable<FishTable>();
    const auto first = fishes ? fishes->GetData(fishData.afishData.front().TID) : nullptr;
    // The family's name is stored on its fish, so the first one in the row supplies it.
    if (first && m_txtFamilyName) m_txtFamilyName->SetText(LocalString::Get(first->familyName));
    const auto collections = Framework::GetTable<FishCollection_Table>();
    const auto collection = collections ? collections->GetData(fishData.m_nFamilyID) : nullptr;
    if (!collection) {
        Logger::Error("cant find data in FishCollection TABLE : ID - {0}", fishData.m_nFamilyID);
        return;
    }
    if (m_txtRewardCount) m_txtRewardCount->SetText(STD::Thound_Format(collection->Item_Count));
    const auto items = Framework::GetTable<Items_Table>();
    const auto item = items ? items->GetData(collection->Item_ID) : nullptr;
    if (!item) {
        Logger::Error("cant find data in Items TABLE : ID - {0}", collection->Item_ID);
        return;
    }
    if (m_imgRewardIcon) m_imgRewardIcon->SetSprite(GUI::GetIconSprite(item->iconID));
}

// The collection is looked up before the state is considered, so a family without a collection
// record only logs an error: no notice is shown and no request goes out.
void UIObjectMngFishItem::OnClickBtnReward() {
    const auto collections = Framework::GetTable<FishCollection_Table>();
    const auto collection = collections ? collections->GetData(fishData.m_nFamilyID) : nullptr;
    if (!collection) {
        Logger::Error("cant find data in FishCollection TABLE : ID - {0}", fishData.m_nFamilyID);
        return;
    }
    switch (m_eRewardState) {
        case eRewardState::Disable:
            if (const auto bus = UIBus()) {
                bus->Send_Event_TextNoti(
                    nullptr, kNoticePos,
                    LocalString::Get("UiPopUpCollectionNotCompleteDesc", LocalString::Get(collection->Local_String)),
                    30);
            }
            break;
        case eRewardState::Enable:
            // The state does not change here. It is worked out again when ScrollCellContent next
            // fills the row.
            ReqCollectionReward(fishData.m_nFamilyID);
            break;
        case eRewardState::Complete:
            break;
    }
}

void UIObjectMngFishItem::ReqCollectionReward(int familyID) {
    QueuePacket<FishCollectionRewardSendPacket>(familyID);
}

}  // namespace Game
