#include "features/events/push/local_push.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "bootstrap/config/game_config.h"
#include "bootstrap/config/setting_data_model.h"
#include "bootstrap/services/mediation_system.h"
#include "bootstrap/services/native_system.h"
#include "data/player/account_model.h"
#include "data/player/net_fish_data.h"
#include "data/player/user_database.h"
#include "data/player/user_house_model.h"
#include "data/tables/push_rule_table.h"
#include "features/environment/models/expedition_data.h"
#include "features/environment/tables/expedition_zone_tables.h"
#include "features/fish/models/fish_model.h"
#include "features/production/tables/building_table.h"
#include "features/shop/models/box_data_model.h"
#include "features/shop/models/random_shop_data_model.h"
#include "features/shop/tables/shop_table.h"
#include "field/entities/models/environment_model.h"
#include "field/entities/models/game_mode_model.h"
#include "field/entities/world/game_loading_system.h"
#include "field/entities/world/nerova_game_mode_core.h"
#include "framework/util/std.h"
#include "platform/device/preferences.h"
#include "platform/text/date_time.h"
#include "platform/text/parse.h"
#include "protocol/messages/Store.pb.h"
#include "ui/text/local_string.h"

namespace Game {
namespace {

constexpr int kSecondBoxShop = 600002;
constexpr int kLastFirstGradeIndex = 5;

using Index = LocalPush::ePushIndex;

bool IsParameterKind(ePushType type) {
    return type == ePushType::LandmarkTime || type == ePushType::ExpeditionEnd;
}

Index LandmarkIndex(eLandmarkContentsType kind) {
    switch (kind) {
        case eLandmarkContentsType::Lighthouse:
            return Index::LandmarkTime5;
        case eLandmarkContentsType::Icecrystal:
            return Index::LandmarkTime4;
        default:
            return Index::LandmarkTime1;
    }
}

// Grades 2 to 7 have ids of their own; any other grade shares the first one's.
int ExpeditionIndex(int grade) {
    return grade >= 2 && grade <= 7 ? grade + 4 : kLastFirstGradeIndex;
}

bool ParseBool(const std::string& text) {
    std::string lower = text;
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower == "true";
}

}  // namespace

Handle<LocalPush> LocalPush::Get() {
    return Framework::GetSystem<LocalPush>();
}

std::string LocalPush::PreferenceKey(ePushType type) {
    return STD::Format("{0}_{1}", "LocalPushKey", EnumName(type));
}

std::string LocalPush::ScheduleText(const std::vector<PushData>& list, int64_t unixNow) {
    std::string text;
    for (const PushData& push : list) {
        if (!text.empty()) text += '&';
        const auto firing = static_cast<int32_t>(unixNow + push.remainsec);
        text += STD::Format("{0},{1},{2},{3}", push.index, firing, push.title, push.description);
    }
    return text;
}

// ---------------------------------------------------------------------------------------------------------------
// Start and the switches

void LocalPush::Initialize() {
    isGameScene = false;
    gameClientConfig = Framework::GetConfiguration<GameClientConfig>();
    minFireTime = 2;
    initializePlatform = [this] { Initialize_AOS(); };
    send_Notificaiton = [this](const std::vector<PushData>& list) { Send_Notification_AOS(list); };
    clear_Notification = [this] { Clear_Notification_AOS(); };
    initializePlatform();
}

void LocalPush::Initialize_AOS() {
    Clear_Notification_AOS();
    isInitialize_AOS = true;
}

void LocalPush::Clear_Notification_AOS() {
    if (!isInitialize_AOS) {
        std::vector<int> ids;
        for (int id = 0; id < static_cast<int>(Index::MaxValue); ++id) ids.push_back(id);
        AndroidBinding::ClearPendingIntnets(ids);
    }
    AndroidBinding::Resume();
}

void LocalPush::InitLocalPushSetting() {
    pushSendSetting.clear();
    const auto rules = Framework::RequireTable<PushRuleTable>();
    for (int kind = 1; kind < static_cast<int>(ePushType::MaxCount); ++kind) {
        const auto type = static_cast<ePushType>(kind);
        PushSendSetting setting{type, false};
        const std::string stored = Preferences::GetString(PreferenceKey(type));
        if (IsParameterKind(type)) {
            std::map<int, bool> storedSwitches;
            if (!stored.empty()) {
                const auto json = nlohmann::json::parse(stored, nullptr, false);
                if (json.is_object()) {
                    for (const auto& [key, value] : json.items()) {
                        const auto parameter = TryParseInt(key);
                        if (parameter && value.is_boolean()) storedSwitches[*parameter] = value.get<bool>();
                    }
                }
            }
            // Stored parameters that no rule names any more are dropped.
            std::map<int, bool> switches;
            if (rules) {
                for (const auto& [id, rule] : rules->GetNotiDefualtOption_ToList(type)) {
                    const auto found = storedSwitches.find(rule->pushParam);
                    switches.emplace(rule->pushParam, found != storedSwitches.end() ? found->second : rule->isPushOn);
                }
            }
            setting.pushValue = switches;
        } else {
            setting.pushValue = stored.empty() ? rules->GetNotiDefualtOption(type, 0) : ParseBool(stored);
        }
        pushSendSetting.push_back(setting);
    }
}

const LocalPush::PushSendSetting* LocalPush::SettingOf(ePushType type) const {
    for (const PushSendSetting& setting : pushSendSetting) {
        if (setting.pushType == type) return &setting;
    }
    return nullptr;
}

bool LocalPush::IsLocalPushOn(ePushType type, int parameter) const {
    const PushSendSetting* setting = SettingOf(type);
    if (!setting) return false;
    if (const auto* switches = std::get_if<std::map<int, bool>>(&setting->pushValue)) {
        const auto found = switches->find(parameter);
        return found != switches->end() && found->second;
    }
    return std::get<bool>(setting->pushValue);
}

void LocalPush::SetLocalPushSetting(ePushType type, int value) {
    for (PushSendSetting& setting : pushSendSetting) {
        if (setting.pushType != type) continue;
        if (auto* switches = std::get_if<std::map<int, bool>>(&setting.pushValue)) {
            if (const auto found = switches->find(value); found != switches->end()) found->second = !found->second;
            nlohmann::json json = nlohmann::json::object();
            for (const auto& [parameter, isOn] : *switches) json[std::to_string(parameter)] = isOn;
            Preferences::SetString(PreferenceKey(type), json.dump());
        } else {
            setting.pushValue = value != 0;
            Preferences::SetString(PreferenceKey(type), value != 0 ? "True" : "False");
        }
    }
}

// ---------------------------------------------------------------------------------------------------------------
// The field and the pause

void LocalPush::_OnEnable() {
    _AddEventListener();
}

void LocalPush::_OnDisable() {
    _RemoveEventListener();
}

void LocalPush::_OnAddEventListener() {
    StopRoutine("WaitForTheLoadingSystem");
    StartRoutine(WaitForTheLoadingSystem(), "WaitForTheLoadingSystem");
}

void LocalPush::_OnRemoveEventListener() {
    if (const auto loading = Framework::GetEvent<GameLoadingSystem::Event>()) {
        loading->Event_FinishLoading.Remove({this, &LocalPush::OnFinishLoading});
    }
}

Routine LocalPush::WaitForTheLoadingSystem() {
    while (!Framework::GetEvent<GameLoadingSystem::Event>()) co_await NextFrame();
    Framework::GetEvent<GameLoadingSystem::Event>()->Event_FinishLoading.Add(this, &LocalPush::OnFinishLoading);
}

void LocalPush::OnFinishLoading() {
    isGameScene = true;
}

void LocalPush::_OnApplicationPause(bool pauseStatus) {
    if (pauseStatus) {
        AndroidBinding::SetRunning(false);
        Send_Local_Notification();
    } else {
        AndroidBinding::SetRunning(true);
        if (clear_Notification) clear_Notification();
    }
}

void LocalPush::Send_Local_Notification() {
    const auto mediation = Framework::GetSystem<NN::MediationSystem>();
    if (!isGameScene || (mediation && mediation->isshow)) return;
    const auto settings = gameClientConfig ? gameClientConfig->settingDataModel : nullptr;
    notiIsOn = settings && settings->isGamePushOn;
    if (!notiIsOn || pushSendSetting.empty()) return;
    send_Notificaiton(MakePushList());
}

void LocalPush::Send_Notification_AOS(const std::vector<PushData>& list) {
    const int64_t unixNow = (DateTime::UtcNow().Ticks() - DateTime::UnixEpoch().Ticks()) / kTicksPerSecond;
    AndroidBinding::AddScheduls(ScheduleText(list, unixNow));
}

// ---------------------------------------------------------------------------------------------------------------
// What is waited for

std::vector<LocalPush::PushData> LocalPush::MakePushList() const {
    std::vector<PushData> list;
    const auto db = Framework::RequireGameDatabase<UserDatabase>();
    const auto& clock = *db->environmentModel;
    const auto add = [&](Index index, int64_t endTick, const std::string& title, const std::string& description) {
        const auto seconds = static_cast<int>(clock.Get_RemainTicks(endTick) / kTicksPerSecond);
        if (minFireTime < static_cast<float>(seconds))
            list.push_back({static_cast<int>(index), seconds, title, description});
    };
    const auto account = db->account;

    if (IsLocalPushOn(ePushType::FullHeart)) {
        const auto world = HomeWorld();
        const auto stoneModel = world && !world->stoneModelList.empty() ? world->GetStoneModel() : nullptr;
        const auto buildings = Framework::RequireTable<Building_Table>();
        const auto stone =
            stoneModel && stoneModel->buildingData ? buildings->GetStoneData(stoneModel->buildingData->id) : nullptr;
        if (stone) {
            const int capacity = stone->storage_item_count + account->GetLifeStorageBuff(stone->storage_item_count);
            const int yield = stone->product_Item_Count + account->GetLifeProductBuff(stone->product_Item_Count);
            // A stone that yields nothing never fills; dividing by its yield would give no moment at all.
            if (yield > 0) {
                const auto steps =
                    static_cast<int64_t>(std::ceil(static_cast<double>(capacity) / static_cast<double>(yield)));
                const int64_t end =
                    account->lifeUpdateTimeTick + steps * int64_t{stone->product_Time} * kTicksPerSecond;
                add(Index::FullHeart, end, LocalString::Get("PushLocalBuildingTitle01"),
                    LocalString::Get("PushLocalBuildingDesc01"));
            }
        }
    }

    const auto house = db->userHouseModel;
    for (int kind = 1; kind <= static_cast<int>(eLandmarkContentsType::Lighthouse); ++kind) {
        const auto landmark = static_cast<eLandmarkContentsType>(kind);
        const int64_t time = house->GetLandMarkTime(landmark);
        if (time < 0 || !IsLocalPushOn(ePushType::LandmarkTime, kind)) continue;
        const std::string name(EnumName(landmark));
        add(LandmarkIndex(landmark), time, LocalString::Get(name + "PushTitle"), LocalString::Get(name + "PushDesc"));
    }

    if (IsLocalPushOn(ePushType::DeliveryFish) && house->user_FishDeliveryData &&
        house->user_FishDeliveryData->deliveryTime != 0) {
        add(Index::DeliveryFish, house->user_FishDeliveryData->deliveryTime,
            LocalString::Get("PushLocalCreationFishTitle"), LocalString::Get("PushLocalCreationFishDesc"));
    }

    const auto zones = Framework::RequireTable<ExpeditionZoneTable>();
    for (const auto& [zoneID, expedition] : account->expeditionDic) {
        const auto zone = zones->GetData(zoneID);
        if (!zone || zone->GetStatus() != eExpeditionZoneStatus::Tour) continue;
        const int grade = zone->tableData.Expedition_Zone_Grade;
        if (!IsLocalPushOn(ePushType::ExpeditionEnd, grade)) continue;
        add(static_cast<Index>(ExpeditionIndex(grade)), expedition->expedition.endtimetick(),
            LocalString::Get("PushLocalExpeditionFinishTtile"), LocalString::Get("PushLocalExpeditionFinishDesc"));
    }

    const auto shop = Framework::RequireTable<Shop_Table>();
    if (IsLocalPushOn(ePushType::EtcBoxTime) && db->boxDataModel) {
        for (const auto& box : db->boxDataModel->BoxList()) {
            if (box->refreshtime() == 0) continue;
            const auto goods = shop->GetShopBoxData(box->shopid());
            const std::string name = goods ? LocalString::Get(goods->productName) : std::string();
            add(box->shopid() == kSecondBoxShop ? Index::EtcBoxTime2 : Index::EtcBoxTime1, box->refreshtime(),
                LocalString::Get("PushLocalBoxTitle", name), LocalString::Get("PushLocalBoxDesc", name));
        }
    }

    if (IsLocalPushOn(ePushType::RendomShopReflash) && db->m_cRandomShopDataModel &&
        db->m_cRandomShopDataModel->m_lResetRemainTime != 0) {
        add(Index::RendomShopReflash, db->m_cRandomShopDataModel->m_lResetRemainTime,
            LocalString::Get("PushLocalRandomShopTitle"), LocalString::Get("PushLocalRandomShopDesc"));
    }
    return list;
}

}  // namespace Game
