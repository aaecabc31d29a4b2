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

// The keys that are reported, as runs from the first to the last. A token is the table's letter and the key in five
// hexadecimal digits.
struct TokenTable {
    struct Run {
        Run(int only) : Run(only, only) {}
        Run(int first, int last, int step = 1) : first(first), last(last), step(step) {}
        bool Has(int key) const { return key >= first && key <= last && (key - first) % step == 0; }

        int first, last, step;
    };

    std::optional<std::string> operator[](int key) const {
        if (std::ranges::none_of(keys, [key](const Run& run) { return run.Has(key); })) return std::nullopt;
        return fmt::format("{}{:05x}", letter, key);
    }

    char letter;
    std::vector<Run> keys;
};

const TokenTable kEnterLogTable{'e', {{0, 6}}};
const TokenTable kTutorialLogTable{'t', {1, 2, 5, 7, 10, 11}};
const TokenTable kUseCashLogTable{'c', {{201001, 201006}, 302001, 304001, 304002, {600002, 600004}, {999989, 999999}}};
const TokenTable kAdLogTable{'a', {{0, 11}}};
const TokenTable kAdLogUniqueTable{'u', {{0, 11}}};
const TokenTable kUserLevelTable{'l', {{10, 200, 10}}};
const TokenTable kInappLogTable{'i',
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

Analytics::Event MakeEvent(const std::string& token) {
    return {.token = token,
            .parameters = {{"BuildDeploy", Framework::GetConfiguration<GameNetworkConfig>()->GetServerName()},
                           {"user_id", std::to_string(SocialHandler::CurrentGameUID())},
                           {"version", Analytics::kVersion}}};
}

}  // namespace

void AttributionLog::InitLog() {
    Analytics::Start(kAppToken);
}

void AttributionLog::TrackLog(const std::string& token) {
    Analytics::Track(MakeEvent(token));
}

void AttributionLog::TrackLogRevenue(const std::string& token, double amount, const std::string& currency) {
    Analytics::Event event = MakeEvent(token);
    event.revenue = amount;
    event.currency = currency;
    Analytics::Track(event);
}

void LogCollectSystem::Initialize() {
    attributionLog.InitLog();
    _AddEventListener();
}

void LogCollectSystem::_OnAddEventListener() {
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
    Track(kEnterLogTable[ToInt(type)]);
}

void LogCollectSystem::LogTutorialCompleat(int tutorialid) {
    Track(kTutorialLogTable[tutorialid]);
}

void LogCollectSystem::LevelUp(int level) {
    Track(kUserLevelTable[level]);
}

void LogCollectSystem::BuyInapp(const Product& item, const std::string& inappid) {
    const auto system = Framework::GetSystem<LogCollectSystem>();
    const auto token = kInappLogTable[TryParseInt(inappid).value_or(0)];
    if (!system || !token) return;
    system->attributionLog.TrackLogRevenue(*token, std::trunc(item.localizedPrice), item.isoCurrencyCode);
}

void LogCollectSystem::UseCash(int shopid) {
    Track(kUseCashLogTable[shopid]);
}

void LogCollectSystem::AdSHow(AdShowType type) {
    Track(kAdLogTable[ToInt(type)]);
    Track(kAdLogUniqueTable[ToInt(type)]);
}

void LogCollectSystem::UseCashWhenChanged(int shopid, int newCashTotal) {
    const auto database = UserDB();
    if (database && database->account->userCash != newCashTotal) UseCash(shopid);
}

}  // namespace Game
