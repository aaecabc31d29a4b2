// Windows that dispatch to one zone or show one travelling fish, for a caller that hands them the zone or fish: a
// dispatch window with the zone's star missions and their sale pages, a compact dispatch window for a chosen fish, a
// detail window of one travelling fish, and an empty window for the charts' draw.
#pragma once

#include <optional>
#include <vector>

#include "features/environment/expedition/fish_info/ui_expedition_fish_info_window.h"
#include "features/environment/expedition/hud/item_wm_fish_select.h"
#include "ui/window/popup_ui.h"

namespace Platform {
// Handle and Ref members need no more than these names. The two item headers above are included in
// full because UIFishSelectData is nested in its class, and C++ cannot forward-declare a nested
// type from outside that class.
class Animator;
class Image;
class RecycledList;
class ScrollView;
class Text;
}  // namespace Platform

namespace Game {

class ExpeditionZoneTable;
class FishCreationSystem;
class Items_Table;
class NRVWTimeText;
class UIEventInteractiveSystem;
class UserDatabase;
struct ExpeditionZoneData;

// One window serves three pages, told apart by currUIType. SetData brings the zone ID and two
// callbacks; zoneData starts out null, so the zone has to be set before the Update methods have
// anything to draw from.
class UIExpeditionPopupWindow : public PopupUI {
public:
    enum class ExpeditionUIType { QuestInfo, Normal, QuestExecution };
    using ScrollAction = Action<int, Action<>>;

    static constexpr const char* templateName = "GUI/WM/UIItemIcon";
    static constexpr int mapItemID = 100;
    static constexpr int SellItemQuestIndex = 1;
    static constexpr int SellFishQuestIndex = 2;

    static void Describe(Type<UIExpeditionPopupWindow>& type);

    void Hide(const Values& values = {}) override;
    // A ScrollAction receives a number and a second action without arguments, so the receiver
    // decides when that inner action runs. Both callbacks come by value, which lets the window
    // keep them after the caller's own copies are gone.
    void SetData(int zoneID, PacketAction reply, ScrollAction scroll);
    void UpdateUI(bool refresh);
    void UpdateNormalUI(bool refresh);
    void UpdateExecutionUI(bool refresh);
    void UpdateQuestInfo();
    void SetStarOn(int number);
    void SetSideStarOn(int number);
    void ReturnPool();
    void SetMessageBox() {}
    void BeginStarAnimation(int count, Action<> action);

    void OnClickLeftBtn();
    void OnClickRightBtn();
    void OnClickBtnShortCut();
    // The buttons count from 01 but the index counts from 0, so the third button passes 2. The
    // tooltip pivots are three separate handles, not a list, so a fourth star would need its own
    // handler and its own pivot.
    void OnClickBtnInfoStar01() { ShowStarTooltip(0); }
    void OnClickBtnInfoStar02() { ShowStarTooltip(1); }
    void OnClickBtnInfoStar03() { ShowStarTooltip(2); }
    void OnClickOpenSellItemPopup();
    void OnClickOpenSellFishPopup();
    void OnClickCloseSubPopup();
    void OnClickSellItemBtn();
    void OnClickSellFishBtn();
    void OnClickBtnSendFish();

    Handle<Text> titleText;
    Handle<Text> timeText;
    Handle<Text> fishEmptyText;
    Handle<Node> rewardGridRoot;
    Handle<Node> uiItemIconTemplate;
    Handle<Image> costImage;
    Handle<Image> tierIcon;
    Handle<Text> costText;
    Handle<Image> buyButtonImage;
    Handle<Text> sendText;
    Handle<RecycledList> fishScroll;
    Handle<Node> rewardUIObj;
    Handle<Node> sellFishUIObj;
    Handle<Node> starInfoUIObj;
    Handle<Node> itemInputUIObj;
    // These lists may be empty or differ in length, so check an index against the very list it is
    // used on.
    std::vector<Handle<Node>> questIngObj;
    std::vector<Handle<Node>> starOnObj;
    std::vector<Handle<Animator>> starOnAnimator;
    std::vector<Handle<Node>> sideStarOnObj;
    std::vector<Handle<Text>> descTexts;
    Handle<Node> lockObj;
    Handle<Node> shortCut02;
    Handle<Node> shortCut03;
    Handle<Node> tooltipPivot01;
    Handle<Node> tooltipPivot02;
    Handle<Node> tooltipPivot03;
    Handle<Node> subPopupRoot;
    Handle<ScrollView> rewardScrollRect;
    Handle<Image> sellItemImage;
    Handle<Image> sellItemGauge;
    Handle<Text> sellItemProgress;
    Handle<Text> itemHoldCount;
    Handle<Node> sellItemButton;
    Handle<Node> sellItemDisableCover;
    Handle<Text> sellFishAccCountText;
    Handle<Text> sellFishProgressText;
    Handle<Image> sellCountGauge;
    Handle<Text> rewardText;
    Handle<Node> sellCompleteMark;
    Handle<Image> rewardImage;
    Handle<Text> rewardCountText;
    Handle<Node> sellFishDisableCover;

