// Cleaning the player's own field, one pollutant at a time; gift boxes; buying helps.
#include "server/operation.h"
#include "server/operations/pollution.h"

namespace Server {
namespace {

// Membership is tested before the table is read, so a node that is no longer in the player's area
// list is refused with the caller's own result. The first of the node's Pollutant_IDs is the one
// that counts here.
const Rows::World_Pollutant& AreaPollutant(const User& user, int node, Result otherwise) {
    Require(Contains(user.save.cleaning().area_nodes(), node), otherwise);
    return user.data.Get<Rows::World_Pollutant>(
        At(Ints(user.data.Get<Rows::World_Pollutant_Node>(node).Pollutant_IDs), 0));
}

// Null when no random pollutant stands on the node; CutTime uses that to tell random nodes from
// area nodes. The pointer leads into the save's own list, so it must not be used after the entry
// is erased.
const CleanRandom* FindRandom(const User& user, int node) {
    return FindBy(user.save.cleaning().random_nodes(), &CleanRandom::nodeid, node);
}

// Returns the end of the job.
Ticks StartJob(User& user, int node, const Rows::World_Pollutant& pollutant, Result busy, Result tooDear) {
    CleaningSave& cleaning = *user.save.mutable_cleaning();
    // Area and random nodes share this one job slot, and node 0 means that it is free. The slot is
    // checked before the payment, so a player who is already cleaning is not charged.
    Require(cleaning.job_node() == 0, busy);
    user.Pay(ItemsOf(pollutant.Cost_Item_IDs, pollutant.Cost_Item_Counts), tooDear);
    cleaning.set_job_node(node);
    // Cost_Time is in seconds: a value of 90 ends the job 90 * kSecond ticks from now.
    cleaning.set_job_end(user.now + pollutant.Cost_Time * kSecond);
    return cleaning.job_end();
}

// Two results let the caller tell a node without a job from a job that still runs. A job counts as
// done from the very tick of its end.
void RequireJobDone(const User& user, int node, Result notStarted, Result notYet) {
    Require(user.save.cleaning().job_node() == node, notStarted);
    Require(user.now >= user.save.cleaning().job_end(), notYet);
}

// Shared last step of both reward handlers. They check the claim and erase the node first, so
// nothing is checked again here.
void RewardCleaning(User& user, int node, const Rows::World_Pollutant& pollutant) {
    CleaningSave& cleaning = *user.save.mutable_cleaning();
    // A random node that a friend has cleaned is rewarded without a job, perhaps while the
    // player's own job runs elsewhere. With a job on node 7, rewarding node 12 must leave the job
    // on 7.
    if (cleaning.job_node() == node) cleaning.set_job_node(0);
    cleaning.set_points(cleaning.points() + pollutant.Clean_Point);
    GiveFinds(user, pollutant.Reward_Item_IDs, pollutant.Reward_Item_IDs_01);
    // Recorded twice: under the pollutant's own ID, and once more without regard to its kind.
    user.RecordFor(pollutant.ID, {eQuestType::Clean_Pollutant});
    user.Record(eQuestType::Clean_Pollutant_All);
}

// A template because the replies to Clean_Info and Clean_Random_Create are different types with
// the same field names.
template <class Reply>
void FillRandomPollutants(const User& user, Reply& reply) {
    reply.set_lastupdatetimetics(user.save.cleaning().regrow_time());
    *reply.mutable_randomnodes() = user.save.cleaning().random_nodes();
    *reply.mutable_visitors() = user.save.cleaning().news();
    *reply.mutable_friends() = HelpersOf(user, user);
}

// Shared by the state reply and both ways of gaining helps, so the client gets the count and its
// time together after each change.
template <class Reply>
void FillHelps(const User& user, Reply& reply) {
    reply.set_cleanhelpcount(user.save.cleaning().helps());
    reply.set_cleanhelpcountlastupdatetick(user.save.cleaning().help_time());
}

template <class Reply>
void FillGifts(const User& user, Reply& reply) {
    reply.set_fixcount(user.save.cleaning().gifts());
    reply.set_fixlastupdateticks(user.save.cleaning().gift_time());
}

void TellState(User& user, const Clean_Info_Request&, Clean_Info_Response& reply) {
    // Rewarding resets the node but not the end time, so job_end may belong to a past job. The
    // node tells whether a job exists: 0 means none.
    reply.set_cleannodeid(user.save.cleaning().job_node());
    reply.set_cleanendtime(user.save.cleaning().job_end());
    *reply.mutable_areanodes() = user.save.cleaning().area_nodes();
    FillRandomPollutants(user, reply);
    FillHelps(user, reply);
    FillGifts(user, reply);
}

void CreateRandom(User& user, const Clean_Random_Create_Request& request, Clean_Random_Create_Response& reply) {
    // Regrow comes first so that the reply lists the pollutants as they stand after it.
    Regrow(user, request.emptynode());
    FillRandomPollutants(user, reply);
}

void StartArea(User& user, const Clean_Area_Start_Request& request, Clean_Area_Start_Response& reply) {
    // Starting leaves the node in the area list; RewardArea takes it out. A node that was already
    // rewarded therefore fails this lookup.
    const auto& pollutant = AreaPollutant(user, request.nodeid(), Result::CLEAN_AREA_START_NOT_OPEN_AREA);
    reply.set_cleanendtimeticks(StartJob(user, request.nodeid(), pollutant, Result::CLEAN_AREA_START_ALREADY_CLEANING,
                                         Result::CLEAN_AREA_START_FAIL_TO_SUB_ITEMS));
}

void RewardArea(User& user, const Clean_Area_Reward_Request& request, Clean_Area_Reward_Response&) {
    const int node = request.nodeid();
    const auto& pollutant = AreaPollutant(user, node, Result::CLEAN_AREA_REWARD_NOT_CLEANED);
    RequireJobDone(user, node, Result::CLEAN_AREA_REWARD_NOT_CLEANED, Result::CLEAN_AREA_REWARD_NOT_CLEANED_YET);
    // Erased only after AreaPollutant has looked the node up, since that lookup needs it in the
    // list. The pollutant is a table row, so it outlives the entry. With the node gone, a repeated
    // request gets no second reward.
    EraseBy(*user.save.mutable_cleaning()->mutable_area_nodes(), std::identity(), node);
    RewardCleaning(user, node, pollutant);
}

void StartRandom(User& user, const Clean_Random_Start_Request& request, Clean_Random_Start_Response& reply) {
    const CleanRandom& standing = Found(FindRandom(user, request.nodeid()), Result::CLEAN_RANDOM_START_WORNG_NODE);
    // A friend's uid on the node means that the cleaning is already done. Such a node goes
    // straight to RewardRandom, with no job and no cost.
    Require(standing.frienduid() == 0, Result::CLEAN_RANDOM_START_ALREADY_HELPED);
    const auto& pollutant = user.data.Get<Rows::World_Pollutant>(standing.pollutantid());
    reply.set_cleanendtimeticks(StartJob(user, request.nodeid(), pollutant, Result::CLEAN_RANDOM_START_ALREADY_CLEANING,
                                         Result::CLEAN_RANDOM_START_FAIL_TO_SUB_ITEM));
}

void RewardRandom(User& user, const Clean_Random_Reward_Request& request, Clean_Random_Reward_Response&) {
    const int node = request.nodeid();
    // A copy, not a reference: the entry is erased below, and its pollutant ID is still needed for
    // the reward.
    const CleanRandom standing = Found(FindRandom(user, node), Result::CLEAN_RANDOM_REWARD_FAIL_TO_LOAD_RANDOM);
    // With no friend recorded, the player's own finished job is the proof of cleaning.
    if (standing.frienduid() == 0) {
        RequireJobDone(user, node, Result::CLEAN_RANDOM_REWARD_NOT_CLEANED,
                       Result::CLEAN_RANDOM_REWARD_NOT_CLEANED_YET);
    }
    EraseBy(*user.save.mutable_cleaning()->mutable_random_nodes(), &CleanRandom::nodeid, node);
    // Collecting moves this time to now, and FillRandomPollutants sends it to the client as the
    // last update time.
    user.save.mutable_cleaning()->set_regrow_time(user.now);
    RewardCleaning(user, node, user.data.Get<Rows::World_Pollutant>(standing.pollutantid()));
}

void CutTime(User& user, const Clean_SubTime_Request& request, Clean_SubTime_Response& reply) {
    CleaningSave& cleaning = *user.save.mutable_cleaning();
    const int node = request.nodeid();
    // An idle slot holds 0, so without the first test a request for node 0 would match it and pass
    // as a running job.
    Require(node != 0 && node == cleaning.job_node(), Result::CLEAN_SUBTIME_FAIL_TO_LOAD_CLEAN);
    // The job may be of either kind. Random nodes are searched first, and a node not found there
    // must be in the area list.
    const CleanRandom* random = FindRandom(user, node);
    const auto& pollutant = random ? user.data.Get<Rows::World_Pollutant>(random->pollutantid())
                                   : AreaPollutant(user, node, Result::CLEAN_SUBTIME_NO_META1);
    // Taken after the node and its pollutant are known, so a request for the wrong node uses up no
    // ad.
    user.WatchAd(request.isticket(), Result::CLEAN_SUBTIME_FAIL_TO_SUB_ADCOUNT);
    // The cut is picked by the pollutant's full Cost_Time, not by what is left of the job. The end
    // may land in the past: with 3 minutes left and a cut of 5, it lies 2 minutes back, and
    // RequireJobDone accepts it at once.
    cleaning.set_job_end(cleaning.job_end() -
                         user.data.TimerValues(pollutant.Cost_Time).AdSkipTime_Pollutant * kMinute);
    reply.set_nodeid(node);
    reply.set_pollutantid(pollutant.ID);
    reply.set_cleanendtimeticks(cleaning.job_end());
}

void OpenGift(User& user, const Clean_Fix_Reward_Request& request, Clean_Fix_Reward_Response& reply) {
    // All gift boxes share one table row, the first of this type; its reward lists are used below.
    const auto boxes = user.data.Where(&Rows::World_Pollutant::Pollutant_Type, ePollutantType::RegenerationStone);
    CleaningSave& cleaning = *user.save.mutable_cleaning();
    Require(!boxes.empty(), Result::CLEAN_FIX_REWARD_NO_TABLE1);
    Require(cleaning.gifts() > 0, Result::CLEAN_FIX_REWARD_NOT_YET);
    user.WatchAd(request.isticket(), Result::CLEAN_FIX_REWARD_FAIL_TO_SUB_ADCOUNT);
    // Compared before the count drops. Opening a box from a full stock restarts the time; below
    // that, the running time is kept. With a maximum of 3, opening at 3 sets gift_time to now,
    // while opening at 2 leaves it as it was.
    if (cleaning.gifts() >= user.data.Constant(eConstantType::Pollutant_RegenerationStone_Count_Max)) {
        cleaning.set_gift_time(user.now);
    }
    cleaning.set_gifts(cleaning.gifts() - 1);
    GiveFinds(user, boxes.front()->Reward_Item_IDs, boxes.front()->Reward_Item_IDs_01);
    user.Record(eQuestType::Open_GiftBox);
    user.Record(eQuestType::Watch_AD);
    FillGifts(user, reply);
}

// Fills the helps up to their limit when `all`, else adds one.
void AddHelps(User& user, bool all, Result alreadyFull) {
    CleaningSave& cleaning = *user.save.mutable_cleaning();
    const int limit = user.data.Constant(eConstantType::Purification_Charge_Max);
    // Being below the limit here is what keeps the step of one from passing it. With a limit of 5
    // and 3 helps, `all` gives 5 and the other case 4; at 5 both are refused.
    Require(cleaning.helps() < limit, alreadyFull);
    cleaning.set_helps(all ? limit : cleaning.helps() + 1);
}

void BuyHelps(User& user, const Clean_HelpCount_Add_With_Cash_Request&, Clean_HelpCount_Add_With_Cash_Response& reply) {
    // The price does not depend on how many helps are missing: filling up from 4 of 5 costs the
    // same as from 0.
    AddHelps(user, true, Result::CLEAN_ADD_HELP_COUNT1_ALREADY_MAX);
    user.Pay(kCash, user.data.Constant(eConstantType::PurificationCountAddItemCount),
             Result::CLEAN_ADD_HELP_COUNT1_FAIL_TO_SUB_ITEMS);
    FillHelps(user, reply);
}

void EarnHelp(User& user, const Clean_HelpCount_Add_With_AD_Request& request,
              Clean_HelpCount_Add_With_AD_Response& reply) {
    // One ad is worth one help, unlike the purchase, which fills them all.
    AddHelps(user, false, Result::CLEAN_ADD_HELP_COUNT2_ALREADY_MAX);
    user.WatchAd(request.isticket(), Result::CLEAN_ADD_HELP_COUNT2_FAIL_TO_SUB_ADCOUNT);
    FillHelps(user, reply);
}

// Ties each protocol type to its handler; a new handler needs an entry here. Some names differ:
// Clean_Fix_Reward opens a gift box, and Clean_HelpCount1 and 2 are the purchase and the ad.
const Operations kOperations = {
    Serve<ProtocolType::Clean_Info>(TellState),           Serve<ProtocolType::Clean_Random_Create>(CreateRandom),
    Serve<ProtocolType::Clean_Area_Start>(StartArea),     Serve<ProtocolType::Clean_Area_Reward>(RewardArea),
    Serve<ProtocolType::Clean_Random_Start>(StartRandom), Serve<ProtocolType::Clean_Random_Reward>(RewardRandom),
    Serve<ProtocolType::Clean_SubTime>(CutTime),          Serve<ProtocolType::Clean_Fix_Reward>(OpenGift),
    Serve<ProtocolType::Clean_HelpCount1>(BuyHelps),      Serve<ProtocolType::Clean_HelpCount2>(EarnHelp),
};

}  // namespace
}  // namespace Server
