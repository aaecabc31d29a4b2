// Cleaning the random pollutants of a friend's field.
#include "server/operation.h"
#include "server/operations/pollution.h"

namespace Server {
namespace {

constexpr int kNewsKept = 50;

// Both replies that show a field have these same setters, so one template fills them from the
// owner's save.
template <class Reply>
void FillField(const User& owner, const User& visitor, Reply& reply) {
    const CleaningSave& cleaning = owner.save.cleaning();
    reply.set_cleanlastupdateticks(cleaning.regrow_time());
    *reply.mutable_friends() = HelpersOf(owner, visitor);
    for (const CleanRandom& pollutant : cleaning.random_nodes()) {
        FriendClean& node = *reply.add_randomnodes();
        node.set_nodeid(pollutant.nodeid());
        node.set_pollutantid(pollutant.pollutantid());
        // A value of 0 means that no friend has cleaned this pollutant yet.
        node.set_frienduid(pollutant.frienduid());
        // This marks the pollutant the owner is working on, which Clean refuses to visitors.
        node.set_ownerstatus(pollutant.nodeid() == cleaning.job_node());
    }
}

void TellField(User& user, const Friend_Clean_Info_Request& request, Friend_Clean_Info_Response& reply) {
    FillField(user.call.GetUser(request.gameuid(), Result::FRIEND_CLEAN_INFO_FAIL_TO_LOAD_CLEAN), user, reply);
}

void CreateRandom(User& user, const Friend_Clean_Create_Request& request, Friend_Clean_Create_Response& reply) {
    User& owner = user.call.GetUser(request.gameuid(), Result::FRIEND_CLEAN_CREATE_FAIL_TO_LOAD_CLEAN);
    // The pollutants grow in the owner's save, not the visitor's, and must do so before FillField
    // copies them to the reply.
    Regrow(owner, request.emptynode());
    FillField(owner, user, reply);
}

void SpendHelp(User& user) {
    CleaningSave& cleaning = *user.save.mutable_cleaning();
    Require(cleaning.helps() > 0, Result::FRIEND_CLEAN_FAIL_TO_SUB_COUNT);
    // The recharge clock starts when the count leaves its maximum. With a maximum of 5, going from
    // 5 to 4 sets it, while going from 4 to 3 leaves the running clock alone. The test must
    // therefore come before the count is lowered.
    if (cleaning.helps() >= user.data.Constant(eConstantType::Purification_Charge_Max))
        cleaning.set_help_time(user.now);
    cleaning.set_helps(cleaning.helps() - 1);
}

void TellOwner(User& owner, const CleanRandom& cleaned) {
    auto& news = *owner.save.mutable_cleaning()->mutable_news();
    // New entries are added at the end, so the first one is the oldest and makes room.
    if (news.size() >= kNewsKept) news.erase(news.begin());
    VisitHistory& entry = *news.Add();
    // The entry belongs to the owner's list, so its id is drawn from the owner and not from the
    // visitor.
    entry.set_visituid(owner.NextUid());
    entry.set_frienduid(cleaned.frienduid());
    entry.set_pollutantid(cleaned.pollutantid());
}

void Clean(User& user, const Friend_Clean_Request& request, Friend_Clean_Response& reply) {
    Require(user.HasFriend(request.gameuid()), Result::FRIEND_NOT_FOLLOW);
    User& owner = user.call.GetUser(request.gameuid(), Result::FRIEND_CLEAN_FAIL_TO_LOAD_VISIT);
    CleaningSave& field = *owner.save.mutable_cleaning();
    // A pollutant that is gone was cleaned since the visit began, too.
    CleanRandom* pollutant = FindBy(*field.mutable_random_nodes(), &CleanRandom::nodeid, request.nodeid());
    // This comes before SpendHelp, so a visitor who is too late loses no help.
    Require(pollutant && pollutant->frienduid() == 0 && field.job_node() != request.nodeid(),
            Result::FRIEND_CLEAN_ALREADY_CLEANING);
    SpendHelp(user);
    // The pollutant is marked, not removed, which keeps other friends from cleaning it too.
    // TellOwner reads the friend from this mark, so it has to be set first.
    pollutant->set_frienduid(user.uid);
    TellOwner(owner, *pollutant);

    const auto& row = user.data.Get<Rows::World_Pollutant>(pollutant->pollutantid());
    // From here on the visitor's own save is changed, while the mark and the news went to the
    // owner's.
    CleaningSave& own = *user.save.mutable_cleaning();
    own.set_points(own.points() + row.Clean_Point);
    GiveFinds(user, row.Visit_Reward_Item_IDs, row.Visit_Reward_Item_IDs_01);
    user.Record(eQuestType::Clean_Friend_Pollutant_All);
    // Read after SpendHelp, so the client gets the helps that are left and the clock as it now
    // runs.
    reply.set_cleanhelpcount(own.helps());
    reply.set_cleanhelpcountlastupdateticks(own.help_time());
}

const Operations kOperations = {
    Serve<ProtocolType::Friend_Clean_Info>(TellField),
    Serve<ProtocolType::Friend_Clean_Create>(CreateRandom),
    Serve<ProtocolType::Friend_Clean>(Clean),
};

}  // namespace
}  // namespace Server
