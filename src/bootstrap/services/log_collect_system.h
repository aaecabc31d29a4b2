// Reports moments of the game to analytics. Each has a token of its own, and a moment without one is not reported.
// The reports are static, and do nothing while the system does not exist.
#pragma once

#include <optional>
#include <string>

#include "framework/core/system_mono_base.h"

namespace Game {

class LogBase {
public:
    virtual ~LogBase() = default;
    virtual void InitLog() {}
    virtual void TrackLog(const std::string& token) {}
};

// Every event names the server type, the player and the service's version.
class AttributionLog : public LogBase {
public:
    void InitLog() override;
    void TrackLog(const std::string& token) override;
    void TrackLogRevenue(const std::string& token, double amount, const std::string& currency);
};

class LogCollectSystem : public SystemMonoBase {
public:
    enum class EnterLogType {
        GameStart,
        LoadingStart,
        LoginPopup,
        Clause,
        IndicatorStart,
        IndicatorEnd,
        TutorialStart
    };
    enum class AdShowType {
        Expedition,
        Summon,
        Production,
        BuyETC,
        Giftbox,
        Attendanceguage,
        Attendancereward,
        Pollution,
        IceLandmark,
        LightTower,
        ChargeCleanPoint,
        RewardAcquisition_Attendance,
    };

    // A product of the phone's store.
    struct Product {
        double localizedPrice = 0;
        std::string isoCurrencyCode;
    };

    // What UseCash takes beside shop ids.
    static constexpr int Cash_EventPassBuyPoint = 999989;
    static constexpr int Cash_ChargeCleanPoint = 999990;
    static constexpr int Cash_FishRecipeMaterialBuy = 999991;
    static constexpr int Cash_ExpeditionTime = 999992;
    static constexpr int Cash_FishCreateTime = 999993;
    static constexpr int Cash_FactoryCreateTime = 999994;
    static constexpr int Cash_StorageUpgrade = 999996;
    static constexpr int Cash_GiantCalm = 999997;
    static constexpr int Cash_RandomShopRefresh = 999998;
    static constexpr int Cash_RandomShopBuy = 999999;

    void Initialize() override;

    static void EnterLog(EnterLogType type);
    static void LogTutorialCompleat(int tutorialid);
    static void LevelUp(int level);
    static void BuyInapp(const Product& item, const std::string& inappid);
    static void UseCash(int shopid);
    // Only when the premium total of a reply differs from the account's.
    static void UseCashWhenChanged(int shopid, int newCashTotal);
    // An advert has been watched to its end.
    static void AdSHow(AdShowType type);
    static void TutorialCamera() {}

protected:
    void _OnAddEventListener() override;
    void _OnRemoveEventListener() override;
    void _OnApplicationPause(bool pauseStatus) override;

private:
    static void Track(const std::optional<std::string>& token);
    void OnImpression(const std::string& data);

    AttributionLog attributionLog;
};

}  // namespace Game
