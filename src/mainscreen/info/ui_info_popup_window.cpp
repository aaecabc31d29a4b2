/*
 * Shows a detail popup for one item, fish, decoration, ETC object or recipe, and lets the player
 * jump from it to related windows. Open stores its positional arguments, empties the lists and
 * calls Init, which resets what the pages share and runs the page builder chosen by infoCategory.
 * Each builder looks tID up in the tables, fills its labels and, for items, fish and recipes,
 * builds navigator entries and where-to-get rows. The actions on those entries lead into the move
 * methods at the end, where openExpendition decides whether expedition windows or all popups are
 * closed first.
 */
#include "mainscreen/info/ui_info_popup_window.h"

#include "data/account/user_account_system.h"
#include "features/environment/expedition/world_map/ui_world_map_window.h"
#include "features/fish/windows/recipe/ui_recipe_select_window.h"

#include <algorithm>

#include "data/player/account_model.h"
#include "data/player/net_fish_data.h"
#include "data/player/user_database.h"
#include "data/player/user_house_model.h"
#include "data/player/user_map_data_model.h"
#include "data/tables/buff_table.h"
#include "data/tables/game_rule_tables.h"
#include "data/tables/items_table.h"
#include "data/util/gui.h"
#include "features/environment/tables/expedition_zone_data.h"
#include "features/environment/tables/expedition_zone_tables.h"
#include "features/events/tables/event_table.h"
#include "features/fish/models/fish_records.h"
#include "features/fish/tables/fish_recipe_tables.h"
#include "features/fish/tables/fish_table.h"
#include "features/production/entities/structure_entity.h"
#include "features/production/models/building_model.h"
#include "features/production/tables/building_price_table.h"
#include "features/production/tables/building_table.h"
#include "features/production/tables/etc_data.h"
#include "features/production/windows/storage/ui_inventory_window.h"
#include "field/entities/registry/game_entity_system.h"
#include "field/map/input/game_user_input_system.h"
#include "field/map/picking/object_picking_system.h"
#include "field/map/tables/world_area_table.h"
#include "framework/core/logger.h"
#include "framework/util/date_time_util.h"
#include "framework/util/gui.h"
#include "framework/util/std.h"
#include "platform/canvas/controls/recycled_list.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "platform/render/material.h"
#include "platform/scene/describe.h"
#include "platform/scene/type.h"
#include "protocol/messages/Fish2.pb.h"
#include "ui/bus/ui_event_interactive_system.h"
#include "ui/text/local_string.h"
#include "ui/window/popup_manager.h"

