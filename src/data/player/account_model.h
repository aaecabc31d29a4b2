// The player's account as the server last reported it, and what its buffs add to yields.
//
//     const int level = UserAccount()->userLv;
//
// The setters only store, and those of the balances count the totals that they take. Once the field runs, totals,
// experience and the environment are set through UserAccountSystem, which also tells quests and the money bar.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "data/player/account.h"
#include "data/rows/enums.h"
#include "framework/core/data_model.h"
#include "framework/core/map_container.h"
#include "framework/core/object.h"

namespace CommonLib::Protocol {
class BuffInfo;
class EventPass_Info_Response;
class ProductCount;
}  // namespace CommonLib::Protocol

namespace Game {

namespace Protocol = CommonLib::Protocol;

class AchievementInstData;
class AchievementTable;
class BuffTable;
class UserDatabase;

// The balances whose totals replies bring: the five currencies first, then the experience.
enum class eBalance { Life, Cash, AO, Coral, Seaweed, Exp };
struct ExpeditionData;
struct ExpeditionMapData;

// Which buffs count: all, those of decorations, or the rest.
enum class eLifeBuffType { All, Deco, Buff };

class AccountModel : public IDataModel {
public:
    struct TriggerBannerData {
        int64_t triggerBannerTick = 0;  // when the offer ends
        eShowConditionType triggerConditionType = eShowConditionType::None;
        int triggerValue = 0;
    };

    struct cNotiBuffInfo {
        int buffIconID = 0;
        std::string nameString;  // a text key
    };

    struct EventPassDatas {
        int eventID = 0;
        int64_t dailyNextUpdateTick = 0;
        // The levels whose reward has been taken.
        std::vector<int> rewardNormals;
        std::vector<int> rewardPremiums;
        bool isPremiumPurchased = false;
    };

    using Buffs = MapContainer<int, Ref<Protocol::BuffInfo>>;
    using ShopCounters = MapContainer<int, Ref<Protocol::ProductCount>>;

    // Keeps the tables that the queries read; they exist, still empty, before the databases are made.
    void Initialize() override;
    void Reset() override {}

    // Identity and profile
    void SetNewAccount(bool isNew) { IsNew = isNew; }
    void SetAccountID(const AccountID& id) { accountID = id; }
    void SetProfileID(int newProfileID, int newFrameID, int newGender, int newAge);
    void SetProfileIconUsable(bool isUsable) { profileIconUsable = isUsable; }
    void SetWorldName(const std::string& name) { worldName = name; }
    void SetGreeting(const std::string& text) { greeting = text; }
    void SetNameChanged(int times) { nameChanged = times; }
    void SetInviteCode(const std::string& code) { inviteCode = code; }
    void SetHeart(int count) { heart = count; }
    void SetShareFishID(int fishID) { shareFishID = fishID; }
    void SetSocialPoint(int points) { socialPoint = points; }

    // Progress
    void SetUserLevel(int level);
    void SetLevelUP(bool isPending) { isLevelUp = isPending; }
    void SetUserExp(int total) { TakeTotal(userExp, total, eBalance::Exp); }
    void SetUserLevelupExp(int exp) { userLevelupExp = exp; }
    void SetUserPopulation(int count) { userPopulation = count; }
    void SetOpenArea(int count) { openArea = count; }
    void SetStoneLevel(int level) { stoneLevel = level; }
    void SetThemes(std::vector<int> owned) { themes = std::move(owned); }

