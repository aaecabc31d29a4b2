/*
 * Fills the small cells of the ETC windows and info popups. The grid cells receive a Value in
 * ScrollCellContent, unwrap their own row struct from it and leave the widgets alone when it holds
 * something else. Item_EtcStat has no such entry and is filled directly through SetData. What a
 * click does comes with the row as an action, so a cell needs to know nothing of the window that
 * shows it.
 */
#include "features/production/windows/etc/etc_cells.h"

#include "data/player/user_database.h"
#include "data/player/user_house_model.h"
#include "data/tables/buff_table.h"
#include "data/util/gui.h"
#include "features/events/noti/noti_point_system.h"
#include "framework/core/framework.h"
#include "framework/util/date_time_util.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "platform/scene/describe.h"
#include "platform/scene/type.h"
#include "ui/text/local_string.h"
#include "ui/widgets/controls/nrvw_button.h"

namespace Game {

NEROVA_DESCRIBE(Item_ManageETCInner, FIELDS(stockText, lvText, iconImage, gauge, notiUpgrade, disableCover, newMark),
                METHODS(OnClickBtnItem));
NEROVA_COMPONENT(Item_ManageETCInner);

void Item_ManageETCInner::_OnEnable() {
    UIGridItemObject::_OnEnable();
    userDB = UserDB();
}

// uiData is replaced before the check, so a value of another type empties it: the old picture
// stays, but UpdateUI and OnClickBtnItem then do nothing.
void Item_ManageETCInner::ScrollCellContent(const Value& data) {
    uiData = data.TryGet<UIData>();
    if (!uiData) return;
    iconImage->SetSprite(GUI::GetIconSprite(uiData->etcData->iconID));
    UpdateUI();
    for (const auto& button : GetComponentsInChildren<NRVWButton>(true)) button->SetInteractable(true);
}

void Item_ManageETCInner::UpdateUI() {
    if (!uiData) return;
    const ETCData& etc = *uiData->etcData;
    // The cell's own userDB is preferred; UserHouse() stands in when the cell has none.
    const Ref<User_HouseModel> house = userDB ? userDB->userHouseModel : UserHouse();
    const int stored = house->Get_Storage_Item_TIDCount(etc.typeID);
    const int level = etc.GetCurrLevel();
    if (etc.IsMaxLevel()) {
        stockText->SetText(LocalString::Get("UICommonMaxDesc"));
        gauge->SetFillAmount(1);
    } else {
        const int needed = etc.GetPieceCount();
        stockText->SetText(LocalString::Get("UiCommonADCount02", stored, needed));
        // With 15 pieces stored and 20 needed the gauge shows 0.75. A need of zero counts as full,
        // which also avoids the division.
        gauge->SetFillAmount(needed > 0 ? static_cast<float>(stored) / static_cast<float>(needed) : 1);
    }
    lvText->SetText(level < 1 ? std::string() : LocalString::Get("UiCommonLevelNumber", level, ""));
    const eEtcStatus status = etc.GetStatus();
    // Obtainable turns on both the upgrade mark and the cover, LevelupAble the mark alone and
    // UnObtain the cover alone.
    notiUpgrade->SetActive(status == eEtcStatus::Obtainable || status == eEtcStatus::LevelupAble);
    disableCover->SetActive(status == eEtcStatus::UnObtain || status == eEtcStatus::Obtainable);
    const auto marks = NotiPointSystem::Get();
    // The mark needs both the general EtcPeace point and the point of this very object. Without a
    // NotiPointSystem it stays hidden.
    newMark->SetActive(marks && marks->IsOnNotiNewPoint(Define_UI::eNotiNewPoint::EtcPeace) &&
                       marks->IsOnNotiNewPointEtc(etc.typeID));
}

void Item_ManageETCInner::OnClickBtnItem() {
    if (uiData && uiData->clickAction) uiData->clickAction(*uiData);
}

NEROVA_DESCRIBE(Item_EtcStat, FIELDS(titleText, statText, iconImage));
NEROVA_COMPONENT(Item_EtcStat);

void Item_EtcStat::SetData(bool isBot, eEtcStatType type, const ETCData& data) {
    struct Row {
        bool isBot;
        eEtcStatType type;
        const char* title;
        int icon;
    };
    static constexpr Row kRows[] = {
        {false, eEtcStatType::Clean, "UiCommonClean", 2010},
        {false, eEtcStatType::Air, "UiCommonAir", 2013},
        {true, eEtcStatType::CheckInterval, "UIStorageETCStatusCheckInterval", 2044},
        {true, eEtcStatType::ChaseSpeed, "UIStorageETCStatusChaseSpeed", 2043},
        {true, eEtcStatType::AOBonus, "UIStorageETCStatusAOBonus", 2003},
        {true, eEtcStatType::OfflineHarverstTime, "UIStorageETCStatusLogoutHarvestTime", 2042},
    };
    // Title and icon come from the matching row, the value from the object. Both isBot and type
    // must match: Air with isBot true finds no row. A new stat needs its own row here before it
    // can be shown.
    for (const Row& row : kRows) {
        if (row.isBot != isBot || row.type != type) continue;
        titleText->SetText(LocalString::Get(row.title));
        iconImage->SetSprite(GUI::GetIconSprite(row.icon));
        statText->SetText(data.GetStatString(type, true));
        return;
    }
}

NEROVA_DESCRIBE(Item_Navigator, FIELDS(iconImage, Button, DisableImage));
NEROVA_COMPONENT(Item_Navigator);

void Item_Navigator::ScrollCellContent(const Value& data) {
    const auto item = data.TryGet<NavigatorItem>();
    if (!item) return;
    iconImage->SetSprite(GUI::GetIconSprite(item->iconID));
    Button->onClick.Clear();
    // Add appends, so both sets of handlers are emptied first; otherwise a click would still run
    // the action of the row shown before.
    Button->onClick.bound.clear();
    if (item->action) Button->onClick.Add(item->action);
    DisableImage->SetActive(!item->isEnableGet);
}

NEROVA_DESCRIBE(Item_Wheretoget, FIELDS(textDec, buttonDec, button, buttonMask));
NEROVA_COMPONENT(Item_Wheretoget);

void Item_Wheretoget::ScrollCellContent(const Value& data) {
    const auto item = data.TryGet<WheretogetItem>();
    if (!item) return;
    textDec->SetText(item->descript);
    button->onClick.Clear();
    button->onClick.bound.clear();
    if (item->action) button->onClick.Add(item->action);
    // None shows a free button and DisableButton hides it. CurrExpedition and NotOpen keep it
    // visible under the mask, with a text that gives the reason.
    buttonMask->SetActive(item->wtgState != eWTGState::None);
    button->GetNode()->SetActive(item->wtgState != eWTGState::DisableButton);
    switch (item->wtgState) {
        case eWTGState::None:
            buttonDec->SetText(LocalString::Get("UiPopupDetailCommonMove"));
            break;
        case eWTGState::CurrExpedition:
            buttonDec->SetText(LocalString::Get("UiPopupDetailCommonCurrentLocation"));
            break;
        case eWTGState::NotOpen:
            buttonDec->SetText(LocalString::Get("UiPopupDetailCommonLockedZone"));
            break;
        case eWTGState::DisableButton:
            buttonDec->SetText("");
            break;
    }
}

NEROVA_DESCRIBE(Item_BuffTooltip, FIELDS(titleText, descText, dateText));
NEROVA_COMPONENT(Item_BuffTooltip);

void Item_BuffTooltip::ScrollCellContent(const Value& data) {
    if (const auto info = data.TryGet<UIItemInfo>()) SetData(info->buffInfo);
}

// A failed table lookup is tried again at the next buff. An id that the table lacks leaves the
// three texts as they were.
void Item_BuffTooltip::SetData(const Protocol::BuffInfo& buffInfo) {
    if (!buffTable) buffTable = Framework::GetTable<BuffTable>();
    const auto buff = buffTable ? buffTable->GetData(buffInfo.buffid()) : nullptr;
    if (!buff) return;
    const auto& row = buff->tableData;
    titleText->SetText(LocalString::Get(row.Local_String));
    descText->SetText(GUI::ConvertBuffEffectString(row.Buff_Desc, row.Calculate_Type, row.Buff_Type_Value));
    dateText->SetText(DateTimeUtil::ConvertTickToDateTime(buffInfo.expiretime()).ToString("MM/dd HH:mm"));
}

}  // namespace Game
