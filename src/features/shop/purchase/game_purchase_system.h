// Buys the catalogue's goods for the game's currencies: decides whether the player can pay, asks before spending cash,
// sends the request and writes the reply into the player state, then tells the open shop or shows the outcome.
//
//     Framework::GetGameSystem<GamePurchaseSystem>()->BuyProduct(shopID);
#pragma once

#include "features/production/windows/result/reward_result.h"
#include "framework/core/system_mono_base.h"
#include "net/net_packet.h"
#include "net/reply_listener.h"
#include "ui/bus/ui_event_payloads.h"

namespace Game {

class Shop_Table;
class UIEventInteractiveSystem;
class UserAccountSystem;
struct BillingIngameGoodsRecvPacket;
struct BillingIngameGoodsFunctionRecvPacket;
struct BillingPackageGoodsRecvPacket;

class GamePurchaseSystem : public GameSystemMonoBase {
public:
    // Results by kind, then by item id, as the item result window takes them.
    using ResultData = UIEventPayloads::ItemResults;
    // The busy indicator's key, held from the tap until the purchase has ended, however it ends.
    static constexpr const char* kIndicator = "PurechaseStart";

    void Initialize() override;

    void BuyProduct(int _ID);
    static bool checkCashPopups();
    static void ShopResultPopup(bool isSucess, const Ref<ResultData>& sendResultData);
    // Opens the item result window on what a purchase gave.
    static void ShowItemResults(const ResultData& results, eResultOpenType type);
    // The replies to the three purchase requests, told apart by their packet's class.
    void OnResultNetwork(const Ref<NetRecvPacket>& _packet);

protected:
    void _OnEnable() override;
    void _OnDisable() override;

private:
    void AskForCash(int shopID, eProtocolID request, int price, bool canPay);
    void Send(int shopID, eProtocolID request);
    void OnMaterial(const BillingIngameGoodsRecvPacket& reply);
    void OnFunction(const BillingIngameGoodsFunctionRecvPacket& reply);
    void OnPackage(const BillingPackageGoodsRecvPacket& reply);
    void Finish(bool bought, const Ref<ResultData>& data);
    void Listen(bool add);
    void FetchSystems();

    Handle<UserAccountSystem> m_cUserAccountSystem;
    Handle<UIEventInteractiveSystem> m_cUIEventInteractiveSystem;
    Ref<Shop_Table> shopTable;
    ReplyListener m_Replies;
};

}  // namespace Game
