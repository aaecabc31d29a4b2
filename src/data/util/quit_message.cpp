#include "data/util/quit_message.h"

#include "features/environment/tables/expedition_zone_tables.h"
#include "features/production/entities/structure_entity.h"
#include "field/entities/registry/game_entity_system.h"
#include "framework/core/framework.h"
#include "framework/core/hooks.h"

namespace NN::STD {
namespace {

using namespace Game;

bool CanSummonAFish() {
    // TODO(data): with a FishRecipeTable and no fish in delivery (user_FishDeliveryData's fishID is 0), true for a
    // recipe whose GetFishCountBySameRecipe is below FishDecoPoint_Table::GetFishPermitCount at the account's deco
    // points and whose ingredients, at least one, all pass: GetStoredProductCount >= the count for eItemType::Item,
    // else UserAccountSystem::CheckAssets(item type, count, false, 0).
    return false;
}

bool CanSendAnExpedition() {
    const auto zones = Framework::GetTable<ExpeditionZoneTable>();
    const auto isSendable = [](const auto& zone) { return zone.GetStatus() == eExpeditionZoneStatus::Sendable; };
    return zones && FirstRecord(zones->GetContainer(), isSendable);
}

bool HasIdleFarmland() {
    const auto entities = FieldEntities();
    if (!entities) return false;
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
