/*
 * Finds a box by scanning for its shop id and stores its refresh time; SetBoxData adds a box only
 * when the scan finds none, so repeated updates reuse one entry.
 */
#include "features/shop/models/box_data_model.h"

#include "protocol/messages/Store.pb.h"

namespace Game {

Ref<CommonLib::Protocol::Box> BoxDataModel::GetBox(int shopID) const {
    for (const auto& box : boxList) {
        if (box->shopid() == shopID) return box;
    }
    return nullptr;
}

void BoxDataModel::SetBoxData(int shopID, int64_t refreshTime) {
    auto box = GetBox(shopID);
    if (!box) {
        box = boxList.emplace_back(MakeRef<CommonLib::Protocol::Box>());
        box->set_shopid(shopID);
    }
    box->set_refreshtime(refreshTime);
}

}  // namespace Game
