// The account system's experience and level, the environment and its grade, storage, daily adverts, the
// preference-backed lists and the look-ups that windows use.
#include <cmath>

#include "bootstrap/account/social_handler.h"
#include "data/account/user_account_system.h"
#include "data/player/net_fish_data.h"
#include "data/player/user_database.h"
#include "data/player/user_house_model.h"
#include "data/player/user_map_data_model.h"
#include "data/tables/exp_level_table.h"
#include "data/tables/game_rule_tables.h"
#include "features/events/tables/event_table.h"
#include "features/fish/creation/stone_hud_part.h"
#include "features/fish/entities/fish_entity.h"
#include "features/fish/tables/fish_recipe_tables.h"
#include "features/production/models/building_model.h"
#include "features/production/tables/building_data.h"
#include "features/production/tables/storage_table.h"
#include "features/production/windows/building/ui_building_window.h"
#include "features/quests/models/tutorial_data_model.h"
#include "features/shop/models/box_data_model.h"
#include "field/entities/models/environment_model.h"
#include "field/entities/registry/game_entity_system.h"
#include "field/map/input/game_user_input_system.h"
#include "field/map/models/map_data.h"
#include "framework/core/framework.h"
#include "framework/util/player_prefs.h"
#include "framework/util/std.h"
#include "mainscreen/page/ui_field_root_page_window.h"
#include "mainscreen/page/ui_user_data_window.h"
#include "platform/text/date_time.h"
#include "protocol/messages/Fish2.pb.h"
#include "protocol/messages/Item2.pb.h"
#include "protocol/messages/Store.pb.h"
#include "ui/bus/ui_event_interactive_system.h"
#include "ui/widgets/tweens/kinet.h"
#include "ui/window/popup_manager.h"

