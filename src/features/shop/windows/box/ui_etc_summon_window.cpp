/*
 * Drives the two windows that show a box's contents. The first receives the item list and the shop
 * id, turns one page per entry that is not a coin, then hides and passes the full list to the
 * summary. The box's cut-scene stays up across that handover and is ended by any other Hide of
 * either window. From the summary the player returns to the cash shop or asks for the same box
 * again. Neither window stores the items; they only show the counts they were given.
 */
#include "features/shop/windows/box/ui_etc_summon_window.h"

#include <algorithm>

#include "data/account/user_account_system.h"
#include "data/player/user_database.h"
#include "data/player/user_house_model.h"
#include "data/tables/items_table.h"
#include "data/util/gui.h"
#include "features/events/noti/noti_point_system.h"
#include "features/production/tables/building_table.h"
#include "features/production/windows/etc/etc_model_view.h"
#include "features/production/windows/etc/item_result_etc_inner.h"
#include "features/shop/tables/shop_table.h"
#include "field/entities/registry/game_entity_system.h"
#include "field/map/builder/map_expand_manager.h"
#include "framework/core/framework.h"
#include "framework/util/go.h"
#include "framework/util/std.h"
#include "mainscreen/page/ui_field_root_page_window.h"
#include "mainscreen/page/ui_global_panel.h"
#include "platform/animation/animator.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "platform/scene/describe.h"
#include "platform/scene/type.h"
#include "ui/bus/ui_event_interactive_system.h"
#include "ui/fx/sound/game_sound_system.h"
#include "ui/fx/timeline/timeline_system.h"
#include "ui/text/local_string.h"
#include "ui/window/popup_manager.h"

