// The names of the nodes of a model that effects and HUDs attach to.
#pragma once

#include <optional>
#include <string>

#include "data/tables/keyed_table.h"

namespace Game {

struct PositionDefineData {
    std::optional<std::string> Get(ePosition position) const;
    bool Add(ePosition position, const std::string& name) { return container.Add(position, name); }

    int id = 0;
    MapContainer<ePosition, std::string> container;
};

class PositionDefineTable : public KeyedTable<PositionDefineData> {
public:
    void Build() override;

    using KeyedTable::GetData;
    std::optional<std::string> GetData(int id, ePosition position) const;
};

}  // namespace Game
