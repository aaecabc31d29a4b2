/*
 * Gives each neighbour of the world file an account, found by its name under a platform number of
 * its own. SettleNeighbours skips those that have one, so that running it again adds nothing, and
 * Furnish lays the file's entry over a new account's save.
 */
#include "server/model/neighbours.h"

#include "server/model/user.h"

namespace Server {
namespace {

// No request may name this platform, so nobody signs in as a neighbour.
constexpr int kNeighbourPlatform = -1;

void Furnish(User& user, const World::Neighbour& neighbour) {
    user.save.set_neighbour(true);
    user.save.mutable_profile()->MergeFrom(neighbour.profile());
    user.save.set_level(std::max(1, neighbour.level()));
    // Friends who never signed in would all look asleep.
    user.save.set_login_time(user.now);
    while (user.save.open_area() < neighbour.open_area()) user.OpenNextArea();
    // Joins the world whatever its air: AddFish with false alone would leave it in the shelter.
    for (const int kind : neighbour.fish()) user.AddFish(kind, false).set_status(Fish::WORLD);
    for (const Building2& building : neighbour.buildings()) {
        // The stone is merged into building 0, which User::Start adds before any other, instead of
        // becoming a second one.
        const bool isStone = building.buildingid() == kStoneBuilding;
        (isStone ? *user.save.mutable_buildings(0) : user.AddBuilding(building.buildingid(), Building2::WORLD))
            .MergeFrom(building);
    }
    CleaningSave& cleaning = *user.save.mutable_cleaning();
    // Drops the nodes that OpenNextArea has added, so this must follow the loop that opens the
    // areas.
    cleaning.clear_area_nodes();
    cleaning.set_regrow_time(0);  // The first visitor finds something to clean.
    cleaning.set_points(neighbour.clean_points());
    *user.save.mutable_social()->mutable_likes() = neighbour.likes();
}

}  // namespace

void SettleNeighbours(Call& call) {
    Uid previous = 0;
    for (const World::Neighbour& neighbour : call.data.WorldFile().neighbours()) {
        const std::string& name = neighbour.profile().name();
        Uid uid = call.store.FindLogin(kNeighbourPlatform, name);
        if (uid == 0) {
            uid = call.store.AddAccount();
            call.store.AddLogin(kNeighbourPlatform, name, uid);
            User& user = call.CreateUser(uid, name);
            Furnish(user, neighbour);
            for (const std::string& text : neighbour.guest_book()) {
                GuestBook& entry = *user.save.mutable_social()->add_guest_book();
                // The neighbour before signs. The first has none before it and signs its own book.
                entry.set_uid(previous != 0 ? previous : uid);
                entry.set_seq(user.NextUid());
                entry.set_comment(text);
                entry.set_commenttimetick(call.now);
            }
        }
        previous = uid;
    }
}

}  // namespace Server