    // Totals, and the limits that the money bar shows them against. The setters of the balances take totals from the
    // server and count them: a reply whose totals are paid out later (HeldTotals) learns from the count whether a
    // newer total, which already holds its change, came in the meantime. A change on top of a balance is written to
    // its field.
    void SetUserLife(int total) { TakeTotal(userLife, total, eBalance::Life); }
    void SetUserCash(int total) { TakeTotal(userCash, total, eBalance::Cash); }
    void SetUserAO(int total) { TakeTotal(userNerovaOrganic, total, eBalance::AO); }
    void SetUserCoral(int total) { TakeTotal(userCoral, total, eBalance::Coral); }
    void SetUserSeaweed(int total) { TakeTotal(userSeaweeds, total, eBalance::Seaweed); }
    uint32_t TotalsTaken(eBalance balance) const { return totalsTaken.at(static_cast<size_t>(balance)); }
    void SetUserDecoPoint(int total) { userDecoPoint = total; }
    void SetUserLifeLimit(int limit) { userLifeLimit = limit; }
    void SetUserCashLimit(int limit) { userCashLimit = limit; }
    void SetUserOrganiLimit(int limit) { userNerovaOrganicLimit = limit; }
    void SetUserCoralLimit(int limit) { userCoralLimit = limit; }
    void SetUserSeaweedLimit(int limit) { userSeaweedsLimit = limit; }
    void SetUserDecoPointLimit(int limit) { userDecoPointLimit = limit; }

    // The environment
    void SetFishAir(int total) { fishAir = total; }
    void SetBuildingAir(int total) { buildingAir = total; }
    void SetBuildingTemperature(int total) { buildingTemperature = total; }
    void SetBuildingClean(int total) { buildingClean = total; }
    void SetAreaAir(int total) { areaAir = total; }
    void SetAreaTemprature(int total) { areaTemperature = total; }
    void SetAreaClean(int total) { areaClean = total; }
    int userEnableAirCount() const { return buildingAir + areaAir; }
    // The air that the fish leave free.
    int userAir() const { return userEnableAirCount() - fishAir; }
    int userTemperature() const { return buildingTemperature + areaTemperature; }
    int userClean() const { return buildingClean + areaClean; }
    // The total of a currency, or 0 for an item type that is kept elsewhere.
    int GetAssetCount(eItemType type) const;
    // The grade of a clean value: 0 normal, 1 warning, 2 danger.
    static int GetCleanState(int cleanValue);

    // Timers and offers
    void SetLifeUpdateTimeTick(int64_t tick) { lifeUpdateTimeTick = tick; }
    void SetAdCount(int count) { adCount = count; }
    void SetAdLastUpdateTime(int64_t tick) { adLastUpdateTime = tick; }
    void SetDeruvShopRewardTime(int64_t tick) { deruvRewardTime = tick; }
    void SetActiveTriggerBanner(int64_t endTime, int conditionType, int triggerValue);
    void ClearActiveTriggerBanner() { currTriggerBannerData = nullptr; }
    // Null when no pass runs. Also replaces the pass's challenges in the quest model.
    void SetEventPassData(const Protocol::EventPass_Info_Response* reply);

    // How often each product of the shop has been bought
    void SetShopNetData(const Protocol::ProductCount& counter);
    // Replaces all counters.
    void SetShopNetDataAddRange(const auto& counters) {
        netShopDataDic.Clear();
        for (const auto& counter : counters) SetShopNetData(counter);
    }
    void RemoveNetData(int shopID) { netShopDataDic.Remove(shopID); }

    // Expeditions
    Ref<ExpeditionData> GetExpeditionData(int zoneID) const { return expeditionDic.Get(zoneID); }
    // Adds an empty record for a zone without one.
    Ref<ExpeditionMapData> GetExpeditionMap(int expeditionID);
    void AddExpeditionMap(int expeditionID, int questStar, int questCount, int sellFishCount);
    int GetExpeditionStar() const;

    // Buffs. A stored buff replaces the one with its id; ReplaceBuffs drops all the others too.
    void StoreBuff(const Protocol::BuffInfo& buff);
    void StoreBuffs(const auto& buffs) {
        for (const auto& buff : buffs) StoreBuff(buff);
    }
    void ReplaceBuffs(const auto& buffs) {
        BuffInfoDic.Clear();
        StoreBuffs(buffs);
    }
    // Those that have not expired. All further questions are about these.
    Buffs GetAvailableBuffDic() const;
    std::vector<Ref<Protocol::BuffInfo>> GetBuffKind(eBuffKindType kind) const;
    int GetBuffCount(eBuffType type) const;
    bool HasAdSkipBuff() const { return GetBuffCount(eBuffType::AD_Skip) > 0; }
    // Each gives the bonus alone, which the caller adds to the base.
    int GetLifeProductBuff(int baseVal, eLifeBuffType filter = eLifeBuffType::All) const;
    int GetLifeStorageBuff(int baseVal) const;
    int GetAOProductBuff(int baseVal, eLifeBuffType filter = eLifeBuffType::All) const;
    int GetFarmlandProductBuff(int baseVal, eItemType itemType, eLifeBuffType filter = eLifeBuffType::All) const;
    float GetAOProductBuffPercent() const;
    float GetFarmlandProductBuffPercent(eItemType itemType) const;
    // The bonus by source, for tooltips.
    std::string GetLifeProductBuffToString(int baseVal) const;
    std::string GetLifeStorageBuffToString(int baseVal) const;

