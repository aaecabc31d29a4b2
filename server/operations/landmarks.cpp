// The five landmarks. Each pays only what the client takes from its reply.
#include "protocol/messages/Landmark.pb.h"
#include "server/operation.h"

namespace Server {
namespace {

using enum eLandmarkContentsType;
using Row = Rows::Building_Landmark;

constexpr int kIceSteps = 3;
constexpr int kMostDraws = 10;

// Reads the row of level 1 whatever the building's own level is. The check of the kind keeps the
// uid of one landmark from being used in the operation of another, and a failure at either step is
// reported with the caller's own result.
const Row& GetLandmark(User& user, int uid, eLandmarkContentsType kind, Result otherwise) {
    const Row& row = user.data.Get<Row>(LevelId(user.GetBuilding(uid, otherwise).buildingid(), 1), otherwise);
    Require(row.Contents_Type == kind, otherwise);
    return row;
}

// Returns a reference into the save, so assigning to it stores the time. A kind with no entry yet
// gets one with the value 0, which makes a landmark that was not used before ready at once. The
// key is the kind and not the building's uid.
Ticks& ReadyTime(User& user, eLandmarkContentsType kind) {
    return (*user.save.mutable_landmarks()->mutable_ready_times())[ToInt(kind)];
}

// Returns the end of the cool time.
Ticks UseUp(User& user, const Row& row, Result notReady) {
    // The ready time itself already counts as ready.
    Require(user.now >= ReadyTime(user, row.Contents_Type), notReady);
    // The new cool time runs from now and not from the old ready time, so uses do not pile up
    // while the user is away.
    return ReadyTime(user, row.Contents_Type) = user.now + row.Cooltime * kSecond;
}

// The giant clam has no time here; its count and the end of its day are sent by SpinClam.
void TellLandmarks(User& user, const Landmark_Info_Request&, Landmark_Info_Response& reply) {
    reply.set_coraltreeupdateticks(ReadyTime(user, Coraltree));
    reply.set_volcanoupdateticks(ReadyTime(user, Volcano));
    reply.set_icecrystalupdateticks(ReadyTime(user, Icecrystal));
    reply.set_lighthouseupdateticks(ReadyTime(user, Lighthouse));
    reply.set_icecrystalstep(user.save.landmarks().ice_step());
}

void ShakeTree(User& user, const Landmark_Reward_CoralTree_Request& request,
               Landmark_Reward_CoralTree_Response& reply) {
    const Row& row =
        GetLandmark(user, request.buildinguid(), Coraltree, Result::LANDMARK_REWARD_CORALTREE_FAIL_TO_LOAD);
    // UseUp comes before the reward, so a tree that is not ready yet gives nothing.
    reply.set_coraltreeupdateticks(UseUp(user, row, Result::LANDMARK_REWARD_CORALTREE_INVALID_TIME));
    user.Give(kCoral, At(Ints(row.Reward_Item_Counts), 0));
    user.Record(eQuestType::Local_CoralTree);
}

void TapVolcano(User& user, const Landmark_Reward_Volcano_Request& request, Landmark_Reward_Volcano_Response& reply) {
    const Row& row = GetLandmark(user, request.buildinguid(), Volcano, Result::LANDMARK_REWARD_VOLCANO_FAIL_TO_LOAD);
    // The client says how many objects were tapped, and the row sets the most it may claim.
    // Checked before UseUp, so that a wrong count does not start the cool time.
    Require(request.count() > 0 && request.count() <= row.Contents_Object_Num,
            Result::LANDMARK_REWARD_VOLCANO_INVALID_OBJECT_COUNT);
    reply.set_volcanoupdateticks(UseUp(user, row, Result::LANDMARK_REWARD_VOLCANO_INVALID_TIME));
    for (const auto& [item, count] : ItemsOf(row.Reward_Item_IDs, row.Reward_Item_Counts)) {
        // Rewards are per object: a count of 5 in the row and 3 tapped objects give 15. The cool
        // time is the same for fewer objects.
        user.Give(item, count * request.count());
    }
}

// The two lists belong together by position, the second holding the weights of the counts in the
// first. The lighthouse and the clam share this draw.
int DrawCount(User& user, const Row& row) {
    return user.dice.Pick(Ints(row.Gacha_Counts), Ints(row.Gacha_Count_Ratios));
}

void OpenLighthouse(User& user, const Landmark_Reward_LightHouse_Request& request,
                    Landmark_Reward_LightHouse_Response& reply) {
    const Row& row =
        GetLandmark(user, request.buildinguid(), Lighthouse, Result::LANDMARK_REWARD_LIGHTHOUSE_FAIL_TO_LOAD);
    reply.set_lighthouseupdateticks(UseUp(user, row, Result::LANDMARK_REWARD_LIGHTHOUSE_INVALID_TIME));
    // A flag and not a counter: retries left unused do not add up over several openings.
    user.save.mutable_landmarks()->set_lighthouse_retry(true);
    user.Give(kCash, DrawCount(user, row));
    user.Record(eQuestType::Local_Lighthouse);
}

// The second draw is paid on top of the first and does not replace it. The cool time stays as
// OpenLighthouse set it.
void RetryLighthouse(User& user, const Landmark_Reward_LightHouse_Retry_Request& request,
                     Landmark_Reward_LightHouse_Retry_Response&) {
    const Row& row =
        GetLandmark(user, request.buildinguid(), Lighthouse, Result::LANDMARK_REWARD_LIGHTHOUSE_FAIL_TO_LOAD);
    // Tested before WatchAd, so that no ad or ticket is used up for a retry that is not open. The
    // flag is cleared after WatchAd, so a refusal there leaves the retry open.
    Require(user.save.landmarks().lighthouse_retry(), Result::LANDMARK_REWARD_LIGHTHOUSE_INVALID_TIME);
    user.WatchAd(request.isticket(), Result::LANDMARK_REWARD_LIGHTHOUSE_FAIL_TO_ADD_REWARD);
    user.save.mutable_landmarks()->set_lighthouse_retry(false);
    user.Give(kCash, DrawCount(user, row));
}

void FeedIce(User& user, const Landmark_Input_Icecrystal_Request& request, Landmark_Input_Icecrystal_Response& reply) {
    const Row& row =
        GetLandmark(user, request.buildinguid(), Icecrystal, Result::LANDMARK_INPUT_ICECRYSTAL_FAIL_TO_LOAD_BUILDING);
    const int step = user.save.landmarks().ice_step();
    // Feeding needs the cool time to be over but does not start a new one; ThawIce does that after
    // the last step.
    Require(user.now >= ReadyTime(user, Icecrystal), Result::LANDMARK_INPUT_ICECRYSTAL_INVALID_TIME);
    // The request must name the next step. With 1 saved, 2 is accepted; sending 2 again is then
    // refused instead of being paid for twice.
    Require(step < kIceSteps && request.step() == step + 1, Result::LANDMARK_INPUT_ICECRYSTAL_INVALID_STEP);
    // The saved step is also the index of the input to pay: step 0 takes the first item of the
    // row, step 2 the third.
    const auto [item, count] = At(ItemsOf(row.Input_Item_IDs, row.Input_Item_Counts), step);
    user.Pay(item, count, Result::LANDMARK_INPUT_ICECRYSTAL_FAIL_TO_SUB_INPUTS);
    user.save.mutable_landmarks()->set_ice_step(step + 1);
    reply.set_icecrystalupdateticks(ReadyTime(user, Icecrystal));
}

int DrawIceFish(User& user, const Row& row) {
    const int first = user.data.Constant(eConstantType::Icecrystal_First_Get_Fish_ID);
    // Once is asked first, so the special first fish is offered a single time, and also counts as
    // offered when the table has no such fish.
    if (user.Once("first ice fish") && user.data.Find<Rows::Fish>(first)) return first;
    // The family is drawn first and a fish within it second, so the number of fish in a family
    // does not change the chance of that family.
    return user.dice.Pick(user.data.Where(&Rows::Fish::Family, user.dice.Pick(Ids(row.Target_FamilyIDs))))->ID;
}

void ThawIce(User& user, const Landmark_Reward_Icecrystal_Request& request,
             Landmark_Reward_Icecrystal_Response& reply) {
    const Row& row =
        GetLandmark(user, request.buildinguid(), Icecrystal, Result::LANDMARK_REWARD_ICECRYSTAL_FAIL_TO_LOAD_BUILDING);
    // No time is checked here, because FeedIce already refuses steps before the ready time.
    Require(user.save.landmarks().ice_step() == kIceSteps, Result::LANDMARK_REWARD_ICECRYSTAL_INVALID_STEP);
    // Going back to step 0 and starting the cool time belong together: without the reset, the next
    // feeding would be refused as beyond the last step.
    user.save.mutable_landmarks()->set_ice_step(0);
    reply.set_icecrystalupdateticks(ReadyTime(user, Icecrystal) = user.now + row.Cooltime * kSecond);
    *reply.mutable_addedfish() = user.AddFish(DrawIceFish(user, row), true);
    user.Record(eQuestType::Local_Icecrystal);
}

void CutIceTime(User& user, const Landmark_Sub_Time_Icecrystal_Request& request,
                Landmark_Sub_Time_Icecrystal_Response& reply) {
    const Row& row =
        GetLandmark(user, request.buildinguid(), Icecrystal, Result::LANDMARK_SUBTIME_ICECRYSTAL_FAIL_TO_LOAD_BUILDING);
    user.WatchAd(request.isticket(), Result::LANDMARK_SUBTIME_ICECRYSTAL_NOT_ENOUGH_ADCOUNT);
    Ticks& ready = ReadyTime(user, Icecrystal);
    // Through the reference this writes the save. The floor of 0 keeps the time from going
    // negative, and 0 means ready at once.
    ready = std::max<Ticks>(0, user.CutByAd(ready, row.Cooltime));
    reply.set_icecrystalupdateticks(ready);
}

void FinishIce(User& user, const Landmark_Complete_Icecrystal_Request& request,
               Landmark_Complete_Icecrystal_Response& reply) {
    const Row& row = GetLandmark(user, request.buildinguid(), Icecrystal,
                                 Result::LANDMARK_COMPLETE_ICECRYSTAL_FAIL_TO_LOAD_BUILDING);
    Ticks& ready = ReadyTime(user, Icecrystal);
    // Skip has to see the ready time as it stood, so it is cleared only afterwards.
    user.Skip(ready, row.Cooltime, Result::LANDMARK_COMPLETE_ICECRYSTAL_NOT_ENOUGH_CASH);
    // The client reads no time from this reply: it holds a cool time that was bought off as 0, and so does the save.
    ready = 0;
    reply.set_icecrystalupdateticks(ready);
}

// Each cash draw of a day costs more than the one before.
void PayCashDraws(User& user, int draws) {
    using enum eConstantType;
    constexpr std::array kLadder = {Map_Gacha_Cost_Cash01, Map_Gacha_Cost_Cash02, Map_Gacha_Cost_Cash03,
                                    Map_Gacha_Cost_Cash04, Map_Gacha_Cost_Cash05, Map_Gacha_Cost_Cash06,
                                    Map_Gacha_Cost_Cash07, Map_Gacha_Cost_Cash08, Map_Gacha_Cost_Cash09,
                                    Map_Gacha_Cost_Cash10};
    LandmarkSave& landmarks = *user.save.mutable_landmarks();
    // The count holds until the stored end of its day; from then on it is read as 0 without being
    // reset first.
    const int made = user.now < landmarks.cash_draws_end() ? landmarks.cash_draws() : 0;
    // Tested for the whole request before the first payment: with a limit of 10 and 8 made, 2 more
    // pass and 3 are refused.
    Require(made + draws <= user.data.Constant(Map_Gacha_Limit_1Day),
            Result::LANDMARK_GACHA_GIANTCLAM_FAIL_TO_MAX_COUNT);
    for (int draw = made; draw < made + draws; ++draw) {
        // The price follows the number of the draw within the day: with 2 made, 3 more cost
        // Cash03, Cash04 and Cash05.
        user.Pay(kCash, user.data.Constant(kLadder[draw < std::ssize(kLadder) ? draw : 0]),
                 Result::LANDMARK_GACHA_GIANTCLAM_FAIL_TO_SUB_INPUTS);
    }
    // This also runs when draws is 0. A spin paid with items alone thus replaces an outdated count
    // and end, which SpinClam then sends.
    landmarks.set_cash_draws(made + draws);
    landmarks.set_cash_draws_end(user.Tomorrow());
}

void SpinClam(User& user, const Landmark_Gacha_GiantClam_Request& request, Landmark_Gacha_GiantClam_Response& reply) {
    const Row& row =
        GetLandmark(user, request.buildinguid(), Giantclam, Result::LANDMARK_GACHA_GIANTCLAM_FAIL_TO_LOAD_LANDMARK);
    // Added in 64 bits, so that two large counts cannot wrap round into a small sum.
    const int64_t draws = int64_t{request.itemcount()} + request.cashcount();
    // The signs are checked one by one because the sum would hide them: 15 and -5 make an
    // acceptable 10.
    Require(request.itemcount() >= 0 && request.cashcount() >= 0 && draws > 0 && draws <= kMostDraws,
            Result::LANDMARK_GACHA_GIANTCLAM_FAIL_TO_MAX_COUNT);
    user.Pay(user.data.Constant(eConstantType::Map_Gacha_Cost_Item_ID), request.itemcount(),
             Result::LANDMARK_GACHA_GIANTCLAM_FAIL_TO_SUB_INPUTS);
    PayCashDraws(user, request.cashcount());

    const ItemCounts prizes = ItemsOf(row.Gacha_Item_IDs, row.Gacha_Item_Counts);
    while (reply.viewitems_size() < draws) {
        Item2& shown = *reply.add_viewitems();
        // The field itemid carries the position in the prize list here, not an item's ID; the line
        // with Give turns it back into the item.
        shown.set_itemid(user.dice.Position(prizes.size(), Ints(row.Gacha_Item_ID_Ratios)));
        shown.set_stack(DrawCount(user, row));
        // The stack is a multiplier: a prize of 50 shown with a stack of 2 gives 100.
        user.Give(prizes[shown.itemid()].item, prizes[shown.itemid()].count * shown.stack());
    }
    user.Record(eQuestType::Local_Giantclam, reply.viewitems_size());
    reply.set_mapgachacount(user.save.landmarks().cash_draws());
    reply.set_updatetimeticks(user.save.landmarks().cash_draws_end());
}

const Operations kOperations = {
    Serve<ProtocolType::Landmark_Info>(TellLandmarks),
    Serve<ProtocolType::Landmark_Reward_CoralTree>(ShakeTree),
    Serve<ProtocolType::Landmark_Reward_Volcano>(TapVolcano),
    Serve<ProtocolType::Landmark_Reward_LightHouse>(OpenLighthouse),
    Serve<ProtocolType::Landmark_Reward_LightHouse_Retry>(RetryLighthouse),
    Serve<ProtocolType::Landmark_Input_Icecrystal>(FeedIce),
    Serve<ProtocolType::Landmark_Reward_Icecrystal>(ThawIce),
    Serve<ProtocolType::Landmark_SubTime_Icecrystal>(CutIceTime),
    Serve<ProtocolType::Landmark_Complete_Icecrystal>(FinishIce),
    Serve<ProtocolType::Landmark_GiantClam_Gacha>(SpinClam),
};

}  // namespace
}  // namespace Server
