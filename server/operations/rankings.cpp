// The two rankings, their season rewards, and the details shown with a profile.
#include "protocol/messages/Account2.pb.h"
#include "server/operation.h"

namespace Server {
namespace {

// Ranks the players by decoration or cleaning points, pays for past seasons and adds standings to
// a player's details. The ranking itself is not stored; each request gathers the scores and sorts
// them anew. What the save keeps is a player's result for a season, with its claimed mark. A
// reward passes from PreviousSeason, which picks the season, to SeasonResult, which fixes the
// place, to BandOf, which finds the matching rows.
constexpr int kPageSize = 20;
constexpr std::array kRankTypes = {eRankType::Decoration, eRankType::Pollutant};

// Points to a user of the current call and does not own it. StandingIn finds a player by comparing
// this address, so a copy of a User would count as unranked.
struct Line {
    const User* user;
    int score;
};

// The best first. Without a score a player is unranked.
std::vector<Line> Ranking(Call& call, eRankType type) {
    std::vector<Line> lines;
    for (const User* user : call.AllUsers()) {
        const int score = type == eRankType::Decoration ? user->DecoPoint() : user->save.cleaning().points();
        if (score > 0) lines.push_back({user, score});
    }
    // Equal scores keep the order in which AllUsers gave them and still get separate places: 50,
    // 50 and 30 become places 1, 2 and 3.
    std::ranges::stable_sort(lines, std::greater(), &Line::score);
    return lines;
}

RankRewardInfo StandingIn(const std::vector<Line>& ranking, eRankType type, const User& user) {
    RankRewardInfo standing;
    standing.set_ranktype(ToInt(type));
    if (const Line* line = FindBy(ranking, &Line::user, &user)) {
        // The distance from the start of the list is the index, and places count from 1. A player
        // who is not in the list keeps ranking 0, which SeasonResult takes as unranked.
        standing.set_ranking(static_cast<int>(line - ranking.data()) + 1);
        standing.set_score(line->score);
    }
    return standing;
}

eRankType RankTypeOf(int value) {
    Require(Contains(kRankTypes, static_cast<eRankType>(value)), Result::RANK_FAIL);
    return static_cast<eRankType>(value);
}

// Picks the season of this type that ended last, whatever the order of the rows. One that ends at
// this very moment does not yet count as over. Null if none has ended.
const Rows::Rank* PreviousSeason(const User& user, eRankType type) {
    const Rows::Rank* latest = nullptr;
    for (const auto* season : user.data.Where(&Rows::Rank::RankType, type)) {
        const Ticks end = ParseDate(season->RankCheck_Date_End);
        if (end < user.now && (!latest || end > ParseDate(latest->RankCheck_Date_End))) latest = season;
    }
    return latest;
}

// This server is not running when a season ends, so a player's result is fixed when it is first asked for while they
// are ranked. Null until then, and for ever for a season that was over before the account was made.
RankRewardInfo* SeasonResult(User& user, const Rows::Rank& season) {
    auto& results = *user.save.mutable_social()->mutable_seasons();
    // The lookup with [] below would create an empty entry, and the next request would take that
    // for a fixed result. So contains is asked first, and an entry is added only with a real
    // place.
    if (!results.contains(season.ID)) {
        if (!user.StartedBefore(ParseDate(season.RankCheck_Date_End))) return nullptr;
        const RankRewardInfo standing = StandingIn(Ranking(user.call, season.RankType), season.RankType, user);
        if (standing.ranking() == 0) return nullptr;
        results[season.ID] = standing;
    }
    // The pointer leads into the save, so the claimed mark that RewardSeason sets through it is
    // kept.
    return &results[season.ID];
}

// The rows of the narrowest band that holds the position.
std::vector<const Rows::Rank_Reward*> BandOf(const User& user, const Rows::Rank& season, int position) {
    // The map's order makes the choice: false sorts before true, so bands with an upper bound beat
    // open-ended ones, and then the smallest margin wins. Place 7 with bounds 10 and 50 gives
    // margins 3 and 43, so the band up to 10 is taken. Place 120 with Above 50 and Above 100 gives
    // 70 and 20, so the latter is. Rows with the same bound share a key and are returned together.
    std::map<std::pair<bool, int>, std::vector<const Rows::Rank_Reward*>> bands;
    for (const auto* row : user.data.Where(&Rows::Rank_Reward::RankGroup, season.RankRewardGroupID)) {
        const bool openEnded = row->RankCountCheckType == eRankCountCheckType::Above;
        const int margin = openEnded ? position - row->RankCountCheck : row->RankCountCheck - position;
        if (margin >= 0) bands[{openEnded, margin}].push_back(row);
    }
    Require(!bands.empty(), Result::RANK_REWARD_TABLE_GET_FAIL);
    return bands.begin()->second;
}

void FillLine(const Line& line, int position, RankUser& shown) {
    const Save& save = line.user->save;
    shown.set_uid(line.user->uid);
    shown.set_lev(save.level());
    shown.set_name(save.profile().name());
    shown.set_greeting(save.profile().greeting());
    shown.set_profileid(save.profile().picture());
    shown.set_frameid(save.profile().frame());
    shown.set_gender(save.profile().gender());
    shown.set_age(save.profile().age());
    shown.set_lastlogintimetick(save.login_time());
    shown.set_rank(position);
    shown.set_score(line.score);
}

void ListRanking(User& user, const Rank_List_Request& request, Rank_List_Response& reply) {
    const eRankType type = RankTypeOf(request.ranktype());
    const std::vector<Line> ranking = Ranking(user.call, type);
    for (int i = 0; i < std::ssize(ranking); ++i) {
        // Pages count from 0 and places from 1, so page 1 holds indexes 20 to 39, shown as places
        // 21 to 40. A page beyond the end stays empty, while the player's own standing is still
        // sent.
        if (i / kPageSize == request.pageindex()) FillLine(ranking[i], i + 1, *reply.add_userlist());
    }
    const RankRewardInfo own = StandingIn(ranking, type, user);
    reply.set_ranking(own.ranking());
    reply.set_score(own.score());
}

void TellPreviousSeasons(User& user, const PrevRank_Info_Request&, PrevRank_Info_Response& reply) {
    for (const eRankType type : kRankTypes) {
        const Rows::Rank* season = PreviousSeason(user, type);
        // A type without a finished season or a fixed result is left out of the reply, not sent as
        // an empty entry.
        if (const auto* result = season ? SeasonResult(user, *season) : nullptr) *reply.add_rankinfos() = *result;
    }
}

void RewardSeason(User& user, const PrevRank_Reward_Request& request, PrevRank_Reward_Response& reply) {
    const auto& season = Found(PreviousSeason(user, RankTypeOf(request.ranktype())), Result::RANK_REWARD_NOT_FIND_RANK);
    RankRewardInfo& result = Found(SeasonResult(user, season), Result::RANK_REWARD_NOT_FIND_RANK);
    // The division drops the part of a day. With a period of 7, a claim after 6 days and 23 hours
    // still counts as 6 and passes; after 7 full days it fails.
    const int64_t daysSinceEnd = (user.now - ParseDate(season.RankCheck_Date_End)) / kDay;
    Require(!result.isreward() && daysSinceEnd < season.Rank_Get_Reward_Period, Result::RANK_REWARD_CHECK_FAIL);
    result.set_isreward(true);
    for (const auto* row : BandOf(user, season, result.ranking())) {
        if (row->RankRewardType == eRankRewardType::Item) user.Give(row->RankRewardID, row->RankRewardCount);
        // The reply can name one building, so just the first decoration row of the band is given,
        // straight into storage. Item rows are all given.
        if (row->RankRewardType == eRankRewardType::Decoration && reply.buildinguid() == 0) {
            reply.set_buildinguid(user.AddBuilding(row->RankRewardID, Building2::STORAGE).buildinguid());
            reply.set_buildingid(row->RankRewardID);
        }
    }
}

void TellDetails(User& user, const Detail_Get_Request& request, Detail_Get_Response& reply) {
    const User& shown = user.call.GetUser(request.uid(), Result::FRIEND_NOT_FOUND_ACCOUNT);
    for (const Uid uid : shown.save.social().guests()) {
        // Guests whose account is no longer found are skipped.
        if (const User* guest = user.call.FindUser(uid)) *reply.add_recentguset() = guest->Summary(user);
    }
    // Unlike the list of past seasons, this sends an entry for both types, with place 0 where the
    // player is unranked.
    for (const eRankType type : kRankTypes) *reply.add_rankinfo() = StandingIn(Ranking(user.call, type), type, shown);
    *reply.mutable_likeinfos() = shown.save.social().likes();
}

const Operations kOperations = {
    Serve<ProtocolType::RANK_GET_LIST>(ListRanking),
    Serve<ProtocolType::RANK_PREV_INFO>(TellPreviousSeasons),
    Serve<ProtocolType::RANK_PREV_REWARD>(RewardSeason),
    Serve<ProtocolType::User_Detail_Info>(TellDetails),
};

}  // namespace
}  // namespace Server
