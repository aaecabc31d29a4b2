// Reports moments of the game to analytics. Each has a token of its own, and a moment without one is not reported.
// The reports are static, and do nothing while the system does not exist.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/core/system_mono_base.h"

namespace Game {

class GameNetworkConfig;

// The keys of one kind of moment that are reported, as runs from the first to the last. A token is the table's letter
// and the key in five hexadecimal digits: six letters and digits, one for each key.
struct TokenTable {
    struct Run {
        Run(int only) : Run(only, only) {}
        Run(int first, int last, int step = 1) : first(first), last(last), step(step) {}
        bool Has(int key) const { return key >= first && key <= last && (key - first) % step == 0; }

        int first, last, step;
    };

    // Nothing for a key without a token.
    std::optional<std::string> operator[](int key) const;
    std::optional<std::string> operator[](const std::string& key) const;

    char letter;
    std::vector<Run> keys;
};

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

    // For the server type that every event names.
    Handle<GameNetworkConfig> gameNetConfig;

private:
    static void OnEventTracked(const std::string& token) {}
    static void OnEventFailed(const std::string& token) {}
    static void OnAppStartTracked() {}
    static void OnAppStartFailed(const std::string& message) {}
    static void OnDeferredDeepLink(const std::string& link) {}
    static void OnAttributionChanged(const std::string& network) {}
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

    static inline const TokenTable EnterLogTable{'e', {{0, 6}}};
    static inline const TokenTable TutorialLogTable{'t', {1, 2, 5, 7, 10, 11}};
    // Keyed by the store's product id, a text of six digits.
    static inline const TokenTable InappLogTable{'i',
                                                 {102001,
                                                  {104001, 104009},
                                                  {104101, 104105},
                                                  {104201, 104207},
                                                  {104301, 104310},
                                                  {105001, 105003},
                                                  {202002, 202011},
                                                  301003,
                                                  303002,
                                                  {305001, 305003}}};
    static inline const TokenTable UseCashLogTable{
        'c', {{201001, 201006}, 302001, 304001, 304002, {600002, 600004}, {999989, 999999}}};
    static inline const TokenTable AdLogTable{'a', {{0, 11}}};
    static inline const TokenTable AdLogUniqueTable{'u', {{0, 11}}};
    static inline const TokenTable UserLevelTable{'l', {{10, 200, 10}}};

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
