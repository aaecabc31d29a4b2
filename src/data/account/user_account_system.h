// The one way in which the player's totals change once the field runs. Reply handlers hand it the new totals that
// the server sent; it stores them and turns the difference into quest progress, flying icons and money-bar updates.
// It also answers whether the player can afford something, applies whole reward results and sends the account's
// own requests.
//
//     if (!UserAccountSys()->CheckAssets(eItemType::Coral, cost, true)) return;  // shows the notice when short
//     UserAccountSys()->SetUserCoral(reply.coral(), ScreenCentre());
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "data/local_category.h"
#include "data/player/account_model.h"
#include "data/rows/enums.h"
#include "framework/core/map_container.h"
#include "framework/core/system_mono_base.h"
#include "framework/entity/entity_uid.h"
#include "platform/core/routine.h"
#include "ui/bus/ui_event_payloads.h"
#include "ui/define_ui.h"

namespace CommonLib::Protocol {
class Item2;
class Item_Buy_With_Cash_Response;
class FishRecipe;
class ProductCount;
enum Fish_eStatus : int;
}  // namespace CommonLib::Protocol

namespace NN {
class NetRecvPacket;
class NetworkSystem;
}  // namespace NN

namespace Game {

// The ice crystal's state.
NEROVA_ENUM(eIceLandmarkStatus, Idle, Reward, Ready);

class ExpLevelTable;
class GameEntitySystem;
class GameNetworkConfig;
class GameNetworkSystem;
class GameUserInputSystem;
class UIEventInteractiveSystem;
class UserDatabase;
struct AccountBuyFrameRecvPacket;
struct AccountBuyProfileRecvPacket;
struct BuffListRecvPacket;
struct BuildingDeployRecvPacket;
struct ExpAddReqRecvPacket;
struct FishBuyRecipeRecvPacket;
struct ItemAddReqRecvpacket;
struct ItemBuyWithCashReqRecvPacket;
struct ItemListRecvPacket;
class GameEntitySystem;
class GameNetworkSystem;
class LevelupSequence;
struct LifeNerovaCashAddReqRecvPacket;
struct RecipeMaterialBuyWithCashRecvPacket;
struct UpdateLifeRecvPacket;
class PopupUI;
struct NetFishData;
struct ExpLevelData;
struct RecipeDataClass;
struct RewardDecoInfo;
enum class eResultOpenType;
enum class eSkipType;

// A screen position in pixels; empty when no icon should fly.
using ScreenPos = std::optional<Vector2>;

class UserAccountSystem : public GameSystemMonoBase {
public:
    static constexpr int kDailyAdRefill = 5;
    static constexpr float kDelayedLevelUpSeconds = 1.7f;

    void Initialize() override;

    // The currencies. Each takes the new total, never a difference.
    void SetUserLife(int nTotalCnt, ScreenPos pos = {});
    void SetUserCash(int nTotalCnt, ScreenPos pos = {});
    void SetUserAO(int nTotalCnt, ScreenPos pos = {}, const std::string& iconDesc = {});
    void SetUserCoral(int nTotalCnt, ScreenPos pos = {}, Action<> callback = {});
    void SetUserSeaweed(int nTotalCnt, ScreenPos pos = {});
    void SetDecoPoint(int nTotalCnt);
    // A currency gain that a reply brings as a change rather than a total, such as a fish bot's gathering.
    void AddToBalance(eBalance currency, int change, ScreenPos pos = {}, const std::string& iconDesc = {});

    // Stored items
    // A count with fromServer false is not a total from the server (see User_HouseModel::Set_Storage_Item_Count).
    void SetStoredItemCount(int _TID, int _count, bool fromServer = true);
    void AddStoredProduct(int _TID, int _count);
    bool UseStoredProduct(int _TID, int _count);
    void SellStoredProduct(int _TID, int _count);
    int GetStoredProductCount(int _TID) const;
    int GetAdSkipTicketCount() const;
    bool HasAdSkipTicket() const { return GetAdSkipTicketCount() > 0; }

    // Affordability
    int GetAssets(eItemType type) const;
    // A currency kind, or else a stored item: the kind doubles as its id when _TID is 0.
    bool CheckAssets(int _itemType, int _count, bool _showPopup = false, int _TID = 0);
    bool CheckAssets(eItemType type, int _count, bool _showPopup = false, int _TID = 0) {
        return CheckAssets(static_cast<int>(type), _count, _showPopup, _TID);
    }
    static bool CanSpendMoney(int value, int cost) { return value - cost >= 0; }
    static bool CheckOverLimit(int value, int cost, int limit) { return limit >= value + cost; }
    bool CheckStockCount(int _TID, int _count, bool _showPopup = false);
    // Item 0 asks only whether storage has room at all.
    bool CheckStoreSpace(bool _showPopup, bool _ableAdditional, int _itemID, int _itemCount);
    void ShowAssetAlertPopup(eItemType _type);

