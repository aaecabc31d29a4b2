// Growing, moving, selling and collecting fish.
#include "protocol/messages/FishBook2.pb.h"
#include "server/operation.h"

namespace Server {
namespace {

constexpr int kCelebratedLevel = 3;

// The entry at level - 1 is what the fish needs to leave its present level. Both callers check
// IsGrown first, so a fish with no next level is not looked up here.
int ExpToLevelUp(const User& user, const Fish& fish) {
    return At(Ints(user.data.Get<Rows::Fish>(fish.fishid()).Growth_Require_Touch_EXPs), fish.growthlevel() - 1);
}

template <class Reply>
void FillGrowth(const Fish& fish, Reply& reply) {
    reply.set_fishuid(fish.fishuid());
    reply.set_growthlevel(fish.growthlevel());
    reply.set_growthexp(fish.growthexp());
    reply.set_growthtime(fish.growthtime());
}

void Touch(User& user, const Fish_Growth_Touch_Request& request, Fish_Growth_Touch_Response& reply) {
    Fish& fish = user.GetFish(request.fishuid(), Result::FISH_TOUCH_FAIL_TO_LOAD);
    // Only a fish in the field that can still grow may be touched.
    Require(fish.status() == Fish::WORLD && !user.IsGrown(fish), Result::FISH_TOUCH_FAIL);
    const int needed = ExpToLevelUp(user, fish);
    // One touch fills the bar in the tutorial, and no waiting time is checked or started.
    if (user.InTutorial()) {
        fish.set_growthexp(needed);
        fish.set_growthtime(user.now);
    } else {
        Require(user.now >= fish.growthtime(), Result::FISH_TOUCH_NOT_YET);
        // Experience stops at what the level needs: 95 of 100 with 10 per touch becomes 100, not
        // 105. The level itself rises only in LevelUp.
        fish.set_growthexp(std::min(needed, fish.growthexp() + user.data.Get<Rows::Fish>(fish.fishid()).Exp_Per_Touch));
        user.RestartTouch(fish);
    }
    user.Record(eQuestType::Product_Fish_Exp);
    FillGrowth(fish, reply);
}

void LevelUp(User& user, const Fish_LevelUp_Request& request, Fish_LevelUp_Response& reply) {
    Fish& fish = user.GetFish(request.fishuid(), Result::FISH_LEVELUP_FAIL_TO_LOAD);
    // This has to come before the next check, which looks up the experience for the present level.
    Require(!user.IsGrown(fish), Result::FISH_LEVELUP_MAX_LEVEL);
    Require(fish.status() == Fish::WORLD && fish.growthexp() >= ExpToLevelUp(user, fish), Result::FISH_LEVELUP_FAIL);
    fish.set_growthlevel(fish.growthlevel() + 1);
    // Nothing is lost by starting from 0, as Touch does not let experience pass the need of the
    // level.
    fish.set_growthexp(0);
    user.RestartTouch(fish);
    // In the tutorial the fish is due for harvest at once.
    if (user.InTutorial()) fish.set_acquiretime(user.now);

    user.Record(eQuestType::Fish_Levelup);
    // The level has just gone up by one, so a growing fish meets this once, on its step from 2 to
    // 3.
    if (fish.growthlevel() == kCelebratedLevel) {
        user.RecordFor(fish.fishid(), {eQuestType::Fish_Levelup_Level3});
        user.Record(eQuestType::Fish_Levelup_Level3_All);
    }
    FillGrowth(fish, reply);
    reply.set_acquiretime(fish.acquiretime());
}

void Move(User& user, const Fish_Move_Request& request, Fish_Move_Response& reply) {
    // A fish named in several lists of the request is kept here once, and so is sent back once.
    std::set<int> changed;
    const auto change = [&](int uid) -> Fish& {
        changed.insert(uid);
        return user.GetFish(uid, Result::FISH_MOVE_FAIL_TO_GET_ALL);
    };
    const auto move = [&](int uid, Fish::eStatus status, Result otherwise) {
        Fish& fish = change(uid);
        // A fish on an expedition can be neither sheltered nor placed through this operation,
        // though it can still be locked or unlocked.
        Require(fish.status() != Fish::EXPEDITION, otherwise);
        // The harvest clock starts anew on the way back to the field, so time in the shelter earns
        // nothing. The old status decides this, so it must be tested before it is overwritten. A
        // fish already in the field keeps its clock.
        if (fish.status() == Fish::SHELTER && status == Fish::WORLD) user.RestartHarvest(fish);
        fish.set_status(status);
    };

    // This has to be read before the first move, because the check after the moves compares
    // against it. Air is judged on the final state alone, so fish can be swapped in one request
    // even when the field is full.
    const int airBefore = user.FishAir();
    // The order settles a fish that is in two lists: it ends in the field, and unlocked.
    for (const int uid : request.fishuidstoshelter()) move(uid, Fish::SHELTER, Result::FISH_MOVE_FAIL_TO_SHELTER_FISH);
    for (const int uid : request.fishuidstoworld()) move(uid, Fish::WORLD, Result::FISH_MOVE_FAIL_TO_WORLD_FISH);
    for (const int uid : request.fishuidstolock()) change(uid).set_islock(1);
    for (const int uid : request.fishuidstounlock()) change(uid).set_islock(0);
    // A field that is already short of air may still be relieved.
    Require(user.FreeAir() >= 0 || user.FishAir() <= airBefore, Result::FISH_MOVE_FAIL_MAX_AIR_FISH);
    // Walking the save instead of the set sends each changed fish in its final state and in the
    // order of the save.
    for (const Fish& fish : user.save.fishes()) {
        if (changed.contains(fish.fishuid())) *reply.add_updatedfishes() = fish;
    }
}

// The harvest times are left alone here; Move restarts them when a fish returns to the field. Fish
// on an expedition stay there.
void ShelterAll(User& user, const Fish_All_Move_Request&, Fish_All_Move_Response&) {
    for (Fish& fish : *user.save.mutable_fishes()) {
        if (fish.status() == Fish::WORLD) fish.set_status(Fish::SHELTER);
    }
}

void Sell(User& user, const Fish_Delete_Request& request, Fish_Delete_Response& reply) {
    Require(!request.deletefishuids().empty(), Result::FISH_DELETE_REQ_FISH_COUNT_IS_ZERO);
    for (const int uid : request.deletefishuids()) {
        // Each sold fish is erased before the next is looked up, so a repeated id fails here and
        // is not refunded twice.
        const Fish& fish = user.GetFish(uid, Result::FISH_DELETE_FAIL);
        Require(fish.status() != Fish::EXPEDITION && fish.islock() != 1, Result::FISH_DELETE_FAIL);
        // The refund is the rank times the rate: rank 3 at a rate of 10 gives 30 Life. Rank must
        // be read before the erase below, since the fish refers into that list.
        const int rank = user.data.Get<Rows::Fish>(fish.fishid()).Rank;
        // A refund, which the client counts towards no quest or achievement of Life made.
        user.GiveBack(kLife, int64_t{rank} * user.data.Constant(eConstantType::Fish_Sell_Cost_Rate));
        EraseBy(*user.save.mutable_fishes(), &Fish::fishuid, uid);
        reply.add_updatedfishuids(uid);
    }
}

void ListCollection(User& user, const Fish_Collection_List_Request&, Fish_Collection_List_Response& reply) {
    *reply.mutable_fishids() = user.save.known_fish();
    *reply.mutable_rewardfamilyids() = user.save.rewarded_families();
}

void RewardFamily(User& user, const Fish_Collection_Reward_Request& request, Fish_Collection_Reward_Response&) {
    const auto& family =
        user.data.Get<Rows::Fish_Collection>(request.familyid(), Result::FISH_COLLECTION_REWARD_NO_TABLE_DATA);
    // The family is complete when each of its kinds is known. Sell does not remove a kind from
    // that list, so the fish need not still be owned.
    for (const auto* kind : user.data.Where(&Rows::Fish::Family, family.Family_ID)) {
        Require(Contains(user.save.known_fish(), kind->ID), Result::FISH_COLLECTION_REWARD_NOT_ENOUGH_FISH);
    }
    // AddOnce both tests and sets the mark, so a second claim fails here, before anything is
    // given. It must follow the loop, or an incomplete family would be marked.
    Require(AddOnce(*user.save.mutable_rewarded_families(), request.familyid()), Result::FISH_COLLECTION_REWARD_FAIL);
    user.Give(family.Item_ID, family.Item_Count);
}

// The data gives single fish no reward, so there is never one waiting.
void ListBook(User& user, const Fish_Book_List_Request&, Fish_Book_List_Response& reply) {
    *reply.mutable_rewardfishids() = user.save.known_fish();
}

const Operations kOperations = {
    Serve<ProtocolType::Fish_Growth_Tocuh>(Touch),
    Serve<ProtocolType::Fish_LevelUp>(LevelUp),
    Serve<ProtocolType::Fish_Move>(Move),
    Serve<ProtocolType::Fish_Move_All>(ShelterAll),
    Serve<ProtocolType::Fish_Delete>(Sell),
    Serve<ProtocolType::Fish_Collection_List>(ListCollection),
    Serve<ProtocolType::Fish_Collection_Reward>(RewardFamily),
    Serve<ProtocolType::Fish_Book_List>(ListBook),
};

}  // namespace
}  // namespace Server
