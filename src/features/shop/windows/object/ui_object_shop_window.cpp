/*
 * Lists the decorations on sale by tab, shows the details of one and lets the player drag one out
 * of the list to place it on the map. The window picks and sorts the entries for the tab, and the
 * recycled list hands them to cells, which work out stage limits, price and whether the player can
 * pay. A tap sends an event that the window answers with its detail panel. A drag runs through two
 * routines, the first judging direction and conditions, the second moving a copy of the icon until
 * the edit preview takes over. Cells depend on the window for the submenu and the canvas but cope
 * without it.
 */
#include "features/shop/windows/object/ui_object_shop_window.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <fmt/format.h>

#include "data/account/user_account_system.h"
#include "data/player/account_model.h"
#include "data/player/user_database.h"
#include "data/player/user_house_model.h"
#include "data/player/user_map_data_model.h"
#include "data/tables/buff_table.h"
#include "data/tables/game_rule_tables.h"
#include "data/tables/items_table.h"
#include "data/util/gui.h"
#include "features/events/noti/noti_point_system.h"
#include "features/events/tables/event_table.h"
#include "features/production/tables/building_price_table.h"
#include "features/production/tables/building_table.h"
#include "features/quests/models/tutorial_data_model.h"
#include "features/quests/systems/tutorial_system.h"
#include "features/quests/tutorial/tutorial_popup_manager.h"
#include "features/quests/tutorial/ui_tutorial_window.h"
#include "field/entities/hud/hud_system.h"
#include "field/map/camera/custom_camera.h"
#include "field/map/camera/field_camera_system.h"
#include "field/map/edit/snapping_target.h"
#include "field/map/input/game_user_input_system.h"
#include "field/map/input/touch_input_controller.h"
#include "field/map/tables/world_area_table.h"
#include "framework/core/framework.h"
#include "framework/util/std.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/controls/recycled_list.h"
#include "platform/canvas/controls/toggle.h"
#include "platform/canvas/image.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text.h"
#include "platform/scene/describe.h"
#include "platform/scene/type.h"
#include "ui/bus/ui_event_interactive_system.h"
#include "ui/text/local_string.h"
#include "ui/widgets/controls/nrvw_button.h"
#include "ui/widgets/counters/ui_money_bar.h"
#include "ui/window/popup_manager.h"
#include "ui/window/tooltips/ui_tooltip_popup_windows.h"

