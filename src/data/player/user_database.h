// The client's copy of the player's state: one of each player model. The login fills it, replies keep it current, and
// a reboot replaces it.
#pragma once

#include "framework/core/object.h"
#include "framework/core/system_base.h"

namespace Game {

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
class UserBreedModel;

class UserDatabase : public GameDatabaseBase {
public:
    UserDatabase();

    // TODO(data): userHouseModel, account (initialised at once), user_MapDataModel and user_ProductionModel come
    // first, myUserData and SetNetUserData last.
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
};

// The registered user database.
Ref<UserDatabase> UserDB();

}  // namespace Game