namespace Game {
namespace {

using eGetCategory = Item_Wheretoget::eGetCategory;
using eWTGState = Item_Wheretoget::eWTGState;

// Notice hands one of these two vectors to the bus along with its text; its low flag picks the
// second.
constexpr Vector3 kNoticeHigh{0, 100, 0};
constexpr Vector3 kNoticeLow{0, 1, 0};
constexpr int kExpeditionMapItem = ExpeditionZoneData::mapItemID;
// The count row's captions: how many the player holds, or how many an opener named.
constexpr const char* kOwnedCaption = "UiPopupDetailOwned";
constexpr const char* kAmountCaption = "UiPopupDetailAmount";

template <class T>
Ref<T> Table() {
    return Framework::GetTable<T>();
}

// The world map's node of a zone; the all-purpose chart stands for the whole map.
int MapNodeOf(int zoneID) {
    return zoneID == kExpeditionMapItem ? 0 : zoneID;
}

// Counts by scanning the house's fish list. The fish page falls back on this when there is no
// UserAccountSystem to ask.
int FishCount(int fishID, int status) {
    return static_cast<int>(std::ranges::count_if(UserHouse()->user_FishDataList, [&](const Ref<NetFishData>& fish) {
        return fish->TID == fishID && static_cast<int>(fish->eStatus) == status;
    }));
}

// True also for a recipe that belongs to no event and when the event table is missing, so a false
// result means exactly one thing: an event recipe whose event is not running.
bool RecipeEventRuns(int recipeID) {
    const auto events = Table<EventTable>();
    return !events || !events->isEventRecipe(recipeID) || events->DoingRecipeEvent(recipeID);
}

// A record can exist while the recipe is still locked, since it also carries the pieces collected
// so far. A non-null result is therefore not proof of ownership; the caller has to test isOpen as
// well.
Ref<RecipeDataClass> OwnedRecipe(int recipeID) {
    for (const auto& record : UserHouse()->user_FishRecipeList) {
        if (record && record->recipeID == recipeID) return record;
    }
    return nullptr;
}

// An unknown area gives an empty string, so callers can put the result straight into a message
// without a null check.
std::string AreaName(int areaID) {
    const auto areas = Table<World_Area_Table>();
    const auto area = areas ? areas->GetData(areaID) : nullptr;
    return area ? LocalString::Get(area->Area_Name) : std::string();
}

}  // namespace

NEROVA_DESCRIBE(UIInfoPopupWindow,
                FIELDS(title, Item_Icon, categoryObj, building_SetupButton, building_SetupMaskObj, ItemCountRoot,
                       item_Count, item_CountCaption, Item_Desc, Info_Money, Money_Desc, itemNavigatorGrid,
                       itemWTGscrollRect, Item_WhereToGetRoot, tmpIcon, storageCount, worldConut, expenditionCount,
                       useAirCount, productInterval, productivity, levelIndicator, Fish_Desc, m_txtWhereGetToFishLabel,
                       fishNavigatorGrid, Fish_WhereToGet, Fish_WhereToGetRoot, deco_Category, deco_desc,
                       Deco_BuyConition, deco_DecoPointValue, deco_BuffEffectDesc, deco_EnvironmentControlRoot,
                       deco_BuffEffectRoot, etc_Desc, airCount, cleanCount, etc_DecoPointValue,
                       etc_EnvironmentControlRoot, RecipeDesc, recipeLockObj, recipePieceObj, reicpePieceCount,
                       recipeNavigatorGrid, recipeWTGscrollRect, Recipe_WhereToGetRoot),
                METHODS(OnClickBuildingSetup));
NEROVA_COMPONENT(UIInfoPopupWindow);

// ---------------------------------------------------------------------------------------------------------------
// Opening

void UIInfoPopupWindow::_OnInitialize(const Values& values) {
    PopupUI::_OnInitialize(values);
    // Held for the life of the window and allowed to be null: the item and fish counts then come
    // from UserHouse instead.
    userAccountSystem = UserAccountSys();
    // The guard keeps one material across repeated initialisation, so SetIconGrey goes on changing
    // the same object.
    if (!garyMaterial) garyMaterial = MakeRef<Material>("Grayscale");
}

// Without an account system the expedition counts as open, so rows are not locked merely because
// that system is absent.
bool UIInfoPopupWindow::IsExpeditionOpen() const {
    return !userAccountSystem || userAccountSystem->IsExpeditionOpen();
}

// 0 shows the icon in colour and 1 fully grey. The material and the icon are set together so that
// they do not disagree.
void UIInfoPopupWindow::SetIconGrey(float amount) {
    if (garyMaterial) garyMaterial->SetFloat("_GrayscaleAmount", amount);
    if (Item_Icon) Item_Icon->SetGrey(amount);
}

void UIInfoPopupWindow::Open(const Values& values) {
    // Category and ID keep their previous values when the caller leaves them out, so opening
    // without arguments shows the last subject again. The two settings below are worked out afresh
    // on each call.
    if (values.Has(0)) infoCategory = static_cast<InfoPopupCategory>(values.Get<int>(0));
    if (values.Has(1)) tID = values.Get<int>(1);
    openExpendition = values.Has(2) ? values.Get<int>(2) : 0;
    // The presence of a fourth value is what counts, not its content: passing false there still
    // turns the move actions off.
    isMoveAction = !values.Has(3);
    // Pages, lists and the item source block are switched on before the cells are cleared, undoing
    // whatever an earlier page hid. Init then turns off the pages that do not match.
    for (const auto& page : categoryObj) page->SetActive(true);
    if (Item_WhereToGetRoot) Item_WhereToGetRoot->SetActive(true);
    for (const auto& list :
         {fishNavigatorGrid, recipeNavigatorGrid, itemNavigatorGrid, itemWTGscrollRect, recipeWTGscrollRect}) {
        if (!list) continue;
        list->GetNode()->SetActive(true);
        list->ClearCells();
    }
    // Has to come last: it reads the fields set above, and the page it builds refills the lists
    // that were just cleared.
    Init();
}

// Puts back everything one page may have changed and another would inherit, then builds the page.
// The reset has to precede the switch, because the builders turn on just the parts they need.
void UIInfoPopupWindow::Init() {
    if (ItemCountRoot) ItemCountRoot->SetActive(false);
    // SetItemCount may have left the other caption here during an earlier opening.
    if (item_CountCaption) item_CountCaption->SetText(LocalString::Get(kOwnedCaption));
    if (Info_Money) Info_Money->SetActive(false);
    const bool placeable = infoCategory == InfoPopupCategory::Info_Deco || infoCategory == InfoPopupCategory::Info_Etc;
    if (building_SetupButton) building_SetupButton->SetActive(placeable);
    // A locked recipe greys the icon, and the icon is shared by all categories.
    SetIconGrey(0);
    // The position in categoryObj is matched against the numeric value of the category, so the
    // order of the page nodes must follow the enum.
    for (size_t index = 0; index < categoryObj.size(); ++index) {
        categoryObj[index]->SetActive(static_cast<int>(index) == static_cast<int>(infoCategory));
    }
    m_WhereToGet.clear();
    switch (infoCategory) {
        case InfoPopupCategory::Info_Item:
            SetItemPage();
            break;
        case InfoPopupCategory::Info_Fish:
            SetFishPage();
            break;
        case InfoPopupCategory::Info_Deco:
            SetDecoPage();
            break;
        case InfoPopupCategory::Info_Etc:
            SetEtcPage();
            break;
        case InfoPopupCategory::Info_Recipe:
            SetRecipePage();
            break;
        default:
            break;
    }
}

void UIInfoPopupWindow::Hide(const Values& values) {
    PopupUI::Hide(values);
    // Tells an open inventory window that this popup has gone. Code that closes the popup by way
    // of Hide gets this for free.
    if (const auto inventory = FindWindow("UIInventoryWindow").As<UIInventoryWindow>()) inventory->OnOffSellDesc(true);
}

// The row shows the opener's count rather than ignoring it, and under a caption of its own: left under "Owned", a
// reward's count would misstate what the player holds.
void UIInfoPopupWindow::SetItemCount(int64_t count) {
    // Call this after Open, since the next opening rewrites both caption and number. It does not
    // show the row: for an item whose filter type is None the count root stays hidden and the text
    // is not seen.
    ShowCount(kAmountCaption, count);
}

// Changes the texts and leaves visibility alone; the page builder decides whether the row appears.
void UIInfoPopupWindow::ShowCount(const char* captionKey, int64_t count) {
    if (item_CountCaption) item_CountCaption->SetText(LocalString::Get(captionKey));
    if (item_Count) item_Count->SetText(STD::Thound_Format(count));
}

// The items go in before the refill, which builds the cells from them. An empty vector is a valid
// input and leaves the list without entries.
void UIInfoPopupWindow::Fill(const Handle<RecycledList>& list, const std::vector<NavigatorItem>& items) {
    if (!list) return;
    list->SetItems(items);
    list->RefillCells();
}

void UIInfoPopupWindow::Fill(const Handle<RecycledList>& list, const std::vector<WheretogetItem>& items) {
    if (!list) return;
    list->SetItems(items);
    list->RefillCells();
}

// Without a bus the notice is dropped silently, so nothing may depend on the player having seen
// it.
void UIInfoPopupWindow::Notice(const std::string& text, bool low) {
    if (const auto bus = UIBus()) bus->Send_Event_TextNoti(nullptr, low ? kNoticeLow : kNoticeHigh, text, 30);
}

// ---------------------------------------------------------------------------------------------------------------
// Items

void UIInfoPopupWindow::SetItemPage() {
    // An unknown ID ends the build early. The lists are empty by then and m_WhereToGet was cleared
    // in Init, so no entries of the previous subject remain.
    const auto items = Table<Items_Table>();
    const auto item = items ? items->GetData(tID) : nullptr;
    if (!item) return;
    if (title) title->SetText(LocalString::Get(item->nameCode));
    if (Item_Desc) Item_Desc->SetText(LocalString::Get(item->Drop_Desc));
    if (Item_Icon) Item_Icon->SetSprite(GUI::GetIconSprite(item->iconID));
    ShowCount(kOwnedCaption, userAccountSystem ? userAccountSystem->GetStoredProductCount(tID)
                                               : UserHouse()->GetStoredProductCount(tID));

    // The first three filter types use the plain money panel, which replaces the item page and has
    // no navigator or source list. Of those, None also hides the count. Item continues to the full
    // page with a count, and any other type gets the full page while the count root stays off as
    // Init left it.
    switch (item->storageFilterType) {
        case eStorageFilterType::None:
        case eStorageFilterType::Goods:
        case eStorageFilterType::Maps:
            // Init has just activated the page for this category, so it must be switched off again
            // before the money panel takes its place.
            if (!categoryObj.empty()) categoryObj[0]->SetActive(false);
            if (Info_Money) Info_Money->SetActive(true);
            if (Money_Desc) Money_Desc->SetText(LocalString::Get(item->Drop_Desc));
            if (ItemCountRoot) ItemCountRoot->SetActive(item->storageFilterType != eStorageFilterType::None);
            return;
        case eStorageFilterType::Item:
            if (Money_Desc) Money_Desc->SetText(LocalString::Get(item->Drop_Desc));
            if (ItemCountRoot) ItemCountRoot->SetActive(true);
            break;
        default:
            break;
    }

    std::vector<NavigatorItem> entries;
    if (item->naviDestinationType == eNaviDestinationType::Expedition) {
        // The all-purpose chart is accepted without an entry in the map dictionary. For any other
        // map the entry is still displayed when the player lacks it, but carries no action.
        const bool owned = UserAccount()->expeditionMapDic.ContainsKey(tID) || tID == kExpeditionMapItem;
        NavigatorItem entry{.iconID = item->iconID};
        if (isMoveAction && owned) entry.action = {this, [this] { GoToMapNode(MapNodeOf(tID)); }};
        entries.push_back(std::move(entry));
    } else if (item->naviDestinationType == eNaviDestinationType::Recipe) {
        for (const auto& recipe : Table<FishRecipeTable>()->GetContainer().Values()) {
            for (const int ingredient : recipe->ItemIdList) {
                if (ingredient != tID) continue;
                NavigatorItem entry{.iconID = recipe->IconID};
                // Both conditions must hold: an event recipe needs its event running, and the
                // player's open area must have reached the recipe's. With openArea 3 and
                // getExpandArea 4 the entry is disabled whatever the event says.
                entry.isEnableGet =
                    RecipeEventRuns(recipe->Recipe_ID) && UserAccount()->openArea >= recipe->getExpandArea;
                if (isMoveAction) {
                    // The flag is copied into the action, so a tap uses the state from when the
                    // page was built. GoToRecipe asks the event table again, but relies on this
                    // copy for ordinary recipes.
                    entry.action = {this, [this, recipe, enabled = entry.isEnableGet] { GoToRecipe(recipe, enabled); }};
                }
                entries.push_back(std::move(entry));
            }
        }
    }
    Fill(itemNavigatorGrid, entries);
    SetItemWhereToGet();
}

// Collects the expedition zones that yield the item, first from the zone table and then from the
// running expedition event. A zone gets at most one row, however many of its lists name the item.
void UIInfoPopupWindow::SetItemWhereToGet() {
    std::vector<WheretogetItem> rows;
    const auto zones = Table<ExpeditionZoneTable>();
    const auto makeRow = [&](const ExpeditionZoneData& zone) {
        WheretogetItem row{.getCategory = eGetCategory::Expendition,
                           .worldtID = zone.tableData.ID,
                           .descript = LocalString::Get(zone.tableData.Expedition_Zone_Name)};
        // The running expedition is recognised first, so its row is not judged by the zone's
        // status. The checks that follow can still override this result.
        if (zone.tableData.ID == openExpendition) {
            row.wtgState = eWTGState::CurrExpedition;
        } else {
            const auto status = zone.GetStatus();
            row.wtgState = status >= eExpeditionZoneStatus::Opened ? eWTGState::None : eWTGState::NotOpen;
        }
        // The order sets the priority: a popup opened without move actions disables the button on
        // each row, and otherwise a closed expedition feature locks them all, the current zone
        // included.
        if (!isMoveAction) {
            row.wtgState = eWTGState::DisableButton;
        } else if (!IsExpeditionOpen()) {
            row.wtgState = eWTGState::NotOpen;
        }
        // CurrExpedition and DisableButton rows get no action. A locked row does get one, because
        // tapping it explains what is missing.
        if (isMoveAction && (row.wtgState == eWTGState::None || row.wtgState == eWTGState::NotOpen)) {
            // State and node are captured by value because the row and the zone reference belong
            // to this call, while the action runs later.
            row.action = {this, [this, state = row.wtgState, node = MapNodeOf(zone.tableData.ID)] {
                              if (state == eWTGState::NotOpen) {
                                  Notice(LocalString::Get("AlertMessageExpeditionNeedToExpandAreaDesc"), true);
                              } else {
                                  GoToMapNode(node);
                              }
                          }};
        }
        return row;
    };
    // Guards each insertion below. A zone that names the item in several lists keeps the row, and
    // the position, it received first.
    const auto hasRow = [&](int zoneID) {
        return std::ranges::any_of(rows, [&](const WheretogetItem& row) { return row.worldtID == zoneID; });
    };
    if (zones) {
        for (const auto& zone : zones->GetContainer().Values()) {
            for (const int reward : zone->rewardItemIDList) {
                if (reward == tID && !hasRow(zone->tableData.ID)) rows.push_back(makeRow(*zone));
            }
            // These zones go to the front, so later ones land before earlier ones. If zone 1 has
            // the item as a reward and zones 2 and 3 have it as Sell_Reward_ID, visiting them in
            // that order gives 1, then 2 1, then 3 2 1.
            if (zone->tableData.Sell_Reward_ID == tID && !hasRow(zone->tableData.ID)) {
                rows.insert(rows.begin(), makeRow(*zone));
            }
            for (const int reward : zone->rewardMapIDList) {
                if (reward == tID && !hasRow(zone->tableData.ID)) rows.push_back(makeRow(*zone));
            }
        }
        const auto events = Table<EventTable>();
        if (const auto event = events ? events->GetCurrExpeditionEvent() : nullptr) {
            // Each ID here serves two purposes: it finds the event's reward record and is also the
            // grade whose zones receive a row.
            for (const int id : event->ExpenditionRewardIDs) {
                const auto reward = events->GetExpeditionRewardData(id);
                if (!reward || std::ranges::count(reward->RewardItemIDs, tID) == 0) continue;
                for (const auto& zone : zones->GetZoneDataByGrade(id)) {
                    if (!hasRow(zone->tableData.ID)) rows.push_back(makeRow(*zone));
                }
            }
        }
    }
    m_WhereToGet = rows;
    Fill(itemWTGscrollRect, rows);
    // Hides the whole block, heading included, when no source was found; Open switches it on again
    // for the next subject.
    if (Item_WhereToGetRoot) Item_WhereToGetRoot->SetActive(!rows.empty());
}

// ---------------------------------------------------------------------------------------------------------------
// Fish

void UIInfoPopupWindow::SetFishPage() {
    const auto fishes = Table<FishTable>();
    const auto fish = fishes ? fishes->GetData(tID) : nullptr;
    if (!fish) return;
    if (ItemCountRoot) ItemCountRoot->SetActive(false);
    if (title) title->SetText(LocalString::Get(fish->nameCode));
    if (Fish_Desc) Fish_Desc->SetText(LocalString::Get(fish->fish_description));
    if (Item_Icon) Item_Icon->SetSprite(GUI::GetIconSprite(fish->iconID));
    if (tmpIcon) NN::GUI::SetExpeditionGradeImage(tmpIcon, fish->rank, fish->temperature_Grade);
    const auto& accounts = userAccountSystem;
    // Takes the status for the fallback scan and the matching account method for the normal case.
    // The two arguments must describe the same place, or the number would change meaning with the
    // presence of the account system.
    const auto count = [&](int status, int (UserAccountSystem::*lookUp)(int) const) {
        return accounts ? (accounts.Get()->*lookUp)(tID) : FishCount(tID, status);
    };
    if (storageCount) {
        storageCount->SetText(
            STD::Thound_Format(count(Protocol::Fish_eStatus_SHELTER, &UserAccountSystem::GetFishStorageCount)));
    }
    if (worldConut) {
        worldConut->SetText(
            STD::Thound_Format(count(Protocol::Fish_eStatus_WORLD, &UserAccountSystem::GetFishWorldCount)));
    }
    if (expenditionCount) {
        expenditionCount->SetText(
            STD::Thound_Format(count(Protocol::Fish_eStatus_EXPEDITION, &UserAccountSystem::GetFishExpeditionCount)));
    }
    if (useAirCount) useAirCount->SetText(STD::Thound_Format(fish->environment_Air));

    // The labels describe the last growth stage, and the number of product counts defines how many
    // stages there are. The two time lists are read at that same index, with 0 when they are too
    // short: three counts and three times read index 2, while three counts and two times give 0.
    const size_t stages = fish->Growth_Product_Counts.size();
    if (stages > 0) {
        const int count = fish->Growth_Product_Counts.back();
        const int interval = stages <= fish->Growth_Product_Times.size() ? fish->Growth_Product_Times[stages - 1] : 0;
        const int longest =
            stages <= fish->Growth_Product_Max_Times.size() ? fish->Growth_Product_Max_Times[stages - 1] : 0;
        if (productInterval) {
            productInterval->SetText(LocalString::Get("UiPopupDetailFishAOMakeIntervalDesc",
                                                      DateTimeUtil::ConvertSecToRemainingTime(interval, true, false),
                                                      DateTimeUtil::ConvertSecToRemainingTime(longest, true, false)));
        }
        if (productivity)
            productivity->SetText(LocalString::Get("UIPopupDetailFishAOMakeCountDesc", STD::Thound_Format(count)));
        if (levelIndicator) levelIndicator->SetText(LocalString::Get("UiPopupDetailFishLv", stages));
    }

    // A fish's recipes are the recipes of its recipe groups.
    std::vector<Ref<FishRecipeData>> recipes;
    // Goes from fish to recipe groups to recipes, dropping groups without a recipe. The result
    // feeds both the navigator grid and the rows further down, so the two agree.
    const auto groups = Table<FishRecipeGroupTable>();
    const auto recipeTable = Table<FishRecipeTable>();
    if (groups && recipeTable) {
        for (const int groupID : groups->getRecipeGroupIDsByFishID(tID)) {
            if (const auto recipe = recipeTable->GetDataByRecipeGroupID(groupID)) recipes.push_back(recipe);
        }
    }
    std::vector<NavigatorItem> entries;
    for (const auto& recipe : recipes) {
        NavigatorItem entry{.iconID = recipe->IconID};
        // Captures the ID alone, since OpenRecipeFromFish needs nothing else from the recipe.
        if (isMoveAction) entry.action = {this, [this, id = recipe->Recipe_ID] { OpenRecipeFromFish(id); }};
        entries.push_back(std::move(entry));
    }
    Fill(fishNavigatorGrid, entries);
    if (m_txtWhereGetToFishLabel) m_txtWhereGetToFishLabel->SetText(GUI::GetStringWhereGetToFish(tID));

    bool anyRow = false;
    const auto events = Table<EventTable>();
    for (const auto& recipe : recipes) {
        WheretogetItem row{.descript = LocalString::Get(recipe->Local_String)};
        const bool eventOff =
            recipe->recipe_type == eRecipeType::Event && events && !events->DoingRecipeEvent(recipe->Recipe_ID);
        // Any one of three things locks the row: an area not yet reached, an event that is not
        // running, or a reservation recipe, which is locked regardless of area and event.
        row.wtgState = UserAccount()->openArea < recipe->getExpandArea || eventOff ||
                               recipe->recipe_type == eRecipeType::Event_Reservation
                           ? eWTGState::NotOpen
                           : eWTGState::None;
        // Set on locked rows too. RecipeRow repeats the checks when tapped and either opens the
        // recipe or says why it cannot.
        row.action = {this, [this, recipe] { RecipeRow(recipe); }};
        // The fish page hands its rows to one cell directly, unlike the item and recipe pages,
        // which fill a recycled list.
        if (Fish_WhereToGet) Fish_WhereToGet->ScrollCellContent(row);
        m_WhereToGet.push_back(row);
        anyRow = true;
    }
    // Landmarks are a fallback for fish that no recipe produces. They are matched by family, so
    // each landmark that targets the fish's family gives a row.
    if (recipes.empty()) {
        const auto buildings = Table<Building_Table>();
        // With no building table the loop runs over an empty range of the same type. The call
        // inside decltype is not evaluated, so the null table is not touched.
        for (const auto& landmark : buildings ? buildings->GetLandmarkContainer().Values()
                                              : decltype(buildings->GetLandmarkContainer().Values()){}) {
            if (std::ranges::count(landmark->TargetFamilyIDs, fish->family) == 0) continue;
            const auto entities = Framework::GetGameSystem<GameEntitySystem>();
            const Handle<StructureEntity> entity = entities && entities->landMarkList.ContainsKey(landmark->id)
                                                       ? entities->landMarkList.Get(landmark->id)
                                                       : nullptr;
            const auto model = entity ? entity->GetModel<BuildingModel>() : nullptr;
            // A landmark that has no entity on the map, no model, or level 0 counts as not
            // reachable.
            const bool reachable = model && model->BuildingLevel() != 0;
            WheretogetItem row{.wtgState = reachable ? eWTGState::None : eWTGState::NotOpen,
                               .descript = LocalString::Get(landmark->AnnounceUpperString)};
            row.action = {this, [this, landmark, entity, reachable] {
                              // Reachability was fixed when the row was built, whereas the entity
                              // is tested again at the moment of the tap because it may have gone
                              // since.
                              if (reachable && entity) {
                                  if (const auto manager = GlobalPopupManager::Inst()) manager->AllPopupClose();
                                  const Handle<Node> centre = entity->AttachPoint(ePosition::Center);
                                  // Passed along with the camera event as its callback. It
                                  // captures the entity rather than the popup's fields and checks
                                  // it once more, as time may pass between the tap and the call.
                                  // It fills the shared picking data completely before sending it,
                                  // so listeners receive a consistent selection.
                                  const auto pick = [entity] {
                                      const auto picking = Framework::GetGameSystem<ObjectPickingSystem>();
                                      if (!picking || !entity) return;
                                      const auto data = picking->pickingObjectEventData;
                                      data->cur_Sel_Menu = Define_UI::eMenu::ExpandWindow_Terrain;
                                      data->current_State = static_cast<int>(entity->ActiveState());
                                      data->actorEntity = entity;
                                      data->actorModel = entity->GetModel<BuildingModel>();
                                      data->scrollLockEnabled = true;
                                      picking->myEvent->Send_UIPickingObjEventData(data);
                                  };
                                  if (const auto bus = UIBus()) {
                                      // The camera follows the centre attach point when there is
                                      // one, and the entity's own node otherwise.
                                      bus->Send_FollowCamEvent(
                                          centre ? centre : entity->GetNode(), static_cast<int>(entity->uid()),
                                          static_cast<float>(GameConstant(eConstantType::Camera_Zoom_Building)),
                                          {this, pick}, true);
                                  }
                                  return;
                              }
                              // Reached for a landmark the player cannot visit yet. The message
                              // names its area, or leaves that part empty when no area lists the
                              // landmark.
                              const auto areas = Table<World_Area_Table>();
                              const auto area = areas ? areas->GetDataByLandmarkID(landmark->id) : nullptr;
                              Notice(LocalString::Get("AlertMessageTouchRecipeLandmark",
                                                      area ? LocalString::Get(area->Area_Name) : std::string(),
                                                      LocalString::Get(landmark->AnnounceUpperString)),
                                     false);
                          }};
            if (Fish_WhereToGet) Fish_WhereToGet->ScrollCellContent(row);
            m_WhereToGet.push_back(row);
            anyRow = true;
        }
    }
    if (Fish_WhereToGetRoot) Fish_WhereToGetRoot->SetActive(anyRow);
}

// ---------------------------------------------------------------------------------------------------------------
// Decorations and ETC objects

void UIInfoPopupWindow::SetStoredCount() {
    // Shared by the decoration and ETC pages. The number covers each record of this ID, whether
    // placed or stored, while the mask over the setup button depends on stored ones alone. Three
    // records that all have isWorld set show 3 with the mask on; if one of them is not in the
    // world, the mask comes off.
    const auto& placed = UserMap()->userMapDataModel_Dic;
    const bool listed = placed.ContainsKey(tID);
    const auto records = listed ? placed.Get(tID) : std::vector<Ref<MapData::MapdataInfo>>{};
    const int count = static_cast<int>(records.size());
    bool anyStored = false;
    for (const auto& record : records) anyStored = anyStored || !record->isWorld;
    if (item_Count) item_Count->SetText(STD::Thound_Format(count));
    if (building_SetupMaskObj) building_SetupMaskObj->SetActive(!anyStored);
}

// Writes the points to the label and also returns them, because the callers use the value to
// decide whether the environment block is shown. A missing price row is logged, leaves the label
// untouched and counts as 0.
int UIInfoPopupWindow::PriceDecoPoint(const Handle<Text>& label) {
    // The price row is keyed by the object's ID followed by the two digits 01, so object 1234
    // looks up 123401.
    const int priceID = tID * 100 + 1;
    const auto prices = Table<Building_Price_Table>();
    const auto price = prices ? prices->GetData(priceID) : nullptr;
    if (!price) {
        Logger::Error("Cant find BuildingPriceData in BuildingPriceTable : {0}", priceID);
        return 0;
    }
    if (label) label->SetText("+" + STD::Thound_Format(price->DecoPoint));
    return price->DecoPoint;
}

void UIInfoPopupWindow::SetDecoPage() {
    const auto buildings = Table<Building_Table>();
    const auto deco = buildings ? buildings->GetDecoData(tID) : nullptr;
    if (!deco) return;
    if (title) title->SetText(LocalString::Get(deco->nameCode));
    if (Item_Icon) Item_Icon->SetSprite(GUI::GetIconSprite(deco->iconID));
    // The text key is built from the enum's name, so renaming a DecoType value also means renaming
    // its string entry.
    if (deco_Category)
        deco_Category->SetText(LocalString::Get(fmt::format("UICommonDecoType{}", EnumName(deco->DecoType))));
    // The first open area is the one named as the purchase condition; further areas in the list
    // are not shown.
    if (Deco_BuyConition && !deco->OpenAreas.empty()) {
        Deco_BuyConition->SetText(LocalString::Get("UiPopupDetailDecoBuyCondition", AreaName(deco->OpenAreas.front())));
    }
    if (deco_desc) deco_desc->SetText(LocalString::Get(deco->Deco_Desc));
    SetStoredCount();
    const int points = PriceDecoPoint(deco_DecoPointValue);
    const auto buffs = Table<BuffTable>();
    if (const auto buff = buffs && deco->Buff_ID > 0 ? buffs->GetData(deco->Buff_ID) : nullptr) {
        if (deco_BuffEffectDesc) {
            deco_BuffEffectDesc->SetText(GUI::ConvertBuffEffectString(
                buff->tableData.Buff_Desc, buff->tableData.Calculate_Type, buff->tableData.Buff_Type_Value));
        }
    } else {
        Logger::Error("Cant find BuffData in BuffTable : {0}", deco->Buff_ID);
    }
    if (deco_EnvironmentControlRoot) deco_EnvironmentControlRoot->SetActive(points != 0);
    if (deco_BuffEffectRoot) deco_BuffEffectRoot->SetActive(deco->Buff_ID > 0);
}

void UIInfoPopupWindow::SetEtcPage() {
    const auto buildings = Table<Building_Table>();
    const auto etc = buildings ? buildings->GetETCData(tID) : nullptr;
    if (!etc) return;
    if (title) title->SetText(LocalString::Get(etc->nameCode));
    if (Item_Icon) Item_Icon->SetSprite(GUI::GetIconSprite(etc->iconID));
    if (etc_Desc) etc_Desc->SetText(LocalString::Get(etc->ETC_Desc));
    // The first entry of each list is displayed, and an empty list counts as 0.
    const int air = etc->Environment_Air_List.empty() ? 0 : etc->Environment_Air_List.front();
    const int clean = etc->Environment_Clean_List.empty() ? 0 : etc->Environment_Clean_List.front();
    // Values above zero get a plus sign, so 5 becomes +5. Zero and negative values go through the
    // formatter without a prefix.
    const auto signedText = [](int value) { return (value > 0 ? "+" : "") + STD::Thound_Format(value); };
    if (airCount) airCount->SetText(signedText(air));
    if (cleanCount) cleanCount->SetText(signedText(clean));
    SetStoredCount();
    const int points = PriceDecoPoint(etc_DecoPointValue);
    // One non-zero value is enough to show the block, so it can appear with some of its figures at
    // 0.
    if (etc_EnvironmentControlRoot) etc_EnvironmentControlRoot->SetActive(air != 0 || clean != 0 || points != 0);
}

void UIInfoPopupWindow::OnClickBuildingSetup() {
    // The mask set by SetStoredCount is the record of whether anything is left to place, so a
    // click is ignored while it is active. Changing how the mask is shown also changes when this
    // button works.
    if (building_SetupMaskObj && building_SetupMaskObj->IsActiveSelf()) return;
    // Anything other than a decoration is handled as ETC. That holds because Init shows the button
    // for these two categories alone.
    const bool isDeco = infoCategory == InfoPopupCategory::Info_Deco;
    if (const auto input = InputHub()) {
        input->Send_UIObjEventData(isDeco ? Define_UI::eMenu::Shop_Sub_Deco : Define_UI::eMenu::Shop_Sub_ETC, tID,
                                   true);
    }
    if (const auto bus = UIBus()) {
        bus->Send_UIEditPanelEvent(Define_UI::EditBuildingUIMenuType::Edit_Depoly, tID, 0,
                                   isDeco ? Define_UI::eShopSubMenu::DECO : Define_UI::eShopSubMenu::ETC, -1);
    }
}

// ---------------------------------------------------------------------------------------------------------------
// Recipes

void UIInfoPopupWindow::SetRecipePage() {
    const auto recipes = Table<FishRecipeTable>();
    const auto recipe = recipes ? recipes->GetData(tID) : nullptr;
    if (!recipe) return;
    if (title) title->SetText(LocalString::Get(recipe->Local_String));
    if (RecipeDesc) RecipeDesc->SetText(LocalString::Get(recipe->Recipe_Desc));
    if (Item_Icon) Item_Icon->SetSprite(GUI::GetIconSprite(recipe->IconID));
    // Three cases come out of this: no record, a record that is still collecting pieces, and an
    // open recipe. The first two both count as locked, with the piece count starting at 0 when
    // there is no record.
    const auto owned = OwnedRecipe(tID);
    const bool isOwned = owned && owned->isOpen;
    if (recipeLockObj) recipeLockObj->SetActive(!isOwned);
    // Recipes of type Expand come from opening an area, not from pieces, so their piece counter
    // stays hidden even while locked.
    if (recipePieceObj) recipePieceObj->SetActive(!isOwned && recipe->recipe_type != eRecipeType::Expand);
    if (!isOwned) {
        // With 3 of 10 pieces collected this reads 3/10.
        if (reicpePieceCount)
            reicpePieceCount->SetText(fmt::format("{}/{}", owned ? owned->recipeCount : 0, recipe->pieceCount));
        SetIconGrey(1);
    }

    std::vector<NavigatorItem> entries;
    const auto fishes = Table<FishTable>();
    if (const auto groups = Table<FishRecipeGroupTable>()) {
        for (const auto& group : groups->getDataToList(recipe->Recipe_Group_ID)) {
            const auto fish = fishes ? fishes->GetData(group->FishID) : nullptr;
            // A group entry whose fish is not in the table still gets a navigator entry, with icon
            // 0, and its action still carries the fish ID.
            NavigatorItem entry{.iconID = fish ? fish->iconID : 0};
            if (isMoveAction) entry.action = {this, [this, id = group->FishID] { OpenFishManagement(id); }};
            entries.push_back(std::move(entry));
        }
    }
    Fill(recipeNavigatorGrid, entries);

    std::vector<WheretogetItem> rows;
    if (recipe->recipe_type == eRecipeType::Shop) {
        WheretogetItem row{.getCategory = eGetCategory::Shop, .descript = LocalString::Get("UiPopupRecipeGetShop")};
        // Disabled without move actions, locked while the expedition feature is closed, available
        // otherwise. The action below depends on isMoveAction alone, so a locked row can still
        // lead to the shop.
        row.wtgState = !isMoveAction         ? eWTGState::DisableButton
                       : !IsExpeditionOpen() ? eWTGState::NotOpen
                                             : eWTGState::None;
        if (isMoveAction) row.action = {this, &UIInfoPopupWindow::OpenCashShop};
        rows.push_back(std::move(row));
    }
    if (const auto areas = Table<World_Area_Table>()) {
        for (const auto& area : areas->GetContainer().Values()) {
            if (std::ranges::count(area->Expand_Reward_Recipe_IDs, tID) == 0) continue;
            // An area row is an explanation rather than a destination: it is marked NotOpen, and
            // tapping it shows a notice naming the area.
            WheretogetItem row{.wtgState = eWTGState::NotOpen, .descript = LocalString::Get(area->Area_Name)};
            row.action = {this, [this, text = row.descript] {
                              Notice(LocalString::Get("AlertMessageTouchRecipe", text), false);
                          }};
            rows.push_back(std::move(row));
        }
    }
    if (const auto zones = Table<ExpeditionZoneTable>()) {
        for (const auto& zone : zones->GetContainer().Values()) {
            const int zoneID = zone->tableData.ID;
            if (std::ranges::count(zone->rewardRecipeIDList, tID) == 0) continue;
            // Keeps a zone to one row if the container should yield its ID more than once.
            if (std::ranges::any_of(rows, [&](const WheretogetItem& row) { return row.worldtID == zoneID; })) continue;
            WheretogetItem row{.getCategory = eGetCategory::Expendition, .worldtID = zoneID};
            row.descript = fmt::format("{} {}", LocalString::Get(zone->tableData.Expedition_Zone_Name),
                                       isOwned ? LocalString::Get("UIPopupHaving") : std::string());
            if (zoneID == openExpendition) {
                row.wtgState = eWTGState::CurrExpedition;
            } else {
                // Here a zone is open when the player holds its map, whereas the item page asks
                // the zone for its status.
                row.wtgState =
                    UserAccount()->expeditionMapDic.ContainsKey(zoneID) ? eWTGState::None : eWTGState::NotOpen;
            }
            if (!isMoveAction) {
                row.wtgState = eWTGState::DisableButton;
            } else if (!IsExpeditionOpen() || isOwned) {
                // An owned recipe locks its zone rows even for the current expedition, as there is
                // nothing left to fetch. The description carries the owned text in that case.
                row.wtgState = eWTGState::NotOpen;
            }
            // Locked zone rows stay without an action on this page, unlike on the item page, where
            // they show a notice.
            if (isMoveAction && row.wtgState == eWTGState::None) {
                row.action = {this, [this, node = MapNodeOf(zoneID)] { GoToMapNode(node); }};
            }
            rows.push_back(std::move(row));
        }
    }
    m_WhereToGet = rows;
    Fill(recipeWTGscrollRect, rows);
    if (Recipe_WhereToGetRoot) Recipe_WhereToGetRoot->SetActive(!rows.empty());
}

// ---------------------------------------------------------------------------------------------------------------
// Moves

void UIInfoPopupWindow::LeaveForMove() {
    // Clears the way before another window is shown, so callers run it first. During an expedition
    // just the map, the expedition HUD and this popup are closed, in that order; outside one, the
    // popup manager closes everything.
    if (openExpendition != 0) {
        // Goes through the map's own close handler, so it closes the way it does when the player
        // presses the button.
        if (const auto map = FindWindow("UIWorldMapWindow")) map->OnClickBtnClose();
        CloseWindow("UIExpeditionHudWindow");
        Hide();
    } else if (const auto manager = GlobalPopupManager::Inst()) {
        manager->AllPopupClose();
    }
}

// The clean-up after a jump on an already open map. GoToMapNode passes it as the scroll callback,
// or calls it directly when there is no map to scroll.
void UIInfoPopupWindow::ReturnFromMap() {
    Hide();
    CloseWindow("UIExpeditionFishInfoWindow");
    CloseWindow("UIExpeditionHudWindow");
}

// Node 0 stands for the whole map, as MapNodeOf returns it for the all-purpose chart. During an
// expedition the open map is scrolled and kept; otherwise a new map window is opened at the node.
void UIInfoPopupWindow::GoToMapNode(int node) {
    if (openExpendition != 0) {
        if (const auto map = FindWindow<UIWorldMapWindow>()) {
            map->TargetScroll(node, {this, &UIInfoPopupWindow::ReturnFromMap});
        } else {
            ReturnFromMap();
        }
        return;
    }
    // Closing comes before showing, so the new map window cannot be caught by the sweep.
    if (const auto manager = GlobalPopupManager::Inst()) manager->AllPopupClose();
    ShowWindow("UIWorldMapWindow", {node});
}

void UIInfoPopupWindow::GoToRecipe(const Ref<FishRecipeData>& recipe, bool isEnableGet) {
    const auto events = Table<EventTable>();
    const bool isEvent = events && events->isEventRecipe(recipe->Recipe_ID);
    // For an event recipe isEnableGet is ignored, and the branch below decides by the event alone.
    // An ordinary recipe that is not available ends here with a hint on how to get it.
    if (!isEnableGet && !isEvent) {
        std::string key;
        if (recipe->recipe_type == eRecipeType::Shop) key = "AlertMessageTouchRecipeShop";
        if (recipe->recipe_type == eRecipeType::Expedition) key = "AlertMessageTouchRecipeExpedition";
        if (recipe->recipe_type == eRecipeType::Expand) key = "AlertMessageTouchRecipeExpand";
        // The lookup is skipped when the recipe type has no hint of its own, so no text is
        // requested with an empty key.
        Notice(key.empty() ? std::string() : LocalString::Get(key, recipe->getExpandArea), true);
        return;
    }
    if (isEvent) {
        if (!events->DoingRecipeEvent(recipe->Recipe_ID)) {
            const auto event = events->GetRecipeEvent_ByRecipeID(recipe->Recipe_ID);
            Notice(
                LocalString::Get("AlertMessageEventRecipeNowDisableDesc", event ? LocalString::Get(event->Name) : ""),
                false);
            return;
        }
        LeaveForMove();
        // Event recipes pass two further values to the selection window, while ordinary ones pass
        // the ID and leave the rest to its defaults.
        ShowWindow("UIRecipeSelectWindow", {recipe->Recipe_ID, 0, true});
        return;
    }
    LeaveForMove();
    ShowWindow("UIRecipeSelectWindow", {recipe->Recipe_ID});
}

void UIInfoPopupWindow::OpenRecipeFromFish(int recipeID) {
    // If the selection window is already open, it is kept and scrolled to the recipe once this
    // popup is out of the way. Opening it anew would first close all popups, that window among
    // them.
    if (FindWindow("UIRecipeSelectWindow")) {
        Hide();
        if (const auto select = FindWindow<UIRecipeSelectWindow>()) select->ScrollByRecipeID(recipeID);
        return;
    }
    if (const auto manager = GlobalPopupManager::Inst()) manager->AllPopupClose();
    ShowWindow("UIRecipeSelectWindow", {recipeID, 0, true});
}

void UIInfoPopupWindow::RecipeRow(const Ref<FishRecipeData>& recipe) {
    const auto events = Table<EventTable>();
    const bool isEvent = events && events->isEventRecipe(recipe->Recipe_ID);
    // The order decides which message the player sees when several reasons apply: an area not yet
    // reached is reported before a reservation, and that before an event that is not running.
    // getExpandArea doubles as the area ID whose name is shown.
    if (UserAccount()->openArea < recipe->getExpandArea) {
        Notice(LocalString::Get("AlertMessageTouchRecipe", AreaName(recipe->getExpandArea)), false);
    } else if (recipe->recipe_type == eRecipeType::Event_Reservation) {
        Notice(LocalString::Get("AlertMessageEventRecipeNowDisableDesc01", LocalString::Get(recipe->dropDesc)), false);
    } else if (!isEvent || events->DoingRecipeEvent(recipe->Recipe_ID)) {
        // Closes this popup alone, so other open windows stay beneath the recipe selection.
        Hide();
        ShowWindow("UIRecipeSelectWindow", {recipe->Recipe_ID, 0, isEvent});
    } else {
        Notice(LocalString::Get("AlertMessageEventRecipeNowDisableDesc", LocalString::Get(recipe->dropDesc)), false);
    }
}

void UIInfoPopupWindow::OpenFishManagement(int fishID) {
    // Runs before the window is shown, because outside an expedition it closes all popups. The
    // second argument is 1 for an event fish and 0 otherwise, including when the event table is
    // missing.
    LeaveForMove();
    const auto events = Table<EventTable>();
    ShowWindow("UIObjectManageFishWindow", {fishID, events && events->IsEventFish(fishID) ? 1 : 0});
}

void UIInfoPopupWindow::OpenCashShop() {
    // With the shop already open beneath, hiding this popup is enough to return to it.
    if (FindWindow("UICashShopWindow")) {
        Hide();
        return;
    }
    // Close to LeaveForMove, but the expedition HUD stays open here, so calling that method
    // instead would change what the player comes back to after the shop.
    if (openExpendition != 0) {
        if (const auto map = FindWindow("UIWorldMapWindow")) map->OnClickBtnClose();
        Hide();
    } else if (const auto manager = GlobalPopupManager::Inst()) {
        manager->AllPopupClose();
    }
    ShowWindow("UICashShopWindow", {4});
}

}  // namespace Game
