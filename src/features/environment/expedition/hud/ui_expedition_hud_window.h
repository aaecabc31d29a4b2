// The panel beside a zone of the world map: what a trip there costs and brings, its three star missions, and either
// the buttons that send or sell a fish, or, while a fish is out there, the ways to bring it home sooner.
#pragma once

#include <optional>
#include <vector>

#include "features/environment/expedition/hud/item_wm_fish_select.h"
#include "ui/window/popup_ui.h"

namespace Platform {
class Image;
class RecycledList;
class Text;
}  // namespace Platform

namespace Game {

// These types appear below only behind Ref and Handle, so a declaration is enough and the sources
// include the full headers.
class ExpeditionZoneTable;
struct ExpeditionZoneData;
class FishTable;
class Items_Table;
class UIEventInteractiveSystem;
class UserAccountSystem;
class UserDatabase;

// One of the zone's three star missions.
class UIExpeditionQuestItem : public MonoBase {
public:
    static void Describe(Type<UIExpeditionQuestItem>& type);

    void SetData(const Ref<ExpeditionZoneData>& zone, Action<int> action);
    void OnClickBtnIcon();
    void OnClickBtnReward();
    void ShowDesc(bool value);

    Handle<Text> descText;
    Handle<Node> descRoot;
    Handle<Node> rewardRoot;
    // Always the opposite of starOn: the cover lies over the reward until its star is earned.
    Handle<Node> rewardDisableCover;
    Handle<Node> starOn;
    Handle<Node> lockObj;
    // Position among the missions, 0 to 2, compared directly with the star count.
    int index = 0;
    Ref<ExpeditionZoneData> zoneData;
    // Called with index, and only for a mission the star count has already reached.
    Action<int> touchAction;
};

class UIExpeditionHudWindow : public PopupUI {
public:
    static constexpr const char* templateName = "GUI/WM/UIItemIcon";
    // Passed along with the template name on each Take.
    static constexpr int kIconPoolSize = 10;

    static void Describe(Type<UIExpeditionHudWindow>& type);

    void Show(const Values& values = {}) override;
    // A hide type from the map drops the close action.
    void Hide(const Values& values = {}) override;

    // Needs the tables from _OnInitialize and redraws the panel at once.
    void SetExpeditionFishMode(int zoneID, PacketAction action);
    void SetOnCloseTourBtnAction(Action<> action) { closeTourBtnAction = std::move(action); }
    void UpdateUI();
    void OnClickBtnComplteExpedition();
    void OnClickBtnShowAD();
    // True when a skip ticket pays for the cut, false for a buff or a watched video.
    void RequestExpeditionSubTime(bool isTicket);
    void ShowQuestDesc(int idx);
    void ReturnPool();

    // The fish lists.
    void OnClickBtnExpeditionFishList();
    void OnClickBtnExpeditionFishListByTutorial();
    void OnClickBtnSellFishList();
    void ShowExpeditionFishList(bool isTutorial);
    void ShowSellFishList();
    void RequestSendFish(const Ref<NetFishData>& fish, bool isTutorial);
    void RequestSellFish(const Ref<NetFishData>& fish);
    Handle<Item_WmFishSelect> GetTutorialItemFish();

    Handle<Image> tourCostImage;
    Handle<Node> buttonGroup;
    Handle<Node> completeButton;
    Handle<Node> adButton;
    Handle<Node> expeditionButton;
    Handle<Node> inputButton;
    Handle<Node> rewardGridRoot;
    Handle<Node> inputLockObject;
    Handle<Node> immediateCompleteRoot;
    Handle<Node> noneCashRoot;
    Handle<Node> rewardRoot;
    Handle<Node> expeditionFishListRoot;
    // May be null: ShowList and GetTutorialItemFish check it first.
    Handle<RecycledList> expeditionScroll;
    Handle<Text> totalTime;
    Handle<Text> tourCostText;
    Handle<Text> adCountText;
    Handle<Text> AdDecreaseTime;
    Handle<Image> m_imgAdGauge;
    Handle<Text> immediateCost;
    Handle<Text> expeditionMessageText;
    Handle<Node> adSkipToolTipObj;
    // ShowQuestDesc compares positions in this list with the index a mission reports, so the item
    // at position 1 must have index 1.
    std::vector<Handle<UIExpeditionQuestItem>> uiExpeditionQuestList;

    // Taken again on every show.
    Ref<FishTable> fishTable;
    Ref<UserDatabase> userDB;
    Ref<ExpeditionZoneTable> expeditionTable;
    Handle<UIEventInteractiveSystem> uiEventInteractiveSystem;
    Handle<UserAccountSystem> userAccountSystem;
    Ref<Items_Table> itemTable;

    // Shared by the drawing, the lists and the requests. Null means no zone is chosen.
    Ref<ExpeditionZoneData> zoneData;
    // Receives the server's answer to a sent fish.
    PacketAction sendFishAction;
    Action<> closeTourBtnAction;
    // Rebuilt whenever a list opens. An entry without netFishData is a sample, not a fish the
    // player owns.
    std::vector<Item_WmFishSelect::UIFishSelectData> uiFishList;
    // Icons on loan from the pool, which have to go back through ReturnPool.
    std::vector<Handle<Node>> uiItemIconList;
    // The price last written to immediateCost, kept to skip needless rewrites.
    int ImmeditateChargeCount = 0;

protected:
    void _OnInitialize(const Values& values) override;

private:
    Routine CompletionTimer();
    Routine AdGauge();
    // The units differ: endTime is a server tick, totalSeconds the full length of the trip in
    // seconds.
    void SetImmeditateChargeCount(int64_t endTime, int64_t totalSeconds);
    void AddRewardIcon(int id, int category);
    void ShowList();
    void OpenConfirmation(Handle<Item_WmFishSelect> cell, bool isTutorial);
    void SendFish(const Ref<NetFishData>& fish, int useItem, bool isTutorial);

    // Kept so that a running routine can be stopped before its successor starts.
    RoutineHandle m_CompletionTimer;
    RoutineHandle m_AdGauge;
};

}  // namespace Game
