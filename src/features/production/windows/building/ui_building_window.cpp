/*
 * Runs the popup that shows a field object's level, stats and price and asks the server to unlock
 * or upgrade it. Open stores the kind of window and the object's uid, and UpdateData then finds
 * the current and next records and calls the view for that kind. The views with a price leave
 * their verdict in enoughtUpgrade and enableInput_1, which the cover and OnClickUpgrade read. A
 * click sends a create request at level 0 and an upgrade request above it. Sending sets
 * isEffectPlaying, which blocks closing until UpdateData clears it.
 */
#include "features/production/windows/building/ui_building_window.h"
#include "features/environment/pollution/ui_pollution_system_popup.h"

#include "data/account/user_account_system.h"
#include "features/fish/entities/fish_bot_entity.h"
#include "features/production/tables/etc_data.h"
#include "field/entities/registry/game_entity_system.h"

#include <climits>

#include "data/player/account_model.h"
#include "data/player/user_house_model.h"
#include "data/tables/buff_table.h"
#include "data/tables/items_table.h"
#include "data/util/gui.h"
#include "features/fish/models/fish_model.h"
#include "features/production/entities/hud/structure_hud_parts.h"
#include "features/production/models/production_building_models.h"
#include "features/production/tables/building_price_table.h"
#include "features/production/tables/building_skin_table.h"
#include "features/production/tables/building_table.h"
#include "field/entities/models/game_mode_model.h"
#include "field/entities/registry/game_entity_system.h"
#include "field/entities/world/nerova_game_mode_core.h"
#include "field/map/input/game_user_input_system.h"
#include "field/map/tables/world_area_table.h"
#include "framework/core/framework.h"
#include "framework/core/standard_system.h"
#include "framework/util/string_maker.h"
#include "mainscreen/page/ui_field_root_page_window.h"
#include "net/game_network_system.h"
#include "packets/building_packets.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "platform/scene/describe.h"
#include "platform/scene/type.h"
#include "ui/bus/ui_event_interactive_system.h"
#include "ui/fx/sound/game_sound_system.h"
#include "ui/text/local_string.h"
#include "ui/window/popup_manager.h"

