/*
 * Ranks the home world's nature buildings by the first input of their next level's price and takes
 * the player to the winner. The choice is a pure pass over a list with an area limit, so it needs
 * no world or account; the navigation supplies both and treats either one missing as no target.
 * From there control goes to the UI bus, which gets either a notice or a camera flight with a
 * callback that opens the window.
 */
#include "features/production/navigation/nature_upgrade.h"

#include <limits>

#include "data/player/account_model.h"
#include "data/tables/game_rule_tables.h"
#include "features/production/tables/building_price_table.h"
#include "field/entities/hud/actor_hud_part.h"
#include "field/entities/registry/game_entity_system.h"
#include "field/entities/world/nerova_game_mode_core.h"
#include "framework/core/framework.h"
#include "platform/core/screen.h"
#include "ui/bus/ui_event_interactive_system.h"
#include "ui/define_ui.h"
#include "ui/text/local_string.h"
#include "ui/window/popup_manager.h"

namespace Game {
namespace {

// The item id that marks a price as paid in life; it is compared with a price's first input.
constexpr int kLife = 1;

}  // namespace

Ref<BuildingModel> PickNatureToUpgrade(const std::vector<Ref<BuildingModel>>& structures, int openArea) {
    const auto prices = Framework::RequireTable<Building_Price_Table>();
    Ref<BuildingModel> target;
    bool lifeChosen = false;
    int best = std::numeric_limits<int>::max();
    for (const Ref<BuildingModel>& model : structures) {
        if (!model || model->BuildingType() != eBuildingType::Nature) continue;
        if (model->buildingData->AreaID > openArea || !model->CheckUpgradeCondition()) continue;
        // The price row belongs to the level after the current one. A building whose row or input
        // lists are missing cannot be ranked and drops out.
        const auto price = prices->GetData(model->buildingData->GetNextPriceID());
        if (!price || price->input_ItemIDs.empty() || price->input_Counts.empty()) continue;
        const int item = price->input_ItemIDs.front();
        const int count = price->input_Counts.front();
        // Until a life price turns up, a life price wins at any count and other prices compete by
        // count; afterwards only a cheaper life price wins. With 50 of item 2, then 80 life, then
        // 30 of item 2, the 50 is taken first, the 80 replaces it and the 30 is refused. The
        // strict comparison keeps the earlier of two equals.
        const bool chosen = lifeChosen ? item == kLife && count < best : item == kLife || count < best;
        if (!chosen) continue;
        target = model;
        best = count;
        lifeChosen = lifeChosen || item == kLife;
    }
    return target;
}

void NavigateToNatureUpgrade(const Action<>& closeCaller) {
    const auto world = HomeWorld();
    const auto account = UserAccount();
    const Ref<BuildingModel> target =
        world && account ? PickNatureToUpgrade(world->structureModelList, account->openArea) : nullptr;
    const auto bus = UIBus();
    if (!target) {
        const Vector3 centre(static_cast<float>(Screen::Width()) * 0.5f, static_cast<float>(Screen::Height()) * 0.5f,
                             0);
        if (bus) bus->Send_Event_TextNoti(nullptr, centre, LocalString::Get("AlertMessageCantUpgradeNature"), 30);
        return;
    }
    closeCaller();
    const auto entities = FieldEntities();
    const Handle<ActorEntity> entity = entities ? entities->FindActor(target->uid, eEntityType::Building) : nullptr;
    if (!entity || !bus) return;
    const Handle<Node> centre = entity->AttachPoint(ePosition::Center);
    // Copied out of the model so that the callback holds plain values; the level is the one at
    // departure, not at arrival.
    const EntityUID uid = target->uid;
    const int level = target->BuildingLevel();
    // Without a centre attach point the camera follows the entity's own node.
    bus->Send_FollowCamEvent(centre ? centre : entity->GetNode(), static_cast<int>(uid),
                             static_cast<float>(GameConstant(eConstantType::Camera_Zoom_Building)),
                             {entity,
                              [entity, uid, level] {
                                  // The HUD is freed before the window opens, except for a
                                  // building still at level 0, whose HUD is left alone.
                                  if (level != 0) {
                                      if (const auto hud = entity->HudPart()) hud->_FreeHud();
                                  }
                                  ShowWindow("UIBuildingWindow", {Define_UI::eMenu::Nature, uid, true});
                              }},
                             true);
}

}  // namespace Game
