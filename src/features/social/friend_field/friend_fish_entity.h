// A friend's fish: it swims with its species in the friend's school zones and only idles, without the growth, HUD and
// touch of the player's own fish.
#pragma once

#include "features/fish/entities/fish_entity.h"
#include "field/entities/actor/actor_part.h"

namespace Game {

class FriendFishEntity : public FishEntity {
protected:
    // The fish leaves the friend's schooling, not the home field's.
    void _OnDestroy() override;
};

class FishFriendBuilder : public FishBuilder {
public:
    void BuildEntityPart(const Handle<ObjectEntity>& entity, const Handle<EntityPartManager>& partMgr) override;
};

class FriendFishBehaviourStatePart : public FishBehaviourStatePart {};

class FriendFishSchoolChildPart : public ActorPart {
public:
    void PostInitialize() override;
    void InitializeSchoolChild();
};

}  // namespace Game
