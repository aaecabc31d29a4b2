// What an opened box gave: a page for each piece drawn, with the object's model and its gauge, and then a summary of
// everything, coins included, from which the same box can be bought again.
#pragma once

#include <vector>

#include "features/shop/windows/box/etc_item_count_object.h"
#include "ui/window/popup_ui.h"

namespace Platform {
class Animator;
class Image;
class Text;
}  // namespace Platform

namespace Game {

class Building_Table;
class Item_ResultETCInner;
class Items_Table;
class UIEventInteractiveSystem;
class UserAccountSystem;
class UserDatabase;

using EtcItemCountList = std::vector<EtcItemCountObject>;

class UIETCSummonWindow : public PopupUI {
public:
    using EtcItemCountObject = Game::EtcItemCountObject;

    static void Describe(Type<UIETCSummonWindow>& type);

    void OnClickBtnRight();
    // The box tutorial's step: true when it turned to a next page, false when it went on to the summary.
    bool OnClickBtnRightByTutorial();
    void Hide(const Values& values = {}) override;

    Handle<Text> titleText;
    Handle<Text> aquireCountText;
    Handle<Animator> objAnimator;
    Handle<Node> modelRoot;
    Handle<Node> selectNaviDot;
    Handle<Node> NaviDotParents;
    Handle<Item_ResultETCInner> itemResultEtc;
    int currPage = 0;
    EtcItemCountList viewItemsOrg;
    EtcItemCountList viewItems;
    int shopID = 0;
    Ref<Items_Table> itemTable;
    Handle<UIEventInteractiveSystem> uiInteractiveSystem;
    Ref<UserDatabase> userDB;
    Ref<Building_Table> buildingTable;

protected:
    void _OnInitialize(const Values& values) override;
    void Open(const Values& values) override;

private:
    void UpdateUI();
    void Set3DModel(int itemID);
    void ClearDots();

    Handle<Node> etcModel;
    std::vector<Handle<Node>> m_Dots;
    // Set while the last page hides on its way to the summary, which then holds the box's cut-scene.
    bool passingOn = false;
};

class UIETCSummonResultWindow : public PopupUI {
public:
    static void Describe(Type<UIETCSummonResultWindow>& type);

    void OnClickBtnOK();
    void OnClickBtnRetry();
    void Hide(const Values& values = {}) override;

    Handle<Item_ResultETCInner> itemResultEtcInnerTemplate;
    Handle<Node> retryDisableObject;
    Handle<Node> retryButton;
    Handle<Node> itemRoot;
    Handle<Text> titleText;
    Handle<Image> priceImage;
    Handle<Text> priceText;
    Handle<UIEventInteractiveSystem> uiInteractiveSystem;
    Handle<UserAccountSystem> userAccountSystem;
    Ref<Building_Table> buildingTable;
    int shopID = 0;
    EtcItemCountList viewItems;

protected:
    void _OnInitialize(const Values& values) override;
    void Open(const Values& values) override;

private:
    void UpdateUI();
    Routine ShowItemList();

    RoutineHandle showItemListCoroutine;
    std::vector<Handle<Item_ResultETCInner>> itemInstList;
};

}  // namespace Game
