/*
 * Puts together the parts of a structure and the states it can be in. The builders add the parts
 * in layers, the common ones first and then those for play on the field, including one hud part
 * chosen by building type. The behaviour state part then registers the states that fit the owner's
 * model. Both choices read the model, so it must be set on the entity before building. A model
 * without building data is treated as a crop, whose states depend on its item type.
 */
#include "features/production/entities/structure_ingame_builder.h"

#include "features/fish/entities/breeding_states.h"

#include "data/tables/items_table.h"
#include "features/environment/landmarks/landmark_hud_part.h"
#include "features/environment/nature/nature_hud_part.h"
#include "features/production/entities/hud/structure_hud_parts.h"
#include "features/production/entities/production/actor_product_part.h"
#include "features/production/entities/states/structure_states.h"
#include "features/production/entities/structure_shader_part.h"
#include "field/entities/actor/actor_idle_state.h"
#include "field/entities/parts/actor_ui_interactive_part.h"
#include "field/entities/parts/actor_upgrade_part.h"
#include "field/entities/parts/body_parts.h"
#include "field/entities/parts/drama_parts.h"
#include "field/map/edit/actor_tile_check_part.h"
#include "framework/entity/entity_command.h"

namespace Game {
namespace {

using eState = Actor::eState;

}  // namespace

// Adds exactly one hud part. A model without building data, as a crop has, gets the crop field's
// part, and so does an entity without a model.
void StructureIngameBuilder::AddStructureHudPart(const Handle<ObjectEntity>& entity, const Ref<BuildingModel>& model) {
    if (!model || !model->buildingData) {
        AddHudPart<FarmlandHudPart>(entity);
        return;
    }
    switch (model->BuildingType()) {
        case eBuildingType::Factory:
            AddHudPart<FactoryHudPart>(entity);
            break;
        case eBuildingType::Farmland:
            AddHudPart<FarmlandHudPart>(entity);
            break;
        case eBuildingType::Farm:
            AddHudPart<FarmHudPart>(entity);
            break;
        case eBuildingType::House:
            AddHudPart<HouseHudPart>(entity);
            break;
        case eBuildingType::Deco:
            AddHudPart<DecoHudPart>(entity);
            break;
        case eBuildingType::Nature:
            AddHudPart<NatureHudPart>(entity);
            break;
        case eBuildingType::Landmark:
            AddHudPart<LandmarkHudPart>(entity);
            break;
        // Types without a case above, such as Breed, get the general part.
        default:
            AddHudPart<StructureHudPart>(entity);
            break;
    }
}

void StructureBuilder::BuildEntityPart(const Handle<ObjectEntity>& entity, const Handle<EntityPartManager>& partMgr) {
    ActorBuilder::BuildEntityPart(entity, partMgr);
    AddPart<ActorTileCheckPart>(entity);
}

// The base call comes first, so the actor's own parts and the tile check are already there when
// these are added.
void StructureIngameBuilder::BuildEntityPart(const Handle<ObjectEntity>& entity,
                                             const Handle<EntityPartManager>& partMgr) {
    StructureBuilder::BuildEntityPart(entity, partMgr);
    // Null when the entity's model is of another class; the lines below allow for that.
    const auto model = entity->entityModel.As<BuildingModel>();
    AddPart<IngameStructureBehaviourStatePart, EntityBehaviourStatePart>(entity);
    AddPart<ActorColliderPart, EntityColliderPart>(entity);
    AddPart<StructureShaderPart, ActorShaderPart>(entity);
    AddPart<ActorUpgradePart>(entity);
    AddPart<ActorSignalDramaPart, EntitySignalDramaPart>(entity);
    // Structures on a friend's field get no hud part, so states that look one up must accept null,
    // as the crop field's states do.
    if (!model || !model->isFriendField) AddStructureHudPart(entity, model);
    AddPart<ActorProductPart>(entity);
    AddPart<ActorUIInteractivePart>(entity);
    AddPart<EntityCmdInvokePart>(entity);
    AddPart<EntityCmdExecutePart>(entity);
}

void StructureBehaviourStatePart::_BuildFSMState(const Handle<EntityNodeState>& root) {
    AddState<ActorIdleState>(eState::Idle);
}

// The base call gives every structure Idle; one branch at most then adds the rest. A state can
// only be entered here if its branch registers it, so a state that switches to another needs both
// in the same branch.
void IngameStructureBehaviourStatePart::_BuildFSMState(const Handle<EntityNodeState>& root) {
    StructureBehaviourStatePart::_BuildFSMState(root);
    const auto model = owner ? owner->GetModel<BuildingModel>() : nullptr;
    const auto building = model ? model->buildingData : nullptr;
    if (building) {
        // Null for anything but a decoration model, which makes the special decoration test below
        // fail without reading a row.
        const auto deco = model.As<DecoModel>();
        if (building->buildingType == eBuildingType::Breed) {
            AddState<BreedingStartBehaviourState>(eState::Breeding);
            AddState<BreedingFinishBehaviourState>(eState::BreedingFinish);
        } else if (building->buildingType == eBuildingType::Farmland) {
            // A crop field has no construction states: it starts from not open and moves between
            // idle, growth and harvest.
            AddState<FarmlandBehaviourNotopenState>(eState::FarmLandNotopen);
            AddState<FarmlandBehaviourIdleState>(eState::FarmLandIdle);
            AddState<FarmlandBehaviourConstructState>(eState::FarmLandContruct);
            AddState<FarmlandBehaviourHarvestState>(eState::FarmLandHarvest);
        } else if (deco && deco->DecoRow() && deco->DecoRow()->DecoType == eDecoType::Special) {
            // All three belong together, since Sleep switches to Ready and Ready to Idle by their
            // ids.
            AddState<DecoSpecialIdleState>(eState::DecoSpecial_Idle);
            AddState<DecoSpecialReadyState>(eState::DecoSpecial_Ready);
            AddState<DecoSpecialSleepState>(eState::DecoSpecial_Sleep);
        } else {
            // The common set for all remaining buildings, ordinary decorations included, from
            // construction to opening.
            AddState<StructureConstructingBehaviourState>(eState::Structure_Constructing);
            AddState<StructureConstructSecondBehaviourState>(eState::Structure_ConstructingSecond);
            AddState<StructureConstructFinishBehaviourState>(eState::Structure_Construct_Finish);
            AddState<StructureOpenBehaviourState>(eState::Structure_Open);
            // Only a factory works after it has opened, so it gets these two on top of the
            // construction states.
            if (building->buildingType == eBuildingType::Factory) {
                AddState<StructureWorkingBehaviourState>(eState::Structure_Working);
                AddState<StructureWorkingFinishBehaviourState>(eState::Structure_WorkingFinish, eState::Idle);
            }
        }
        return;
    }
    // A missing model or item becomes None, which matches no crop type and leaves the entity with
    // Idle alone.
    const eItemType item = model && model->items_Data ? model->items_Data->itemType : eItemType::None;
    if (item == eItemType::Crops || item == eItemType::Coral || item == eItemType::Seaweed) {
        // Coral and seaweed grow through the same states as other crops. The first must have the
        // last beside it, as it enters Crop_ProduceFinish itself when the time has already run
        // out.
        AddState<CropsProducingBehaviourState>(eState::Crop_Producing);
        AddState<CropsProducingSecondBehaviourState>(eState::Crop_ProducingSecond);
        AddState<CropsProduceFinishBehaviourState>(eState::Crop_ProduceFinish);
    }
}

}  // namespace Game
