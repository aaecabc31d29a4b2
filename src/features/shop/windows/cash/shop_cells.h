// The goods cells of the cash shop's lists and the rows that they show.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/player/account_model.h"
#include "data/rows/enums.h"
#include "ui/define_ui.h"
#include "ui/widgets/objects/ui_object.h"

namespace Platform {
class Image;
class Text;
}  // namespace Platform

namespace Game {

class NRVWButton;
class NRVWTimeText;
class UIEventInteractiveSystem;
class UserAccountSystem;

// Purchase counts by shop id.
using ProductCounts = AccountModel::ShopCounters;

struct PackageShopData {
    int ID = 0;
    bool isLimit = false;
    int buyCount = 0;
    int limitCount = 0;
    std::string timeDesc;
    std::string packageTitle;
    std::string packageDesc;
    int sortingOrder = 0;
    int shopBgIndex = 0;
    int resourceTag = 0;
};

struct PublicShopData {
    Define_UI::eCashShopTab m_eCashShopTab = Define_UI::eCashShopTab::None;
    int ID = 0;
    bool isLimit = false;
    int buyCount = 0;
    int limitCount = 0;
    std::string title;
    std::string desc;
    std::string extraDesc;
    int productID = 0;
    int productIconID = 0;
    int purchaseIconID = 0;
    std::string price;
    std::string salePercent;
    int sortingOrder = 0;
    int64_t refreshTime = 0;
    int resourceTag = 0;
    eBoxType boxType = eBoxType::None;
};

// The new, hot and event marks of a cell, by the row's tag.
void UpdateNewHotIcon(int resourceTag, const Handle<Node>& newMark, const Handle<Node>& hotMark,
                      const Handle<Node>& eventMark);

class UIShopPackageItem : public UIGridItemObject {
public:
    static void Describe(Type<UIShopPackageItem>& type);

    void ScrollCellContent(const Value& value) override;
    void OnClickBuyItem();
    void ShowPrice();

    PackageShopData data;
    Handle<Text> packageTitle;
    Handle<Text> packageDesc;
    Handle<Text> packageDate;
    Handle<Text> packageLimit;
    Handle<Text> packagePrice;
    Handle<Image> packagePriceIcon;
    Handle<Node> newItemMarker;
    Handle<Node> hotItemMarker;
    Handle<Node> eventMark;
    Handle<Node> limitMask;
    Handle<NRVWButton> buyButton;
    // The package's effect and item pictures, as the template lays them out.
    std::vector<Handle<Image>> packageEffectIcon;
    std::vector<Handle<Image>> packageItemIcon;
    Handle<Image> packageBg;
};

class UIShopPublicItem : public UIGridItemObject {
public:
    static void Describe(Type<UIShopPublicItem>& type);

    void ScrollCellContent(const Value& value) override;
    void UpdateUI();
    void OnClickBuyItem();
    void OnClickBtnInfo();

    PublicShopData data;
    // Taken when the cell is made.
    Handle<UIEventInteractiveSystem> m_cUIEventInteractiveSystem;
    Handle<UserAccountSystem> m_cUserAccountSystem;
    Handle<Text> title;
    Handle<Text> descript;
    Handle<Text> extra_descript_01;
    Handle<Text> buyLimit;
    Handle<Text> productCnt;
    Handle<Text> price_promotion;
    Handle<Text> price;
    Handle<NRVWTimeText> refreshTimeText;
    Handle<Image> icon_Image;
    Handle<Image> price_Image;
    Handle<Image> bg_Image;
    Handle<Node> promotionObj;
    Handle<Node> infoBtn;
    Handle<Node> disableCover;
    Handle<Node> newMark;
    Handle<Node> hotMark;
    Handle<Node> eventMark;
    Handle<Node> adSkipToolTipObj;
    Handle<NRVWButton> button;

protected:
    void _OnAwake() override;

private:
    void UpdateRandomUI();
    void BuyRandom();
    void UpdateBoxUI();
    void BuyBox();
    // The product is named by the caller, as a confirmation may outlive the row that this cell shows.
    static void ReqRandomShopBuy(int productID);
    void ReqEtcBoxBuy(int shopID);
    void ReqEtcBoxADBuy(bool usingTicket);
};

// A marker that the shop's templates carry; it does nothing.
class UIShopSpecial : public Component {
public:
    static void Describe(Type<UIShopSpecial>& type);
};

}  // namespace Game