    // The tables and the bus are taken at every show, the user database with the zone.
    Ref<Items_Table> itemTable;
    Ref<ExpeditionZoneTable> expeditionTable;
    Ref<ExpeditionZoneData> zoneData;
    Handle<UIEventInteractiveSystem> uiEventInteractiveSystem;
    Ref<UserDatabase> userDB;
    // Zero is both the start value and the first position in a list, so it does not tell by itself
    // that a fish was picked. With an empty uiFishList even zero is out of range.
    int selectedFishIndex = 0;
    bool hasActiveFish = false;
    std::vector<Handle<Node>> uiItemIconList;
    ExpeditionUIType currUIType = ExpeditionUIType::Normal;
    PacketAction callback;
    ScrollAction targetScrollAction;
    std::vector<Item_WmFishSelect::UIFishSelectData> uiFishList;

protected:
    void _OnInitialize(const Values& values) override;
    void OnDisable() override;

private:
    void FillList(bool owned);
    int SaleMission() const;
    Ref<NetFishData> ChosenFish() const;
    void ShowStarTooltip(int index);
    void Send(int useItem);
    // The arguments are taken by value because a coroutine goes on after its caller has returned;
    // a reference parameter could dangle after the first wait.
    Routine StarAnimation(int index, Action<> action);
};

// Sends one chosen fish to a zone.
class ExpeditionMainPopup : public PopupUI {
public:
    static constexpr const char* templateName = "GUI/WM/UIItemIcon";
    static constexpr int mapItemID = 100;

    static void Describe(Type<ExpeditionMainPopup>& type);

    void SetData(int zoneID, PacketAction reply);
    // The zone and the fish arrive separately: SetData carries no fish, and netFishData is null at
    // first. Both calls have to come before OnClickBtnSendFish has a complete pair to send.
    void SelectFish(const Ref<NetFishData>& fish);
    void UpdateUI();
    void SetMessageBox();
    void ReturnPool();
    void OnClickBtnSendFish();

    Handle<Text> titleText;
    Handle<Text> timeText;
    Handle<Node> rewardGridRoot;
    Handle<Node> uiItemIconTemplate;
    Handle<Image> costImage;
    Handle<Image> tierIcon;
    Handle<Text> costText;
    Handle<Image> buyButtonImage;
    Handle<Text> sendText;
    Handle<Node> worldMapUI;
    Handle<Node> mainObjectRoot;
    Handle<Node> messageBoxRoot;

    // Taken with the zone.
    Ref<ExpeditionZoneTable> expeditionTable;
    Ref<ExpeditionZoneData> zoneData;
    Ref<UserDatabase> userDB;
    Ref<NetFishData> netFishData;
    std::vector<Handle<Node>> uiItemIconList;
    PacketAction callback;

protected:
    // Disabling runs ReturnPool whatever caused it, also for a popup that was never given a zone,
    // so ReturnPool has to cope with an empty uiItemIconList.
    void OnDisable() override { ReturnPool(); }
};

// One travelling fish, with its completion and reward buttons.
class ExpeditionFishInfoPopup : public PopupUI {
public:
    static void Describe(Type<ExpeditionFishInfoPopup>& type);

    void SetData(const UIItemTourFish::UIFishSelectData& entry);
    void UpdateUI();
    void CreateFish(const Ref<NetFishData>& fish);
    void OnClickBtnCompleteRequest();
    void OnClickBtnRewardRequest();

    Handle<Node> rewardButtonObject;
    Handle<Node> sendButtonObject;
    Handle<Text> titleText;
    Handle<Text> timeTitleText;
    Handle<NRVWTimeText> remainTimeText;
    Handle<Text> costText;
    Handle<Image> gaugeImage;
    Handle<Image> tierImage;
    Handle<Node> worldMapUI;
    Handle<Node> fishRoot;
    float fishScale = 3;

    // Empty until an entry is set, so test it before reading. The type is the one nested in
    // UIItemTourFish; the dispatch window's uiFishList uses the one nested in Item_WmFishSelect.
    std::optional<UIItemTourFish::UIFishSelectData> selectData;
    Ref<ExpeditionZoneData> zoneData;
    // Taken with the entry.
    Ref<ExpeditionZoneTable> zoneTable;
    Ref<UserDatabase> userDB;
    Handle<FishCreationSystem> creationSystem;
    int64_t expeditionTotalTime = 0;
    Handle<Node> fishObject;

private:
    // The end is a tick count, hence 64 bits, and it is passed by value so that it outlives the
    // call that starts the coroutine.
    Routine Gauge(int64_t endTick);
    void SetGaugeAndCost();

    // Keeps a started Gauge within reach, so that it can be stopped before another one writes to
    // the same image.
    RoutineHandle m_Gauge;
};

// The window of the charts' draw, which has nothing of its own to do.
class UIExpeditionGachaPopup : public PopupUI {
public:
    // Empty, because the class adds no fields or methods for a template to find by name.
    static void Describe(Type<UIExpeditionGachaPopup>&) {}
};

}  // namespace Game