namespace Game {
namespace {

// Stands for the next value when there is no next level, so that caculateValueToString leaves out
// the step. A 0 would read as a fall from 10 to nothing.
constexpr int kNoNext = INT_MAX;
constexpr int kUpgradeSound = 10021;
constexpr int kActivateNatureSound = 10020;
constexpr int kSeaweedField = 1002;
constexpr int kPollutionWarning = 3;

using eMenu = Define_UI::eMenu;

std::string Level(int level, const std::string& suffix = {}) {
    return LocalString::Get("UiCommonLevelNumber", level, suffix);
}

}  // namespace

NEROVA_DESCRIBE(UIBuildingWindow,
                FIELDS(title, LvGrid, currLevel, nextLevel, nextLevelGroup, subject_sec, subject_title, subject_value,
                       subject_Icon, subject_des, upgradeCondition_Icon, upgradeCondition_dec, upgradeIngredient_Icon,
                       upgradeIngredient_value, bottomObject, underDesc, UnderGrid01, UnderGrid02, mainImage, button,
                       Disable_Cover, buffDecObj, DecoDec_txt, m_txtBuffEffect, m_imgBuffEffectIcon, m_txtDecopoint,
                       m_imgDecoPoint),
                METHODS(OnClickUpgrade));
NEROVA_COMPONENT(UIBuildingWindow);

void UIBuildingWindow::_OnInitialize(const Values& values) {
    PopupUI::_OnInitialize(values);
    // May stay null; caculateValueToString then builds its text in a maker of its own. The systems
    // below are tested where they are used as well.
    strMaker = Framework::Get() && Framework::Get()->standard ? Framework::Get()->standard->stringMaker : nullptr;
    userAccountSystem = UserAccountSys();
    gameNetSystem = GameNetworkSystem::Get();
    inputSystem = InputHub();
    entitySystem = FieldEntities();
    gameModeCore = FieldCore();
}

// The values are, in order, the kind of window, the object's uid and whether to show the upgrade.
// Hide gives back the page buttons hidden here.
void UIBuildingWindow::Open(const Values& values) {
    PopupUI::Open(values);
    if (const auto page = UIFieldRootPageWindow::GetInstance()) {
        page->SetFieldRootBtnVisible(false);
        using enum Define_UI::eMainUIBtns;
        page->SetMainUIBtnVisible(true, {Life, AO, Coral, Seaweed});
    }
    if (values.IsEmpty() || !values.Has(0)) return;
    windowType = values.Get<eMenu>(0);
    // The uid comes as a number or as an entity uid.
    if (const auto entity = values.Count() > 1 ? values[1].TryGet<EntityUID>() : std::nullopt) {
        uID = static_cast<int>(*entity);
    } else {
        uID = values.GetOr(1, 0);
    }
    // False shows the object as it stands; true also shows the step to the next level beside the
    // stats.
    isUpgrade = values.GetOr(2, false);
    // Put back before the view runs, because the window is reused: DecoView turns the first on and
    // EtcView turns the second off.
    buffDecObj->SetActive(false);
    UnderGrid02->SetActive(true);
    UpdateData();
}

// Every refresh sets the cover, not only the one on opening: after an upgrade the window shows the next level, and
// its price and condition decide whether the action is covered.
void UIBuildingWindow::RefreshCover() {
    Disable_Cover->SetActive(!(enoughtUpgrade && enableInput_1));
}

Ref<DEZGameModeModel> UIBuildingWindow::World() const {
    return gameModeCore ? gameModeCore->modeModel : nullptr;
}

// Asked afresh at each use, so the caller sees the model as it is now. Expect null, if only
// because there may be no world.
Ref<BuildingModel> UIBuildingWindow::StructureModel() const {
    const auto world = World();
    return world ? world->GetStructureModel(uID) : nullptr;
}

// Also the failure action of both requests, which is why it unlocks the button and closing before
// anything else.
void UIBuildingWindow::UpdateData() {
    isEffectPlaying = false;
    button->SetActive(true);
    // Cleared first, so a kind or object without a record does not act on the last one's: with
    // currdata null the views return early.
    currdata = nextData = nullptr;
    const auto table = Framework::GetTable<Building_Table>();
    const auto prices = Framework::GetTable<Building_Price_Table>();
    const auto model = StructureModel();
    // 0 means the server id is unknown, and ReqUpgradeBuilding then sends nothing.
    netUID = model ? model->net_Uid : 0;
    switch (windowType) {
        case eMenu::Crop: {
            const auto field = model ? table->GetFarmlandData(model->buildingData->id) : nullptr;
            currdata = field;
            // The price row decides whether there is a next level. A field at level 3 gets
            // nextData when level 4 has a price; otherwise it counts as being at its last level.
            if (field && prices->GetData(field->GetNextPriceID())) {
                nextData = table->GetFarmlandData(field->typeID, field->building_level + 1);
            }
            CropView();
            break;
        }
        case eMenu::Deco:
            currdata = model ? table->GetDecoData(model->buildingData->id) : nullptr;
            DecoView();
            break;
        case eMenu::Nature: {
            // Taken from the model itself, as nature records are keyed by text and cannot be found
            // by the int id.
            const auto nature = model ? model->buildingData.As<NatureBuilding_Data>() : nullptr;
            currdata = nature;
            if (nature && prices->GetData(nature->GetNextPriceID())) {
                // The skin is passed on, so the preview stays in the skin the object wears now.
                nextData = table->GetNatureData(nature->typeID, nature->building_level + 1, nature->skin_ID);
            }
            NatureView();
            break;
        }
        case eMenu::ETC:
            currdata = model ? table->GetETCData(model->buildingData->id) : nullptr;
            EtcView(false);
            break;
        case eMenu::ETC_Bot: {
            // A bot is found among the entities, not through StructureModel, so its record comes
            // from its own model.
            const auto bot =
                entitySystem ? entitySystem->FindEntity<FishBotEntity>(eEntityType::FishBot, uID) : nullptr;
            const auto botModel = bot ? bot->botModel() : nullptr;
            currdata = botModel ? botModel->etcBuildingData : nullptr;
            EtcView(true);
        } break;
        case eMenu::StoneHud: {
            const auto world = World();
            const auto stone = world ? world->GetStoneModel(uID) : nullptr;
            // Replaces the id set above, since the stone has its own model lookup.
            netUID = stone ? stone->net_Uid : 0;
            const auto row = stone ? table->GetStoneData(stone->buildingData->id) : nullptr;
            currdata = row;
            if (row && prices->GetData(STD::ConvertTIDbyLevel(row->typeID, row->building_level + 1))) {
                nextData = table->GetStoneData(row->typeID, row->building_level + 1);
            }
            StoneView();
            break;
        }
        default:
            break;
    }
    // Has to follow the view, which may set the two flags it reads.
    RefreshCover();
}

void UIBuildingWindow::ClearSections() {
    // ShowPrice appends to this list, so without clearing it a second refresh would still hold the
    // items of the first.
    notEnoughItems.clear();
    // Set before the view can return early, so a missing record leaves the action covered.
    enoughtUpgrade = false;
    for (const auto& section : subject_sec) section->SetText("");
}

void UIBuildingWindow::ShowRow(int row, bool shown) {
    // A row the layout lacks is passed over here, while SetRow's at() throws for it; the views can
    // therefore loop to kStatRows.
    if (row < std::ssize(subject_des)) subject_des[row]->SetActive(shown);
}

void UIBuildingWindow::SetRow(int row, const std::string& titleKey, const Ref<Sprite>& icon, const std::string& value) {
    // CropView relies on this, as it does not switch its rows on by itself.
    ShowRow(row, true);
    subject_title.at(row)->SetText(LocalString::Get(titleKey));
    subject_Icon.at(row)->SetSprite(icon);
    subject_value.at(row)->SetText(value);
}

// With isEtc, second is a change to show in brackets: 10 and -2 give 10 (-2). Otherwise second is
// the next level's value, and 10 and 14 give 10 +4 while the window shows an upgrade.
std::string UIBuildingWindow::caculateValueToString(int first, int second, bool isEtc, int buff) const {
    NN::StringMaker local;
    NN::StringMaker& text = strMaker ? *strMaker : local;
    text.AppendFormat("<#FFFFFF>{0}</color>", first);
    if (isEtc) {
        text.AppendFormat("{0} ({1}{2})</color>", second < 0 ? "<#ff99bc>" : "<#00FCFF>", second < 0 ? "" : "+",
                          second);
        return text.ToString();
    }
    // The buff is already part of first: a base of 100 with a buff of 20 arrives as 120 and reads
    // 120 (+20).
    if (buff > 0) text.AppendFormat("<#00ff00> (+{0})</color>", buff);
    if (isUpgrade && first != second && second != kNoNext) {
        // Equal values were ruled out above, so a difference below 1 is a fall. The sign is
        // written by hand, hence the absolute value.
        const bool down = second - first < 1;
        text.AppendFormat("{0}{1}{2}</color>", down ? "<#ff99bc>" : "<#00FCFF>", down ? " -" : " +",
                          std::abs(second - first));
    }
    return text.ToString();
}

// The key names a localized text that takes the first argument inside it; the colour tells whether
// the demand is met.
std::string UIBuildingWindow::caculatePriceToStirng(const std::string& text, bool enough, const std::string& key,
                                                    bool darkBack) {
    return STD::Format("{0}{1}</color>", enough ? "<#00fcff>" : "<#ff99bc>", LocalString::Get(key, text));
}

void UIBuildingWindow::ShowPrice(const Ref<Building_Price_Data>& price) {
    const auto items = Framework::GetTable<Items_Table>();
    // A missing price counts as no items, so nothing is short and a next level is affordable.
    const size_t count = price ? price->input_ItemIDs.size() : 0;
    bool enough = true;
    for (size_t i = 0; i < upgradeIngredient_Icon.size(); ++i) {
        const Handle<Node> slot = upgradeIngredient_Icon[i]->GetNode()->Parent();
        // At the last level the views pass the current level's price, and the test of nextData
        // keeps that from being shown as a cost.
        const bool shown = nextData && i < count;
        slot->SetActive(shown);
        if (!shown) continue;
        const int itemID = price->input_ItemIDs[i];
        const int amount = i < price->input_Counts.size() ? price->input_Counts[i] : 0;
        const auto item = items->GetData(itemID);
        const eItemType type = item ? item->itemType : eItemType::None;
        // A stored item is checked against its own stock, not against item 0's.
        const bool has = type == eItemType::Item ? UserHouse()->CheckStockCount(itemID, amount)
                                                 : UserAccount()->GetAssetCount(type) >= amount;
        upgradeIngredient_Icon[i]->SetSprite(GUI::GetIconSprite(item ? item->iconID : itemID));
        upgradeIngredient_value[i]->SetText(caculatePriceToStirng(STD::Thound_Format(amount), has, stoneCon, false));
        // Kept for OnClickUpgrade, which opens the alert for one of them.
        if (!has) notEnoughItems.push_back(itemID);
        enough = enough && has;
    }
    enoughtUpgrade = nextData && enough;
}

// An area level of 3 needs openArea to be 3 or more. A next level without a price row has no
// condition, and without a next level the condition fails.
void UIBuildingWindow::ShowAreaCondition(const Ref<Building_Price_Data>& price) {
    upgradeCondition_Icon->GetNode()->SetActive(nextData != nullptr);
    if (!nextData || !price) {
        enableInput_1 = nextData != nullptr;
        upgradeCondition_dec->SetText("");
        return;
    }
    const auto area = Framework::GetTable<World_Area_Table>()->GetData(price->area_level);
    enableInput_1 = UserAccount()->openArea >= price->area_level;
    if (area) upgradeCondition_Icon->SetSprite(GUI::GetIconSprite(area->Limit_Area_Icon));
    upgradeCondition_dec->SetText(
        caculatePriceToStirng(area ? LocalString::Get(area->Area_Name) : std::string(), enableInput_1, areaCon, true));
}

// A missing price asks for stone level 0. For a field this runs after ShowAreaCondition and writes
// over its icon, text and flag.
void UIBuildingWindow::ShowStoneCondition(const Ref<Building_Price_Data>& price) {
    upgradeCondition_Icon->GetNode()->SetActive(nextData != nullptr);
    upgradeCondition_Icon->SetSprite(GUI::GetButtonIcon(10));
    const int stoneLevel = price ? price->stone_level : 0;
    enableInput_1 = nextData && UserAccount()->stoneLevel >= stoneLevel;
    upgradeCondition_dec->SetText(
        nextData ? caculatePriceToStirng(std::to_string(stoneLevel), enableInput_1, EtcCon, true) : std::string());
}

// At level 3 with a next level, an upgrade shows 3 and 4 and a plain view shows 3. Without a next
// level the 3 carries the text for the maximum.
void UIBuildingWindow::ShowLevelLine(int level) {
    LvGrid->SetActive(true);
    if (nextData && isUpgrade) {
        currLevel->SetText(Level(level));
        nextLevelGroup->SetActive(true);
        nextLevel->SetText(Level(level + 1));
    } else {
        nextLevelGroup->SetActive(false);
        currLevel->SetText(Level(level, nextData ? std::string() : LocalString::Get("UICommonMaxDesc1")));
    }
}

// The first two groups go with an upgrade, the third with the last level. When a next level exists
// but upgradeControls is false, the three are hidden.
void UIBuildingWindow::ShowBottom(bool hasNext, bool upgradeControls) {
    bottomObject.at(0)->SetActive(hasNext && upgradeControls);
    bottomObject.at(1)->SetActive(hasNext && upgradeControls);
    bottomObject.at(2)->SetActive(!hasNext);
}

void UIBuildingWindow::StoneView() {
    ClearSections();
    const auto stone = currdata.As<Stone_Data>();
    if (!stone) return;
    const auto next = nextData.As<Stone_Data>();
    // Level 0 is a stone not opened yet, so the texts speak of opening and UnderGrid01 is hidden.
    const int level = stone->building_level;
    underDesc->SetText(
        LocalString::Get(level != 0 ? "UiPopupBuildingManagerCoralstoneTitle" : "UiPopupBuildingManagerDescOpen"));
    UnderGrid01->SetActive(level != 0);
    subject_sec.at(0)->SetText(LocalString::Get("UiCommonRemainingTimeS", "", stone->product_Time));
    for (int row = 0; row < kStatRows; ++row) ShowRow(row, row < 4);
    const auto account = UserAccount();
    // No buff in upgrade mode, where bare values are compared: with a base of 100, a buff of 20
    // and 110 next, the text would show a loss of 10 instead of a gain.
    const int lifeBuff = isUpgrade ? 0 : account->GetLifeProductBuff(stone->product_Item_Count);
    const int storageBuff = isUpgrade ? 0 : account->GetLifeStorageBuff(stone->storage_item_count);
    const auto prices = Framework::GetTable<Building_Price_Table>();
    // The sum of points up to this level. The next price row adds its own alone, so 30 with 12 to
    // come is compared with 42 and reads +12.
    const int points = prices->GetAddSumDecopoint(stone->typeID, level);
    const auto nextPrice = next ? prices->GetData(next->id) : nullptr;
    SetRow(0, "UiCommonSpendTime", GUI::GetButtonIcon(9),
           caculateValueToString(stone->product_Time, next ? next->product_Time : kNoNext, false, 0));
    SetRow(1, "UiPopupBuildingManagerStone2", GUI::GetIconSprite(2001),
           caculateValueToString(stone->product_Item_Count + lifeBuff, next ? next->product_Item_Count : kNoNext, false,
                                 lifeBuff));
    SetRow(2, "UiPopupBuildingManagerStone3", GUI::GetButtonIcon(7),
           caculateValueToString(stone->storage_item_count + storageBuff, next ? next->storage_item_count : kNoNext,
                                 false, storageBuff));
    SetRow(3, "Tooltip_DecoPoint_Name", GUI::GetIconSprite(2023),
           caculateValueToString(points, nextPrice ? points + nextPrice->DecoPoint : kNoNext, false, 0));
    mainImage->SetSprite(GUI::GetIconSprite(stone->iconID));
    const auto price = prices->GetData(next ? next->id : stone->id);
    ShowPrice(price);
    ShowAreaCondition(price);
    // Unlike fields and nature objects, the stone offers its upgrade only when the window was
    // opened for it.
    ShowBottom(next != nullptr, isUpgrade);
    ShowLevelLine(level);
    title->SetText(LocalString::Get(stone->nameCode));
}

void UIBuildingWindow::CropView() {
    ClearSections();
    const auto field = currdata.As<FarmlandData>();
    if (!field) return;
    const auto next = nextData.As<FarmlandData>();
    const int level = field->building_level;
    underDesc->SetText(
        LocalString::Get(level != 0 ? "UiPopupBuildingManagerFactoryTitle" : "UiPopupBuildingOpenFactoryTitle"));
    UnderGrid01->SetActive(level != 0);
    subject_sec.at(0)->SetText(LocalString::Get("UiCommonRemainingTimeS", "", field->time));
    const auto items = Framework::GetTable<Items_Table>();
    const auto icon = [&](int itemID) {
        const auto item = items->GetData(itemID);
        return GUI::GetIconSprite(item ? item->iconID : 0);
    };
    const auto prices = Framework::GetTable<Building_Price_Table>();
    const int points = prices->GetAddSumDecopoint(field->typeID, level);
    const auto nextPrice = prices->GetData(field->GetNextPriceID());
    SetRow(0, "UiCommonSpendTime", GUI::GetButtonIcon(9),
           caculateValueToString(field->time, next ? next->time : kNoNext, false, 0));
    SetRow(1, field->typeID == kSeaweedField ? "UiCommonProduceSeaweed" : "UiCommonProduceCoral",
           icon(field->output_item_ID),
           caculateValueToString(field->output_item_count, next ? next->output_item_count : kNoNext, false, 0));
    SetRow(2, "UiCommonSpendAO", icon(field->input_item_ID),
           caculateValueToString(field->input_item_count, next ? next->input_item_count : kNoNext, false, 0));
    SetRow(3, "UiCommonClean", GUI::GetIconSprite(2010),
           caculateValueToString(field->environment_clean, next ? next->environment_clean : kNoNext, false, 0));
    SetRow(4, "Tooltip_DecoPoint_Name", GUI::GetIconSprite(2023),
           caculateValueToString(points, next && nextPrice ? points + nextPrice->DecoPoint : kNoNext, false, 0));
    mainImage->SetSprite(GUI::GetIconSprite(field->iconID));
    const auto price = prices->GetData(next ? next->id : field->id);
    ShowPrice(price);
    ShowAreaCondition(price);
    // A field's level may also wait for the stone's, which the server checks too: say so before anything is sent.
    if (enableInput_1 && price && UserAccount()->stoneLevel < price->stone_level) ShowStoneCondition(price);
    ShowBottom(next != nullptr, true);
    ShowLevelLine(level);
    title->SetText(LocalString::Get(field->nameCode));
}

void UIBuildingWindow::NatureView() {
    ClearSections();
    const auto nature = currdata.As<NatureBuilding_Data>();
    if (!nature) return;
    const auto next = nextData.As<NatureBuilding_Data>();
    const int level = nature->building_level;
    underDesc->SetText(LocalString::Get(level != 0 ? "UiPopupBuildingCoralUpgradeTitle" : "UiPopupBuildingOpenTitle"));
    // Three rows are filled below; the rest are hidden, since another kind may have used them
    // before.
    for (int row = 0; row < kStatRows; ++row) ShowRow(row, row < 3);
    const auto prices = Framework::GetTable<Building_Price_Table>();
    const int points = prices->GetAddSumDecopoint(nature->typeID, level);
    const auto nextPrice = prices->GetData(nature->GetNextPriceID());
    SetRow(0, "UiCommonAir", GUI::GetIconSprite(2013),
           caculateValueToString(nature->enviroment_Air, next ? next->enviroment_Air : kNoNext, false, 0));
    SetRow(1, "UiCommonClean", GUI::GetIconSprite(2010),
           caculateValueToString(nature->enviroment_Clean, next ? next->enviroment_Clean : kNoNext, false, 0));
    SetRow(2, "Tooltip_DecoPoint_Name", GUI::GetIconSprite(2023),
           caculateValueToString(points, next && nextPrice ? points + nextPrice->DecoPoint : kNoNext, false, 0));
    mainImage->SetSprite(GUI::GetIconSprite(nature->iconID));
    // Nature objects give their price id through GetPriceID; the record's id is not used here as
    // it is for stone and field.
    const auto price = prices->GetData(next ? next->GetPriceID() : nature->GetPriceID());
    ShowPrice(price);
    // The area is not checked for nature objects; the stone's level is their one condition.
    ShowStoneCondition(price);
    ShowBottom(next != nullptr, true);
    ShowLevelLine(level);
    const auto skin = Framework::GetTable<Building_Skin_Table>()->GetData(nature->skin_ID);
    // A nature object whose skin has no row is still titled, by its own name, rather than left blank.
    title->SetText(LocalString::Get(skin ? skin->Skin_Name : nature->nameCode));
}

// There is no upgrade from this view: nextData is null for these kinds, the cost slots are hidden
// and enoughtUpgrade is false, so the cover stays on.
void UIBuildingWindow::EtcView(bool isBot) {
    enoughtUpgrade = false;
    const auto etc = currdata.As<ETCData>();
    for (const auto& section : subject_sec) section->SetText("");
    if (!etc) return;
    title->SetText(LocalString::Get(etc->nameCode));
    DecoDec_txt->SetText(LocalString::Get(etc->ETC_Desc));
    LvGrid->SetActive(true);
    nextLevelGroup->SetActive(false);
    // The player's level, read from the map data by GetCurrLevel, not the record's building_level.
    currLevel->SetText(Level(etc->GetCurrLevel()));
    bottomObject.at(0)->SetActive(true);
    bottomObject.at(1)->SetActive(false);
    bottomObject.at(2)->SetActive(false);
    upgradeCondition_Icon->GetNode()->SetActive(false);
    UnderGrid01->SetActive(false);
    UnderGrid02->SetActive(false);
    underDesc->SetText(LocalString::Get(etc->ETC_Desc));
    for (int row = 0; row < kStatRows; ++row) ShowRow(row, row < (isBot ? 4 : 2));
    // The bot stats read the bot row, which a plain object may lack, so the two kinds must not
    // share a branch.
    if (isBot) {
        SetRow(0, "UIStorageETCStatusCheckInterval", GUI::GetIconSprite(2044),
               etc->GetStatString(eEtcStatType::CheckInterval, false));
        SetRow(1, "UIStorageETCStatusChaseSpeed", GUI::GetIconSprite(2043),
               etc->GetStatString(eEtcStatType::ChaseSpeed, false));
        SetRow(2, "UIStorageETCStatusAOBonus", GUI::GetIconSprite(2003),
               etc->GetStatString(eEtcStatType::AOBonus, false));
        SetRow(3, "UIStorageETCStatusLogoutHarvestTime", GUI::GetIconSprite(2042),
               etc->GetStatString(eEtcStatType::OfflineHarverstTime, false));
    } else {
        SetRow(0, "InfoETCAirIncrease", GUI::GetIconSprite(2013), etc->GetStatString(eEtcStatType::Air, false));
        SetRow(1, "InfoETCClean", GUI::GetIconSprite(2010), etc->GetStatString(eEtcStatType::Clean, false));
    }
    for (const auto& icon : upgradeIngredient_Icon) icon->GetNode()->Parent()->SetActive(false);
    mainImage->SetSprite(GUI::GetIconSprite(etc->iconID));
}

void UIBuildingWindow::DecoView() {
    const auto deco = currdata.As<DecoData>();
    for (const auto& section : subject_sec) section->SetText("");
    if (!deco) return;
    title->SetText(LocalString::Get(deco->nameCode));
    LvGrid->SetActive(false);
    for (const auto& group : bottomObject) group->SetActive(false);
    for (int row = 0; row < kStatRows; ++row) ShowRow(row, false);
    // A decoration has no condition and no lower description; the window may still hold those of the building it
    // showed before, and their texts stand apart from the icon.
    upgradeCondition_Icon->GetNode()->SetActive(false);
    upgradeCondition_dec->SetText("");
    underDesc->SetText("");
    for (const auto& icon : upgradeIngredient_Icon) icon->GetNode()->Parent()->SetActive(false);
    buffDecObj->SetActive(true);
    DecoDec_txt->SetText(LocalString::Get(deco->Deco_Desc));
    const auto buff = Framework::GetTable<BuffTable>()->GetData(deco->Buff_ID);
    m_txtBuffEffect->GetNode()->Parent()->SetActive(buff != nullptr);
    if (buff) {
        const auto& row = buff->tableData;
        m_imgBuffEffectIcon->SetSprite(GUI::GetIconSprite(row.Buff_Icon));
        m_txtBuffEffect->SetText(GUI::ConvertBuffEffectString(row.Buff_Desc, row.Calculate_Type, row.Buff_Type_Value));
    }
    // A decoration's points stand in the price row of its first level.
    const auto price = Framework::GetTable<Building_Price_Table>()->GetData(STD::ConvertTIDbyLevel(deco->id, 1));
    const int points = price ? price->DecoPoint : 0;
    m_txtDecopoint->GetNode()->Parent()->SetActive(points >= 1);
    m_imgDecoPoint->SetSprite(GUI::GetIconSprite(2023));
    m_txtDecopoint->SetText(LocalString::Get("UIPopupDecorationDecoPoint", points));
    // The window's picture is the decoration's own, as every other view shows its object; left alone it would keep
    // the last building's.
    mainImage->SetSprite(GUI::GetIconSprite(deco->iconID));
}

void UIBuildingWindow::Notice(const std::string& key) {
    if (const auto bus = UIBus()) bus->Send_Event_TextNoti(GetNode(), {0, 10, 0}, LocalString::Get(key), 50);
}

// The checks run from the condition, through the price, to what the object is doing now; the first
// that fails tells the player why and stops. What passes becomes a create request at level 0 or an
// upgrade.
void UIBuildingWindow::OnClickUpgrade() {
    if (!enableInput_1) {
        Notice("AlertDescBuildingUpgrade");
        return;
    }
    if (!enoughtUpgrade) {
        // Sorted by id, so that the alert is about the lowest one: of 2003 and 2001, 2001 is asked
        // about.
        std::ranges::sort(notEnoughItems);
        const auto& accounts = userAccountSystem;
        const auto item =
            notEnoughItems.empty() ? nullptr : Framework::GetTable<Items_Table>()->GetData(notEnoughItems.front());
        if (accounts && item) {
            accounts->ShowAssetAlertPopup(item->itemType);
        } else {
            // Short of something no item row names: the player still hears that the upgrade can't be paid.
            ShowWindow("UINeedCashWindow");
        }
        return;
    }
    if (inputSystem) inputSystem->Send_ButtonEventDown();
    const auto model = StructureModel();
    // A field that is growing something or waits to be harvested is turned away before a request
    // is made.
    if (model && (model->currentCropID > 0 || model->canHarvest)) {
        Notice("AlertDescNotBuildingUpgrade");
        return;
    }
    if (model && model->BuildingLevel() == 0) {
        const auto row = model->buildingData;
        if (const auto nature = row.As<NatureBuilding_Data>()) {
            PlaySound(kActivateNatureSound);
            // Nature objects skip the pollution check and send their skin, which the other kinds
            // send as 0.
            ReqCreateBuilding(uID, nature->typeID, Vector3(0), 0, nature->skin_ID);
            return;
        }
        // Captures the typeID by value, because the pollution popup may call this after the click
        // has returned and the local record is gone.
        const Action<> create{this, [this, tid = row->typeID] { ReqCreateBuilding(uID, tid, Vector3(0), 0, 0); }};
        // True means the popup has taken over and runs create on OK; running it here too would
        // send the request twice.
        if (windowType == eMenu::Crop && CheckCleanDecrease(create)) return;
        create();
        return;
    }
    if (windowType == eMenu::Crop && CheckCleanDecrease({this, &UIBuildingWindow::ReqUpgradeBuilding})) return;
    ReqUpgradeBuilding();
}

void UIBuildingWindow::ReqCreateBuilding(int entityUID, int tableID, const Vector3& pos, float rot, int skinID) {
    if (entitySystem) {
        const auto request = entitySystem->NetSend_CreateBuilding(eMenu::UnlockBuilding, EntityUID(entityUID), tableID,
                                                                  pos, rot, skinID);
        // A refused request unlocks the window again.
        if (request) request->failureAction = {this, &UIBuildingWindow::UpdateData};
    }
    // Locked until UpdateData runs again, so a second click cannot send the same request.
    button->SetActive(false);
    isEffectPlaying = true;
}

void UIBuildingWindow::ReqUpgradeBuilding() {
    if (netUID == 0) return;
    PlaySound(kUpgradeSound);
    const auto packet = MakePacket<BuildingUpgradeReqSendPacket>(EntityUID(uID), netUID, 0);
    if (!packet || !gameNetSystem) return;
    // A refused request unlocks the window again.
    packet->failureAction = {this, &UIBuildingWindow::UpdateData};
    // Queued after the failure action is set, so a quick refusal already finds it.
    gameNetSystem->AddPacket(packet);
    button->SetActive(false);
    isEffectPlaying = true;
}

// Compares the pollution state before and after the upgrade, where a larger number is worse. With
// 50 now, a field going from 5 to 3 gives 48; if that falls in a worse state the popup asks first
// and the answer is true. Otherwise it is false and the caller goes on itself.
bool UIBuildingWindow::CheckCleanDecrease(Action<> onOk) {
    const auto current = currdata.As<FarmlandData>();
    const auto prices = Framework::GetTable<Building_Price_Table>();
    if (!current || !prices->GetData(current->GetNextPriceID())) return false;
    const auto next =
        Framework::GetTable<Building_Table>()->GetFarmlandData(current->typeID, current->building_level + 1);
    if (!next) return false;
    const int clean = UserAccount()->userClean();
    const int now = AccountModel::GetCleanState(clean);
    const int after = AccountModel::GetCleanState(clean + next->environment_clean - current->environment_clean);
    if (after <= now) return false;
    if (const auto popup = ShowWindow("UIPollutionPopup", {uID, kPollutionWarning}).As<UIPollutionSystemPopup>()) {
        popup->SetOnClickOKAction(onOk);
    }
    return true;
}

void UIBuildingWindow::OnClickBtnClose() {
    // Closing is refused while a request is out.
    if (isEffectPlaying) return;
    if (const auto bus = UIBus()) bus->Send_FollowCamEvent(nullptr, 0, 15, {}, true);
    PopupUI::OnClickBtnClose();
}

void UIBuildingWindow::Hide(const Values& values) {
    PopupUI::Hide(values);
    if (const auto page = UIFieldRootPageWindow::GetInstance()) page->SetFieldRootBtnVisible(true);
    // Fields have their own HUD part, which is told that it is no longer the target.
    if (windowType == eMenu::Crop) {
        const auto entity = entitySystem ? entitySystem->FindEntity(EntityUID(uID)).As<ActorEntity>() : nullptr;
        if (const auto hud = entity ? entity->GetPart<FarmlandHudPart, ActorHudPart>() : nullptr)
            hud->OnTarget(uID, false);
    }
    if (const auto bus = UIBus()) bus->Send_Event_OnUpgradeHud(uID);
}

}  // namespace Game
