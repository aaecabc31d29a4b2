/*
 * Assembles fish and stones for the field and ties fish and school zones to the school code. The
 * ingame builders first let their base builder add its parts, then add their own, among them a
 * behaviour part whose states extend an idle-only set. A fish gets its school through its school
 * child part and leaves it when destroyed. A school zone entity fetches its own controller after
 * initialisation and feeds it the zone's row.
 */
#include "features/fish/entities/fish_entity.h"

#include "field/entities/actor/actor_idle_state.h"

#include "field/map/edit/actor_tile_check_part.h"

#include "features/fish/creation/stone_hud_part.h"
#include "features/fish/creation/stone_states.h"
#include "features/fish/entities/fish_hud_part.h"
#include "features/fish/entities/fish_school_child_part.h"
#include "features/fish/entities/fish_shader_part.h"
#include "features/fish/entities/fish_states.h"
#include "features/fish/entities/fish_timer_part.h"
#include "features/fish/school/school_child.h"
#include "features/fish/school/school_controller.h"
#include "features/fish/school/school_zone.h"
#include "features/fish/school/school_zone_change_system.h"
#include "features/production/entities/structure_shader_part.h"
#include "field/entities/actor/actor_behaviour.h"
#include "field/entities/parts/actor_talk_part.h"
#include "field/entities/parts/actor_ui_interactive_part.h"
#include "field/entities/parts/actor_upgrade_part.h"
#include "field/entities/parts/body_parts.h"
#include "field/entities/parts/drama_parts.h"
#include "framework/core/framework.h"
#include "framework/entity/entity_physics.h"

namespace Game {

void FishBehaviourStatePart::_BuildFSMState(const Handle<EntityNodeState>& root) {
    AddState<FishIdleState>(Actor::eState::Idle);
}

namespace {

class IngameFishBehaviourStatePart : public FishBehaviourStatePart {
public:
    // A recycled fish could still be in the state it was last in, so it is put back to Idle.
    void InitializeRecycle() override {
        FishBehaviourStatePart::InitializeRecycle();
        SetActiveState(Actor::eState::Idle);
    }

protected:
    void _BuildFSMState(const Handle<EntityNodeState>& root) override {
        // The base adds Idle, which three of the states below name as the one to follow.
        FishBehaviourStatePart::_BuildFSMState(root);
        AddState<FishCreationStartBehaviourState>(Actor::eState::Creation);
        AddState<FishCreationFinishBehaviourState>(Actor::eState::Creation_Finish, Actor::eState::Idle);
        AddState<FishLevelUpState>(Actor::eState::LevelUp, Actor::eState::Idle);
        AddState<FishGrowthState>(Actor::eState::Fish_Growth, Actor::eState::Idle);
    }
};

class StoneBehaviourStatePart : public ActorBehaviourStatePart {
public:
    // A negative value from GetActiveState is reported as 0.
    int currentActiveState() const { return std::max(GetActiveState(), 0); }

protected:
    void _BuildFSMState(const Handle<EntityNodeState>& root) override { AddState<StoneIdleState>(Actor::eState::Idle); }
};

class IngameStoneBehavioutStatepart : public StoneBehaviourStatePart {
protected:
    void _BuildFSMState(const Handle<EntityNodeState>& root) override {
        StoneBehaviourStatePart::_BuildFSMState(root);
        // Creation runs on into Creation_Finish, and that into Idle.
        AddState<StoneCreationBehaviourState>(Actor::eState::Creation, Actor::eState::Creation_Finish);
        AddState<StoneCreationFinishBehaviourState>(Actor::eState::Creation_Finish, Actor::eState::Idle);
    }
};

}  // namespace

// Fish

void FishEntity::_OnDestroy() {
    ActorEntity::_OnDestroy();
    // The zone system may already be gone when the fish is destroyed, so LeaveSchool accepts an
    // empty handle for it.
    LeaveSchool(Framework::GetGameSystem<SchoolZoneChangeSystem>());
}

void FishEntity::LeaveSchool(const Handle<SchoolZoneChangeSystem>& zones) {
    // A fish that never joined a school, or has no zone any more, needs no removal.
    if (!schoolchild || !schoolchild->CurrentZone()) return;
    // Both the zone system and the zone hold the fish. CurrentZone() is read again for the second
    // removal, so the first must leave it set.
    if (zones) zones->RemoveFish(schoolchild);
    schoolchild->CurrentZone()->RemoveFish(schoolchild);
}

void FishIngameBuilder::SetTimerPart(const Handle<ObjectEntity>& entity) {
    // FishHudPart casts the entity's timer part to FishTimerPart, and with another kind of timer
    // would get an empty handle.
    AddPart<FishTimerPart, ActorTimerPart>(entity);
}

void FishIngameBuilder::BuildEntityPart(const Handle<ObjectEntity>& entity, const Handle<EntityPartManager>& partMgr) {
    FishBuilder::BuildEntityPart(entity, partMgr);
    AddPart<IngameFishBehaviourStatePart, EntityBehaviourStatePart>(entity);
    AddPart<EntityPhysicsPart>(entity);
    AddPart<FishShaderPart>(entity);
    AddPart<ActorColliderPart, EntityColliderPart>(entity);
    AddPart<ActorUpgradePart>(entity);
    AddPart<ActorSignalDramaPart, EntitySignalDramaPart>(entity);
    // Before the HUD part, so that the fish is in its school when the HUD looks at it. The entity initialises every
    // part after the build, this one before the HUD part; initialised here as well, the fish would join its school
    // twice and draw its zone again.
    AddPart<FishSchoolChildPart>(entity);
    AddHudPart<FishHudPart>(entity);
}

// The stone

void StoneIngameBuilder::BuildEntityPart(const Handle<ObjectEntity>& entity, const Handle<EntityPartManager>& partMgr) {
    StoneBuilder::BuildEntityPart(entity, partMgr);
    AddPart<IngameStoneBehavioutStatepart, EntityBehaviourStatePart>(entity);
    AddPart<ActorColliderPart, EntityColliderPart>(entity);
    AddPart<StructureShaderPart, ActorShaderPart>(entity);
    AddPart<ActorUpgradePart>(entity);
    AddPart<ActorSignalDramaPart, EntitySignalDramaPart>(entity);
    AddHudPart<StoneHudPart>(entity);
    AddPart<ActorTalkPart>(entity);
    AddPart<ActorUIInteractivePart>(entity);
    AddPart<ActorTileCheckPart>(entity);
}

// School zones

void FishSchoolZoneBehaviourStatePart::_BuildFSMState(const Handle<EntityNodeState>& root) {
    AddState<ActorIdleState>(Actor::eState::Idle);
}

void FishSchoolZoneEntity::_OnPostInitialize() {
    ActorEntity::_OnPostInitialize();
    LoadSchoolController();
}

void FishSchoolZoneEntity::LoadSchoolController() {
    // Reuses a controller already on the node, so the method can be called again to load another
    // row.
    fishSchoolZone = GetNode()->GetOrAddComponent<NRVW_SchoolController>();
    const Ref<FishSchoolZoneModel01> model = schoolModel();
    const Ref<SchoolZoneData> zone = model ? model->schoolZoneData() : nullptr;
    // Without a model or a row the controller is still in place, but it gets no data and the
    // entity does not move.
    if (!zone) return;
    fishSchoolZone->ChangeSchoolData(zone);
    GetNode()->SetPosition(zone->World_Pos);
}

}  // namespace Game