    // Applies a reward reply and opens the common reward window with the gains.
    void ShowResultPopup(int nLife, int nNerovaCash, int nAO, int nCoral, int nSeaweed,
                         const std::vector<Protocol::Item2>* lstItems,
                         const std::vector<Protocol::FishRecipe>* lstFishRecipes, eResultOpenType eOpenType,
                         Action<Handle<PopupUI>> OnHide = {}, ScreenPos pos = {},
                         const Ref<RewardDecoInfo>& cRewardDecoInfo = nullptr);
    void ShowBuffDescWhenBuyShop(int _index);

    // Experience and level; the level itself comes from the server. A held reply's total, paid out later, is set with
    // fromServer false, so that it does not count as a newer total for the other replies still held (HeldTotals).
    void SetExp(bool _sendPacket, bool _isLocalUI, ScreenPos _pos, int _count, bool fromServer = true);
    void SetExpDelayedLevelUp(bool _sendPacket, bool _isLocalUI, ScreenPos _pos, int _count);
    void LevelUp();
    void CheckLevelupPacket(int _level);
    void ManualCallBack();

    // The environment; fromServer as for SetExp.
    void SetEnvironmentData(Define_UI::eMenu _eMenu, int _count, bool _isShowAnimator, bool fromServer = true);
    // How many totals from the server the value has taken, as AccountModel::TotalsTaken.
    uint32_t EnvironmentTotalsTaken(Define_UI::eMenu value) const {
        const auto found = environmentTotalsTaken.find(value);
        return found == environmentTotalsTaken.end() ? 0 : found->second;
    }
    Define_UI::eHudEnvState GetEnviromnetState() const;
    static Define_UI::eHudEnvState GetEnviromnetState(int clean);
    static Define_UI::eCleanState GetCleanState(int nClean);
    int GetAppliedEnviromentStat(int _val) const;
    eStoneExpressionType GetStoneExpressionStatus() const;
    void OperationFishAir(int _count);
    int GetUserAirCount() const;
    bool CanMakeOrExpolateFish(int _airCount) const { return GetUserAirCount() - _airCount >= 0; }
    int GetEnableAirCount() const;
    int GetFishAir() const;
    int GetCleanCount() const;
    std::string GetDisplayAir() const;
    std::string GetDisplayClean() const;
    int GetInstitutionCount() const;
    int GetMaxInstitutionCount() const { return 0; }

    // Storage
    void SetStorageLevel(int _level);
    int GetStorageLevel() const;
    int GetMaxStorageCount() const;

    // The trigger banner and the new-content lists
    void SetActiveTriggerBannerData();
    void ClearActiveTriggerBannerData();
    void CheckUnlockInfo(const std::string& key);
    int GetUnlockInfo(const std::string& key) const;
    void SaveUnlockInfo(const std::vector<int>& idList, const std::string& key);
    // A list as SaveUnlockInfo wrote it. The lists are not read back at start, so nothing in the game asks for it.
    static std::vector<int> LoadUnlockInfo(const std::string& key);

    // Look-ups in the player models
    int GetFishTotalCount(int _TID) const;
    int GetFishWorldCount(int _TID) const;
    int GetFishStorageCount(int _TID) const;
    int GetFishExpeditionCount(int _TID) const;
    int GetTotalFishCount() const;
    int GetNomalFishHaveCount() const;
    int GetEventFishHaveCount() const;
    int GetHaveFishTIDCount() const;
    int GetHaveNomalFishTIDCout() const;
    int GetHaveEventFishTIDCout() const;
    int GetWorldFishCount() const;
    Ref<NetFishData> GetNetfishData(int uID) const;
    void SetNetFishDataStatus(int _uID, Protocol::Fish_eStatus _status);
    bool hasRecipe(int _recipeID) const;
    Ref<RecipeDataClass> getRecipeData(int _recipeID) const;
    float setRecipePeace(int _recipeID, int _count);
    int GetPossessedFishID(int _fishID) const;
    int GetPossessedRewardFamilyID(int _familyID) const;
    int64_t GetLandMarkTime(eLandmarkContentsType type) const;
    void SetLandMarkTime(eLandmarkContentsType type, int64_t _time);
    eIceLandmarkStatus GetIceLandmarkStatus() const;
    bool IsExpeditionOpen() const;
    void SetShopNetData(const Protocol::ProductCount& counter);
    void SetShopNetDataAddRange(const std::vector<Protocol::ProductCount>& counters);
    void RemoveNetData(int _index);
    const AccountModel::ShopCounters& GetShopNetDataDictionary() const;
    Ref<Protocol::ProductCount> GetShopNetDatabyIndex(int _index) const;
    void SetBoxData(int uid, int64_t refreshTime);
    void UpdatePopulation() {}
    void SetAccountData() {}