namespace Game {
namespace {

// Keeps the player's progress in step with what the screen shows: experience and level, air and
// cleanliness, storage, advert charges, the trigger banner and the unlock lists. Most state sits
// in the account and house models behind userDB; setters write there first and then tell the UI
// through the event bus. A level-up takes two steps: CheckLevelupPacket raises a flag, and SetExp
// or LevelUp later acts on it and clears it. A staged gain locks the screen until ManualCallBack
// runs, either when the gain lands or when a timer ends. The rest are look-ups over the fish,
// recipes and counters in those models.
constexpr int kExpItem = 3;
// Given as the default when the type is read, so a missing key can be told from a stored type, 0
// included.
constexpr int kNoBanner = -99;
// The buttons that PlayMainButtonTweens moves aside during a staged gain. The life, AO, coral,
// seaweed and cash buttons are not among them; ManualCallBack makes those visible by name.
constexpr Define_UI::eMainUIBtns kStagedButtons[] = {Define_UI::eMainUIBtns::Profile, Define_UI::eMainUIBtns::Air,
                                                     Define_UI::eMainUIBtns::Clean, Define_UI::eMainUIBtns::DecoPoint};

// A gain without a screen position is placed at the zero vector.
Vector3 At(const ScreenPos& pos) {
    return pos ? Vector3(pos->x, pos->y, 0) : Vector3(0);
}

// Appends the player's id, so that accounts on one device keep separate banners: for id 42,
// "ActiveTriggerType" becomes "ActiveTriggerType42". Loading and clearing must both go through
// here to meet the same keys.
std::string BannerKey(const char* name) {
    return name + std::to_string(SocialHandler::CurrentGameUID());
}

// Searched for on each call and not kept, so callers must be ready for null while the entity
// system or the stone is absent.
Handle<StoneEntity> Stone() {
    const auto entities = Framework::GetGameSystem<GameEntitySystem>();
    return entities ? entities->FindEntityByType(eEntityType::Stone).As<StoneEntity>() : nullptr;
}

}  // namespace

// Experience and level

void UserAccountSystem::SetExp(bool _sendPacket, bool _isLocalUI, ScreenPos _pos, int _count, bool fromServer) {
    const Ref<AccountModel> account = userDB->account;
    // Read before the total is replaced, because _count is the new total and the event below needs
    // the difference.
    const int old = account->userExp;
    // A server total goes through the model's setter, while a local one is written straight to the
    // field.
    if (fromServer) {
        account->SetUserExp(_count);
    } else {
        account->userExp = _count;
    }
    const Handle<UIEventInteractiveSystem>& bus = uiInteractiveSystem;
    // The level-up replaces the gain event, since the total starts again at a new level and the
    // difference would mislead. Without one, going from 90 to 120 shows a gain of 30, and an equal
    // or lower total shows nothing.
    if (account->isLevelUp) {
        LevelUp();
    } else if (_count - old > 0 && bus) {
        bus->Send_ItemGetEvent(_sendPacket, eLocalCategory::Exp, _isLocalUI, At(_pos), kExpItem, _count - old);
    }
    // Sent in both cases and after the model has changed, so the user data is redrawn from the new
    // values.
    if (bus) bus->Send_UpdateUIEvent(Define_UI::eMenu::UpdateUserData);
}

// Acts on the flag that CheckLevelupPacket raised and clears it, so a second call for the same
// level does nothing.
void UserAccountSystem::LevelUp() {
    const Ref<AccountModel> account = userDB->account;
    if (!account->isLevelUp) return;
    // The row is that of the new level, as SetUserLevel has already run. A level without a row
    // keeps the previous row and experience limit.
    if (const auto row = expLevelTable->GetExpLevelData(account->userLv)) {
        expLevelData = row;
        account->SetUserLevelupExp(row->exp);
    }
    if (const auto& bus = uiInteractiveSystem) bus->Send_Event_LevelUp();
    if (gameUserInputSystem) gameUserInputSystem->Send_MenuBtnEvent(Define_UI::eMenu::LevelUp);
    // Cleared last, so whoever reads isLevelUp while the events above are being sent still finds
    // it set.
    account->SetLevelUP(false);
}

// Raises the flag but does not play the level-up itself. A lower level is stored without a flag,
// and a flag that is already up stays up.
void UserAccountSystem::CheckLevelupPacket(int _level) {
    const Ref<AccountModel> account = userDB->account;
    // Compared before the new level is stored: from level 4, a reply of 5 raises the flag, while a
    // repeated 5 does not. In the other order the two would always be equal.
    if (account->userLv < _level) account->SetLevelUP(true);
    account->SetUserLevel(_level);
}

// Sets the tween length on each staged button and, if asked, starts the move. A missing button or
// one without a KinetMove is skipped.
void UserAccountSystem::PlayMainButtonTweens(float duration, bool play) {
    const auto page = UIFieldRootPageWindow::GetInstance();
    if (!page) return;
    for (const Define_UI::eMainUIBtns key : kStagedButtons) {
        const Handle<Node> button = page->MainUIBtn(key);
        const Handle<KinetMove> move = button ? button->GetComponent<KinetMove>() : nullptr;
        if (!move) continue;
        move->duration = duration;
        // A button already at its end position is left there, so a second staged gain does not run
        // the move again.
        if (play && move->m_eCurPosState != KinetMove::eCurPosState::To) move->Kinet();
    }
}

// Shows a gain on a cleared screen: the total is stored, the buttons and HUD go away, input is
// locked, and the gain event is sent. ManualCallBack ends the stage.
void UserAccountSystem::SetExpDelayedLevelUp(bool _sendPacket, bool _isLocalUI, ScreenPos _pos, int _count) {
    const Ref<AccountModel> account = userDB->account;
    // Kept for the gain worked out below, since the next line overwrites the total.
    const int old = account->userExp;
    account->SetUserExp(_count);
    if (const auto page = UIFieldRootPageWindow::GetInstance()) page->SetFieldRootBtnVisible(false);
    PlayMainButtonTweens(1, true);
    if (const auto& bus = uiInteractiveSystem) bus->Send_HudActiveEvent(false);
    if (gameUserInputSystem) gameUserInputSystem->SetInteractableUI(false);
    // One wait at a time: a second staged gain starts it again, so the screen stays locked until the last gain shows.
    StopRoutine(manualCallBackRoutine);
    // The timer is the fallback that ends the stage when the gain event does not call back, for
    // instance because there is no bus to send it.
    manualCallBackRoutine = StartRoutine(CallManualCallBackLater());
    // After a level-up the experience starts again, so the new total is the whole gain.
    const int gain = _count - old > 0 || !account->isLevelUp ? _count - old : _count;
    // Stops the timer first, so that ManualCallBack does not run a second time for the same gain.
    const auto landed = Action<>(this, [this] {
        StopRoutine(manualCallBackRoutine);
        ManualCallBack();
    });
    if (const auto& bus = uiInteractiveSystem) {
        bus->Send_ItemGetEvent(_sendPacket, eLocalCategory::Exp, _isLocalUI, At(_pos), kExpItem, gain, {}, 0, landed);
    }
}

// Ends the stage after a fixed wait, unless the landing callback or a newer gain has stopped this
// routine.
Routine UserAccountSystem::CallManualCallBackLater() {
    co_await Seconds(kDelayedLevelUpSeconds);
    ManualCallBack();
}

// Ends the stage that SetExpDelayedLevelUp began and brings back either the building window or the
// field buttons.
void UserAccountSystem::ManualCallBack() {
    const auto page = UIFieldRootPageWindow::GetInstance();
    // With a level-up pending, the HUD stays hidden and input stays locked at this point; the flag
    // is left for LevelUp to clear.
    if (!userDB->account->isLevelUp) {
        // With play false this just sets the tween length to 0 and moves nothing.
        PlayMainButtonTweens(0, false);
        if (page) {
            page->SetMainUIBtnVisible(
                true, {Define_UI::eMainUIBtns::Life, Define_UI::eMainUIBtns::AO, Define_UI::eMainUIBtns::Coral,
                       Define_UI::eMainUIBtns::Seaweed, Define_UI::eMainUIBtns::Cash});
        }
        if (const auto& bus = uiInteractiveSystem) bus->Send_HudActiveEvent(true);
        if (gameUserInputSystem) gameUserInputSystem->SetInteractableUI(true);
    }
    // While a building window is open, it is refreshed and the field buttons stay hidden behind
    // it.
    if (const auto building = FindWindow<UIBuildingWindow>()) {
        building->UpdateData();
    } else if (page) {
        page->SetFieldRootBtnVisible(true);
    }
}

// The environment

void UserAccountSystem::SetEnvironmentData(Define_UI::eMenu _eMenu, int _count, bool _isShowAnimator, bool fromServer) {
    using enum Define_UI::eMenu;
    // The new value replaces one of seven totals, chosen by the menu event.
    const Ref<AccountModel> account = userDB->account;
    // A pointer to member lets the switch choose the total once, and the code below reads and
    // writes it without a second switch. It stays null for other events, which then change nothing
    // and report a difference of 0.
    int AccountModel::* field = nullptr;
    eLocalCategory category = eLocalCategory::None;
    // A building total and its area counterpart share a category, so listeners to the event see
    // one kind of air, temperature or cleanliness change.
    switch (_eMenu) {
        case UpdataFishAir:
            field = &AccountModel::fishAir, category = eLocalCategory::fishAir;
            break;
        case UpdateBuildingAir:
            field = &AccountModel::buildingAir, category = eLocalCategory::usableAir;
            break;
        case UpdateBuildingTmp:
            field = &AccountModel::buildingTemperature, category = eLocalCategory::Temperature;
            break;
        case UpdateBuildingClean:
            field = &AccountModel::buildingClean, category = eLocalCategory::Clean;
            break;
        case UpdateAreaAir:
            field = &AccountModel::areaAir, category = eLocalCategory::usableAir;
            break;
        case UpdateAreaTmp:
            field = &AccountModel::areaTemperature, category = eLocalCategory::Temperature;
            break;
        case UpdateAreaClean:
            field = &AccountModel::areaClean, category = eLocalCategory::Clean;
            break;
        default:
            break;
    }
    // Counts each server total taken under its event, even when the value turns out to be
    // unchanged.
    if (fromServer) ++environmentTotalsTaken[_eMenu];
    // Taken before the store below, since CheckCleanStatus needs the values from both sides of it.
    const int before = account->userClean();
    // The member access binds tighter than the minus, so this is the new total less the stored
    // one: 40 replaced by 55 gives 15.
    const int difference = field ? _count - account.Get()->*field : 0;
    // Stored before the event, so that those who re-grade the fish HUDs see the new clean value.
    if (field) account.Get()->*field = _count;
    // The event goes out even without a change, but it asks for the animation only when the
    // difference is not 0.
    if (const auto& bus = uiInteractiveSystem)
        bus->Send_Event_EnvironmentEvent(category, difference, difference != 0 && _isShowAnimator);
    // The other totals do not touch the clean value, so the stone's face and the alert icon need
    // no check.
    if (_eMenu != UpdateBuildingClean && _eMenu != UpdateAreaClean) return;
    CheckCleanStatus(before, account->userClean());
    if (const auto page = UIFieldRootPageWindow::GetInstance()) {
        if (const auto bar = page->GetUserDataWindow()) bar->CheckCleanAlertIcon();
    }
}

// Changes the stone's face when the grade changes, not at every change of value, so small moves
// within one grade do not restart the expression.
void UserAccountSystem::CheckCleanStatus(int beforeStat, int afterStat) {
    const Define_UI::eHudEnvState after = GetEnviromnetState(afterStat);
    if (after == GetEnviromnetState(beforeStat)) return;
    const Handle<StoneEntity> stone = Stone();
    const Handle<StoneHudPart> hud = stone ? stone->HudPart().As<StoneHudPart>() : nullptr;
    // Without a stone or its HUD the change is not shown and not remembered;
    // GetStoneExpressionStatus works the face out afresh when asked.
    if (!hud) return;
    switch (after) {
        case Define_UI::eHudEnvState::Clean:
            return hud->PlayExpression(eStoneExpressionType::Normal);
        case Define_UI::eHudEnvState::Warning:
            return hud->PlayExpression(eStoneExpressionType::Clean_Warning);
        case Define_UI::eHudEnvState::Danger:
            return hud->PlayExpression(eStoneExpressionType::Clean_Danger);
    }
}

Define_UI::eHudEnvState UserAccountSystem::GetEnviromnetState() const {
    return GetEnviromnetState(userDB->account->userClean());
}

// The lower bound of each grade belongs to it. With a warning constant of 70 and a danger constant
// of 30, 70 is Clean, 69 and 30 are Warning and 29 is Danger.
Define_UI::eHudEnvState UserAccountSystem::GetEnviromnetState(int clean) {
    if (clean >= GameConstant(eConstantType::Clean_Grade_Warning)) return Define_UI::eHudEnvState::Clean;
    if (clean < GameConstant(eConstantType::Clean_Grade_Danger)) return Define_UI::eHudEnvState::Danger;
    // A warning grade above 100 leaves values from 100 up in danger.
    if (clean >= 100) return Define_UI::eHudEnvState::Danger;
    return Define_UI::eHudEnvState::Warning;
}

// Lacks the rule for values from 100 up that GetEnviromnetState has. With constants of 120 and 30,
// a value of 110 is Warning here but Danger there, so the two are not interchangeable.
Define_UI::eCleanState UserAccountSystem::GetCleanState(int nClean) {
    if (nClean < GameConstant(eConstantType::Clean_Grade_Danger)) return Define_UI::eCleanState::Danger;
    if (nClean < GameConstant(eConstantType::Clean_Grade_Warning)) return Define_UI::eCleanState::Warning;
    return Define_UI::eCleanState::Normal;
}

// Scales a value by the current grade of the whole environment: half in danger, seven tenths at
// warning, unchanged when clean.
int UserAccountSystem::GetAppliedEnviromentStat(int _val) const {
    // In single precision, as the rates are stored: 45 at the warning grade gives 31.5 and so 32. Halves go to the
    // even integer, as the default rounding mode does.
    switch (GetEnviromnetState()) {
        case Define_UI::eHudEnvState::Danger:
            // A value of 5 gives 2.5 and so 2, while 7 gives 3.5 and so 4.
            return static_cast<int>(std::nearbyint(0.5f * static_cast<float>(_val)));
        case Define_UI::eHudEnvState::Warning:
            return static_cast<int>(std::nearbyint(0.7f * static_cast<float>(_val)));
        default:
            return _val;
    }
}

// Chooses the stone's face by priority: a delivery under way comes first, then a full life store,
// then the clean grade.
eStoneExpressionType UserAccountSystem::GetStoneExpressionStatus() const {
    const int64_t now = ServerNow();
    const Ref<NetFishDeliveryData> delivery = userDB->userHouseModel->user_FishDeliveryData;
    // A delivery time still ahead of the server's clock means that the delivery is under way.
    if (delivery && delivery->deliveryTime > now) return eStoneExpressionType::Recipe;
    const Ref<AccountModel> account = userDB->account;
    // A tick of 0 stands for not yet set, and production is counted from now. This writes to the
    // account even though the method is const. Without it, the sum below would start at tick 0 and
    // the store would seem full.
    if (account->lifeUpdateTimeTick == 0) account->SetLifeUpdateTimeTick(now);
    const Handle<StoneEntity> stone = Stone();
    const Ref<BuildingModel> model = stone ? stone->GetModel<BuildingModel>() : nullptr;
    const Ref<Stone_Data> row = model ? model->BuildingData().As<Stone_Data>() : nullptr;
    if (row) {
        // Seconds needed to fill the store: 10 seconds for 2 items and a capacity of 30 make 10 *
        // 30 / 2 = 150. Widening before the product avoids int overflow, and dividing last loses
        // less to rounding. With no items produced, the wait is 0, which also avoids a division by
        // zero.
        const int64_t fullSeconds =
            row->product_Item_Count == 0
                ? 0
                : static_cast<int64_t>(row->product_Time) * row->storage_item_count / row->product_Item_Count;
        if (now >= account->lifeUpdateTimeTick + fullSeconds * kTicksPerSecond) return eStoneExpressionType::Life_Full;
    }
    switch (GetEnviromnetState()) {
        case Define_UI::eHudEnvState::Warning:
            return eStoneExpressionType::Clean_Warning;
        case Define_UI::eHudEnvState::Danger:
            return eStoneExpressionType::Clean_Danger;
        default:
            return eStoneExpressionType::Normal;
    }
}

// Takes a change, which may be negative, where SetEnvironmentData takes a new total. It sends no
// event, so the caller has to see to the display.
void UserAccountSystem::OperationFishAir(int _count) {
    userDB->account->SetFishAir(userDB->account->fishAir + _count);
}

int UserAccountSystem::GetUserAirCount() const {
    return userDB->account->userAir();
}

int UserAccountSystem::GetEnableAirCount() const {
    return userDB->account->userEnableAirCount();
}

int UserAccountSystem::GetFishAir() const {
    return userDB->account->fishAir;
}

int UserAccountSystem::GetCleanCount() const {
    return userDB->account->userClean();
}

// Air used by fish against the air available, as in "12 / 40".
std::string UserAccountSystem::GetDisplayAir() const {
    return std::to_string(GetFishAir()) + " / " + std::to_string(GetEnableAirCount());
}

std::string UserAccountSystem::GetDisplayClean() const {
    return std::to_string(GetCleanCount());
}

// Counts placed records, not kinds: three farms of one tid count as three. Null entries are
// skipped.
int UserAccountSystem::GetInstitutionCount() const {
    int count = 0;
    for (const auto& [tid, placed] : userDB->user_MapDataModel->userMapDataModel_Dic) {
        for (const auto& info : placed) {
            if (info && (info->buildingType == eBuildingType::Farmland || info->buildingType == eBuildingType::Nature))
                ++count;
        }
    }
    return count;
}

// Storage

void UserAccountSystem::SetStorageLevel(int _level) {
    const Ref<User_HouseModel> house = userDB->userHouseModel;
    house->SetStorageLevel(_level);
    const auto storage = Framework::RequireTable<Storage_Table>();
    // The capacity follows the level through the table. A level without a row is still stored, but
    // the old capacity stays.
    if (const auto row = storage->GetStorageData(_level)) house->SetMaxStorageCount(row->storage_Capacity);
}

int UserAccountSystem::GetStorageLevel() const {
    return userDB->userHouseModel->GetStorageLevel();
}

int UserAccountSystem::GetMaxStorageCount() const {
    return userDB->userHouseModel->GetMaxStorageCount();
}

// Daily adverts

Routine UserAccountSystem::RefreshAdDailyResetTimer() {
    // The constants are read once, before the loop, so a change to them takes effect when the
    // routine is started again. The loop has no exit of its own and runs until the routine is
    // stopped.
    const int refreshHour = GameConstant(eConstantType::Contents_Refresh_Time);
    const int maxCount = GameConstant(eConstantType::AD_Max_Count);
    // The charge time is given in seconds and turned into ticks, the unit of the account's time
    // stamps.
    const int64_t interval = static_cast<int64_t>(GameConstant(eConstantType::AD_Count_Charge_Time)) * kTicksPerSecond;
    // Whole days, so that the same day of another month counts as another day.
    const auto day = [](int64_t ticks) { return ticks / kTicksPerDay; };
    const auto hour = [](int64_t ticks) { return static_cast<int>(ticks / kTicksPerHour % 24); };
    int64_t now = ServerNow();
    // A start before the refresh hour counts as the day before, so that today's refill still
    // comes. With a refresh at 9, a start at 7:00 goes back to 22:00 yesterday and refills at
    // 9:00; a start at 10:00 waits for tomorrow.
    int64_t previousDay = day(hour(now) < refreshHour ? now - refreshHour * kTicksPerHour : now);
    while (true) {
        now = ServerNow();
        // Fetched again on each pass, since the account may have been replaced while the routine
        // was waiting.
        const Ref<AccountModel> account = userDB->account;
        if (day(now) != previousDay && hour(now) >= refreshHour) {
            // The refill adds to what is left but stops at the maximum: with a maximum of 10 and a
            // refill of 5, 8 becomes 10.
            account->SetAdCount(std::min(maxCount, account->adCount + kDailyAdRefill));
            // Marks the day as done; without it the refill would repeat on every frame until
            // midnight.
            previousDay = day(now);
        }
        // Gives back one advert per interval while below the maximum. The next interval counts
        // from this moment, so one pass adds at most one charge however long the gap was.
        if (account->adCount < maxCount && now > account->adLastUpdateTime + interval) {
            account->SetAdCount(account->adCount + 1);
            account->SetAdLastUpdateTime(now);
        }
        co_await NextFrame();
    }
}

// The trigger banner

void UserAccountSystem::SetActiveTriggerBannerData() {
    // The type decides whether there is a banner at all. Without one, the account's banner is left
    // as it is and the other keys are not read.
    const int type = PlayerPrefs::GetInt(BannerKey("ActiveTriggerType"), kNoBanner);
    if (type == kNoBanner) return;
    const int value = PlayerPrefs::GetInt(BannerKey("ActiveTriggerValue"), 0);
    const std::string endText = PlayerPrefs::GetString(BannerKey("ActiveTriggerEndTime"));
    int64_t endTime = 0;
    // A missing or garbled end time reads as an offer that has already ended.
    try {
        size_t used = 0;
        endTime = std::stoll(endText, &used);
        // stoll stops at the first character that is not a digit and reports how far it got. Text
        // such as "123abc" would otherwise pass as 123, so anything left over voids the whole
        // time.
        if (used != endText.size()) endTime = 0;
    } catch (const std::exception&) {
        endTime = 0;
    }
    userDB->account->SetActiveTriggerBanner(endTime, type, value);
}

// Removes the banner from the preferences, the account and the screen. The keys must match those
// that SetActiveTriggerBannerData reads, or the banner would return at the next load.
void UserAccountSystem::ClearActiveTriggerBannerData() {
    Preferences::DeleteKey(BannerKey("ActiveTriggerType"));
    Preferences::DeleteKey(BannerKey("ActiveTriggerValue"));
    Preferences::DeleteKey(BannerKey("ActiveTriggerEndTime"));
    userDB->account->ClearActiveTriggerBanner();
    if (const auto page = UIFieldRootPageWindow::GetInstance()) page->SetActiveTriggerBannerIcon(false, 0);
}

// The new-content lists

std::vector<int>* UserAccountSystem::UnlockList(const std::string& key) {
    // Maps a key to the member list itself, so callers change the list through the pointer. An
    // unknown key gives null, which each caller checks.
    if (key == "UnlockItem") return &unlockItemIDList;
    if (key == "UnlockFish") return &unlockFishIDList;
    if (key == "UnlockFactory") return &unlockFactoryIDList;
    if (key == "UnlockHouse") return &unlockHouseIDList;
    if (key == "UnlockFarm") return &unlockFarmIDLish;
    return nullptr;
}

// Empties the list in memory and leaves the saved text alone; saving an empty list is what removes
// the key.
void UserAccountSystem::CheckUnlockInfo(const std::string& key) {
    if (auto* list = UnlockList(key)) list->clear();
}

int UserAccountSystem::GetUnlockInfo(const std::string& key) const {
    // The cast lets a const method share the one key look-up; the list is just read here. An
    // unknown key counts as 0.
    auto* list = const_cast<UserAccountSystem*>(this)->UnlockList(key);
    return list ? static_cast<int>(list->size()) : 0;
}

// Replaces both the list in memory and the saved text. An unknown key saves nothing.
void UserAccountSystem::SaveUnlockInfo(const std::vector<int>& idList, const std::string& key) {
    auto* list = UnlockList(key);
    if (!list) return;
    *list = idList;
    // An empty list is stored as a missing key and not as empty text.
    if (idList.empty()) return Preferences::DeleteKey(key);
    std::string text;
    // The comma goes before each id but the first, so {3, 7, 9} becomes "3,7,9", the form that
    // LoadUnlockInfo splits.
    for (const int id : idList) text += (text.empty() ? "" : ",") + std::to_string(id);
    PlayerPrefs::SetString(key, text);
}

// Returns the saved ids without putting them into the member list, so GetUnlockInfo does not count
// them until they are saved again.
std::vector<int> UserAccountSystem::LoadUnlockInfo(const std::string& key) {
    std::vector<int> ids;
    STD::SplitStrToList(ids, ',', PlayerPrefs::GetString(key));
    return ids;
}

// Look-ups

int UserAccountSystem::GetFishTotalCount(int _TID) const {
    return userDB->userHouseModel->GetFishDicTotalCount(_TID);
}

int UserAccountSystem::GetFishWorldCount(int _TID) const {
    return userDB->userHouseModel->GetFishDicWorldCount(_TID);
}

int UserAccountSystem::GetFishStorageCount(int _TID) const {
    return userDB->userHouseModel->GetFishDicStorageCount(_TID);
}

int UserAccountSystem::GetFishExpeditionCount(int _TID) const {
    return userDB->userHouseModel->GetFishDicExpeditionCount(_TID);
}

// Takes the size of the whole list, null entries included, while the counts below skip them.
int UserAccountSystem::GetTotalFishCount() const {
    return static_cast<int>(userDB->userHouseModel->user_FishDataList.size());
}

namespace {

bool IsEventFish(int fishID) {
    const auto events = Framework::RequireTable<EventTable>();
    return events->IsEventFish(fishID);
}

// Counts the fish that pass the test, one for each fish even when several share a TID. The null
// check comes first, so the test always gets a real fish.
template <class Keep>
int CountFish(const User_HouseModel& house, Keep keep) {
    int count = 0;
    for (const auto& fish : house.user_FishDataList) count += fish && keep(*fish) ? 1 : 0;
    return count;
}

// Counts kinds and not fish: TIDs 5, 5 and 8 give 2. The test sees the TID alone, and the search
// through the ids found so far keeps each one single.
template <class Keep>
int CountFishIDs(const User_HouseModel& house, Keep keep) {
    std::vector<int> ids;
    for (const auto& fish : house.user_FishDataList) {
        if (fish && keep(fish->TID) && std::ranges::find(ids, fish->TID) == ids.end()) ids.push_back(fish->TID);
    }
    return static_cast<int>(ids.size());
}

}  // namespace

// Together with GetEventFishHaveCount this covers every fish once, as the two tests are opposites.
int UserAccountSystem::GetNomalFishHaveCount() const {
    return CountFish(*userDB->userHouseModel, [](const NetFishData& fish) { return !IsEventFish(fish.TID); });
}

int UserAccountSystem::GetEventFishHaveCount() const {
    return CountFish(*userDB->userHouseModel, [](const NetFishData& fish) { return IsEventFish(fish.TID); });
}

int UserAccountSystem::GetHaveFishTIDCount() const {
    return CountFishIDs(*userDB->userHouseModel, [](int) { return true; });
}

int UserAccountSystem::GetHaveNomalFishTIDCout() const {
    return CountFishIDs(*userDB->userHouseModel, [](int id) { return !IsEventFish(id); });
}

int UserAccountSystem::GetHaveEventFishTIDCout() const {
    return CountFishIDs(*userDB->userHouseModel, [](int id) { return IsEventFish(id); });
}

int UserAccountSystem::GetWorldFishCount() const {
    return CountFish(*userDB->userHouseModel,
                     [](const NetFishData& fish) { return fish.eStatus == Protocol::Fish_eStatus_WORLD; });
}

// Scans the list for the uid and returns the shared record, so a status written through it changes
// the player's own list. Null means that the uid is not there.
Ref<NetFishData> UserAccountSystem::GetNetfishData(int uID) const {
    for (const auto& fish : userDB->userHouseModel->user_FishDataList) {
        if (fish && fish->fishUID == uID) return fish;
    }
    return nullptr;
}

// Changes the local record alone and sends no request. An unknown uid is ignored.
void UserAccountSystem::SetNetFishDataStatus(int _uID, Protocol::Fish_eStatus _status) {
    if (const auto fish = GetNetfishData(_uID)) fish->eStatus = _status;
}

// True as soon as there is a record, even if its pieces are incomplete; whether the recipe is open
// is told by isOpen.
bool UserAccountSystem::hasRecipe(int _recipeID) const {
    return static_cast<bool>(userDB->userHouseModel->GetRecipe(_recipeID));
}

Ref<RecipeDataClass> UserAccountSystem::getRecipeData(int _recipeID) const {
    return userDB->userHouseModel->GetRecipe(_recipeID);
}

// Sets the number of pieces held, as a new count and not an addition, and returns the share
// collected. A recipe without a record gives 0.
float UserAccountSystem::setRecipePeace(int _recipeID, int _count) {
    const auto recipe = getRecipeData(_recipeID);
    if (!recipe) return 0;
    recipe->recipeCount = _count;
    const auto recipes = Framework::RequireTable<FishRecipeTable>();
    const auto row = recipes->GetData(_recipeID);
    // Without pieces to count there is no fraction to give, and the recipe is not opened by a division by zero.
    if (!row || row->pieceCount <= 0) return 0;
    // With 20 pieces needed, 5 give 0.25; 20 or 25 return 1 and open the recipe. A later, lower
    // count does not close it again.
    const float fraction = static_cast<float>(_count) / static_cast<float>(row->pieceCount);
    if (fraction < 1) return fraction;
    recipe->isOpen = true;
    return 1;
}

int UserAccountSystem::GetPossessedFishID(int _fishID) const {
    return userDB->userHouseModel->GetPossessedFishID(_fishID);
}

int UserAccountSystem::GetPossessedRewardFamilyID(int _familyID) const {
    return userDB->userHouseModel->GetPossessedRewardFamilyID(_familyID);
}

int64_t UserAccountSystem::GetLandMarkTime(eLandmarkContentsType type) const {
    return userDB->userHouseModel->GetLandMarkTime(type);
}

void UserAccountSystem::SetLandMarkTime(eLandmarkContentsType type, int64_t _time) {
    userDB->userHouseModel->SetLandMarkTime(type, _time);
}

// The third step wins over the timer, so a reward is reported even while the landmark's time still
// lies ahead.
eIceLandmarkStatus UserAccountSystem::GetIceLandmarkStatus() const {
    if (userDB->userHouseModel->iceLandmarkStep == 3) return eIceLandmarkStatus::Reward;
    if (GetLandMarkTime(eLandmarkContentsType::Icecrystal) > ServerNow()) return eIceLandmarkStatus::Ready;
    return eIceLandmarkStatus::Idle;
}

// Reads as closed while there is no tutorial model or nothing is held under the trigger.
bool UserAccountSystem::IsExpeditionOpen() const {
    const auto tutorials = userDB->m_cTutorialDataModel;
    return tutorials && tutorials->m_dicTriggerTutoInfos.Get(eTutoTriggerType::TutoExpeditionStart);
}

void UserAccountSystem::SetShopNetData(const Protocol::ProductCount& counter) {
    userDB->account->SetShopNetData(counter);
}

void UserAccountSystem::SetShopNetDataAddRange(const std::vector<Protocol::ProductCount>& counters) {
    userDB->account->SetShopNetDataAddRange(counters);
}

void UserAccountSystem::RemoveNetData(int _index) {
    userDB->account->RemoveNetData(_index);
}

// Hands out the account's own container, not a copy, so later changes to the counters show through
// the reference.
const AccountModel::ShopCounters& UserAccountSystem::GetShopNetDataDictionary() const {
    return userDB->account->netShopDataDic;
}

Ref<Protocol::ProductCount> UserAccountSystem::GetShopNetDatabyIndex(int _index) const {
    return userDB->account->netShopDataDic.Get(_index);
}

void UserAccountSystem::SetBoxData(int uid, int64_t refreshTime) {
    // Without a box model the refresh time is dropped.
    if (const auto boxes = userDB->boxDataModel) boxes->SetBoxData(uid, refreshTime);
}

}  // namespace Game
