/*
 * Builds the action for a banner and hands it back without running it; the caller tests it for
 * empty and runs it. Web and purchase banners carry their target in the text, while deep links are
 * resolved by destination. Cash shop destinations get a new action on each request, because it
 * depends on whether that shop is open at that moment. The other known destinations are built once
 * and then served from m_Moves.
 */
#include "features/events/banners/banner_delegate_manager.h"

#include "features/shop/purchase/game_purchase_system.h"
#include "features/shop/windows/cash/ui_cash_shop_window.h"
#include "platform/device/device.h"
#include "platform/text/parse.h"
#include "ui/window/popup_manager.h"

namespace Game {
namespace {

// The object shop's tabs, by destination.
constexpr int kObjLive = 1;
constexpr int kObjToy = 2;
constexpr int kObjStone = 3;
constexpr int kEvDeco = 4;
// A tab of the cash shop window, not of the object shop; sharing the value 4 with kEvDeco does not
// link the two.
constexpr int kRandomShopTab = 4;

void CloseAll() {
    if (const auto manager = GlobalPopupManager::Inst()) manager->AllPopupClose();
}

// The tab of the cash shop that a destination names, or nothing.
std::optional<int> CashShopTab(eClickMove move) {
    // Shop_Random opens the same window but is left to the default, so it takes the stored path in
    // FireActionbyClickMove.
    switch (move) {
        case eClickMove::Shop_Package:
            return 0;
        case eClickMove::Shop_Charge:
            return 1;
        case eClickMove::Shop_Buster:
            return 2;
        case eClickMove::Shop_Etc:
            return 3;
        default:
            return std::nullopt;
    }
}

}  // namespace

Handle<BannerDelegateManager> BannerDelegateManager::Get() {
    return Framework::GetGameSystem<BannerDelegateManager>();
}

Action<> BannerDelegateManager::FireBannerAction(eBannerType type, const std::string& text, eClickMove move) {
    switch (type) {
        case eBannerType::URL:
            return {this, [text] { Platform::Device::OpenAddress(text); }};
        case eBannerType::DeepLink:
            return FireActionbyClickMove(move);
        case eBannerType::Payment:
            // The text is parsed only when the action runs: "12" buys product 12, and text that
            // yields no number buys nothing, though the action itself is not empty.
            return {this, [text] {
                        const std::optional<int> product = TryParseInt(text);
                        const auto purchases = Framework::GetGameSystem<GamePurchaseSystem>();
                        if (product && purchases) purchases->BuyProduct(*product);
                    }};
        default:
            return {};
    }
}

Action<> BannerDelegateManager::FireActionbyClickMove(eClickMove move) {
    if (const std::optional<int> tab = CashShopTab(move)) {
        // The choice is made on request, not on tap. For Shop_Buster, an open shop is switched to
        // tab 2; otherwise all popups close and the shop is shown with 2.
        if (const auto shop = FindWindow("UICashShopWindow").As<UICashShopWindow>()) {
            // Made anew each time, as it holds the open shop.
            return {shop, [shop, tab] {
                        CloseWindow("UIRollingBannerWindow");
                        shop->ChangeToggle(*tab);
                    }};
        }
        return {this, [tab] {
                    CloseAll();
                    ShowWindow("UICashShopWindow", {*tab});
                }};
    }
    if (const auto made = m_Moves.find(move); made != m_Moves.end()) {
        // The two that leave for another map close the windows already while the action is asked for.
        if (move == eClickMove::Expedition || move == eClickMove::Recipe_Event) CloseAll();
        return made->second;
    }

    Action<> action;
    // The tab is captured by value, since the action outlives this call.
    const auto objectShop = [this](int tab) -> Action<> {
        return {this, [tab] {
                    CloseAll();
                    ShowWindow("UIObjectShopWindow", {tab});
                }};
    };
    switch (move) {
        case eClickMove::Shop_Random:
            // Unlike the other destinations, this one leaves the open popups as they are.
            action = {this, [] { ShowWindow("UICashShopWindow", {kRandomShopTab}); }};
            break;
        case eClickMove::Deco_Creature:
            action = objectShop(kObjLive);
            break;
        case eClickMove::Deco_Prob:
            action = objectShop(kObjToy);
            break;
        case eClickMove::Deco_Stone:
            action = objectShop(kObjStone);
            break;
        case eClickMove::Deco_Event:
            action = objectShop(kEvDeco);
            break;
        case eClickMove::Expedition:
            CloseAll();
            action = {this, [] {
                          CloseAll();
                          ShowWindow("UIWorldMapWindow", {0});
                      }};
            break;
        case eClickMove::Recipe_Event:
            CloseAll();
            action = {this, [] {
                          CloseAll();
                          ShowWindow("UIRecipeSelectWindow", {0, 0, true});
                      }};
            break;
        default:
            // Returns before the emplace, so an unknown destination is not stored.
            return {};
    }
    m_Moves.emplace(move, action);
    return action;
}

}  // namespace Game