    // The account's requests
    void NetSend_UpdateLife_Req();
    void ReqAttendanceInfo(bool isNeedCheckAutoOpen);
    void NetSend_ItemList();
    void NetSend_SellItem(int _itemTID, int _itemCount);
    void FishListUpdate();
    void NetSend_AddExp(int _addExp);
    void NetSendAcquireAO(int fishUID);
    void NetSend_AddLifeAndNerovaCash(int addLife, int addNerovaCash, int addAO, int addCoral, int addSeaweed);
    void NetSend_ReqLevelupReward(int targetLevel);
    void NetSend_AddItem(int _itemTID, int _itemCount);
    void NetSend_FishBook_Lsit();
    void NetSend_UpdateProfile_Req(int16_t _profileID, int16_t _frameID, uint8_t _gender, int16_t _age,
                                   Action<> _callback = {});
    void NetSend_BuyProfile(int16_t _profileID, Action<> _callback = {});
    void NetSend_BuyFrame(int16_t _frameID, Action<> _callback = {});
    void NetSend_StorageUpgrade();
    void NetSend_BuffList();
    void RequestBuyRecipe(int _recipeID);
    // Fish uid to the wanted status, in the order given.
    void RequestMoveFishList(const MapContainer<int, Protocol::Fish_eStatus>& _dic,
                             const std::vector<int>& _lockFishList, const std::vector<int>& _unLockFishList);
    void RequestMoveFishManual(EntityUID _fishUID);
    void RequestMoveFishAuto(int, int, bool) {}

    void SystemPopupHideAction(const Handle<PopupUI>& ui);

    std::vector<int> unlockItemIDList;
    std::vector<int> unlockHouseIDList;
    std::vector<int> unlockFactoryIDList;
    std::vector<int> unlockFarmIDLish;
    std::vector<int> unlockFishIDList;
    // Kept by Initialize and by the listeners' set-up.
    Ref<UserDatabase> userDB;
    Handle<UIEventInteractiveSystem> uiInteractiveSystem;
    Handle<GameUserInputSystem> gameUserInputSystem;
    Ref<ExpLevelTable> expLevelTable;
    // The scene's level-up stage; nothing sets it, and the level-up popup plays its own.
    Handle<LevelupSequence> levelupSequence;
    Handle<NetworkSystem> netSystem;
    // Taken from the framework again by each request before it queues its packet.
    Handle<GameNetworkSystem> gameNetSystem;
    Handle<GameNetworkConfig> netConfigSys;
    // Taken when a fish bot that came out of storage is put on the field.
    Handle<GameEntitySystem> gameEntitySystem;

    // Every reply of the account's ids comes here; each class of reply changes what it carries, the others nothing.
    void OnEventNet_Result(const Ref<NN::NetRecvPacket>& packet);

protected:
    void _OnAddEventListener() override;
    void _OnRemoveEventListener() override;

private:
    struct Currency;
    static const Currency& CurrencyOf(eBalance balance);
    // A total from the server, or else a change on top of the balance that the account holds.
    void SetCurrency(eBalance balance, int total, bool fromServer, ScreenPos pos, const std::string& iconDesc,
                     Action<> callback);
    void AddReplyListeners();
    void RemoveReplyListeners();
    template <class T, class... Args>
    void Send(Args&&... arguments);
    void SetFiveTotals(int life, int cash, int ao, int coral, int seaweed);
    void OnItemGetEvent(const Ref<UIEventPayloads::Event_ItemGetData>& data);
    void OnAddProductionQueue(const Ref<UIEventPayloads::ProductionEventData>&) {}
    void OnCheckSkip(const Ref<UIEventPayloads::CheckSkipData>& data);
    void OnLifeCollected(int64_t updatedLife, int64_t updateTick);
    // The work of each class of reply that it hears, all of them successes.
    void OnExpAdded(const ExpAddReqRecvPacket& reply);
    void OnBuffList(const BuffListRecvPacket& reply);
    void OnTotalsAdded(const LifeNerovaCashAddReqRecvPacket& reply);
    void OnLifeUpdated(const UpdateLifeRecvPacket& reply);
    void OnItemAdded(const ItemAddReqRecvpacket& reply);
    void OnItemList(const ItemListRecvPacket& reply);
    void OnItemsBought(const ItemBuyWithCashReqRecvPacket& reply);
    void OnMaterialsBought(const RecipeMaterialBuyWithCashRecvPacket& reply);
    void TakePurchase(const Protocol::Item_Buy_With_Cash_Response& bought);
    void OnRecipeBought(const FishBuyRecipeRecvPacket& recipe);
    void OnDeployed(const BuildingDeployRecvPacket& deployed);
    void OnProfileBought(const AccountBuyProfileRecvPacket& profile);
    void OnFrameBought(const AccountBuyFrameRecvPacket& frame);
    void CheckCleanStatus(int beforeStat, int afterStat);
    void PlayMainButtonTweens(float duration, bool play);
    std::vector<int>* UnlockList(const std::string& key);
    Routine ShowDecoPointLater(int total);
    Routine CallManualCallBackLater();
    Routine RefreshAdDailyResetTimer();

    Ref<ExpLevelData> expLevelData;
    std::vector<AccountModel::cNotiBuffInfo> notiBuffList;
    bool notiBuffListMade = false;
    RoutineHandle manualCallBackRoutine;
    std::map<Define_UI::eMenu, uint32_t> environmentTotalsTaken;
};

// The account system of the running field, or empty outside it.
Handle<UserAccountSystem> UserAccountSys();

// The middle of the screen, where rewards fly from when their source is not on screen.
Vector2 ScreenCentre();

}  // namespace Game