namespace Game {
namespace {

using ToggleType = UIObjectShopWindow::ToggleType;
using SubMenu = Define_UI::eShopSubMenu;

constexpr int kBronzeScales = 1000;
constexpr int kSilverScales = 1001;
constexpr int kGoldScales = 1002;
constexpr int kDecoPointIcon = 2023;
constexpr int kCashItem = 2;
// Indexed by the value of ToggleType, and compared with the node names of the toggles. The order
// must follow the enum and the texts must follow the scene, or tabs are no longer matched.
constexpr const char* kTabNames[] = {"None", "Tap_ObjLive", "Tap_ObjToy", "Tap_ObjStone", "Tap_EvDeco"};

std::string NameOf(ToggleType type) {
    return kTabNames[static_cast<int>(type)];
}

// Starts at 1, so "None" is not matched as a name; it and any unknown name end up at Tap_ObjToy,
// the same tab that Open falls back on.
ToggleType TabOf(const std::string& name) {
    for (int i = 1; i < 5; ++i) {
        if (name == kTabNames[i]) return static_cast<ToggleType>(i);
    }
    return ToggleType::Tap_ObjToy;
}

// The kinds of each tab, in the order they are listed; None stands for the current event's decorations.
std::vector<eDecoType> KindsOf(ToggleType type) {
    switch (type) {
        case ToggleType::Tap_ObjLive:
            return {eDecoType::Biology, eDecoType::Seaweed, eDecoType::Coral};
        case ToggleType::Tap_ObjStone:
            return {eDecoType::Stone};
        case ToggleType::Tap_EvDeco:
            return {eDecoType::None};
        default:
            return {eDecoType::Prop, eDecoType::Special};
    }
}

// Goods of type Item are counted in stock by their id, while other types are checked as account
// assets by their type. An id missing from the table counts as not payable.
bool CanPay(int itemID, int count) {
    const auto accounts = UserAccountSys();
    const auto item = Framework::GetTable<Items_Table>()->GetData(itemID);
    if (!item) return false;
    return item->itemType == eItemType::Item ? accounts->CheckStockCount(itemID, count)
                                             : accounts->CheckAssets(item->itemType, count);
}

// Wraps the text in a colour tag. Parts are clamped to 0 to 1 and rounded, so red 1, green 0.5 and
// blue 0 become 255, 128 and 0, written as <#FF8000>.
std::string Coloured(const Color& color, const std::string& text) {
    const auto byte = [](float part) { return static_cast<int>(std::lround(std::clamp(part, 0.0f, 1.0f) * 255)); };
    return fmt::format("<#{:02X}{:02X}{:02X}>{}</color>", byte(color.r), byte(color.g), byte(color.b), text);
}

}  // namespace

// The cell.

NEROVA_DESCRIBE(UIObjectShopItem,
                FIELDS(nameText, lockIcon, disableMask, newMark, redMark, m_goDisableBuyGroup, openConditionGroup,
                       openConditionText, openConditionIcon, m_arrBuyMaterialImges, m_arrBuyMaterialCntTexts, priceIcon,
                       priceText, button, dragDistance, setupDistance, dragAngle, m_cNormalBuyCntColor,
                       m_cNormalMaterialCntColor, m_cNotEnoughColor, m_cNormalObjectNameColor, m_cLockObjectNameColor));
NEROVA_COMPONENT(UIObjectShopItem);

// The accepted directions lie evenly around 90 degrees: a dragAngle of 30 allows 30 to 150.
void UIObjectShopItem::_OnStart() {
    dragAngleRange[0] = dragAngle;
    dragAngleRange[1] = 180 - dragAngle;
}

// Gives the price of the next piece, number owned + 1, at the first stage whose permit count
// covers it. With permits 2 and 5 and two owned, n is 3, so the second stage applies and its area
// picks the local weight, areas counting from 1. A price weight of 2, base 100 and the other
// weights at 1 then give 2^3 * 100 = 800. The result is 0 when no stage allows another piece.
int UIObjectShopItem::DecoPrice(const DecoData& deco, float priceWeight, int baseCount, float productWeight,
                                const std::vector<float>& localWeight, int owned) {
    const int n = owned + 1;
    for (size_t i = 0; i < deco.AreaPermitCounts.size() && i < deco.OpenAreas.size(); ++i) {
        if (deco.AreaPermitCounts[i] < n) continue;
        const float power = static_cast<float>(n);
        const float local = localWeight.at(deco.OpenAreas[i] - 1);
        const float price =
            std::pow(priceWeight, power) * static_cast<float>(baseCount) * std::pow(productWeight, power) * local;
        // Rounded as the server rounds it, so that the price shown is the price paid.
        return static_cast<int>(price + 0.5f);  // NOLINT(bugprone-incorrect-roundings)
    }
    return 0;
}

// The first price item decides for all of them: if it is kCashItem, the listed counts hold
// unchanged however many are owned; otherwise each count is scaled by DecoPrice. The caller must
// make sure that input_ItemIDs is not empty and that index lies within input_Counts.
int UIObjectShopItem::PriceOf(const DecoData& deco, const Building_Price_Data& price, size_t index, int owned) {
    if (price.input_ItemIDs.front() == kCashItem) return price.input_Counts.at(index);
    return DecoPrice(deco, price.price_Weight, price.input_Counts.at(index), price.product_Weight, price.local_Weight,
                     owned);
}

// The position in the sorted list is kept because PlacementRoutine passes it on to the edit panel.
void UIObjectShopItem::ScrollCellContent(const Value& value) {
    const auto data = value.TryGet<ObjectShopItemData>();
    if (!data || !data->decoData) return;
    currIndex = data->currIndex;
    SetDecoItem(*data->decoData);
}

// Sets every state that the drag checks later, so that a reused cell carries nothing over from its
// last decoration. The ownership figures have to be known before the price, which depends on how
// many are owned.
void UIObjectShopItem::SetDecoItem(const DecoData& deco) {
    isLockContents = false;
    m_goDisableBuyGroup->SetActive(false);
    image_Icon->SetSprite(NN::GUI::GetIconSprite(deco.iconID));
    m_Shop = FindWindow<UIObjectShopWindow>();

    const int area = UserDB()->account->openArea;
    int limit = 0;
    m_NextArea = 0;
    // Relies on OpenAreas rising, as it stops at the first area not yet open. With areas 1, 2 and
    // 5, permits 2, 4 and 6 and area 3 reached, the limit is 4 and m_NextArea is 5. If even the
    // first area is closed, the cell is locked and the limit stays 0.
    for (size_t i = 0; i < deco.OpenAreas.size() && i < deco.AreaPermitCounts.size(); ++i) {
        if (deco.OpenAreas[i] > area) {
            if (i == 0) isLockContents = true;
            m_NextArea = deco.OpenAreas[i];
            break;
        }
        limit = std::max(limit, deco.AreaPermitCounts[i]);
    }
    m_LastStageArea = deco.OpenAreas.empty() ? 0 : deco.OpenAreas.back();
    const int owned = static_cast<int>(UserDB()->user_MapDataModel->GetBuildingListbyTID(deco.id).size());
    // A locked decoration has limit 0 and so counts as full too; code that tells the two apart
    // must ask isLockContents first, as DragRoutine does.
    isMaxContents = owned >= limit;
    // Shown only when no further area would raise the limit; until then the cell is just masked.
    if (isMaxContents && area >= m_LastStageArea) m_goDisableBuyGroup->SetActive(true);

    text_Count->SetText(isLockContents ? std::string()
                                       : Coloured(isMaxContents ? m_cNotEnoughColor : m_cNormalBuyCntColor,
                                                  STD::Format("{0}/{1}", owned, limit)));
    lockIcon->SetActive(isLockContents);
    nameText->SetText(LocalString::Get(deco.nameCode));
    nameText->SetColor(isLockContents ? m_cLockObjectNameColor : m_cNormalObjectNameColor);

    TID = deco.id;
    shopType = Define_UI::eMenu::Shop_Sub_Deco;
    // Without the window, the general DECO submenu stands in for that of the tab.
    subType = m_Shop ? m_Shop->CurrentSubMenu() : SubMenu::DECO;

    // Collects the items that the player is short of. A tap sends the list to the detail panel,
    // which colours those prices, and PlacementRoutine stops if it holds anything.
    notEnoughID.clear();
    const auto price = Framework::GetTable<Building_Price_Table>()->GetPricedataWithLevel(deco.id, 1);
    int shown = 0;
    if (price && !price->input_ItemIDs.empty()) {
        const auto& ids = price->input_ItemIDs;
        for (size_t i = 0; i < ids.size() && i < price->input_Counts.size(); ++i) {
            const int amount = PriceOf(deco, *price, i, owned);
            // Beyond the last stage nothing is priced, and nothing is asked.
            if (ids.front() != kCashItem && amount == 0) continue;
            shown = amount;
            if (!CanPay(ids[i], amount)) notEnoughID.push_back(ids[i]);
        }
    }

    openConditionGroup->SetActive(isLockContents);
    if (isLockContents) {
        const int firstArea = deco.OpenAreas.front();
        openConditionText->SetText(LocalString::Get("UiPopUpDecorationItemUnlockDesc", firstArea));
        if (const auto row = Framework::GetTable<World_Area_Table>()->GetData(firstArea))
            openConditionIcon->SetSprite(NN::GUI::GetIconSprite(row->Limit_Area_Icon));
    }
    const int firstItem = price && !price->input_ItemIDs.empty() ? price->input_ItemIDs.front() : 0;
    // Looks at the first price item alone, which is also the one whose icon is shown; notEnoughID
    // covers the others.
    isNotEnoughtMaterial = std::ranges::count(notEnoughID, firstItem) > 0;
    disableMask->SetActive(isLockContents || isMaxContents);

    const auto buff = Framework::GetTable<BuffTable>()->GetData(deco.Buff_ID);
    m_arrBuyMaterialImges[0]->GetNode()->SetActive(buff != nullptr);
    m_arrBuyMaterialCntTexts[0]->GetNode()->SetActive(buff != nullptr);
    if (buff) {
        m_arrBuyMaterialCntTexts[0]->SetText(STD::Format(
            "+{0}", NN::GUI::ConvertBuffEffectString(buff->tableData.Calculate_Type, buff->tableData.Buff_Type_Value)));
        m_arrBuyMaterialImges[0]->SetSprite(NN::GUI::GetIconSprite(buff->tableData.Buff_Icon));
    }
    m_arrBuyMaterialCntTexts[1]->SetText(STD::Format("+{0}", price ? price->DecoPoint : 0));
    m_arrBuyMaterialImges[1]->SetSprite(NN::GUI::GetIconSprite(kDecoPointIcon));

    if (firstItem) {
        if (const auto item = Framework::GetTable<Items_Table>()->GetData(firstItem))
            priceIcon->SetSprite(NN::GUI::GetIconSprite(item->iconID));
    }
    priceText->SetText(
        Coloured(isNotEnoughtMaterial ? m_cNotEnoughColor : m_cNormalMaterialCntColor, STD::Thound_Format(shown)));

    const auto marks = NotiPointSystem::Get();
    // Marks decorations whose first area is exactly the one reached last, as long as the notice is
    // set. Hide clears that notice, so the marks last for one visit.
    newMark->SetActive(marks && marks->IsOnNotiNewPoint(Define_UI::eNotiNewPoint::UnLockDecoBuy) &&
                       !deco.OpenAreas.empty() && area == deco.OpenAreas.front());
    if (redMark) redMark->SetActive(false);
}

// Passes the cell's horizontal position, which the window uses to put the panel at the cell.
void UIObjectShopItem::OnPointerClick(const Ref<PointerEvent>& pointer) {
    UIBus()->Send_Event_OnShowBuildingDetailInfo(TID, true, GetNode()->Position().x, notEnoughID);
}

// Replaces a drag routine that may still be waiting. The routine holds on to the pointer event and
// reads its position and isDown again after each frame.
void UIObjectShopItem::OnPointerDown(const Ref<PointerEvent>& pointer) {
    firstTouchPos = pointer->position;
    StopRoutine(m_Drag);
    m_Drag = StartRoutine(DragRoutine(pointer));
}

void UIObjectShopItem::OnPointerUp(const Ref<PointerEvent>& pointer) {
    if (button) button->ScaleInit();
}

// Sends the same event as a tap but with show off; the window then hides the panel and ignores the
// remaining values.
void UIObjectShopItem::CloseDetail() {
    UIBus()->Send_Event_OnShowBuildingDetailInfo(TID, false, 0, {});
}

void UIObjectShopItem::Notice(const std::string& text) {
    CloseDetail();
    UIBus()->Send_Event_TextNoti(m_Shop ? m_Shop->GetNode() : GetNode(), Vector3(0, 150, 0), text, 50);
}

// Waits until the finger has moved dragDistance, then decides whether this is a drag out of the
// list. Letting go before that ends it quietly, which leaves a plain tap to OnPointerClick.
Routine UIObjectShopItem::DragRoutine(Ref<PointerEvent> pointer) {
    Vector2 current = pointer->position;
    while (Distance(firstTouchPos, current) < dragDistance) {
        if (!pointer->isDown) co_return;
        co_await EndOfFrame();
        current = pointer->position;
    }
    // The angle that turns a leftward arrow into the way from the finger back to where it pressed.
    const Vector2 back = firstTouchPos - current;
    // The result is the direction of the movement, brought into 0 to 360. For a move by (0, 100),
    // back is (0, -100), atan2 gives -90, taking off 180 gives -270, and adding 360 gives 90, the
    // middle of the accepted range. A move along positive x gives 0 and is left out whenever
    // dragAngle is above 0.
    float angle = std::atan2(back.y, back.x) * 180.0f / std::numbers::pi_v<float> - 180.0f;
    if (angle < 0) angle += 360.0f;
    if (angle < dragAngleRange[0] || angle > dragAngleRange[1]) {
        CloseDetail();
        co_return;
    }
    const int area = UserDB()->account->openArea;
    // Locked comes first because a locked cell also has isMaxContents set and would otherwise get
    // the wrong notice.
    if (isLockContents) {
        Notice(LocalString::Get("AlertDescNeedExpand"));
        co_return;
    }
    if (isMaxContents) {
        // While a later stage exists, the notice names the area that raises the limit; after the
        // last stage it says that no more can be bought.
        Notice(area < m_LastStageArea ? LocalString::Get("AlertMessageNeedExpandToBuy", m_NextArea)
                                      : LocalString::Get("AlertMessageCantBuyAnymore"));
        co_return;
    }
    if (isNotEnoughtMaterial) {
        Notice(LocalString::Get("AlertMessageNeedToMoreGoods"));
        co_return;
    }
    UIBus()->Send_Event_OnStopBeginDrag();
    m_Place = StartRoutine(PlacementRoutine(pointer));
}

// Moves a copy of the icon with the finger. Once the finger is far enough from the cell the
// preview starts, without waiting for the release; letting go earlier cancels.
Routine UIObjectShopItem::PlacementRoutine(Ref<PointerEvent> pointer) {
    if (const auto snapping = Snapping(); snapping && snapping->currentGrabEntity) co_return;
    // The copy hangs under the shop's canvas, outside the cell; without a shop, the cell's parent
    // has to do.
    const Handle<Node> holder = m_Shop && m_Shop->canvas ? m_Shop->canvas->GetNode() : GetNode()->Parent();
    Handle<Node> copy = Instantiate(image_Icon->GetNode(), holder);
    copy->SetLocalScale(Vector3(1));
    copy->SetLocalEulerAngles(Vector3(0));
    const Handle<RectTransform> rect = RectTransform::Of(copy);
    // Anchored at the centre, so the position set in moveCopy is an offset from the middle of the
    // holder. With the holder's centre at (100, 50), a finger at local (130, 70) gives (30, 20).
    rect->SetAnchors(Vector2(0.5f), Vector2(0.5f));
    rect->SetSize(RectTransform::Of(image_Icon->GetNode())->Size());
    // Measured once at the start, so the distance does not change if the list moves under the
    // finger.
    const float cellY = Canvas::ScreenBounds(GetNode()).Center().y;
    const auto moveCopy = [&] {
        const Vector2 local = Canvas::ScreenToLocal(holder, pointer->position);
        rect->SetAnchoredPosition(local - RectTransform::Of(holder)->GetRect().Center());
    };
    moveCopy();
    // Only the vertical distance counts. With cellY at 150 and setupDistance at 200, the loop goes
    // on up to y 350 and ends beyond it; sideways movement alone does not start a placement.
    while (std::abs(pointer->position.y - cellY) <= setupDistance) {
        if (!pointer->isDown) {
            copy->Destroy();
            CloseDetail();
            UIBus()->Send_Event_OnStopBeginDrag();
            co_return;
        }
        moveCopy();
        co_await EndOfFrame();
    }
    copy->Destroy();
    CloseDetail();
    UIBus()->Send_Event_OnStopBeginDrag();
    // Covers all price items, while the check before the drag looked at the first alone.
    if (!notEnoughID.empty()) co_return;

    // Closing the shop for placement is no closing of the deco shop.
    if (m_Shop) m_Shop->InitHideAction();
    if (const auto camera = FieldCamera(); camera && camera->touchInputController)
        camera->touchInputController->SetUIOverState(false);
    // Read before any event goes out, because the second event still needs these values after the
    // first has been handled.
    const int tid = TID;
    const SubMenu menu = subType;
    const int index = currIndex;
    if (const auto input = InputHub()) input->Send_UIObjEventData(Define_UI::eMenu::Shop_Sub_Deco, tid, false);
    UIBus()->Send_UIEditPanelEvent(Define_UI::EditBuildingUIMenuType::Edit_Preview, tid, 1, menu, index);
    // The shop may have closed meanwhile, and with it this cell; the lesson still has to hear of the tap.
    const auto tutorial = UserDB()->m_cTutorialDataModel;
    // Tells the tutorial only while it has no entry for TutoDecoEffect.
    if (tutorial && !tutorial->m_dicTriggerTutoInfos.Get(eTutoTriggerType::TutoDecoEffect)) {
        if (const auto tutorials = TutorialSystem::Get()) tutorials->MyEvent()->Send_Event_TutorialClickUI();
    }
}

// The window.

NEROVA_DESCRIBE(UIObjectShopWindow,
                FIELDS(toggleGroup, decoScroll, decoTopBar, bronzeButton, silverButton, goldButton, bronzeText,
                       silverText, goldText, flexibleAssets, etcScroll, etcTopBar, detailPopup, detailPanel,
                       detailTitle, detailDesc, detailBuff, detailBuffIcon, detailBuffText, detailPoint,
                       detailPointIcon, detailPointText, detailCharge_Object_Arry, detailChargeIcons,
                       detailChargeTexts),
                METHODS(OnToggleChange, OnClickBtnBronze, OnClickBtnSilver, OnClickBtnGold, OnClickDim));
NEROVA_COMPONENT(UIObjectShopWindow);

void UIObjectShopWindow::AddEventListener() {
    Listen(&UIEvent::Event_ShowBuildingDetailInfo, &UIObjectShopWindow::OpenDetailPopup);
}

// Takes the tab number, a list position and a decoration id, all optional. isInit stays false
// until decoDataList is filled, which keeps InitDecoScroll from building the list out of old or
// missing data.
void UIObjectShopWindow::Open(const Values& values) {
    isInit = false;
    if (const auto popups = GlobalPopupManager::Inst()) popups->HideMainUI(false);
    if (const auto huds = Framework::GetGameSystem<HudSystem>()) huds->HudOnOff(false);

    const int tab = values.Count() > 0 ? values[0].TryGet<int>().value_or(2) : 2;
    initIndex = values.Count() > 1 ? values[1].TryGet<int>().value_or(0) : 0;
    m_nStartDecoID = values.Count() > 2 ? values[2].TryGet<int>().value_or(0) : 0;
    // Numbers outside 1 to 4 open Tap_ObjToy, as does a missing one.
    _toggleType = tab >= 1 && tab <= 4 ? static_cast<ToggleType>(tab) : ToggleType::Tap_ObjToy;
    // The toggles are set without notice, so that OnToggleChange does not run in the middle of
    // opening; the list is filled once, further down.
    for (const auto& toggle : toggleGroup->Toggles()) {
        if (toggle->GetNode()->Name() == NameOf(_toggleType)) {
            _toggle = toggle;
            toggle->SetIsOnWithoutNotify(true);
        } else {
            toggle->SetIsOnWithoutNotify(false);
        }
        // The event tab can be seen only while a decoration event is on.
        if (toggle->GetNode()->Name() == "Tap_EvDeco") {
            const auto events = Framework::RequireTable<EventTable>();
            toggle->GetNode()->SetActive(events->isDecoEvent());
        }
    }
    detailPopup->SetActive(false);

    decoDataList.clear();
    for (const auto& [id, deco] : Framework::GetTable<Building_Table>()->GetDecoContainer())
        decoDataList.push_back(deco);
    isInit = true;
    InitDecoScroll();
    decoScroll->GetNode()->SetActive(true);
    if (decoTopBar) decoTopBar->SetActive(true);
    if (etcScroll) etcScroll->GetNode()->SetActive(false);
    if (etcTopBar) etcTopBar->SetActive(false);
    RefreshTopBar();

    // Tells the input side that the deco menu has closed. PlacementRoutine resets this action
    // before it starts a preview.
    SetHidePopupAction({this, [](Handle<PopupUI>) {
                            if (const auto input = InputHub()) input->Send_MenuCloseEvent(Define_UI::eMenu::Shop_Deco);
                        }});
}

void UIObjectShopWindow::RefreshTopBar() {
    const auto house = UserDB()->userHouseModel;
    bronzeText->SetText(STD::Thound_Format(house->GetStoredProductCount(kBronzeScales)));
    silverText->SetText(STD::Thound_Format(house->GetStoredProductCount(kSilverScales)));
    goldText->SetText(STD::Thound_Format(house->GetStoredProductCount(kGoldScales)));
}

Define_UI::eShopSubMenu UIObjectShopWindow::CurrentSubMenu() const {
    switch (_toggleType) {
        case ToggleType::Tap_ObjLive:
            return SubMenu::DECO_LIFE;
        case ToggleType::Tap_ObjStone:
            return SubMenu::DECO_STONE;
        case ToggleType::Tap_EvDeco:
            return SubMenu::DECO_EVENT;
        default:
            return SubMenu::DECO_PROP;
    }
}

// Finds the cell to start from, two before the wanted one so that it does not stick to the edge.
// Position 10 of 30 gives 8; position 28 gives 26, and as 26 + 4 reaches the end, two more are
// taken off, giving 24. The decoration id is used only when the position is 0, and an unknown id
// leaves the list at the top.
int UIObjectShopWindow::ScrollTarget(const std::vector<UIObjectShopItem::ObjectShopItemData>& entries, int position,
                                     int decoID) {
    int target = position;
    if (target == 0 && decoID != 0) {
        const auto first = std::ranges::find_if(
            entries, [decoID](const auto& entry) { return entry.decoData && entry.decoData->id == decoID; });
        if (first != entries.end()) target = static_cast<int>(first - entries.begin());
    }
    if (target != 0) {
        target = std::max(0, target - 2);
        if (target + 4 >= std::ssize(entries)) target = std::max(0, target - 2);
    }
    return target;
}

// Rebuilds the list for the current tab. The asset bars are hidden first and switched on again by
// the event branch alone, so they vanish on leaving that tab.
void UIObjectShopWindow::InitDecoScroll() {
    if (!isInit) return;
    decoScroll->GetNode()->SetActive(true);
    for (const auto& bar : flexibleAssets) bar->GetNode()->SetActive(false);

    // The selected toggle has priority over _toggleType, which counts only when no toggle matched
    // in Open.
    const ToggleType tab = _toggle ? TabOf(_toggle->GetNode()->Name()) : _toggleType;
    _toggleType = tab;
    const float version = static_cast<float>(GameConstant(eConstantType::Current_Version));
    std::vector<UIObjectShopItem::ObjectShopItemData> entries;
    for (const eDecoType kind : KindsOf(tab)) {
        if (kind != eDecoType::None) {
            for (const auto& deco : decoDataList) {
                if (deco->DecoType == kind && deco->Display_Check && !(deco->Version_Check < version))
                    entries.push_back({deco, 0});
            }
            continue;
        }
        // Event decorations come by id from the event itself, and Display_Check and Version_Check
        // are not asked for them. Ids without a decoration are skipped.
        const auto events = Framework::RequireTable<EventTable>();
        const auto event = events->GetCurrDecoEvent();
        if (!event) continue;
        const auto decos = Framework::GetTable<Building_Table>();
        for (const int id : event->DecorationIDs) {
            if (const auto deco = decos->GetDecoData(id)) entries.push_back({deco, 0});
        }
        // Sorts a copy, leaving the event's own list alone. The lowest ids fill the bars from the
        // first on; goods beyond the number of bars are not shown.
        auto goods = event->EventGoodsIDs;
        std::ranges::sort(goods);
        for (size_t i = 0; i < goods.size() && i < flexibleAssets.size(); ++i) {
            flexibleAssets[i]->GetNode()->SetActive(true);
            flexibleAssets[i]->SetFlexibleItemID(goods[i]);
        }
    }
    // Entries of equal priority keep the order of their kinds. The indexes are given out after
    // sorting, because they must match the positions in the list.
    std::ranges::stable_sort(entries, {}, [](const auto& entry) { return entry.decoData->Priority; });
    for (int i = 0; i < std::ssize(entries); ++i) entries[i].currIndex = i;
    const int target = ScrollTarget(entries, initIndex, m_nStartDecoID);
    decoScroll->ClearCells();
    decoScroll->SetItems(entries);
    decoScroll->RefillCells(target);
    // The start position holds for one filling; later ones begin at the top unless m_nStartDecoID
    // is found in the tab.
    initIndex = 0;
}

// Goes by the state of the toggles and not by the argument, since one switch may report both the
// old and the new toggle. It does nothing while the current toggle is still on or while none is,
// so the list is rebuilt once for a real change.
void UIObjectShopWindow::OnToggleChange(bool isOn) {
    Handle<Toggle> last;
    for (const auto& toggle : toggleGroup->Toggles()) {
        if (!toggle->IsOn()) continue;
        if (toggle == _toggle) return;
        last = toggle;
    }
    if (!last) return;
    _toggle = last;
    _toggleType = TabOf(last->GetNode()->Name());
    RefreshTopBar();
    InitDecoScroll();
}

// Switches the toggle without notice, so OnToggleChange does not fill the list; SetToggleTap does
// that itself afterwards. An unknown tab changes nothing here.
void UIObjectShopWindow::SelectTab(ToggleType type) {
    for (const auto& toggle : toggleGroup->Toggles()) {
        if (toggle->GetNode()->Name() != NameOf(type)) continue;
        _toggle = toggle;
        _toggleType = type;
        toggle->SetIsOnWithoutNotify(true);
    }
}

void UIObjectShopWindow::SetToggleTap(ToggleType type) {
    SelectTab(type);
    RefreshTopBar();
    InitDecoScroll();
}

// Asks the toggles themselves, so it gives None when none is on, while _toggleType would still
// hold the last tab.
UIObjectShopWindow::ToggleType UIObjectShopWindow::GetCurToggleType() const {
    for (const auto& toggle : toggleGroup->Toggles()) {
        if (toggle->IsOn()) return TabOf(toggle->GetNode()->Name());
    }
    return ToggleType::None;
}

void UIObjectShopWindow::ShowScaleTip(const Handle<Node>& button, const char* title, const char* text) {
    if (const auto tip = ShowWindow<UIToolTipPopupWindow>())
        tip->SetData(button, eToolTipType::Normal, LocalString::Get(title), LocalString::Get(text));
}

void UIObjectShopWindow::OnClickBtnBronze() {
    ShowScaleTip(bronzeButton, "NameItemBronzeScales", "Tooltip_Item_Desc_BronzeScales");
}

void UIObjectShopWindow::OnClickBtnSilver() {
    ShowScaleTip(silverButton, "NameItemSilverScales", "Tooltip_Item_Desc_SilverScales");
}

void UIObjectShopWindow::OnClickBtnGold() {
    ShowScaleTip(goldButton, "NameItemGoldScales", "Tooltip_Item_Desc_GoldScales");
}

void UIObjectShopWindow::OnClickDim() {
    detailPopup->SetActive(false);
}

// Answers both the tap and CloseDetail of a cell. The panel moves sideways to the cell and keeps
// its height and depth.
void UIObjectShopWindow::OpenDetailPopup(const Ref<EventData>& event) {
    const auto info = event.As<UIEvent::Event_ShowBuildingInfoData>();
    if (!info) return;
    detailPopup->SetActive(info->show);
    if (!info->show) return;
    const Vector3 at = detailPanel->Position();
    detailPanel->SetPosition({info->posX, at.y, at.z});
    DetailSetDeco(info->tID, info->notenoughIDs);
}

// The ids that the player is short of come from the cell and are not worked out again here.
void UIObjectShopWindow::DetailSetDeco(int tid, const std::vector<int>& notEnough) {
    const auto deco = Framework::GetTable<Building_Table>()->GetDecoData(tid);
    if (!deco) return;
    detailTitle->SetText(LocalString::Get(deco->nameCode));
    detailDesc->SetText(LocalString::Get(deco->Deco_Desc));
    const auto buff = Framework::GetTable<BuffTable>()->GetData(deco->Buff_ID);
    detailBuff->SetActive(buff != nullptr);
    if (buff) {
        detailBuffIcon->SetSprite(NN::GUI::GetIconSprite(buff->tableData.Buff_Icon));
        detailBuffText->SetText(NN::GUI::ConvertBuffEffectString(
            buff->tableData.Buff_Desc, buff->tableData.Calculate_Type, buff->tableData.Buff_Type_Value));
    }
    const auto price = Framework::GetTable<Building_Price_Table>()->GetPricedataWithLevel(tid, 1);
    const int points = price ? price->DecoPoint : 0;
    detailPoint->SetActive(points >= 1);
    if (points >= 1) {
        detailPointIcon->SetSprite(NN::GUI::GetIconSprite(kDecoPointIcon));
        detailPointText->SetText(LocalString::Get("UIPopupDecorationDecoPoint", points));
    }
    // The panel asks what the cell asks, the price of the next one, which is the price paid; only where no stage
    // allows another does it fall back on the first one's.
    const int owned = static_cast<int>(UserDB()->user_MapDataModel->GetBuildingListbyTID(tid).size());
    // A row needs both an item and a count, so the shorter of the two lists sets how many are
    // shown; the remaining row objects are switched off.
    for (size_t i = 0; i < detailCharge_Object_Arry.size(); ++i) {
        const bool shown = price && i < price->input_ItemIDs.size() && i < price->input_Counts.size();
        detailCharge_Object_Arry[i]->SetActive(shown);
        if (!shown) continue;
        const int id = price->input_ItemIDs[i];
        if (const auto item = Framework::GetTable<Items_Table>()->GetData(id))
            detailChargeIcons[i]->SetSprite(NN::GUI::GetIconSprite(item->iconID));
        const int next = UIObjectShopItem::PriceOf(*deco, *price, i, owned);
        detailChargeTexts[i]->SetText(
            STD::Format("{0}{1}{2}", std::ranges::count(notEnough, id) ? "<#ff99bc>" : "<#FFFFFF>",
                        STD::Thound_Format(next > 0 ? next : price->input_Counts[i]), "</color>"));
    }
}

// Clears the notice for newly unlocked decorations before the two events go out, so that listeners
// already see the new state. An open tutorial window is closed along with the shop.
void UIObjectShopWindow::Hide(const Values& values) {
    PopupUI::Hide(values);
    if (const auto marks = NotiPointSystem::Get()) {
        marks->SetNotiNewPoint(Define_UI::eNotiNewPoint::UnLockDecoBuy, false);
        marks->NotiPointSystemEvent()->Send_NotiRedPoint();
        marks->NotiPointSystemEvent()->Send_NotiFishNewPoint();
    }
    detailPopup->SetActive(false);
    if (const auto tutorials = TutorialPopupManager::Inst(); tutorials && tutorials->m_cUITutorialWindow)
        tutorials->m_cUITutorialWindow->OnClickBtnClose();
}

}  // namespace Game
