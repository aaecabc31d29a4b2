// What grows in the player's crop fields, as the server keeps it: one record for each field. The crop fields' models
// hold the same records and change them in place as crops are hurried and harvested, so that the field built again,
// as after a visit, shows what the player last saw.
#pragma once

#include <vector>

#include "framework/core/data_model.h"
#include "framework/core/object.h"
#include "protocol/messages/Production.pb.h"

namespace Game {

namespace Protocol = CommonLib::Protocol;

class UserProductionModel : public NN::IDataModel {
public:
    void Initialize() override {}
    void Reset() override {}

    void Set_netProductionData(const auto& farmlands) {
        farmlandProductinList.clear();
        for (const Protocol::Farmland& farmland : farmlands) {
            farmlandProductinList.push_back(MakeRef<Protocol::Farmland>(farmland));
        }
    }
    // Replaces the record of the same field, or adds one.
    void ChangeNAdd_netProductionData(const Ref<Protocol::Farmland>& farmland);

    std::vector<Ref<Protocol::Farmland>> farmlandProductinList;
};

}  // namespace Game
