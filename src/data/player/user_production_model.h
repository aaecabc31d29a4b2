// What grows in the player's crop fields, as the server keeps it: one record for each field.
#pragma once

#include <vector>

#include "framework/core/data_model.h"
#include "protocol/messages/Production.pb.h"

namespace Game {

namespace Protocol = CommonLib::Protocol;

class UserProductionModel : public NN::IDataModel {
public:
    void Initialize() override {}
    void Reset() override {}

    void Set_netProductionData(const auto& farmlands) {
        farmlandProductinList.assign(farmlands.begin(), farmlands.end());
    }
    // Replaces the record of the same field, or adds one.
    void ChangeNAdd_netProductionData(const Protocol::Farmland& farmland);

    std::vector<Protocol::Farmland> farmlandProductinList;
};

}  // namespace Game
