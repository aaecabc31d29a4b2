// What the error popup says and does for a result code of the server, by the name of the code.
#pragma once

#include <string>

#include "data/tables/keyed_table.h"

namespace Game {

struct Net_NetworkResult_Data {
    std::string nameCode;
    std::string localStringKey;
    eNetworkSolutions Solution_Type = eNetworkSolutions::None;
};

class Net_NetworkResult_Table : public KeyedTable<Net_NetworkResult_Data, std::string> {
public:
    void Build() override;

    Ref<Net_NetworkResult_Data> GetStringKeyByNamecode(const std::string& name) const { return GetData(name); }

private:
    void makeNetResult();
};

}  // namespace Game
