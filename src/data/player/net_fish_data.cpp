/*
 * Finds a fish's table row by its TID and converts a delivery from and to its protocol message.
 */
#include "data/player/net_fish_data.h"

#include "features/fish/tables/fish_table.h"
#include "framework/core/framework.h"
#include "protocol/messages/Fish2.pb.h"

namespace Game {

Ref<Fish_Data> NetFishData::GetFishData() const {
    return Framework::GetTable<FishTable>()->GetData(TID);
}

// The message has no field for isObject, so it starts as false here and is dropped on the way
// back.
NetFishDeliveryData::NetFishDeliveryData(const Protocol::FishDelivery& delivery)
    : fishID(delivery.fishid()), recipeID(delivery.recipeid()), deliveryTime(delivery.deliverytime()) {}

NetFishDeliveryData::operator Protocol::FishDelivery() const {
    Protocol::FishDelivery delivery;
    delivery.set_fishid(fishID);
    delivery.set_recipeid(recipeID);
    delivery.set_deliverytime(deliveryTime);
    return delivery;
}

}  // namespace Game
