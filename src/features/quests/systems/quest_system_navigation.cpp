// Where a quest's go-to button leads: a window, or the camera onto a field object whose menu then opens.
#include <limits>

#include "data/player/account_model.h"
#include "data/player/user_database.h"
#include "data/player/user_house_model.h"
#include "data/tables/game_rule_tables.h"
#include "features/environment/pollution/pollution_entity.h"
#include "features/environment/pollution/pollution_system.h"
#include "features/fish/models/fish_records.h"
#include "features/fish/tables/fish_deco_point_table.h"
#include "features/fish/tables/fish_recipe_tables.h"
#include "features/production/entities/structure_entity.h"
#include "features/production/models/building_model.h"
#include "features/production/tables/building_price_table.h"
#include "features/production/tables/building_table.h"
#include "features/quests/models/tutorial_data_model.h"
#include "features/quests/systems/quest_system.h"
#include "features/quests/tables/quest_tables.h"
#include "field/entities/models/environment_model.h"
#include "field/entities/registry/game_entity_system.h"
#include "field/entities/world/nerova_main_manager.h"
#include "field/map/camera/custom_camera.h"
#include "field/map/camera/field_camera_system.h"
#include "field/map/input/game_user_input_system.h"
#include "field/map/picking/object_picking_system.h"
#include "field/map/tables/world_area_table.h"
#include "field/map/tables/world_pollutant_tables.h"
#include "framework/core/framework.h"
#include "ui/bus/ui_event_interactive_system.h"
#include "ui/text/local_string.h"
#include "ui/window/popup_manager.h"

