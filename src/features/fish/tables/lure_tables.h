// The feeds and beacons that draw fish or drive them off.
#pragma once

#include "data/tables/actor_data.h"
#include "data/tables/keyed_table.h"

namespace Game {

// The id, name code and resource name come from ActorData; only what is particular to a feed is
// added here.
struct Feed_Resource_Info_Data : ActorData {
    float feedDuration = 0;
    float pingDistance = 0;
    float pingGap = 0;
    float bornDistance = 0;
    int affectCount = 0;
};

struct Feed_Data : Feed_Resource_Info_Data {};

class FeedTable : public KeyedTable<Feed_Data> {
public:
    void Build() override;

    Ref<Feed_Data> GetFeedData(int id) const { return GetData(id); }
};

// Differs from a feed in having a type, a ping time in place of the feed duration, and a distance
// for its effect.
struct Beacon_Resource_Info_Data : ActorData {
    eBeaconType BeaconType = eBeaconType::None;
    float pingDistance = 0;
    float pingTime = 0;
    float pingGap = 0;
    float affectDistance = 0;
    float bornDistance = 0;
    int affectCount = 0;
};

struct Beacon_Data : Beacon_Resource_Info_Data {};

class BeaconTable : public KeyedTable<Beacon_Data> {
public:
    void Build() override;
};

}  // namespace Game
