// What cleaning one's own field and a friend's have in common.
#pragma once

#include "server/model/user.h"

namespace Server {

// Adds a random pollutant for each interval that has passed, on those of the offered nodes that can take one.
void Regrow(User& owner, const google::protobuf::RepeatedField<int32_t>& offeredNodes);

// The players whom the owner's pollutants and news name.
google::protobuf::RepeatedPtrField<FriendInfo> HelpersOf(const User& owner, const User& viewer);

// One of each item of the first list column, and one drawn from the second.
void GiveFinds(User& user, const std::string& certain, const std::string& drawn);

}  // namespace Server
