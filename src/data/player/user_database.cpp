/*
 * Builds the whole set of player models in one constructor and hands the finished database out
 * through the framework.
 */
#include "data/player/user_database.h"

#include "data/player/account_model.h"
#include "data/player/user_house_model.h"
#include "data/player/user_map_data_model.h"
#include "data/player/user_production_model.h"
#include "features/events/models/attendance_data_model.h"
#include "features/fish/models/user_breed_model.h"
#include "features/quests/models/quest_data_model.h"
#include "features/quests/models/tutorial_data_model.h"
#include "features/shop/models/box_data_model.h"
#include "features/shop/models/random_shop_data_model.h"
#include "features/social/models/community_data_model.h"
#include "features/social/models/mail_data_model.h"
#include "features/social/models/ranking_data_model.h"
#include "field/entities/models/environment_model.h"
#include "field/map/models/expand_area_model.h"
#include "framework/core/framework.h"

namespace Game {

// Fills each model reference, so code that holds the database can use its models at once.
UserDatabase::UserDatabase() {
    userHouseModel = MakeRef<User_HouseModel>();
    account = MakeRef<AccountModel>();
    // Runs while environmentModel and the other models below are still null, so this Initialize
    // must not depend on them.
    account->Initialize();
    user_MapDataModel = MakeRef<userMapDataModel>();
    user_ProductionModel = MakeRef<UserProductionModel>();
    environmentModel = MakeRef<EnvironmentModel>();
    questModel = MakeRef<QuestDataModel>();
    expandAreaModel = MakeRef<ExpandAreaModel>();
    // A second object of the same class, so changes to it do not show in expandAreaModel.
    targetExpandAreaModel = MakeRef<ExpandAreaModel>();
    userBreedModel = MakeRef<UserBreedModel>();
    communityDataModel = MakeRef<CommunityDataModel>();
    boxDataModel = MakeRef<BoxDataModel>();
    m_cMailModel = MakeRef<MailDataModel>();
    m_cMailLocalModel = MakeRef<MailLocalDataModel>();
    m_cTutorialDataModel = MakeRef<TutorialDataModel>();
    m_cAttendanceDataModel = MakeRef<AttendanceDataModel>();
    m_cRandomShopDataModel = MakeRef<RandomShopDataModel>();
    m_cRankingDataModel = MakeRef<RankingDataModel>();
    // Has to exist before SetNetUserData, which assigns through this reference.
    myUserData = MakeRef<NetUserData>();
}

// Looks the database up on each call. A reference kept across a reboot would still point at the
// replaced one, so ask again rather than store it.
Ref<UserDatabase> UserDB() {
    return Framework::GetGameDatabase<UserDatabase>();
}

}  // namespace Game
