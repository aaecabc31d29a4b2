// The looks of a nature building: each skin with what it adds to the water, what it costs and whether the player
// has it. The chosen look is tried on the real building at once; buying or wearing it keeps it, closing the window
// puts the old look back. A building that is not awake yet wakes wearing the look bought.

#include <algorithm>
#include <vector>

#include "data/account/user_account_system.h"
#include "data/player/account_model.h"
#include "data/tables/game_rule_tables.h"
#include "data/tables/items_table.h"
#include "data/util/gui.h"
#include "features/environment/tables/expedition_zone_tables.h"
#include "features/events/noti/noti_point_system.h"
#include "features/production/entities/structure_object.h"
#include "features/production/models/building_model.h"
#include "features/production/tables/building_data.h"
#include "features/production/tables/building_skin_table.h"
#include "features/production/tables/building_table.h"
#include "field/entities/actor/actor_entity.h"
#include "field/entities/hud/actor_hud_part.h"
#include "field/entities/hud/hud_pgui.h"
#include "field/entities/registry/game_entity_system.h"
#include "framework/core/framework.h"
#include "framework/core/mono_base.h"
#include "framework/entity/entity_body_mesh.h"
#include "framework/entity/entity_uid.h"
#include "framework/entity/object_entity.h"
#include "framework/util/std.h"
#include "mainscreen/page/ui_field_root_page_window.h"
#include "net/game_network_system.h"
#include "packets/building_packets.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/image.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text.h"
#include "platform/scene/describe.h"
#include "platform/scene/type.h"
#include "ui/bus/ui_event_interactive_system.h"
#include "ui/define_ui.h"
#include "ui/text/local_string.h"
#include "ui/window/popup_ui.h"

namespace Game {

// One skin among the looks of the window.
class UINatureItem : public MonoBase {
public:
    // SetData picks one of these four for the state of a skin. The window also puts the worn and
    // locked ones on its disabled button.
    static constexpr int kWornIcon = 2019;
    static constexpr int kOwnedIcon = 2018;
    static constexpr int kForSaleIcon = 2017;
    static constexpr int kLockedIcon = 2016;

    static void Describe(Type<UINatureItem>& type);

    void SetData(const Ref<Building_Skin_Data>& skin, int level, bool isDefault, int currentSkinID,
                 Action<Handle<UINatureItem>> action);
    void OnClickBtnItem();

    Ref<Building_Skin_Data> NatureSkinData;
    // The row NatureRow found for the level given to SetData. It is null when neither that level
    // nor the one below has a row, so test it before use.
    Ref<NatureBuilding_Data> NatureBuildingData;
    Handle<Image> mainImage;
    Handle<Image> stateIcon;
    Handle<Text> title;
    std::vector<Handle<Text>> assetPriceText;
    Handle<Node> newNoti;
    // The window leaves this empty in its focused cell, so a click there does nothing.
    Action<Handle<UINatureItem>> buttonAction;
};

// The systems and tables both nature windows keep, taken at every show.
struct NatureWindowReferences {
    Handle<UserAccountSystem> userAccountSystem;
    Handle<GameEntitySystem> entitySystem;
    Handle<GameNetworkSystem> networkSystem;
    Ref<Building_Table> buildingTable;
    Ref<Building_Skin_Table> skinTable;
    Ref<Items_Table> itemTable;
    Ref<GameRule_ConstantTable> constantTable;
    Ref<ExpeditionZoneTable> zoneTable;

    // Has to run before Open, which uses the building and skin tables without testing them. Both
    // windows call it from _OnInitialize.
    void TakeReferences() {
        userAccountSystem = UserAccountSys();
        entitySystem = FieldEntities();
        networkSystem = GameNetworkSystem::Get();
        buildingTable = Framework::GetTable<Building_Table>();
        skinTable = Framework::GetTable<Building_Skin_Table>();
        itemTable = Framework::GetTable<Items_Table>();
        constantTable = Framework::GetTable<GameRule_ConstantTable>();
        zoneTable = Framework::GetTable<ExpeditionZoneTable>();
    }
};

// Trying a look changes only the body of the building. The model keeps its row, so CurrentSkinID
// goes on naming the worn skin while the player browses, and the server hears nothing until
// OnClickBtnBuy.
class UINatureManageWindow : public PopupUI, protected NatureWindowReferences {
public:
    static constexpr int kActivationIcon = 2008;
    static constexpr int kHudSound = 10001;

