/*
 * Turns moments of the game into analytics events. A static report looks its key up in a token
 * table, Track drops it when the token or the system is missing, and AttributionLog adds the
 * common parameters and sends it. Purchases bypass Track because they also carry an amount and a
 * currency. Advert impressions arrive through the mediation system's event instead of a static
 * call.
 */
#include "bootstrap/services/log_collect_system.h"

#include "bootstrap/account/social_handler.h"
#include "bootstrap/config/game_network_config.h"
#include "bootstrap/services/mediation_system.h"
#include "data/player/account_model.h"
#include "data/player/user_database.h"
#include "platform/device/analytics.h"
#include "platform/text/parse.h"

namespace Game {
namespace {

constexpr const char* kAppToken = "nerovaworld0";

// Without a configuration the server name is sent as an empty text, and the event still goes out.
Analytics::Event MakeEvent(const std::string& token, const Handle<GameNetworkConfig>& config) {
    return {.token = token,
            .parameters = {{"BuildDeploy", config ? config->GetServerName() : ""},
                           {"user_id", std::to_string(SocialHandler::CurrentGameUID())},
                           {"version", Analytics::kVersion}}};
}

}  // namespace

std::optional<std::string> TokenTable::operator[](int key) const {
    // UserLevelTable holds the run 10 to 200 in steps of 10: level 30 passes and gives "l0001e",
    // while level 35 gives nothing. Five digits are enough for the largest key in the tables,
    // 999999, which becomes "cf423f".
    if (std::ranges::none_of(keys, [key](const Run& run) { return run.Has(key); })) return std::nullopt;
    return fmt::format("{}{:05x}", letter, key);
}

std::optional<std::string> TokenTable::operator[](const std::string& key) const {
    // Text that is not a number has no token. The product id "102001" is parsed and gives "i18e71"
    // from InappLogTable.
    const std::optional<int> number = TryParseInt(key);
    return number ? (*this)[*number] : std::nullopt;
}

// The service's answers are read and nothing more is done with them. The service here takes no app secret: the local
// stand-in proves nothing to anyone, and a secret written into the code would be no secret.
void AttributionLog::InitLog() {
    Analytics::Start({.appToken = kAppToken,
                      .environment = Analytics::Environment::Production,
                      .logLevel = Analytics::LogLevel::Suppress,
                      .sendInBackground = true,
                      .eventTracked = OnEventTracked,
                      .eventFailed = OnEventFailed,
                      .appStartTracked = OnAppStartTracked,
                      .appStartFailed = OnAppStartFailed,
                      .deferredDeepLink = OnDeferredDeepLink,
                      .attributionChanged = OnAttributionChanged});
    // Kept for MakeEvent, which reads the server name anew for each event, so a server chosen
    // later is still reported correctly.
    gameNetConfig = Framework::GetConfiguration<GameNetworkConfig>();
}

void AttributionLog::TrackLog(const std::string& token) {
    Analytics::Track(MakeEvent(token, gameNetConfig));
}

void AttributionLog::TrackLogRevenue(const std::string& token, double amount, const std::string& currency) {
    Analytics::Event event = MakeEvent(token, gameNetConfig);
    event.revenue = amount;
    event.currency = currency;
    Analytics::Track(event);
}

void LogCollectSystem::Initialize() {
    // Analytics starts before the listener is added, so an impression cannot reach it first.
    attributionLog.InitLog();
    _AddEventListener();
}

void LogCollectSystem::_OnAddEventListener() {
    // The mediation system has to exist by the time the listeners are added; otherwise impressions
    // are not reported.
    if (const auto adverts = Framework::GetSystem<MediationSystem>()) {
        adverts->ImpressionEvent.Add(this, &LogCollectSystem::OnImpression);
    }
}

void LogCollectSystem::_OnRemoveEventListener() {
    if (const auto adverts = Framework::GetSystem<MediationSystem>()) adverts->ImpressionEvent.RemoveAll(this);
}

void LogCollectSystem::_OnApplicationPause(bool pauseStatus) {
    Analytics::SetPaused(pauseStatus);
}

void LogCollectSystem::OnImpression(const std::string& data) {
    Analytics::TrackAdRevenue("mediation", data);
}

void LogCollectSystem::Track(const std::optional<std::string>& token) {
    const auto system = Framework::GetSystem<LogCollectSystem>();
    if (system && token) system->attributionLog.TrackLog(*token);
}

void LogCollectSystem::EnterLog(EnterLogType type) {
    Track(EnterLogTable[ToInt(type)]);
}

void LogCollectSystem::LogTutorialCompleat(int tutorialid) {
    Track(TutorialLogTable[tutorialid]);
}

void LogCollectSystem::LevelUp(int level) {
    Track(UserLevelTable[level]);
}

// The price loses its fraction before it is sent: 4.99 is reported as 4, with the store's currency
// code beside it. An id without a token sends nothing.
void LogCollectSystem::BuyInapp(const Product& item, const std::string& inappid) {
    const auto system = Framework::GetSystem<LogCollectSystem>();
    const auto token = InappLogTable[inappid];
    if (!system || !token) return;
    system->attributionLog.TrackLogRevenue(*token, std::trunc(item.localizedPrice), item.isoCurrencyCode);
}

void LogCollectSystem::UseCash(int shopid) {
    Track(UseCashLogTable[shopid]);
}

// One advert sends two events, for example "a00001" and "u00001" for Summon. Both tables cover 0
// to 11, the twelve values of AdShowType, so a new value needs its key in each.
void LogCollectSystem::AdSHow(AdShowType type) {
    const auto token = AdLogTable[ToInt(type)];
    if (!token) return;
    Track(token);
    Track(AdLogUniqueTable[ToInt(type)]);
}

// Compares with the total the account still holds, so it has to run before the reply is stored
// there. With 500 held, a reply of 450 is reported and a reply of 500 is not.
void LogCollectSystem::UseCashWhenChanged(int shopid, int newCashTotal) {
    const auto database = UserDB();
    if (database && database->account->userCash != newCashTotal) UseCash(shopid);
}

}  // namespace Game