    bool IsNew = false;   // created during this login
    AccountID accountID;  // the world name at login
    UserID userID = 0;
    int profileID = 0;
    int frameID = 0;
    int gender = 0;
    int age = 0;
    bool profileIconUsable = false;
    std::string worldName;
    std::string greeting;
    int nameChanged = 0;
    std::string inviteCode;
    int heart = 0;
    int shareFishID = 0;
    int socialPoint = 0;

    int userLv = 0;
    bool isLevelUp = false;  // the level has risen, and the player has not been shown yet
    int userExp = 0;
    int userLevelupExp = 0;
    int userPopulation = 0;
    int systemMaxPopulation = 0;
    int openArea = 0;
    int stoneLevel = 0;
    std::vector<int> themes;

    int userLife = 0;
    int userCash = 0;
    int userNerovaOrganic = 0;  // AO
    int userCoral = 0;
    int userSeaweeds = 0;
    int userDecoPoint = 0;
    int userPrevDecoPoint = 0;  // the points that the main screen last acknowledged
    int userLifeLimit = 0;
    int userCashLimit = 0;
    int userNerovaOrganicLimit = 0;
    int userCoralLimit = 0;
    int userSeaweedsLimit = 0;
    int userDecoPointLimit = 0;

    int fishAir = 0;
    int buildingAir = 0;
    int buildingTemperature = 0;
    int buildingClean = 0;
    int areaAir = 0;
    int areaTemperature = 0;
    int areaClean = 0;
    int userAirMaxLimit = 9'999'999;
    int userClenMaxLimit = 9'999'999;

    int64_t lifeUpdateTimeTick = 0;  // the last harvest at the stone
    int adCount = 0;                 // adverts that may be watched now
    int64_t adLastUpdateTime = 0;
    int64_t deruvRewardTime = 0;  // the last free reward of the shop
    int64_t MapGachaUpdateTimeTick = 0;
    int MapGachaCount = 0;
    int ExpeditionMapLevel = 0;
    Ref<TriggerBannerData> currTriggerBannerData;

    bool IsViewingMode = false;
    bool bgmSoundOn = false;
    bool effectSoundOn = false;
    bool stoneTalkOn = false;

    ShopCounters netShopDataDic;
    MapContainer<int, int> userFishHouseCountDic;
    MapContainer<int, Ref<ExpeditionData>> expeditionDic;
    MapContainer<int, Ref<ExpeditionMapData>> expeditionMapDic;
    MapContainer<eAchievementType, Ref<AchievementInstData>> AchievementDic;
    Buffs BuffInfoDic;
    // The buffs just bought, to be announced when the shop closes.
    MapContainer<int, cNotiBuffInfo> NotiBuffInfo;
    MapContainer<int, Ref<EventPassDatas>> userEventPassData;
    Ref<BuffTable> buffTable;
    Ref<AchievementTable> achievementTable;
    // The owning database, found the first time a buff query or the event pass needs it.
    mutable WeakRef<UserDatabase> userDB;

private:
    UserDatabase& Database() const;
    // The server's clock, which decides whether a timed buff has run out.
    int64_t Now() const;
    void TakeTotal(int& field, int total, eBalance balance) {
        field = total;
        ++totalsTaken.at(static_cast<size_t>(balance));
    }

    std::array<uint32_t, static_cast<size_t>(eBalance::Exp) + 1> totalsTaken{};
};

// The account of the user database.
Ref<AccountModel> UserAccount();

}  // namespace Game