    static void Describe(Type<UINatureManageWindow>& type);

    // A Force hide leaves the chosen look on the building.
    void Hide(const Values& values = {}) override;
    void OnClickBtnBuy();
    void OnClickBtnLevelUp() {}

    EntityUID entityUID = 0;
    Handle<ObjectEntity> entityObject;
    Ref<BuildingModel> buildingModel;
    // The model's row as it was when the window opened. Its level is used for every cell and its
    // skin ID marks the worn one.
    Ref<NatureBuilding_Data> natureData;
    // The row of the cell selected on opening. Later choices do not change it, so an unforced Hide
    // can put that look back.
    Ref<NatureBuilding_Data> orgBuildingData;
    // The cell whose look is being tried. Its skin is the one that OnClickBtnBuy buys or wears.
    Handle<UINatureItem> selectedItem;
    // A separate cell that mirrors the selected one and is filled again at each choice. It is not
    // part of the list.
    Handle<UINatureItem> focusedUIItem;
    // A fixed set of cells. It is never grown here, so its size limits how many skins can be
    // shown.
    std::vector<Handle<UINatureItem>> uiNatureItemList;
    // This list and the next two go together by index: entry i of each belongs to the same cost.
    // The icon and count lists must be at least as long as this one, as they are read with at(),
    // which throws past the end.
    std::vector<Handle<Node>> skinBillsObj;
    std::vector<Handle<Image>> skinBillsIcon;
    std::vector<Handle<Text>> skinBillsCount;
    Handle<Text> LvText;
    Handle<Text> natureNameText;
    Handle<Text> descript;
    Handle<Node> AssetGrid;
    Handle<Node> buttonObject;
    Handle<Image> buyButtonImage;
    Handle<Node> disableButton;
    Handle<Image> disableButtonImage;
    Handle<Node> focusedObject;
    Handle<Node> newNoti;

protected:
    void _OnInitialize(const Values& values) override;
    // Argument: the building's unit id.
    void Open(const Values& values) override;

private:
    void ShowSkinList();
    void OnItemClickAction(Handle<UINatureItem> cell);
    void UpdateBuildingObj();
    void UpdateHud();
    void UpdateUI();
    void ReqSetSkin();
    void Reskin(const Ref<NatureBuilding_Data>& row);
    int CurrentSkinID() const;
    // A developer's look at the next level, without asking the server.
    void TestUpgrade();
};

// Shows a building at another level, on the body and in the model, as the windows' level previews do.
void PreviewLevel(const Handle<NN::ObjectEntity>& entity, const Ref<BuildingModel>& model, int level);

// An older window that wakes a nature building with its first look; nothing opens it any more.
class UINatureWindow : public PopupUI, protected NatureWindowReferences {
public:
    static void Describe(Type<UINatureWindow>& type);

    void OnClickBtnBuy();
    void OnClickBtnLevelUp() {}

