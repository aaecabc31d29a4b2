/*
 * Grows pollution back in a user's world over time, lists who helped to clean it and hands out
 * what cleaning turns up. Regrow turns the time since its last run into a number of new
 * pollutants, filters the nodes it is offered through CanTakePollutant and lets DrawPollutant
 * choose what appears on them. RandomLimit caps the number by the areas that are open. The state
 * lives in the cleaning part of the owner's save.
 */
#include "server/operations/pollution.h"

namespace Server {
namespace {

// Adds up the limits of the areas opened so far: with area 2 open, areas 1 and 2 count.
int RandomLimit(const User& user) {
    int limit = 0;
    for (const auto& area : user.data.All<Rows::World_Area>()) {
        if (area.ID <= user.save.open_area()) limit += area.Pollutant_limit_Count;
    }
    return limit;
}

bool CanTakePollutant(const User& user, int node) {
    const auto* row = user.data.Find<Rows::World_Pollutant_Node>(node);
    // The offered nodes are not taken on trust: a node must exist, be of the regrowing type, lie
    // in an open area and carry no pollutant yet.
    return row && row->Pollutant_Type == ePollutantType::RegenerationArea && row->Area_ID <= user.save.open_area() &&
           !FindBy(user.save.cleaning().random_nodes(), &CleanRandom::nodeid, node);
}

int DrawPollutant(User& user, int node) {
    std::vector<const Rows::World_Pollutant*> rows;
    for (const int id : Ids(user.data.Get<Rows::World_Pollutant_Node>(node).Pollutant_IDs)) {
        rows.push_back(&user.data.Get<Rows::World_Pollutant>(id));
    }
    return user.dice.PickRow(rows, &Rows::World_Pollutant::RegenerationArea_Rate).ID;
}

}  // namespace

void Regrow(User& owner, const google::protobuf::RepeatedField<int32_t>& offeredNodes) {
    CleaningSave& cleaning = *owner.save.mutable_cleaning();
    const int minutes = std::max(1, owner.data.Constant(eConstantType::Pollutant_RegenerationArea_Time_Interval));
    // Whole intervals only: with 10 minutes each, 35 minutes give 3, and the odd 5 are dropped as
    // the clock restarts from now.
    const int64_t intervals = (owner.now - cleaning.regrow_time()) / (minutes * kMinute);
    if (intervals <= 0) return;
    cleaning.set_regrow_time(owner.now);
    // A neighbour never comes to claim what visitors have cleaned.
    if (owner.save.neighbour()) {
        EraseIf(*cleaning.mutable_random_nodes(), [](const CleanRandom& it) { return it.frienduid() != 0; });
    }

    std::vector<int> nodes(offeredNodes.begin(), offeredNodes.end());
    std::erase_if(nodes, [&](int node) { return !CanTakePollutant(owner, node); });
    // Counted after the removal above, so the freed places can be filled in the same run.
    const int room = RandomLimit(owner) - cleaning.random_nodes_size();
    // The smaller number is taken in 64 bits and narrowed afterwards, since a long absence can
    // give very many intervals.
    for (const int node : owner.dice.Draw(nodes, static_cast<int>(std::min<int64_t>(room, intervals)))) {
        CleanRandom& pollutant = *cleaning.add_random_nodes();
        pollutant.set_nodeid(node);
        pollutant.set_pollutantid(DrawPollutant(owner, node));
    }
}

google::protobuf::RepeatedPtrField<FriendInfo> HelpersOf(const User& owner, const User& viewer) {
    // The set merges the two sources, so somebody who appears in both is listed once.
    std::set<Uid> uids;
    for (const CleanRandom& pollutant : owner.save.cleaning().random_nodes()) uids.insert(pollutant.frienduid());
    for (const VisitHistory& news : owner.save.cleaning().news()) uids.insert(news.frienduid());

    google::protobuf::RepeatedPtrField<FriendInfo> helpers;
    for (const Uid uid : uids) {
        if (const User* helper = owner.call.FindUser(uid)) helpers.Add(helper->Summary(viewer));
    }
    return helpers;
}

void GiveFinds(User& user, const std::string& certain, const std::string& drawn) {
    for (const int item : Ids(certain)) user.Give(item, 1);
    for (const int item : user.dice.Draw(Ids(drawn), 1)) user.Give(item, 1);
}

}  // namespace Server
