// The subscriptions of a special decoration: what each gives at once and every day, and how long the running one lasts.
#pragma once

#include <string>
#include <vector>

#include "features/shop/windows/cash/shop_cells.h"
#include "ui/window/popup_ui.h"

namespace Platform {
class Image;
class RecycledList;
class Text;
}  // namespace Platform

namespace Game {

class UIEventInteractiveSystem;
class UserAccountSystem;

// One card of the list. The recycled list may hand the same cell another row later, so whatever
// depends on the package has to be set again in ScrollCellContent.
class UIShopFixedChargeItem : public UIGridItemObject {
public:
    struct PackageShopData {
        int ID = 0;
        // True on all cards while some package is running; isBuy is true only on the running one.
        bool isLimit = false;
        bool isBuy = false;
        std::string packageTitle;
        std::string packageDesc;
        // Runs parallel to itemCount and itemTypeDesc: entry i of each describes the same reward,
        // so the three must be extended together.
        std::vector<int> itemIConIDs;
        std::vector<std::string> itemCount;
        std::vector<std::string> itemTypeDesc;
        short sortingOrder = 0;
        int shopBgIndex = 0;
    };

    static void Describe(Type<UIShopFixedChargeItem>& type);

    void ScrollCellContent(const Value& value) override;
    void OnClickBuyItem();
    void OnClickLimitBuy();

    PackageShopData data;
    Handle<Text> title;
    Handle<Text> desc;
    // The reward rows, each with its icon, count and kind of reward, by the row's index.
    std::vector<Handle<Node>> fcRewardObj;
    // May be shorter than fcRewardObj, which sets the number of rows; the cell checks the length
    // of this and the next two before using an index.
    std::vector<Handle<Image>> fcRewardIcon;
    std::vector<Handle<Text>> fcRewardCount;
    std::vector<Handle<Text>> fcRewardType;
    Handle<Node> limitMask;
    Handle<Node> activeText;
    Handle<Image> bgImage;
    Handle<Node> newMark;
    Handle<Node> hotMark;
};

class UIFixedChargeShopWindow : public PopupUI {
public:
    static void Describe(Type<UIFixedChargeShopWindow>& type);

    void Hide(const Values& values = {}) override;
    void OnClickBtnClose() override;

    std::vector<int> productIDs;
    // The product id of the running package, or 0 for none.
    int activeItemID = 0;
    int show_Loation = 0;
    // Purchase records by product id, fetched in Open; RemainingTime takes the end of the running
    // package from them.
    ProductCounts netDataDic;
    std::vector<UIShopFixedChargeItem::PackageShopData> fixedChargeShopData;

    Handle<Text> titleText;
    Handle<Image> titleIcon;
    Handle<Image> characterIcon;
    Handle<Text> characterText;
    Handle<Node> remainTimeObj;
    Handle<Text> remainDaysText;
    Handle<Text> remainTimeText;
    Handle<Text> effectDescText;
    Handle<Node> openHyperLinks;
    Handle<RecycledList> list;

protected:
    void _OnInitialize(const Values& values) override;
    void AddEventListener() override;
    void RemoveEventListener() override;
    void Open(const Values& values) override;

private:
    void SetPackages();
    Routine RemainingTime();
    void OnBuyResult(const Ref<EventData>& event);

    // Kept so that both Open and Hide can stop the countdown.
    RoutineHandle m_RemainRoutine;
    Handle<UIEventInteractiveSystem> m_cUIEventInteractiveSystem;
    Handle<UserAccountSystem> m_cUserAccountSystem;
};

}  // namespace Game
