/*
 * Picks the text of the quit question by running four checks in order of priority and stopping at
 * the first that holds. The checks combine the game's tables with the player's models and the
 * entities on the field. Where the recipe table, the zone table or the entity system is absent,
 * the check that needs it answers false and the next one gets its turn.
 */
#include "data/util/quit_message.h"

#include "data/account/user_account_system.h"
#include "data/player/account_model.h"
#include "data/player/user_house_model.h"
#include "data/tables/items_table.h"
#include "features/environment/tables/expedition_zone_tables.h"
#include "features/fish/tables/fish_deco_point_table.h"
#include "features/fish/tables/fish_recipe_tables.h"
#include "features/production/entities/structure_entity.h"
#include "field/entities/registry/game_entity_system.h"
#include "framework/core/framework.h"
#include "framework/core/hooks.h"

namespace NN::STD {
namespace {

using namespace Game;

// Things of type Item are counted in the house's storage, and other types are put to the account
// system as assets. An id without a row counts as not affordable, which rules out the recipe that
// asks for it.
bool CanAfford(int itemID, int count) {
    const auto items = Framework::RequireTable<Items_Table>();
    const auto item = items->GetData(itemID);
    if (!item) return false;
    if (item->itemType == eItemType::Item) return UserHouse()->GetStoredProductCount(itemID) >= count;
    const auto accounts = UserAccountSys();
    return accounts && accounts->CheckAssets(item->itemType, count, false, 0);
}

bool CanSummonAFish() {
    const auto recipes = Framework::GetTable<FishRecipeTable>();
    if (!recipes) return false;
    const auto permits = Framework::RequireTable<FishDecoPoint_Table>();
    const Ref<User_HouseModel> house = UserHouse();
    // A fishID other than 0 means that a delivery is already under way, so no summon is suggested
    // whatever the recipes would allow.
    if (house->user_FishDeliveryData->fishID != 0) return false;
    const int decoPoints = UserAccount()->userDecoPoint;
    for (const auto& [id, recipe] : recipes->GetContainer()) {
        // A recipe without ingredients has to be skipped here, because the loop below would find
        // nothing unaffordable in it and accept it.
        if (!recipe || recipe->ItemIdList.empty()) continue;
        // The limit depends on the player's decoration points. With 3 fish of this recipe and a
        // permit for 3, the recipe is passed over.
        if (house->GetFishCountBySameRecipe(id) >= permits->GetFishPermitCount(id, decoPoints)) continue;
        bool affordable = true;
        for (size_t index = 0; index < recipe->ItemIdList.size() && affordable; ++index) {
            // The two lists run in parallel. Where the list of counts is shorter, the count is
            // taken as 0, which any stored amount satisfies.
            const int count = index < recipe->ItemCountList.size() ? recipe->ItemCountList[index] : 0;
            affordable = CanAfford(recipe->ItemIdList[index], count);
        }
        if (affordable) return true;
    }
    return false;
}

bool CanSendAnExpedition() {
    const auto zones = Framework::GetTable<ExpeditionZoneTable>();
    if (!zones) return false;
    const auto isSendable = [](const auto& zone) { return zone.GetStatus() == eExpeditionZoneStatus::Sendable; };
    // Only whether a sendable zone exists matters, so the record found is reduced to a bool.
    return static_cast<bool>(FirstRecord(zones->GetContainer(), isSendable));
}

bool HasIdleFarmland() {
    const auto entities = FieldEntities();
    if (!entities) return false;
    // A lambda that captures nothing costs nothing to make, so none is kept between calls.
    return std::ranges::any_of(entities->EntitiesOf<StructureEntity>(eEntityType::Building), [](const auto& field) {
        return field->GetBuildingModel()->BuildingType() == eBuildingType::Farmland &&
               field->ActiveState() == Actor::eState::FarmLandIdle;
    });
}

bool HasReadyLandmark() {
    const auto entities = FieldEntities();
    if (!entities) return false;
    for (const auto& [tableID, landmark] : entities->landMarkList) {
        if (!landmark || landmark->ActiveState() != Actor::eState::LandmarkTimeDone) continue;
        const auto row = landmark->GetBuildingModel()->GetData<LandmarkData>();
        // A landmark whose time is done counts only if its row has a CoolTime other than 0.
        // Otherwise the search goes on with the next one.
        if (row && row->CoolTime != 0) return true;
    }
    return false;
}

}  // namespace

std::string SetQuitMsg() {
    if (CanSummonAFish()) return Hooks::LocalText("QuitPopupMessageSummon");
    if (CanSendAnExpedition()) return Hooks::LocalText("QuitPopupMessageExpedition");
    if (HasIdleFarmland()) return Hooks::LocalText("QuitPopupMessageFactory");
    if (HasReadyLandmark()) return Hooks::LocalText("QuitPopupMessageLandmark");
    return Hooks::LocalText("QuitPopupMessageNothing");
}

}  // namespace NN::STD
