#include "data/util/quit_message.h"

#include "features/environment/tables/expedition_zone_tables.h"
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
    // TODO(entities): with a GameEntitySystem, true when an entity of FindEntityGroup(eEntityType::Building) has the
    // building type Farmland and the active state FarmLandIdle.
    return false;
}

bool HasReadyLandmark() {
    // TODO(entities): with a GameEntitySystem, true when an entity of its landMarkList has the active state
    // LandmarkTimeDone and a LandmarkData whose CoolTime is not 0.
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
