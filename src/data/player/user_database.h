// The client's copy of the player's state: one of each player model. The login fills it, replies keep it current, and
// a reboot replaces it.
#pragma once

#include "data/player/account.h"
#include "framework/core/object.h"
#include "framework/core/system_base.h"

namespace Game {

class AccountModel;
class AttendanceDataModel;
class BoxDataModel;
class CommunityDataModel;
class EnvironmentModel;
class ExpandAreaModel;
class MailDataModel;
class MailLocalDataModel;
class QuestDataModel;
class RandomShopDataModel;
class RankingDataModel;
class TutorialDataModel;
class User_HouseModel;
class UserBreedModel;
class userMapDataModel;
class UserProductionModel;

class UserDatabase : public GameDatabaseBase {
public:
    UserDatabase();

    void SetNetUserData(const NetUserData& summary) { *myUserData = summary; }

    Ref<User_HouseModel> userHouseModel;
    Ref<AccountModel> account;
    Ref<userMapDataModel> user_MapDataModel;
    Ref<UserProductionModel> user_ProductionModel;
    Ref<EnvironmentModel> environmentModel;
    Ref<QuestDataModel> questModel;
    Ref<ExpandAreaModel> expandAreaModel;
    Ref<ExpandAreaModel> targetExpandAreaModel;
    Ref<UserBreedModel> userBreedModel;
    Ref<CommunityDataModel> communityDataModel;
    Ref<BoxDataModel> boxDataModel;
    Ref<MailDataModel> m_cMailModel;
    Ref<MailLocalDataModel> m_cMailLocalModel;
    Ref<TutorialDataModel> m_cTutorialDataModel;
    Ref<AttendanceDataModel> m_cAttendanceDataModel;
    Ref<RandomShopDataModel> m_cRandomShopDataModel;
    Ref<RankingDataModel> m_cRankingDataModel;
    Ref<NetUserData> myUserData;
};

// The registered user database. UserAccount(), UserHouse() and UserMap() reach its three busiest models directly.
Ref<UserDatabase> UserDB();

}  // namespace Game
