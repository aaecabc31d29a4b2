// The cut-scenes, by id. The game does not register this table.
#pragma once

#include "data/tables/actor_data.h"
#include "data/tables/keyed_table.h"

namespace Game {

struct CinematicData : ActorData {
    int nextCinematicID = 0;
    bool reUsable = false;
    bool skipable = false;
    std::string cinematicName;
};

class CinematicTable : public KeyedTable<CinematicData> {
public:
    void Build() override;
};

}  // namespace Game
