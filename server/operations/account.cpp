// The account record, levels, the stone's Life and areas.
// Account_Exp and Account_Asset would grant whatever is asked for, so the server does not offer them.
#include "protocol/messages/Account2.pb.h"
#include "protocol/messages/Auth2.pb.h"
#include "server/operation.h"
#include "server/operations/text_rules.h"

namespace Server {
namespace {

// Shared by the replies for reading and creating an account, which are separate message types with
// the same fields. The tutorial triggers are left to the callers, because that field is spelled
// differently in each reply.
template <class Reply>
void FillRecord(const User& user, Reply& reply) {
    const Save& save = user.save;
    FillTotals(user, reply);
    reply.set_worldname(save.profile().name());
    reply.set_greeting(save.profile().greeting());
    reply.set_profileid(save.profile().picture());
    reply.set_frameid(save.profile().frame());
    reply.set_gender(save.profile().gender());
    reply.set_age(save.profile().age());
    reply.set_invitecode(std::to_string(user.uid));
    reply.set_rewardedlevel(save.rewarded_level());
    reply.set_openarea(save.open_area());
    reply.set_storagelevel(save.storage_level());
    reply.set_lastupdatetimeticks(save.active_time());
    reply.set_lifeupdatetimetick(save.life_time());
    *reply.mutable_themes() = save.themes();
    reply.set_mapgachacount(save.landmarks().cash_draws());
    reply.set_mapgachaupdatetimetick(save.landmarks().cash_draws_end());
    reply.set_tutorial(save.tutorial());
    reply.set_expeditionmaplevel(save.map_level());
    reply.set_randomresetcount(save.shop().offer_resets());
    reply.set_randomresettime(save.shop().offers_end());
    reply.set_deruvrewardtime(save.shop().subscription_time());
}

// Takes the Call, so Enter and Leave do not run: it must catch the user up itself, and the active
// time it reports is not renewed by this request.
void TellAccount(Call& call, const Account_Info_Request&, Account_Info_Response& reply) {
    User& user = call.GetUser(call.caller, Result::NO_CONTENTS);
    user.CatchUp();
    FillRecord(user, reply);
    reply.set_namechanged(user.save.profile().renamed());
    reply.set_tutorialtrigger(user.save.tutorial_triggers());
}

void CreateAccount(Call& call, const Account_Create_Request& request, Account_Create_Response& reply) {
    Require(HasLength(request.name(), 1, kLongestMessage), Result::ACCOUNT_NO_NAME_PARAM);
    Require(!call.FindUser(call.caller), Result::ACCOUNT_FAIL_TO_CREATE_ACCOUNT);
    User& user = call.CreateUser(call.caller, request.name());
    // Must come before FillRecord, so that the reply already shows the tutorials as finished.
    if (call.data.WorldFile().start().tutorials_done()) user.FinishTutorials();
    FillRecord(user, reply);
    reply.set_tutoruialtrigger(user.save.tutorial_triggers());
}

template <class Request, class Reply>
void Summarise(Call& call, const Request& request, Reply& reply) {
    // Reads the account named in the request, not the caller's, and does not catch it up or change
    // it.
    const User& user = call.GetUser(request.gameuid(), Result::SUMMARY_NO_USER_DATA);
    FillTotals(user, reply);
    reply.set_profileid(user.save.profile().picture());
    reply.set_worldname(user.save.profile().name());
    reply.set_lastupdatetimeticks(user.save.active_time());
    reply.set_totalfishcount(user.save.fishes_size());
}

// The client asks only for the level that it has reached, so the levels skipped on the way are paid with it.
void RewardLevel(User& user, const Account_Levelup_Reward_Request& request, Account_Levelup_RewardResponse& reply) {
    // Asking again for a level already rewarded is accepted and gives nothing, because the loop
    // starts after the last rewarded level. With 3 rewarded, a request for 6 pays 4, 5 and 6.
    Require(request.level() >= 1 && request.level() <= user.save.level(), Result::LEVELUP_FAIL_TO_LOAD_LEVEL);
    for (int level = user.save.rewarded_level() + 1; level <= request.level(); ++level) {
        const auto& row = user.data.Get<Rows::EXP_Level>(level);
        user.Give({{kLife, row.Reward_Life}, {kCash, row.Reward_Cash}});
        user.save.set_rewarded_level(level);
    }
    reply.set_rewardedlevel(user.save.rewarded_level());
}

void CollectLife(User& user, const Update_Life_Request&, Update_Life_Response& reply) {
    const Rows::Building_Stone& stone = user.Stone();
    // At least one second, so that the division below cannot be by zero.
    const Ticks stepTime = std::max(1, stone.Product_Time) * kSecond;
    // Counts whole steps: 150 seconds at 60 a step make 2, and the life time moves on by 120,
    // leaving 30 towards the next.
    int64_t steps = std::max<Ticks>(0, user.now - user.save.life_time()) / stepTime;
    // Grants a step that may not have passed yet, which would put the new life time in the future.
    // That is why it is held to now below. Once is asked only during the tutorial, so it is not
    // used up outside it.
    if (user.InTutorial() && user.Once("tutorial life")) steps = std::max<int64_t>(steps, 1);

    const int storage = user.LifeStorage();
    // Multiplied in 64 bits and limited to the storage before the cast, so a long absence cannot
    // overflow int.
    const int gain =
        static_cast<int>(std::min<int64_t>(storage, steps * user.Boosted(kLife, stone.Product_Item_Count)));
    // A step that has begun is kept, unless the stone was full and idle.
    user.save.set_life_time(gain == storage ? user.now : std::min(user.now, user.save.life_time() + steps * stepTime));
    user.Give(kLife, gain);
    user.Record(eQuestType::Harvest_Life, gain);
    reply.set_lifeupdatetimetick(user.save.life_time());
}

void OpenArea(User& user, const Open_Area_Request& request, Open_Area_Response& reply) {
    // Areas open strictly one after another.
    Require(request.areaid() == user.save.open_area() + 1, Result::OPEN_AREA_INVALID_OPEN_INPUT);
    const auto& area = user.data.Get<Rows::World_Area>(request.areaid(), Result::OPEN_AREA_FAIL_TO_LOAD_NEW_META);
    // The current main quest must be past the required one, as being on it is not enough. Zero
    // sets no condition.
    Require(area.Expand_Check_MainQuest_ID == 0 || user.save.main_quests().id() > area.Expand_Check_MainQuest_ID,
            Result::OPEN_AREA_NOT_ENOUGH_QUEST);
    user.Pay(ItemsOf(area.Expand_Input_Item_IDs, area.Expand_Input_Item_Counts), Result::OPEN_AREA_FAIL_TO_SUBTRACT);
    // A second price, in a single asset. Pay lets it pass when the item or the count is zero.
    user.Pay(At(Ints(area.Expand_Input_Asset_ID), 0), area.Expand_Input_Asset_Count,
             Result::OPEN_AREA_FAIL_TO_SUBTRACT);
    user.Give(ItemsOf(area.Expand_Reward_IDs, area.Expand_Reward_Counts));
    // Each recipe once, one piece more than held, as the client counts it.
    std::vector<int> recipes;
    for (const int recipe : Ids(area.Expand_Reward_Recipe_IDs)) {
        if (std::ranges::find(recipes, recipe) != recipes.end()) continue;
        recipes.push_back(recipe);
        reply.add_recipes(user.AddRecipePieces(recipe, 1).recipeid());
    }

    // A reference to the live list, not a copy. The size has to be taken before OpenNextArea and
    // the nodes copied after it, so that the reply names only the added ones: with 4 before and 7
    // after, the last three.
    const auto& nodes = user.save.cleaning().area_nodes();
    const int earlierNodes = nodes.size();
    reply.set_areaid(area.ID);
    reply.set_addedbuildinguid(user.OpenNextArea());
    reply.mutable_pollutantnodeids()->Add(nodes.begin() + earlierNodes, nodes.end());
}

void ListBuffs(User& user, const Buff_List_Request&, Buff_List_Response& reply) {
    *reply.mutable_buffinfos() = user.save.buffs();
}

// Constructing this list is what registers the functions, so they can be found without being named
// elsewhere.
const Operations kOperations = {
    Serve<ProtocolType::Account_Info>(TellAccount),
    Serve<ProtocolType::Account_Create>(CreateAccount),
    Serve<ProtocolType::Account_Summary_Info>(Summarise<Account_Summary_Info_Request, Account_Summary_Info_Response>),
    Serve<ProtocolType::Auth_Summary_Info>(Summarise<Auth_Summary_Info_Request, Auth_Summary_Info_Response>),
    Serve<ProtocolType::Account_LevelUp>(RewardLevel),
    Serve<ProtocolType::Account_Update_Life>(CollectLife),
    Serve<ProtocolType::Account_Open_Area>(OpenArea),
    Serve<ProtocolType::Buff_List>(ListBuffs),
};

}  // namespace
}  // namespace Server