namespace Game {
namespace {

using Link = eQuestLinkType;
using Menu = Define_UI::eMenu;

// Read at each call, so the follow-camera moves below all end at the same zoom.
float BuildingZoom() {
    return static_cast<float>(GameConstant(eConstantType::Camera_Zoom_Building));
}

// Areas are compared as ordered numbers: those up to this value count as open, larger ones as
// closed. With 3 here, an object of area 3 passes and one of area 4 does not.
int OpenArea() {
    return UserDB()->account->openArea;
}

bool IsTriggerDone(eTutoTriggerType type) {
    return UserDB()->m_cTutorialDataModel->m_dicTriggerTutoInfos.Get(type);
}

// Without a UI bus the text is dropped, so callers return right after this without checking.
void Notice(const std::string& text, const Vector3& position) {
    if (const auto bus = UIBus()) bus->Send_Event_TextNoti(nullptr, position, text, 30);
}

// Without the entity system the list is empty, so the searches below find nothing and the quest's
// button does nothing.
std::vector<Handle<ActorEntity>> Buildings() {
    const auto entities = Framework::GetGameSystem<GameEntitySystem>();
    return entities ? entities->EntitiesOf<ActorEntity>(eEntityType::Building) : std::vector<Handle<ActorEntity>>{};
}

// An empty handle gives a null model, so callers need to test only the result.
Ref<BuildingModel> ModelOf(const Handle<ActorEntity>& entity) {
    return entity ? entity->GetModel<BuildingModel>() : nullptr;
}

// Entities without a building model are dropped here. The searches below rely on that when they
// dereference ModelOf without a check.
std::vector<Handle<ActorEntity>> BuildingsOfType(eBuildingType type) {
    std::vector<Handle<ActorEntity>> found;
    for (const auto& entity : Buildings()) {
        const auto model = ModelOf(entity);
        if (model && model->BuildingType() == type) found.push_back(entity);
    }
    return found;
}

// The cheapest next level among the buildings of a type whose area is open; one at its top level only while nothing
// else was found. With preferLower, a lower level wins at an equal price.
Handle<ActorEntity> CheapestUpgrade(eBuildingType type, bool preferLower) {
    const auto prices = Framework::RequireTable<Building_Price_Table>();
    Handle<ActorEntity> chosen;
    // Starting at the largest int lets the first real price win, and that price also replaces a
    // top-level building chosen earlier.
    int lowest = std::numeric_limits<int>::max();
    int chosenLevel = 0;
    for (const auto& entity : BuildingsOfType(type)) {
        const auto model = ModelOf(entity);
        const auto data = model->BuildingData();
        if (OpenArea() < data->AreaID) continue;
        // A building at its top level has no next price. It is held as a fallback without touching
        // the lowest cost, so a priced building met later still takes its place.
        if (data->building_level >= data->Max_Level) {
            if (!chosen) chosen = entity;
            continue;
        }
        const auto price = prices->GetPricedataWithLevel(data->typeID, data->building_level + 1);
        if (!price) continue;
        // Only the first cost of the price row is compared. A row without costs counts as free and
        // so beats a building with a positive cost.
        const int cost = price->input_Counts.empty() ? 0 : price->input_Counts.front();
        // Take costs of 500 at level 3, then 500 at level 2. With preferLower the second replaces
        // the first; without it the strict comparison keeps the one found first.
        if (cost < lowest || (preferLower && cost == lowest && data->building_level < chosenLevel)) {
            lowest = cost;
            chosen = entity;
            chosenLevel = data->building_level;
        }
    }
    return chosen;
}

// The comparison is strict and starts from 0, so a building at level 0 is never chosen and the
// first one found wins a tie.
Handle<ActorEntity> HighestLevel(eBuildingType type, int minimumMaxLevel, bool inOpenAreas) {
    Handle<ActorEntity> chosen;
    int best = 0;
    for (const auto& entity : BuildingsOfType(type)) {
        const auto model = ModelOf(entity);
        const auto data = model->BuildingData();
        if (inOpenAreas && OpenArea() < data->AreaID) continue;
        // This tests how far a building can go, not its present level. With a minimum of 30, one
        // at level 5 of 50 stays in, while one at level 20 of 20 is passed over.
        if (data->Max_Level < minimumMaxLevel) continue;
        if (data->building_level > best) {
            best = data->building_level;
            chosen = entity;
        }
    }
    return chosen;
}

// The area is not looked at here; SelectObject turns away a building whose area is still closed.
Handle<ActorEntity> FirstOfTypeID(eBuildingType type, int typeID) {
    for (const auto& entity : BuildingsOfType(type)) {
        if (ModelOf(entity)->BuildingData()->typeID == typeID) return entity;
    }
    return nullptr;
}

int ObjectShopTab(eDecoType type) {
    switch (type) {
        case eDecoType::Stone:
            return 3;
        case eDecoType::Prop:
        case eDecoType::Special:
            return 2;
        default:
            return 1;
    }
}

// Used in pairs around a camera move: off before the move is sent, on again in the move's
// callback.
void SetUIInput(bool isOn) {
    if (const auto input = InputHub()) input->SetInteractableUI(isOn);
}

void ReleaseFollowTarget() {
    if (const auto camera = FieldCamera()) camera->SetFollowTarget(nullptr);
}

}  // namespace

// Quest_Link_Type picks the destination, and each case reads Link_Target_ID in its own way: a type
// id, a recipe id, an area or a window argument. When a search finds no object, the call ends
// without any effect.
void QuestSystem::GoToNavi(const Ref<Quest_Data>& row) {
    if (!row) return;
    const int target = row->Link_Target_ID;
    const auto entities = Framework::GetGameSystem<GameEntitySystem>();
    switch (row->Quest_Link_Type) {
        case Link::None:
            return;
        case Link::Camera:
            // The view is entered as the photo button enters it, so that the buttons and the HUDs make way for it.
            if (NerovaMainManager::Inst) NerovaMainManager::Inst->SetWatchMode(true, false);
            return;
        case Link::Landmark:
            // Landmarks stand in a list of their own, apart from the other buildings; a target is the landmark's id
            // followed by "01".
            if (!entities) return;
            for (const auto& [tableID, entity] : entities->landMarkList) {
                const auto model = ModelOf(entity);
                // An entry of kind Stone is passed over, as the stone has a link type of its own.
                if (!model || entity->Kind() == eEntityType::Stone) continue;
                if (model->BuildingType() != eBuildingType::Landmark) continue;
                // For example, landmark 12 answers to target 1201, since 12 * 100 + 1 = 1201.
                if (model->BuildingData()->id * 100 + 1 == target) return SelectObject(entity);
            }
            return;
        case Link::Stone: {
            const auto stone =
                entities ? entities->FindEntityByType(eEntityType::Stone).As<ActorEntity>() : Handle<ActorEntity>{};
            if (!stone) return;
            // With a target the stone is selected and its menu follows. With 0 the camera only
            // moves to it, and the callback lets go of the follow target without opening a menu.
            if (target != 0) return SelectObject(stone);
            auto point = stone->AttachPoint(ePosition::Center);
            if (!point) point = stone->AttachPoint(ePosition::Top);
            if (const auto bus = UIBus()) {
                bus->Send_FollowCamEvent(point, static_cast<int>(stone->uid()), BuildingZoom(),
                                         {this, [] { ReleaseFollowTarget(); }});
            }
            return;
        }
        case Link::DecoShop: {
            // A target of 1 is not looked up as a decoration, and the stored deco points stay as
            // they are.
            if (target == 1) {
                ShowWindow("UIObjectShopWindow", {1});
                return;
            }
            // Targets below 1 skip the table. Without a decoration row the shop opens on tab 1,
            // and the target is still passed on.
            const auto deco = target >= 1 ? Framework::GetTable<Building_Table>()->GetDecoData(target) : nullptr;
            const int tab = deco ? ObjectShopTab(deco->DecoType) : 1;
            ShowWindow("UIObjectShopWindow", {tab, 0, target});
            // This makes the previous and the current deco points equal, so a later comparison
            // shows only what changed after this visit.
            UserDB()->account->userPrevDecoPoint = UserDB()->account->userDecoPoint;
            return;
        }
        case Link::Nature:
            if (const auto found = FirstOfTypeID(eBuildingType::Nature, target)) SelectObject(found);
            return;
        case Link::Nature_LowPrice:
            if (const auto found = CheapestUpgrade(eBuildingType::Nature, false)) SelectObject(found);
            return;
        case Link::Nature_HighLevel:
            // The quest's count serves as the lowest acceptable top level: with a count of 20, a
            // building that ends at level 10 is not offered.
            if (const auto found = HighestLevel(eBuildingType::Nature, row->Object_Count, true)) SelectObject(found);
            return;
        case Link::Expedition:
            // A target of 100 reaches the window as 0; other targets are passed unchanged.
            ShowWindow("UIWorldMapWindow", {target == 100 ? 0 : target});
            return;
        case Link::Shop_Package:
        case Link::Shop_Charge:
        case Link::Shop_Booster:
        case Link::Shop_Box:
        case Link::Shop_Random:
            // The argument is the distance from Shop_Package, which itself gives 0. Reordering
            // these link types or inserting one among them changes what the window receives.
            ShowWindow("UICashShopWindow",
                       {static_cast<int>(row->Quest_Link_Type) - static_cast<int>(Link::Shop_Package)});
            return;
        case Link::Factory:
            if (const auto found = FirstOfTypeID(eBuildingType::Farmland, target)) SelectObject(found);
            return;
        case Link::Factory_LowPrice:
            if (const auto found = CheapestUpgrade(eBuildingType::Farmland, true)) SelectObject(found);
            return;
        case Link::Factory_HighLevel:
            if (const auto found = HighestLevel(eBuildingType::Farmland, 0, false)) SelectObject(found);
            return;
        case Link::Recipe: {
            if (target == 0) {
                ShowWindow("UIRecipeSelectWindow");
                return;
            }
            const auto recipe = Framework::GetTable<FishRecipeTable>()->GetData(target);
            if (!recipe) return;
            // A recipe whose area is still closed gets a notice naming that area instead of the
            // window. If the area has no row, the name is left empty.
            if (OpenArea() < recipe->getExpandArea) {
                const auto area = Framework::GetTable<World_Area_Table>()->GetData(recipe->getExpandArea);
                Notice(LocalString::Get("AlertMessageTouchRecipe", area ? LocalString::Get(area->Area_Name) : ""),
                       Vector3(0, 100, 0));
                return;
            }
            ShowWindow("UIRecipeSelectWindow", {recipe->Recipe_ID});
            return;
        }
        case Link::Community_List:
            ShowWindow("UICommunityWindow", {1});
            return;
        case Link::Community_Add:
            ShowWindow("UICommunityWindow", {0});
            return;
        case Link::Pollutant: {
            Handle<ActorEntity> chosen;
            // The pollutant with the lowest table ID wins: of 12, 7 and 9 the camera goes to 7.
            // Regeneration stones never take part, and models without data are skipped because
            // their row is read next.
            int lowest = std::numeric_limits<int>::max();
            const auto pollutions = entities ? entities->EntitiesOf<PollutionEntity>(eEntityType::Pollution)
                                             : std::vector<Handle<PollutionEntity>>{};
            for (const auto& pollution : pollutions) {
                const auto model = pollution->pollutionModel();
                if (!model || !model->pollutionData) continue;
                const auto& data = model->pollutionData->tableData;
                if (data.Pollutant_Type == ePollutantType::RegenerationStone) continue;
                if (data.ID < lowest) {
                    lowest = data.ID;
                    chosen = pollution;
                }
            }
            if (chosen) SelectObject(chosen);
            return;
        }
        case Link::Recipe_Deep: {
            if (target == 0) {
                ShowWindow("UIRecipeSelectWindow");
                return;
            }
            const auto house = UserHouse();
            Ref<RecipeDataClass> owned;
            for (const auto& recipe : house->user_FishRecipeList) {
                // The loop runs to the end, so the last entry with this recipe id is the one kept.
                if (recipe->recipeID == target) owned = recipe;
            }
            const int made = house->GetFishCountBySameRecipe(target);
            const auto permits = Framework::RequireTable<FishDecoPoint_Table>();
            // The number of fish allowed for a recipe depends on the player's current deco points,
            // so the same quest can lead to a different window later.
            const int permitted = permits->GetFishPermitCount(target, UserDB()->account->userDecoPoint);
            const auto delivery = house->user_FishDeliveryData;
            const bool isDelivering = delivery && delivery->fishID >= 1;
            // The recipe's own window needs an owned, open recipe, room for one more fish and no
            // delivery under way. With 3 made of 3 permitted, the selection window opens on this
            // recipe instead.
            if (owned && owned->isOpen && made < permitted && !isDelivering) {
                ShowWindow("UIRecipeWindow", {target});
            } else {
                ShowWindow("UIRecipeSelectWindow", {target});
            }
            return;
        }
        case Link::OpenArea: {
            // An area that is already open gets only the completion message: with area 3 open,
            // targets 3 and below end here.
            if (OpenArea() >= target) {
                Notice(LocalString::Get("UiPopupQuestCompleteMessage"), Vector3(0, 1, 0));
                return;
            }
            const auto area = Framework::GetTable<World_Area_Table>()->GetData(target);
            const auto landmark = area && entities ? entities->GetLandMarkEntity(area->Building_Landmark_ID) : nullptr;
            ShowWindow("UIAreaExpandWindow", {static_cast<int>(eBuildingType::Landmark), landmark});
            return;
        }
        default:
            return;
    }
}

// Expand areas and pollutants are handled first, each in a branch that returns. Other actors must
// have a building model and pass the area and tutorial checks, after which the camera moves and
// its callback opens the menu. An entity that is not an actor is ignored.
void QuestSystem::SelectObject(const Handle<NN::ObjectEntity>& entity) {
    const Handle<ActorEntity> actor = entity.As<ActorEntity>();
    if (!actor) return;
    const auto picking = Framework::GetEvent<ObjectPickingSystem::Event>();

    if (actor->Kind() == eEntityType::Expand) {
        // An area model is a building model, so it rides in the pick's building field.
        if (picking)
            picking->Send_Picking(Menu::Select_ExpandArea, actor, false, actor->GetModel<BuildingModel>(), nullptr);
        return;
    }

    if (actor->Kind() == eEntityType::Pollution) {
        const auto pollution = actor.As<PollutionEntity>();
        const auto model = pollution ? pollution->pollutionModel() : nullptr;
        const auto cleaning = PollutionSystem::Get();
        const auto info = cleaning ? cleaning->NetCleanInfo() : nullptr;
        // When the cleaning of this very node has reached its end time by the server's clock,
        // selecting it requests the reward at once, with no camera move or window. The test
        // against 0 keeps an idle cleaning record from matching a node whose id is 0.
        if (model && info && info->cleannodeid() != 0 && info->cleannodeid() == model->nodeID &&
            ServerNow() >= info->cleanendtime()) {
            const bool isArea =
                model->pollutionData && model->pollutionData->tableData.Pollutant_Type == ePollutantType::OneshotArea;
            if (isArea) {
                cleaning->NetSend_CleanAreaReward(model->nodeID, pollution);
            } else {
                // A pollutant without table data takes this path too, with 0 as its table ID.
                cleaning->NetSend_CleanRandomReward(
                    model->nodeID, model->pollutionData ? model->pollutionData->tableData.ID : 0, pollution);
            }
            return;
        }
        SetUIInput(false);
        if (const auto bus = UIBus()) {
            // The id is copied so that the callback, which runs later, does not need the entity.
            const int uid = static_cast<int>(actor->uid());
            bus->Send_FollowCamEvent(actor->GetNode(), uid, BuildingZoom(),
                                     {this, [uid] {
                                          ShowWindow("UIStoneHudWindow", {static_cast<int>(Menu::Pollution), uid});
                                          ReleaseFollowTarget();
                                          SetUIInput(true);
                                          if (const auto events = UIBus()) events->Send_Event_ShaderEvent(false, true);
                                      }});
        }
        return;
    }

    const auto model = ModelOf(actor);
    if (!model) return;
    const eBuildingType type = model->BuildingType();
    // Either the entity's kind or its building type marks the stone, and the stone skips the area
    // checks below.
    const bool isStone = actor->Kind() == eEntityType::Stone || type == eBuildingType::Stone;
    if (!isStone) {
        if (type == eBuildingType::Landmark) {
            // A landmark may lie one area ahead, as it is the way to open that area. With area 2
            // open, a landmark of area 3 passes once the expansion tutorial is done, and one of
            // area 4 does not.
            if (OpenArea() + 1 < model->terrainID || !IsTriggerDone(eTutoTriggerType::TutoExpand)) return;
        } else if (OpenArea() < model->terrainID) {
            return;
        }
    }
    // This check stands apart from the area checks, so farmland in an open area still waits for
    // the factory tutorial.
    if (!IsTriggerDone(eTutoTriggerType::TutoFactory) && type == eBuildingType::Farmland) return;

    // For a model whose data is not landmark data the cast gives null, so only a lighthouse uses
    // the custom attach point.
    const auto landmark = model->buildingData.As<LandmarkData>();
    const bool isLighthouse = landmark && landmark->contentsType == eLandmarkContentsType::Lighthouse;
    const Handle<Node> target = actor->AttachPoint(isLighthouse ? ePosition::Custom_2 : ePosition::Center);
    // The menu may open well after the selection, so the events and the actor are looked at again
    // when it runs. The stone is sent with no menu and its flag set; other types get the menu that
    // the picking system assigns them.
    const Action<> openMenu{this, [actor, model, isStone, type] {
                                const auto events = Framework::GetEvent<ObjectPickingSystem::Event>();
                                if (!events || !actor) return;
                                const Menu menu = isStone ? Menu::None : ObjectPickingSystem::MenuOf(type);
                                events->Send_Picking(menu, actor, isStone, model, nullptr);
                            }};
    // After the checks above, only the stone or a landmark one area ahead can still be in a closed
    // area. Its menu opens at once, without a camera move.
    if (OpenArea() < model->terrainID) {
        openMenu();
        return;
    }
    // An object's window that is up keeps the screen free; the camera goes to the quest's object all the same.
    const auto hud = FindWindow("UIStoneHudWindow");
    // Input is switched off only when there is a point to travel to and no object window is
    // showing.
    if (target && (!hud || !hud->GetNode()->IsActiveInHierarchy())) SetUIInput(false);
    if (const auto bus = UIBus()) {
        // The menu is opened before input comes back, so the player cannot press anything else in
        // between. Input is switched on even if it was never switched off.
        bus->Send_FollowCamEvent(target, static_cast<int>(actor->uid()), BuildingZoom(), {this, [openMenu] {
                                                                                              openMenu();
                                                                                              SetUIInput(true);
                                                                                          }});
    }
}

}  // namespace Game
