// The registry's side of planting crops on crop fields.
#include "features/production/entities/structure_entity.h"
#include "features/production/models/production_building_models.h"
#include "field/entities/registry/game_entity_system.h"
#include "net/game_network_system.h"
#include "protocol/messages/Building2.pb.h"

namespace Game {

// With `sendPacket` set this only asks the server to plant, and the state stays as it is. Without
// it the state is worked out from the model alone. An id that names no actor with a farmland model
// is ignored.
void GameEntitySystem::Set_SelctedCropObject_NotBuilding(EntityUID buildingUID, bool sendPacket) {
    const Handle<ActorEntity> field = FindEntity(buildingUID).As<ActorEntity>();
    if (!field) return;
    const auto model = field->GetModel<FarmlandModel>();
    if (!model) return;
    if (sendPacket) {
        if (const auto row = model->FarmlandRow()) {
            netSystem->ReqCreateFarmlandProduction(model->net_Uid, static_cast<int16_t>(row->output_item_ID));
        }
        // Returns even when the model has no row, in which case nothing is sent.
        return;
    }
    // The product is tested before the level, so a field that has one shows it whatever its level.
    if (model->HasProduct()) {
        field->SetActiveBehaviourState(Actor::eState::FarmLandContruct);
    } else if (model->BuildingLevel() > 0) {
        field->SetActiveBehaviourState(Actor::eState::FarmLandIdle);
    } else {
        field->SetActiveBehaviourState(Actor::eState::FarmLandNotopen);
    }
}

}  // namespace Game