namespace Game {
namespace {

// Entries with this id get no page of their own, though the summary still lists them.
constexpr int kAncientCoinID = 1011;
constexpr int kPageSound = 10023;
constexpr int kListSound = 10025;
constexpr int kBoxTab = 3;

// Gives nothing when the argument is absent or of another type, so Open can test both cases at
// once. ShopID below works the same way.
std::optional<EtcItemCountList> CountList(const Values& values, size_t index) {
    return values.Count() > index ? values[index].TryGet<EtcItemCountList>() : std::nullopt;
}

std::optional<int> ShopID(const Values& values, size_t index) {
    return values.Count() > index ? values[index].TryGet<int>() : std::nullopt;
}

// Whether the player can pay for the box once more; a stored item is counted in the storage.
bool CanPayFor(const ShopBoxData& box) {
    const auto accounts = UserAccountSys();
    const auto item = Framework::GetTable<Items_Table>()->GetData(box.price_Item_ID);
    if (!item) return false;
    return item->itemType == eItemType::Item ? accounts->CheckStockCount(box.price_Item_ID, box.price_Item_Count)
                                             : accounts->CheckAssets(item->itemType, box.price_Item_Count);
}

}  // namespace

// The fields and the click handler are listed by name here, so a renamed member has to be changed
// in this list too.
NEROVA_DESCRIBE(UIETCSummonWindow,
                FIELDS(titleText, aquireCountText, objAnimator, modelRoot, selectNaviDot, NaviDotParents,
                       itemResultEtc),
                METHODS(OnClickBtnRight));
NEROVA_COMPONENT(UIETCSummonWindow);

void UIETCSummonWindow::_OnInitialize(const Values& values) {
    PopupUI::_OnInitialize(values);
    itemTable = Framework::GetTable<Items_Table>();
    uiInteractiveSystem = UIBus();
    userDB = UserDB();
    buildingTable = Framework::GetTable<Building_Table>();
}

// Expects the list first and the shop id second, the reverse of the summary window. If either is
// missing, nothing is changed. The full list is kept beside the filtered one because the summary
// needs the coins as well.
void UIETCSummonWindow::Open(const Values& values) {
    const auto list = CountList(values, 0);
    const auto id = ShopID(values, 1);
    if (!list || !id) return;
    viewItemsOrg = *list;
    viewItems.clear();
    std::ranges::copy_if(viewItemsOrg, std::back_inserter(viewItems),
                         [](const EtcItemCountObject& entry) { return entry.ItemID != kAncientCoinID; });
    ClearDots();
    for (size_t i = 0; i < viewItems.size(); ++i) {
        const Handle<Node> dot = Instantiate(selectNaviDot, NaviDotParents);
        dot->SetLocalScale(Vector3(1));
        dot->SetActive(true);
        m_Dots.push_back(dot);
    }
    currPage = 0;
    shopID = *id;
    // A box that gave only coins has no piece to show, so it goes straight on to the summary.
    if (viewItems.empty()) {
        OnClickBtnRight();
        return;
    }
    UpdateUI();
}

// Needs at least one page, since at() throws on an empty list; Open therefore skips this call when
// only coins came.
void UIETCSummonWindow::UpdateUI() {
    const EtcItemCountObject& entry = viewItems.at(currPage);
    const auto etc = buildingTable->GetETCData(entry.ItemID);
    PlaySound(kPageSound);
    titleText->SetText(etc ? LocalString::Get(etc->nameCode) : std::string());
    // Shows the gain of this entry alone: 5 before and 7 after shows 2. An item listed twice has
    // two pages, each with its own gain.
    aquireCountText->SetText(LocalString::Get("UICommonInsert", entry.AfterCnt - entry.BeforeCnt));
    if (etc) {
        Set3DModel(entry.ItemID);
        itemResultEtc->SetData(etc, entry.BeforeCnt, entry.AfterCnt);
    }
    // A dot's first child is its lit mark, switched on only for the current page. A dot without
    // children is left as it is.
    for (int i = 0; i < std::ssize(m_Dots); ++i) {
        if (m_Dots[i]->ChildCount() > 0) m_Dots[i]->GetChild(0)->SetActive(i == currPage);
    }
}

// The item must have a row in the building table, because etc is dereferenced without a test;
// UpdateUI checks this before it calls.
void UIETCSummonWindow::Set3DModel(int itemID) {
    const auto etc = buildingTable->GetETCData(itemID);
    // The previous page's model is removed before the next one is made, so the two never stand
    // under modelRoot together.
    if (etcModel) etcModel->DestroyImmediate();
    etcModel = nullptr;
    etcModel = ShowEtcModel(*etc, modelRoot, etc->Shop_UI_Rotate, objAnimator);
    if (!etcModel) return;
    const auto map = MapExpandManager::Get();
    // The row's scale is multiplied by the map's factor, or by 1 when there is no map: a scale of
    // 2 with a factor of 1.5 gives 3.
    modelRoot->SetLocalScale(Vector3(static_cast<float>(etc->UI_Scale) * (map ? map->ScaleFactor() : 1.0f)));
}

void UIETCSummonWindow::OnClickBtnRight() {
    OnClickBtnRightByTutorial();
}

// With three pages, the calls on pages 0 and 1 turn the page and the call on page 2 goes on to the
// summary. An empty list fails the test at once, which is how a box of coins reaches the summary
// from Open.
bool UIETCSummonWindow::OnClickBtnRightByTutorial() {
    if (currPage + 1 < std::ssize(viewItems)) {
        ++currPage;
        if (popupAnimator && popupAnimator->HasState("ItemResultRecipeStayAnim"))
            popupAnimator->Play("ItemResultRecipeStayAnim", 0.0f);
        UpdateUI();
        return true;
    }
    // Hide reads this flag while it runs, so it is set just around the call. Left unset, Hide
    // would end the cut-scene before the summary appears; left set, a later close would not end
    // it.
    passingOn = true;
    Hide();
    passingOn = false;
    ShowWindow("UIETCSummonResultWindow", {shopID, viewItemsOrg});
    return false;
}

// Called both on opening and on hiding, so the dots always match the pages of the current box.
void UIETCSummonWindow::ClearDots() {
    for (const Handle<Node>& dot : m_Dots) {
        if (dot) dot->Destroy();
    }
    m_Dots.clear();
}

void UIETCSummonWindow::Hide(const Values& values) {
    PopupUI::Hide(values);
    // The model is only switched off here; the next Set3DModel destroys it.
    if (etcModel) etcModel->SetActive(false);
    ClearDots();
    // Only the summary ends the box's cut-scene, and no back key reaches the pages while it lasts. A window that opens
    // over the pages, such as the guest book on its reply, can lead to a visit, which closes every window; the
    // pages must then end the cut-scene themselves, or the main screen stays hidden behind a back key that does
    // nothing. The box's items are stored already.
    if (!passingOn) {
        if (const auto timelines = Timelines()) timelines->EndEtcBoxtimeline();
    }
}

NEROVA_DESCRIBE(UIETCSummonResultWindow,
                FIELDS(itemResultEtcInnerTemplate, retryDisableObject, retryButton, itemRoot, titleText, priceImage,
                       priceText),
                METHODS(OnClickBtnOK, OnClickBtnRetry));
NEROVA_COMPONENT(UIETCSummonResultWindow);

void UIETCSummonResultWindow::_OnInitialize(const Values& values) {
    PopupUI::_OnInitialize(values);
    uiInteractiveSystem = UIBus();
    userAccountSystem = UserAccountSys();
    buildingTable = Framework::GetTable<Building_Table>();
}

// Expects the shop id first and the list second, as OnClickBtnRightByTutorial sends them.
void UIETCSummonResultWindow::Open(const Values& values) {
    const auto id = ShopID(values, 0);
    const auto list = CountList(values, 1);
    if (!id || !list) return;
    shopID = *id;
    viewItems = *list;
    UpdateUI();
}

void UIETCSummonResultWindow::UpdateUI() {
    titleText->SetText(LocalString::Get("UIPopupETCAllResultTitleDesc"));
    const auto box = Framework::GetTable<Shop_Table>()->GetShopBoxData(shopID);
    // An advert box cannot be bought again from here, and neither can an id that the catalogue
    // does not know.
    const bool retry = box && box->boxType != eBoxType::ETC_AdBox;
    retryButton->SetActive(retry);
    if (retry) {
        const bool canPay = CanPayFor(*box);
        retryDisableObject->SetActive(!canPay);
        if (const auto item = Framework::GetTable<Items_Table>()->GetData(box->price_Item_ID))
            priceImage->SetSprite(NN::GUI::GetIconSprite(item->iconID));
        // The chosen opening tag colours the price, white when it can be paid and pink when not,
        // and the format string supplies the closing tag for both.
        priceText->SetText(STD::Format("{0}{1}</color>", canPay ? "<#FFFFFF>" : "<#ff99bc>",
                                       STD::Thound_Format(box->price_Item_Count)));
    }
    GO::DestroyChildren(itemRoot);
    // A list still being filled must stop before a new one starts, or both routines would add
    // cells to the same root and the same list.
    StopRoutine(showItemListCoroutine);
    showItemListCoroutine = StartRoutine(ShowItemList());
}

// Adds the cells one at a time, 0.3 seconds apart, and then runs over them again for the coin
// change. With four entries the second pass starts after 1.5 seconds: four waits of 0.3 and one
// more. A cell may be gone by then, so each is tested first.
Routine UIETCSummonResultWindow::ShowItemList() {
    itemInstList.clear();
    for (const EtcItemCountObject& entry : viewItems) {
        const auto cell = Instantiate(itemResultEtcInnerTemplate, itemRoot);
        cell->GetNode()->SetActive(true);
        cell->SetData(entry);
        itemInstList.push_back(cell);
        PlaySound(kListSound);
        co_await Seconds(0.3f);
    }
    co_await Seconds(0.3f);
    for (const auto& cell : itemInstList) {
        if (cell) cell->ChangeAncientCurrency();
        co_await Seconds(0.1f);
    }
}

// Both buttons close the summary through here, so the cut-scene is over before the shop opens or
// another box is requested.
void UIETCSummonResultWindow::Hide(const Values& values) {
    PopupUI::Hide(values);
    if (const auto timelines = Timelines()) timelines->EndEtcBoxtimeline();
}

// The red point is worked out anew from the storage, which the box may have changed, and the main
// screen's panel is then told to check its own mark. Both the mark system and the page may be
// absent, and the shop opens regardless.
void UIETCSummonResultWindow::OnClickBtnOK() {
    Hide();
    if (const auto marks = NotiPointSystem::Get())
        marks->SetNotiRedPoint(Define_UI::eNotiRedPoint::EtcPeace, UserDB()->userHouseModel->IsETCPieceNotiOn());
    if (const auto page = UIFieldRootPageWindow::GetInstance()) {
        if (const auto panel = page->GetGlobalPanel()) panel->CheckNotiEtc();
    }
    ShowWindow("UICashShopWindow", {kBoxTab});
}

// Payment is checked again on the press, because the button's look dates from when the summary was
// filled. The split is the same as in CanPayFor: a stored item is checked by its stock, any other
// type as an asset of the account.
void UIETCSummonResultWindow::OnClickBtnRetry() {
    const auto box = Framework::GetTable<Shop_Table>()->GetShopBoxData(shopID);
    if (!box) return;
    const auto accounts = userAccountSystem;
    const auto item = Framework::GetTable<Items_Table>()->GetData(box->price_Item_ID);
    // A stored item that runs short gets a plain text notice, while an asset gets the alert popup.
    // A price item without a row also ends in the popup, under NerovaCash.
    if (item && item->itemType == eItemType::Item) {
        if (!accounts->CheckStockCount(box->price_Item_ID, box->price_Item_Count)) {
            uiInteractiveSystem->Send_Event_TextNoti(nullptr, Vector3(0), LocalString::Get("AlertDescNotEnoughCost"),
                                                     30);
            return;
        }
    } else if (!item || !accounts->CheckAssets(item->itemType, box->price_Item_Count)) {
        // The alert names the currency that is short, where the box has one.
        accounts->ShowAssetAlertPopup(item ? item->itemType : eItemType::NerovaCash);
        return;
    }
    // The summary closes before the request goes out, which ends the old cut-scene first. The shop
    // id is a member that Hide leaves alone, so it is still valid for the request.
    Hide();
    if (const auto entities = Framework::GetGameSystem<GameEntitySystem>()) entities->NetSend_EtcBoxBuy(shopID);
}

}  // namespace Game
