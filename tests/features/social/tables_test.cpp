/*
 * Checks word matching, season lookups by date and the state of new mails, with tables built from
 * inserted rows and models taken from the user.
 */
#include "features/social/models/mail_data_model.h"
#include "features/social/models/ranking_data_model.h"
#include "features/social/tables/bad_word_tables.h"
#include "features/social/tables/rank_tables.h"
#include "protocol/messages/Postbox.pb.h"
#include "tests/support/tables_fixture.h"

namespace Game {

using SocialTables = TablesFixture;

TEST_F(SocialTables, ForbiddenWordsAreFoundBehindSpacesAndForSomeLanguagesBehindSigns) {
    // The bracket in "(broken" is never closed, so that word is no valid pattern as it stands and
    // has to be matched as plain text.
    Insert("BadWord", "en, ko, ja", "('bilge', '바보', NULL), ('(broken', '', 'たこ')");
    const auto words = Build<BadWordTable>();
    // Spaces and letter case are ignored, and English words are sought under each language tried
    // here, even the unknown "xx". Signs and digits are skipped for en and ko but not for ja, so
    // "b.i.l.g.e" passes there. Korean words do not count under en.
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"my B i L g E", "ja", true}, {"b.i.l.g.e", "en", true}, {"b.i.l.g.e", "ja", false}, {"바1보", "ko", true},
        {"바보", "en", false},        {"たこ", "ja", true},      {"bilge", "xx", true},      {"", "ko", false},
    };
    for (const auto& [text, language, isBad] : cases) EXPECT_EQ(words->HasBadWord(text, true, language), isBad) << text;
}

TEST_F(SocialTables, APreviousSeasonExistsOnlyWhileOneRunsAndItsRewardLapses) {
    Insert("Rank", "ID, RankType, RankCheck_Date_Start, RankCheck_Date_End, Rank_Get_Reward_Period",
           "(1, 1, '2030-01-01', '2030-02-01', 3), (2, 1, '2030-02-01', '2030-03-01', 3), (3, 1, '2030-03-01', "
           "'2030-04-01', 3)");
    const auto seasons = Build<Rank_Table>();
    const auto previousAt = [&](const char* moment) {
        const auto season = seasons->GetPrevSeasonDataByTime(eRankType::Decoration, DateTime::Parse(moment).Ticks());
        return season ? season->ID : 0;
    };
    EXPECT_EQ(previousAt("2030-01-31"), 0);
    // Season 2 ends at the very moment season 3 starts. That moment belongs to season 3, so the
    // previous one is 2.
    EXPECT_EQ(previousAt("2030-03-01"), 2);
    // Season 3 has ended and none follows it, so there is no previous season either.
    EXPECT_EQ(previousAt("2030-04-01"), 0);

    const auto ranking = user->m_cRankingDataModel;
    // Season 2 ended on March 1 and its reward lasts 3 days, up to March 4. The clock stands just
    // before that, and at the moment itself the reward is gone.
    SetServerTime("2030-03-04", -1);
    EXPECT_FALSE(ranking->IsPrevRewardCollectable(eRankType::Decoration));
    ranking->m_dicMyPrevRankingInfos.At(eRankType::Decoration)->Set(eRankType::Decoration, 4, 100, false);
    EXPECT_TRUE(ranking->IsPrevRewardCollectable(eRankType::Decoration));
    SetServerTime("2030-03-04");
    EXPECT_FALSE(ranking->IsPrevRewardCollectable(eRankType::Decoration));
}

TEST_F(SocialTables, ASeasonDateThatIsNoDateIsTickZero) {
    // "soon" is no date at all, and February has no 30th day.
    Insert("Rank", "ID, RankType, RankCheck_Date_Start, RankCheck_Date_End", "(1, 1, 'soon', '2030-02-30')");
    const auto season = Build<Rank_Table>()->GetData(1);
    ASSERT_TRUE(season);
    EXPECT_EQ(season->RankCheck_Date_Start.Ticks(), 0);
    EXPECT_EQ(season->RankCheck_Date_End.Ticks(), 0);
}

TEST_F(SocialTables, OnlyAMailNeverSeenIsNewAndItsFishComesLast) {
    CommonLib::Protocol::Post post;
    post.set_rewardfishid(12);
    for (const int item : {2, 3}) post.add_rewards()->set_itemid(item);
    std::vector<Define_UI::eItemCategory> categories;
    for (const ItemType& entry : MailInfo(post).GetRewardItemType()) categories.push_back(entry.m_eItemCategory);
    using enum Define_UI::eItemCategory;
    // The fish comes last although it was set on the post before the items.
    EXPECT_EQ(categories, (std::vector{Wealth, Item, Fish}));

    const auto mails = user->m_cMailModel;
    // Mail 1 is noted locally as seen. Mail 3 is added twice and is no longer new the second time,
    // which leaves only mail 2.
    user->m_cMailLocalModel->Add(1);
    for (const int id : {1, 2, 3, 3}) mails->AddMail(id, MakeRef<MailInfo>(post));
    for (const auto& [id, mail] : mails->m_dicMails) EXPECT_EQ(mail->isNew, id == 2) << id;
}

}  // namespace Game