    EntityUID entityUID = 0;
    Handle<ObjectEntity> entityObject;
    Ref<BuildingModel> buildingModel;
    // The level last previewed. Open sets it back to 1, so the first TestUpgrade shows level 2.
    int tempLevel = 1;
    std::vector<Handle<Image>> skinImage;
    Handle<Node> buyObject;
    Ref<NatureBuilding_Data> currSkinData;

protected:
    void _OnInitialize(const Values& values) override;
    void Open(const Values& values) override;

private:
    // A developer's look at the next level, without asking the server.
    void TestUpgrade();
};
namespace {

constexpr Vector3 kNoticePos = {0, 10, 0};
constexpr float kNoticeSize = 50;

void SetShown(const Handle<Node>& node, bool show) {
    if (node) node->SetActive(show);
}

bool IsNewTheme(int themeID) {
    // Without the notice system no theme counts as new, and the marks stay hidden.
    const auto marks = NotiPointSystem::Get();
    return marks && marks->IsOnNotiNewPointSkinThemes(themeID);
}

// A skin's look at a level, or at the level below when that level has none of its own.
Ref<NatureBuilding_Data> NatureRow(const Building_Skin_Data& skin, int level) {
    const auto buildings = Framework::GetTable<Building_Table>();
    // For level 4, a skin with rows for 3 and 5 but none for 4 gives the row of level 3. If level
    // 3 is missing too the result is null, which callers have to accept.
    if (const auto row = buildings->GetNatureData(skin.Permit_Building_ID, level, skin.ID)) return row;
    return buildings->GetNatureData(skin.Permit_Building_ID, level - 1, skin.ID);
}

// The colour must be a whole opening tag, since only the closing one is added: "<#FFFFFF>" and "5"
// give "<#FFFFFF>5</color>".
std::string Coloured(const std::string& colour, const std::string& text) {
    return colour + text + "</color>";
}

}  // namespace

// ---------------------------------------------------------------------------------------------------------------
// A skin

NEROVA_DESCRIBE(UINatureItem, FIELDS(mainImage, stateIcon, title, assetPriceText, newNoti), METHODS(OnClickBtnItem));
NEROVA_COMPONENT(UINatureItem);

// Fills a cell of the list, or the focused cell, from a skin, its look at the given level and its
// status. The handles are tested one by one, so a cell may leave some of its parts unset.
void UINatureItem::SetData(const Ref<Building_Skin_Data>& skin, int level, bool, int currentSkinID,
                           Action<Handle<UINatureItem>> action) {
    NatureSkinData = skin;
    buttonAction = std::move(action);
    if (!skin) return;
    NatureBuildingData = NatureRow(*skin, level);
    if (NatureBuildingData && mainImage) mainImage->SetSprite(NN::GUI::GetIconSprite(NatureBuildingData->iconID));
    const eSkinStatus status = skin->GetStatus();
    // Looks the player does not own are drawn fully grey, whether they are for sale or locked.
    if (mainImage) mainImage->SetGrey(status == eSkinStatus::Opened ? 0.0f : 1.0f);
    // Locked is the starting value, so any status not handled below ends with that icon. For an
    // owned skin 3, a current skin of 3 gives 2019 and a current skin of 2 gives 2018.
    int icon = kLockedIcon;
    if (status == eSkinStatus::Opened) icon = skin->ID == currentSkinID ? kWornIcon : kOwnedIcon;
    if (status == eSkinStatus::NotOpend) icon = kForSaleIcon;
    if (stateIcon) stateIcon->SetSprite(NN::GUI::GetIconSprite(icon));
    if (title) title->SetText(LocalString::Get(skin->Skin_Name));
    // The first label is for air and the second for cleanness, so nothing is written unless both
    // labels exist.
    if (NatureBuildingData && assetPriceText.size() >= 2) {
        assetPriceText[0]->SetText("+" + STD::Thound_Format(NatureBuildingData->enviroment_Air));
        assetPriceText[1]->SetText("+" + STD::Thound_Format(NatureBuildingData->enviroment_Clean));
    }
    SetShown(newNoti, IsNewTheme(skin->Skin_Theme_ID));
}

void UINatureItem::OnClickBtnItem() {
    // The cell passes itself, which gives the window the skin and its row together.
    if (buttonAction) buttonAction(Handle<UINatureItem>(this));
}

// ---------------------------------------------------------------------------------------------------------------
// The window

NEROVA_DESCRIBE(UINatureManageWindow,
                FIELDS(uiNatureItemList, focusedUIItem, skinBillsObj, skinBillsIcon, skinBillsCount, LvText,
                       natureNameText, descript, AssetGrid, buttonObject, buyButtonImage, disableButton,
                       disableButtonImage, focusedObject, newNoti),
                METHODS(OnClickBtnBuy, OnClickBtnLevelUp));
NEROVA_COMPONENT(UINatureManageWindow);

void UINatureManageWindow::_OnInitialize(const Values& values) {
    PopupUI::_OnInitialize(values);
    TakeReferences();
}

void UINatureManageWindow::Open(const Values& values) {
    // Clears what an earlier Open left behind. If one of the checks below returns early,
    // OnClickBtnBuy finds no selected item and cannot act on the previous building.
    entityObject = nullptr;
    buildingModel = nullptr;
    natureData = nullptr;
    selectedItem = nullptr;
    // The first value must hold an EntityUID. With no values, or a value of another type, the
    // window is left without a building.
    const auto uid = values.Count() > 0 ? values[0].TryGet<EntityUID>() : std::nullopt;
    if (!uid) return;
    entityUID = *uid;
    entityObject = entitySystem ? entitySystem->FindEntity(entityUID) : nullptr;
    buildingModel = entityObject ? entityObject->entityModel.As<BuildingModel>() : nullptr;
    natureData = buildingModel ? buildingModel->buildingData.As<NatureBuilding_Data>() : nullptr;
    if (!natureData) return;
    // Looks for a row one level up in the same skin. At level 4, a row for level 5 means there is
    // more to come and the suffix stays empty; without one the text gets the maximum label.
    const bool hasNext = buildingTable->GetNatureData(natureData->typeID, natureData->building_level + 1,
                                                      natureData->skin_ID) != nullptr;
    LvText->SetText(LocalString::Get("UiCommonLevelNumber", natureData->building_level,
                                     hasNext ? std::string() : LocalString::Get("UICommonMaxDesc1")));
    // Needs natureData, which the check above has made sure of.
    ShowSkinList();
}

int UINatureManageWindow::CurrentSkinID() const {
    // 0 stands for having no row at all.
    return natureData ? natureData->skin_ID : 0;
}

void UINatureManageWindow::ShowSkinList() {
    const auto skins = skinTable->GetNatureSkinList(natureData->typeID);
    // The smaller size wins: 5 skins in 8 cells show 5 and hide 3, while 10 skins in 8 cells show
    // the first 8.
    const size_t shown = std::min(skins.size(), uiNatureItemList.size());
    Handle<UINatureItem> start;
    for (size_t i = 0; i < uiNatureItemList.size(); ++i) {
        const auto& cell = uiNatureItemList[i];
        cell->GetNode()->SetActive(i < shown);
        if (i >= shown) continue;
        // Each shown cell is filled before one is picked as the start, because the row to go back
        // to is read from that cell.
        cell->SetData(skins[i], natureData->building_level, false, CurrentSkinID(),
                      {this, &UINatureManageWindow::OnItemClickAction});
        if (skins[i]->ID == CurrentSkinID()) start = cell;
    }
    if (shown == 0) return;
    // None of the shown cells has the current skin, so the first one is selected instead.
    if (!start) start = uiNatureItemList.front();
    orgBuildingData = start->NatureBuildingData;
    // Opening goes through the same handler as a click, so the building, the texts and the focused
    // cell are set in one way.
    OnItemClickAction(start);
}

void UINatureManageWindow::OnItemClickAction(Handle<UINatureItem> cell) {
    if (!cell) return;
    // Set first, because both updates below read the choice from here rather than from an
    // argument.
    selectedItem = cell;
    UpdateBuildingObj();
    UpdateUI();
    if (focusedUIItem) {
        // The empty action keeps a click on this copy from selecting it in place of a cell in the
        // list.
        focusedUIItem->SetData(cell->NatureSkinData, natureData->building_level, false, CurrentSkinID(), {});
    }
}

// Changes the picture only, not the model or the server. natureData must be set, as the level is
// read from it.
void UINatureManageWindow::Reskin(const Ref<NatureBuilding_Data>& row) {
    const auto actor = entityObject.As<ActorEntity>();
    if (!actor || !row) return;
    if (const auto body = actor->BodyPart()) body->ResetActorSkin(row->resName);
    // The level shown is the building's own and not the row's, because NatureRow may have returned
    // the row of the level below. It is applied after the skin has been reset.
    if (const auto levels = actor->GetNode()->GetComponent<StructureObject>())
        levels->ShowObject(natureData->building_level);
}

void UINatureManageWindow::UpdateBuildingObj() {
    if (!selectedItem || !selectedItem->NatureBuildingData) return;
    Reskin(selectedItem->NatureBuildingData);
    UpdateHud();
}

// Puts the activation icon over a building that is still at level 0 while the selected skin is not
// owned. In other cases the HUD is left as it is.
void UINatureManageWindow::UpdateHud() {
    const auto actor = entityObject.As<ActorEntity>();
    const auto hud = actor ? actor->HudPart() : nullptr;
    if (!hud || !natureData || natureData->building_level != 0 || !selectedItem || !selectedItem->NatureSkinData)
        return;
    if (selectedItem->NatureSkinData->GetStatus() == eSkinStatus::Opened) return;
    // The HUD in slot 0 is ensured before its type is set and before the widget is asked for.
    hud->EnsureHud(0);
    hud->Set_Structure_HUD_Type(Define_UI::eHudType::ActivatePoint, 0, kHudSound);
    if (const auto widget = hud->Gethud_inhudpart(0)) {
        widget->ActiveTextU->SetText(LocalString::Get("UiPopupBuildingManagerActivation"));
        widget->SetMainIconImage(kActivationIcon);
    }
}

void UINatureManageWindow::UpdateUI() {
    // Brings the layout up to date before the focus frame is moved, since ShowSkinList may have
    // just switched cells on or off.
    Canvas::ForceUpdate();
    if (focusedObject && selectedItem) {
        // Passing false keeps the frame's local placement instead of its place on the screen. Its
        // anchored position is then set to zero so that it sits on the new cell.
        focusedObject->SetParent(selectedItem->GetNode(), false);
        if (const auto rect = RectTransform::Of(focusedObject)) rect->SetAnchoredPosition({0, 0});
    }
    if (!selectedItem || !selectedItem->NatureBuildingData) return;
    const auto& skin = *selectedItem->NatureSkinData;
    natureNameText->SetText(LocalString::Get(skin.Skin_Name));
    // The parts are switched on here, and the switch on the status turns off those it does not
    // want. Otherwise a part hidden for the previous choice would stay hidden for this one.
    SetShown(AssetGrid, true);
    SetShown(buttonObject, true);
    if (buyButtonImage) buyButtonImage->SetEnabled(true);
    SetShown(disableButton, true);
    if (disableButtonImage) disableButtonImage->SetEnabled(true);

    const auto& accounts = userAccountSystem;
    for (size_t i = 0; i < skinBillsObj.size(); ++i) {
        // Slots beyond the skin's costs get item 0 and are hidden: a skin with two costs in a
        // window of three slots leaves the third one empty.
        const int itemID = i < skin.Input_Item_IDs.size() ? skin.Input_Item_IDs[i] : 0;
        const auto item = itemID != 0 ? itemTable->GetData(itemID) : nullptr;
        SetShown(skinBillsObj[i], bool(item));
        if (!item) continue;
        // The counts must be at least as many as the item IDs, because at() throws when an entry
        // is missing.
        const int count = skin.Input_Item_Counts.at(i);
        // Ordinary items are looked up in the stock by their ID, and other kinds are checked as
        // account assets by their type. Without the account system nothing counts as affordable.
        const bool affordable =
            accounts && (item->itemType == eItemType::Item ? accounts->CheckStockCount(itemID, count, false)
                                                           : accounts->CheckAssets(item->itemType, count, false, 0));
        skinBillsIcon.at(i)->SetSprite(NN::GUI::GetIconSprite(item->iconID));
        skinBillsCount.at(i)->SetText(Coloured(affordable ? "<#FFFFFF>" : "<#ff99bc>", STD::Thound_Format(count)));
    }

    switch (skin.GetStatus()) {
        case eSkinStatus::Opened:
            // An owned skin has no price left to show.
            SetShown(AssetGrid, false);
            // The worn skin gets the disabled button with the worn mark, as there is nothing to
            // do. An owned skin that is not worn gets the buy button, which then serves to wear
            // it.
            if (skin.ID == CurrentSkinID()) {
                if (buyButtonImage) buyButtonImage->SetEnabled(false);
                if (disableButtonImage) disableButtonImage->SetSprite(NN::GUI::GetIconSprite(UINatureItem::kWornIcon));
                descript->SetText(Coloured("<#00ff00>", LocalString::Get("UiPopupBuildingManagerDescSelect")));
            } else {
                SetShown(disableButton, false);
                if (disableButtonImage) disableButtonImage->SetEnabled(false);
                descript->SetText(Coloured("<#ff99bc>", LocalString::Get("UiPopupBuildingManagerDescChange")));
            }
            break;
        case eSkinStatus::NotOpend:
            // The disabled look appears only when money is short. The buy button's image stays on,
            // and OnClickBtnBuy tests the money again.
            SetShown(disableButton, !skin.IsEnoughMoney());
            if (disableButtonImage) disableButtonImage->SetEnabled(false);
            descript->SetText(Coloured("<#ff99bc>", LocalString::Get("UiPopupBuildingManagerDescOpen")));
            break;
        case eSkinStatus::Lock: {
            if (buyButtonImage) buyButtonImage->SetEnabled(false);
            if (disableButtonImage) disableButtonImage->SetSprite(NN::GUI::GetIconSprite(UINatureItem::kLockedIcon));
            // The text names the zone that goes with the skin's theme. When no zone is found it
            // falls back to grade 0 and an empty name.
            const auto zone = zoneTable->GetData(zoneTable->GetZoneIDbySkinTheme(skin.Skin_Theme_ID));
            descript->SetText(Coloured("<#ff99bc>", LocalString::Get("UiPopupBuildingManagerDescLock",
                                                                     zone ? zone->tableData.Expedition_Zone_Grade : 0,
                                                                     zone ? zone->GetAreaName() : std::string())));
            break;
        }
        case eSkinStatus::None:
            break;
    }
    SetShown(newNoti, IsNewTheme(skin.Skin_Theme_ID));
}

// Serves both to buy a skin for an awake building and to wear one already owned; the packet is the
// same.
void UINatureManageWindow::ReqSetSkin() {
    if (!buildingModel || !selectedItem || !selectedItem->NatureSkinData || !networkSystem) return;
    // The skin ID is narrowed to 16 bits, so it has to stay within 32767.
    if (const auto packet = MakePacket<BuildingSetSkinSendPacket>(
            entityUID, buildingModel->net_Uid, static_cast<int16_t>(selectedItem->NatureSkinData->ID))) {
        networkSystem->AddPacket(packet);
    }
}

void UINatureManageWindow::OnClickBtnBuy() {
    if (!selectedItem || !selectedItem->NatureSkinData || !natureData) return;
    const auto& skin = *selectedItem->NatureSkinData;
    switch (skin.GetStatus()) {
        case eSkinStatus::NotOpend:
            // The window stays open here with the look still on trial, so the player can choose
            // another skin after the notice.
            if (!skin.IsEnoughMoney()) {
                if (const auto bus = UIBus()) {
                    bus->Send_Event_TextNoti(nullptr, kNoticePos, LocalString::Get("AlertDescNotEnoughCost"),
                                             kNoticeSize);
                }
                return;
            }
            // An awake building only changes its skin. At level 0 the skin travels with the
            // request that creates the building.
            if (natureData->building_level > 0) {
                ReqSetSkin();
            } else if (entitySystem) {
                entitySystem->NetSend_CreateBuilding(Define_UI::eMenu::UnlockBuilding, entityUID, natureData->typeID,
                                                     Vector3(0), 0, static_cast<int16_t>(skin.ID));
            }
            // Force keeps the chosen look on the body after the request. A plain Hide would put
            // the opening look back at once.
            Hide({hideType::Force});
            break;
        case eSkinStatus::Opened:
            ReqSetSkin();
            Hide({hideType::Force});
            break;
        // Locked skins and those without a status send nothing and leave the window open.
        default:
            break;
    }
}

void UINatureManageWindow::Hide(const Values& values) {
    // A second call while the window is closing, or when it is already off, would restore the look
    // and send the events again.
    if (isHiding || !GetNode()->IsActiveSelf()) return;
    // The value is tested before it is read, because a plain Hide comes with no values.
    const bool forced = values.Has(0) && values.Get<hideType>(0) == hideType::Force;
    PopupUI::Hide(values);
    if (!forced && orgBuildingData) {
        Reskin(orgBuildingData);
        UpdateHud();
    }
    // Makes this building's NatureHudPart take its row again and redraw its upgrade hint. As the
    // uid is the building's own and not 0, the part obeys even while the camera is on it.
    if (const auto bus = UIBus()) bus->Send_Event_OnUpgradeHud(static_cast<int>(entityUID));
    // The mark for new skins goes out on any close, whether or not something was bought.
    if (const auto marks = NotiPointSystem::Get())
        marks->SetNotiNewPoint(Define_UI::eNotiNewPoint::UnLockGroupSkinBuy, false);
    if (const auto page = UIFieldRootPageWindow::GetInstance()) page->SetFieldRootBtnVisible(true);
}

void UINatureManageWindow::TestUpgrade() {
    if (buildingModel && buildingModel->buildingData) {
        // Works from the model's present level, so repeated calls climb one level at a time until
        // PreviewLevel reaches its cap.
        PreviewLevel(entityObject, buildingModel, buildingModel->buildingData->building_level + 1);
    }
}

void PreviewLevel(const Handle<NN::ObjectEntity>& entity, const Ref<BuildingModel>& model, int level) {
    constexpr int kLastFarmlandLevel = 29;
    constexpr int kLastNatureLevel = 9;
    constexpr int kFirstSkin = 1;
    // A reference to the model's own field and not a copy, so everything needed from it is read
    // before _Startup is given the new row.
    const auto& row = model->buildingData;
    const bool isFarmland = row->buildingType == eBuildingType::Farmland;
    // Caps the level by kind of building: a request for 12 becomes 9 on a nature building but
    // stays 12 on farmland.
    level = std::min(level, isFarmland ? kLastFarmlandLevel : kLastNatureLevel);
    const auto buildings = Framework::GetTable<Building_Table>();
    // Both kinds are converted to the common base so that one variable can hold either. Nature
    // rows are taken in the first skin, whatever the building wears.
    const Ref<Building_BaseData> next =
        isFarmland ? Ref<Building_BaseData>(buildings->GetFarmlandData(row->typeID, level))
                   : Ref<Building_BaseData>(buildings->GetNatureData(row->typeID, level, kFirstSkin));
    // Leaves the model and the body untouched when there is no row for that level.
    if (!next) return;
    // Unlike Reskin, this changes the local model too. It keeps its uid and starts again with the
    // new row, so later reads of its level see the previewed one.
    model->_Startup(model->uid, next);
    const auto actor = entity.As<ActorEntity>();
    if (!actor) return;
    if (const auto body = actor->BodyPart()) body->ResetActorSkin(next->resName);
    if (const auto levels = actor->GetNode()->GetComponent<StructureObject>()) levels->ShowObject(level);
}

// ---------------------------------------------------------------------------------------------------------------
// The older window

NEROVA_DESCRIBE(UINatureWindow, FIELDS(skinImage, buyObject), METHODS(OnClickBtnBuy, OnClickBtnLevelUp));
NEROVA_COMPONENT(UINatureWindow);

void UINatureWindow::_OnInitialize(const Values& values) {
    PopupUI::_OnInitialize(values);
    TakeReferences();
}

void UINatureWindow::Open(const Values& values) {
    const auto uid = values.Count() > 0 ? values[0].TryGet<EntityUID>() : std::nullopt;
    if (!uid) return;
    entityUID = *uid;
    entityObject = entitySystem ? entitySystem->FindEntity(entityUID) : nullptr;
    buildingModel = entityObject ? entityObject->entityModel.As<BuildingModel>() : nullptr;
    // Kept as the base row, since the type and level are enough here and no cast to a nature row
    // is needed.
    const auto row = buildingModel ? buildingModel->buildingData : nullptr;
    if (!row) return;
    tempLevel = 1;
    // Waking applies only to a building still at level 0, so the buy part is hidden for the
    // others.
    SetShown(buyObject, row->building_level == 0);
    // The pictures come from the rows of level 1, even though the building itself may still be at
    // 0.
    const auto skins = buildingTable->GetNatureSkinList(row->typeID, tempLevel);
    for (size_t i = 0; i < skinImage.size(); ++i) {
        // Images beyond the number of skins are switched off, and skins beyond the number of
        // images are not shown.
        skinImage[i]->GetNode()->SetActive(i < skins.size());
        if (i < skins.size()) skinImage[i]->SetSprite(NN::GUI::GetIconSprite(skins[i]->iconID));
    }
    // The first look of the list, or null when the type has no skins at this level.
    currSkinData = skins.empty() ? nullptr : skins.front();
}

void UINatureWindow::TestUpgrade() {
    if (!buildingModel || !buildingModel->buildingData) return;
    // The counter itself has no cap. PreviewLevel limits what is shown, so on a nature building a
    // count of 10 still shows level 9.
    ++tempLevel;
    PreviewLevel(entityObject, buildingModel, tempLevel);
}

void UINatureWindow::OnClickBtnBuy() {
    if (entitySystem && buildingModel && buildingModel->buildingData) {
        // The last argument is the skin. This window sends 0 there, where the newer one sends the
        // ID the player chose.
        entitySystem->NetSend_CreateBuilding(Define_UI::eMenu::UnlockBuilding, entityUID,
                                             buildingModel->buildingData->typeID, Vector3(0), 0, 0);
    }
    // Closes in either case, even when the building was not found and nothing was sent.
    Hide();
}

}  // namespace Game
