/*
 * Judges at the end of each frame whether the structure being placed may stand where it is, and
 * shows the verdict through the UI bus and a green or red tint. CheckTile starts this loop after
 * moving the structure to the picking layer; FreeTile ends it and puts layer and tint back. The
 * verdict in IsPlaceable is a chain of tests in which the first that applies decides, so their
 * order matters. The part caches its owner's model and shader, and refreshes them on recycling as
 * well as on first use.
 */
#include "field/map/edit/actor_tile_check_part.h"

#include "data/util/building_layer.h"
#include "features/production/entities/structure_entity.h"
#include "features/production/entities/structure_shader_part.h"
#include "features/production/models/building_model.h"
#include "features/production/tables/building_data.h"
#include "field/entities/registry/game_entity_system.h"
#include "field/map/edit/snapping_target.h"
#include "framework/core/framework.h"
#include "framework/util/go_picking.h"
#include "platform/physics/physics.h"
#include "platform/scene/layers.h"
#include "platform/scene/type.h"
#include "ui/bus/ui_event_interactive_system.h"

namespace Game {
namespace {

constexpr float kLookAbove = 10;
constexpr float kSteepest = 30;

}  // namespace

NEROVA_COMPONENT(ActorTileCheckPart);

void ActorTileCheckPart::Initialize() {
    ActorPart::Initialize();
    uiEventInteractiveSystem = UIBus();
    TakeOwner();
}

void ActorTileCheckPart::InitializeRecycle() {
    ActorPart::InitializeRecycle();
    // A recycled part may have been given another owner, so the handles cached from the last one
    // are taken anew.
    TakeOwner();
}

void ActorTileCheckPart::TakeOwner() {
    actor = owner;
    buildingModel = owner ? owner->GetModel<BuildingModel>() : nullptr;
    // The entity's parts live on its part manager's node, under the class they were made as.
    shaderpart = owner ? owner->GetPart<StructureShaderPart, ActorShaderPart>() : nullptr;
}

void ActorTileCheckPart::CheckTile() {
    // None of the ray masks in IsPlaceable contains this layer, so colliders moved to it cannot be
    // mistaken for something below the structure.
    GO::SetLayer(owner->GetNode(), Layers::NameToLayer("PickingObj"), true);
    // Stopping the old routine first keeps a second call from leaving two loops running.
    m_Check.Stop();
    m_Check = StartRoutine(CheckRoutine());
}

Routine ActorTileCheckPart::CheckRoutine() {
    while (true) {
        SetEnablePlace(IsPlaceable());
        // Without this wait the loop would never give control back.
        co_await EndOfFrame();
    }
}

bool ActorTileCheckPart::IsPlaceable() const {
    const Handle<StructureEntity> structure = owner.As<StructureEntity>();
    // Tested before the building type, so an overlap refuses even the types that skip the ground
    // tests.
    if (structure && structure->overlapFieldObj) return false;
    const Handle<Node> centre = owner->AttachPoint(ePosition::Center);
    const Vector3 point = centre ? centre->Position() : owner->GetNode()->Position();
    const Ref<BuildingModel> model = owner->GetModel<BuildingModel>();
    const eBuildingType type = model ? model->BuildingType() : eBuildingType::None;
    // Just Deco and ETC go through the ray tests below; other types, and an owner without a model,
    // are accepted at this point.
    if (type != eBuildingType::Deco && type != eBuildingType::ETC) return true;

    // Starts 10 above the structure so that a surface level with its centre or a little higher is
    // still met. From a centre at height 2 the ray starts at 12, and a length of 100 reaches down
    // to -88.
    const Ray down{point + Vector3(0, kLookAbove, 0), Vector3(0, -1, 0)};
    ePickingType kind = ePickingType::Terrain;
    GO::CheckPlaneTarget(Physics::RaycastAll(down, 200, Layers::Mask({"Terrain", "Plane"})), kind);
    if (kind == ePickingType::Plane) return false;

    // A hit here settles the matter in every branch, so the slope of the ground is not looked at
    // when something stands below. Nature carries anything that gets this far, Deco does so unless
    // it is Prop or Special, and a hit without a building model refuses.
    if (const auto hit = Physics::Raycast(down, 100, Layers::Mask({"Building", "Deco"}))) {
        const Handle<StructureEntity> below = hit->GetNode()->GetComponentInParent<StructureEntity>(true);
        const Ref<BuildingModel> belowModel = below ? below->GetModel<BuildingModel>() : nullptr;
        if (!belowModel) return false;
        if (belowModel->BuildingType() == eBuildingType::Nature) return true;
        const auto deco = belowModel->buildingData.As<DecoData>();
        return belowModel->BuildingType() == eBuildingType::Deco && deco && deco->DecoType != eDecoType::Prop &&
               deco->DecoType != eDecoType::Special;
    }
    if (const auto ground = Physics::Raycast(down, 100, Layers::Mask({"Terrain"}))) {
        // Level ground has an angle of 0 and passes; exactly 30 degrees is already too steep.
        return Angle(kUp, ground->normal) < kSteepest;
    }
    return false;
}

void ActorTileCheckPart::SetEnablePlace(bool placeable) {
    if (const auto bus = UIBus()) {
        bus->Send_Event_OnPlaceStructure(placeable ? Define_UI::EditBuildingState::Placeable
                                                   : Define_UI::EditBuildingState::UnPlaceable);
    }
    Tint(placeable ? Color(0, 1, 0, 1) : Color(1, 0, 0, 1), true);
}

void ActorTileCheckPart::Tint(const Color& color, bool on) {
    const Handle<StructureShaderPart> own = owner->GetPart<StructureShaderPart, ActorShaderPart>();
    if (!own) return;
    own->ChangeLightTintChange(on, color.r, color.g, color.b, color.a);
    for (const Handle<StructureShaderPart>& shader : otherShaderPartList) {
        if (shader) shader->ChangeLightTintChange(on, color.r, color.g, color.b, color.a);
    }
}

void ActorTileCheckPart::FreeTile() {
    if (const Ref<BuildingModel> model = owner ? owner->GetModel<BuildingModel>() : nullptr) {
        GO::SetBuildingLayer(owner->GetNode(), model->buildingData);
    }
    // Stopped before the tint is taken off, or the loop would colour the structure again at the
    // end of the frame.
    m_Check.Stop();
    m_Check = nullptr;
    Tint(Color(1, 1, 1, 1), false);
    // Cleared last, because Tint walks this list to reset the other structures' colour too.
    otherShaderPartList.clear();
}

void TileControlSystem::Initialize() {
    snappingTarget = Snapping();
    gameEntitySystem = FieldEntities();
}

}  // namespace Game
