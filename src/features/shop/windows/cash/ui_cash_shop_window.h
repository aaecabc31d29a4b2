// The cash shop: packages, cash goods, boosts, item boxes and the random shop, one tab each, with a money bar that
// fits the tab. It shows the outcome of every purchase made while it is open, and announces the boosts bought in it
// when it closes.
#pragma once

#include <string>
#include <vector>

#include "features/shop/windows/cash/shop_cells.h"
#include "ui/window/popup_ui.h"

namespace Platform {
class Image;
class Text;
class Toggle;
class ToggleGroup;
class RecycledList;
}  // namespace Platform

namespace Game {

class NRVWButton;
class GameNetworkSystem;
class GamePurchaseSystem;
class UIEventInteractiveSystem;
class UserAccountSystem;
struct BillingIngameGoodsFunctionRecvPacket;
struct RandomShopListRecvPacket;
struct RandomShopResetRecvPacket;
struct RandomShopBuyRecvPacket;
struct EtcADBuyRecvPacket;

class UICashShopWindow : public PopupUI {
public:
    static void Describe(Type<UICashShopWindow>& type);

    void ChangeToggle(int index);
    void OnToggleChange(bool isOn);
    void OnClickBtnClose() override;
    void Hide(const Values& values = {}) override;
    void RefleshItem();
    // With no slots, the four currencies; otherwise only the slots named by the first four entries.
    void UpdateMoneyBar(const std::vector<int>& slots = {});
    void UpdateCustomSetMoneyBar();

    // The random shop's tab.
    void ReqRandomShopList();
    void ReqRandomShopReset();
    void OnClickBtnReset();
    void EnableRandomShopResetBtn();
    void DisableRandomShopResetBtn();
    void SetRandomProductData();

    // The systems the window works with, taken each time it is shown.
    Handle<GameNetworkSystem> m_cNetSystem;
    Handle<GameNetworkSystem> m_cGameNetSystem;
    Handle<GamePurchaseSystem> gamePurchaseSystem;
    ProductCounts netDataDic;
    std::vector<PackageShopData> packageShopData;
    std::vector<PublicShopData> cashShopData;
    std::vector<PublicShopData> busterShopData;
    std::vector<PublicShopData> boxShopData;
    Handle<UIEventInteractiveSystem> m_cUIEventInteractiveSystem;
    Handle<UserAccountSystem> m_cUserAccountSystem;
    MapContainer<std::string, std::vector<int>> assetBarData;
    bool isHideFromBoxShow = false;

    Handle<ToggleGroup> _toggleGruop;
    Handle<RecycledList> packageScrollRect;
    Handle<RecycledList> cashScrollRect;
    Handle<RecycledList> busterScrollRect;
    Handle<RecycledList> boxScrollRect;
    Handle<RecycledList> m_cRandomScroll;
    Handle<Node> openHyperLinks;
    Handle<Node> m_goResetRoot;
    Handle<Node> m_goMoneyBarRoot;
    Handle<Text> m_txtAutoResetTime;
    Handle<Text> m_txtResetCost;
    std::vector<Handle<Node>> m_objsMoneyBar;
    std::vector<Handle<Text>> m_txtMoneyBar;
    std::vector<Handle<Image>> m_imageMoneyBar;
    Handle<NRVWButton> m_btnResetRandomShop;

protected:
    void AddEventListener() override;
    void Open(const Values& values) override;

private:
    void SetTapData();
    void SetPackageData();
    void SetCashData();
    void SetBusterData();
    void SetRandomData();
    void SetBoxData();
    void OnUIEvent(const Ref<EventData>& event);
    // Every reply the window listens for comes here and goes on by its kind.
    void OnEventNet_Result(const Ref<NetRecvPacket>& packet);
    void OnFunctionBought(const Ref<BillingIngameGoodsFunctionRecvPacket>& reply);
    void OnRandomList(const Ref<RandomShopListRecvPacket>& reply);
    void OnRandomReset(const Ref<RandomShopResetRecvPacket>& reply);
    void OnRandomBuy(const Ref<RandomShopBuyRecvPacket>& reply);
    void OnAdBoxBought(const Ref<EtcADBuyRecvPacket>& reply);
    Routine AutoResetTimer();
    std::string TabName() const;

    Handle<Toggle> _toggle;
    RoutineHandle m_AutoReset;
    std::vector<PublicShopData> randomShopData;
};

}  // namespace Game
