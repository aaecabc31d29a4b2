// The systems that hold a visited friend's field beside the player's own: the registry and maker of its entities, its
// HUD pool and its schooling. The friend's field is only a display: it hears no reply and tells nobody of its entities.
#pragma once

#include "features/fish/school/school_bots.h"
#include "features/fish/school/school_zone_change_system.h"
#include "field/entities/hud/hud_system.h"
#include "field/entities/registry/field_entity_factory.h"
#include "field/entities/registry/game_entity_system.h"

namespace Game {

// Makes display fish and friend pollutants, and no bots. The rest is the home field's.
class FriendFactoryCore : public EntityFactoryNerovaCore {
protected:
    Entity _CreateFish(const Ref<ActorModel>& model) override;
    Entity _CreatePollution(const Ref<ActorModel>& model) override;
    Entity _CreateFishBot(const Ref<ActorModel>& model) override { return nullptr; }
};

// The registry of a friend's field: the home registry's making and finding, on entities of its own, counted apart.
class FriendEntitySystem : public GameEntitySystem {
public:
    static Handle<FriendEntitySystem> Get();

    // As at home, but without an event object: that would take the place of the home field's.
    void Startup(const Handle<Node>& actorAttachNode, const Handle<Node>& fishActorAttachNode,
                 const Handle<Node>& schoolZoneActorAttachNode, const Handle<Node>& mapActorAttachNode,
                 const Handle<Node>& buildingAttachNode, const Handle<Node>& fishBotAttachNode);
    void Initialize() override {}
    void Reset() override;
    void PreClear() override;
    void Clear() override { *FriendEntityUUID = EntityUID(); }

    // The friend's field counts its ids apart from the home field, so the two may meet the same id.
    static EntityUID MakeUID();
    static EntityUID MakeUUID() { return MakeUID(); }
    static PerRun<EntityUID> FriendEntityUUID;

protected:
    void _OnStart() override {}
    // Decorations and ETC objects are stored relative to the floor of the field, which lies at the root's height.
    float PlacementLift(eBuildingType type) const override;
};

// Lends the widgets of the friend's field; the HUD-active event leaves them alone, as the visit switches them itself.
class FriendHudSystem : public HudSystem {
protected:
    void OnHudEvent(bool on) override {}
};

class FriendSchoolZoneChangeSystem : public SchoolZoneChangeSystem {
public:
    void Initialize() override;

protected:
    // The friend's opened area decides which zones their fish may use.
    int OpenAreaOfField() const override;
};

// A friend's field has no bots, so this stays empty.
class FriendSchoolBotSystem : public SchoolBotSystem {};

}  // namespace Game
