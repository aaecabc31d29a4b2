// The world map of the expeditions: a zone for every node of the template, clouds over the seas that are not open,
// the fish on their way, and the top bar with the player's money, charts and stars. While it is open it also applies
// every expedition reply to the player's records and shows what came of it.
#pragma once

#include <map>
#include <vector>

#include "features/environment/tables/expedition_zone_data.h"
#include "net/reply_listener.h"
#include "ui/window/popup_ui.h"

namespace Platform {
class Animator;
class Image;
class Text;
}  // namespace Platform

namespace Game {

class ExpeditionCloudItem;
class ExpeditionFishObject;
class ExpeditionZoneNode;
class NRVWPinchableScrollRect;
class SortingOrderChanger;
class UIExpeditionFishInfoWindow;
class UIExpeditionHudWindow;
class UIItemTourFish;
struct ExpeditionData;
struct ExpeditionCompleteRecvPacket;
struct ExpeditionOpenMapRecvPacket;
struct ExpeditionRewardRecvPacket;
struct ExpeditionSellFishRecvPacket;
struct ExpeditionSellItemRecvPacket;
struct ExpeditionSubTimeRecvPacket;
struct RewardMap;

class UIWorldMapWindow : public PopupUI {
public:
    enum class PopupMode { expeditionFish, sellFish };

    static constexpr int kRedClam = 101;
    static constexpr int kGreenClam = 102;
    static constexpr int kBlueClam = 103;
    static constexpr int kYellowClam = 104;
    static constexpr int kRainbowClam = ExpeditionZoneData::mapItemID;

    static void Describe(Type<UIWorldMapWindow>& type);

    // Argument: the zone to scroll to, or 0.
    void Show(const Values& values = {}) override;
    void Hide(const Values& values = {}) override;
    void OnClickBtnClose() override { Hide(); }
    virtual Handle<Node> GetFishBubbleEffect();

    void OnClickBtnExpandMap() { RequestOpenMap(); }
    void OnClickSideButton() { ShowSideScrollPopup(0, true); }
    void TargetScroll(int zoneID, Action<> action);
    void OnClickNodeAction(int zoneID);
    void UpdateZone();
    void UpdateHUD();

    void UpdateSideScrollPopup(int zoneID, bool refresh);
    void ShowSideScrollPopup(int zoneID, bool refresh);
    void HideSideScrollPopup();
    bool IsSideScrollActive() const;
    void UpdateFishTourBtn();

    void OpenMainPopup(int zoneID);
    void HideExpeditionHUD(hideType type);
    void BackGroundTouchAction();

    void ShowDefaultUI(bool show);
    void ShowFishTourBtn(bool show);
    void ShowAllPathNFish(bool show);
    void ShowAllZone(bool show);
    void ShowTargetPath(int zoneID);
    void ShowTargetZone(int zoneID);

    void RequestOpenMap();
    void RequestRecieveReward(int zoneID);
    // Every expedition reply but the start, which comes back through the zone's window.
    void OnEventNet_Result(const Ref<NetRecvPacket>& packet);

    void InitFish();
    void CreateFish(const Ref<ExpeditionData>& record);
    void RemoveFish(int fishUID);
    void ClearFishObject();
    void ReturnPool();
    // A developer's look at the lifting clouds.
    void TestEffect();

    Handle<Node> fishRoot;
    Handle<NRVWPinchableScrollRect> mapScroll;
    Handle<Node> cloudRoot;
    Handle<Canvas> canvasBot;
    Handle<Canvas> canvasTop;
    Handle<SortingOrderChanger> expeditionWater;
    Handle<Node> fishTourBtnRoot;
    Handle<Node> fishTourBtnObj;
    Handle<Node> fishTourEmptyBtnObj;
    Handle<Node> topBarUI;
    Handle<Node> expandObjectRoot;
    Handle<Node> expandDiscover;
    Handle<Animator> expandButtonAnimator;
    Handle<Node> homeButtonUI;
    Handle<Node> hudObjRoot;
    Handle<Text> aoHudText;
    Handle<Text> coralHudText;
    Handle<Text> seaweedHudText;
    Handle<Text> starHudText;
    Handle<Text> cashAccount;
    Handle<Image> starGauge;
    Handle<Image> redClamImage;
    Handle<Text> redClamScore;
    Handle<Image> greenClamImage;
    Handle<Text> greenClamScore;
    Handle<Image> blueClamImage;
    Handle<Text> blueClamScore;
    Handle<Image> yellowClamImage;
    Handle<Text> yellowClamScore;
    Handle<Image> rainbowClamImage;
    Handle<Text> rainbowClamScore;
    std::string fishBubbleEffectTemplate = "Effect/Fx_Bubbles";

    float minZoom = 0.5f;
    float maxZoom = 2;
    std::string cloudTemplateName = "GUI/WM/ExpeditionCloudItem";
    // The scroll's curve, as (time, value) keys; the last key's time is the length of a scroll.
    std::vector<Vector2> testCurve = {{0, 0}, {1, 1}};

    std::vector<Handle<ExpeditionZoneNode>> expeditionZoneNodeList;
    std::map<int, Handle<ExpeditionCloudItem>> cloudItemDic;
    std::vector<Handle<ExpeditionFishObject>> fishObjectList;
    std::map<int, Handle<Node>> fishBubbleEffectDic;
    bool initFishBubbleEffect = false;
    int selectedZoneID = -1;
    Handle<Node> targetTr;
    RoutineHandle targetScrollCoroutine;
    bool loadComplete = false;
    Handle<UIExpeditionHudWindow> uiExpeditionHudWindow;
    Handle<UIExpeditionFishInfoWindow> uiExpeditionFishInfoPopup;

protected:
    void _OnInitialize(const Values& values) override;
    void AddEventListener() override;
    void RemoveEventListener() override;
    void LateUpdate() override;

private:
    // The map at the window's own order, its water one above and the top bar two above.
    void SetLayerOrders();
    Routine Loading(int targetZoneID);
    Routine Scroll(Action<> action);
    void ShowExpeditionHudWindowHideAction(Handle<PopupUI> window);
    void OnStarted(const Ref<NetRecvPacket>& packet);
    void OnArrived(Handle<ExpeditionFishObject> fish);
    void OnSideFishClicked(Handle<UIItemTourFish> cell);
    void OnSideListHidden(Handle<PopupUI> window);
    Handle<ExpeditionZoneNode> FindNode(int zoneID) const;
    void DestroyBubble(int fishUID);
    void ShowResult(const Ref<RewardMap>& rewards, Action<> afterwards);

    void OnCompleted(const Ref<ExpeditionCompleteRecvPacket>& packet);
    void OnItemSold(const Ref<ExpeditionSellItemRecvPacket>& sold);
    void OnFishSold(const Ref<ExpeditionSellFishRecvPacket>& sold);
    void OnRewarded(const Ref<ExpeditionRewardRecvPacket>& packet);
    void OnTimeCut(const Ref<ExpeditionSubTimeRecvPacket>& packet);
    void OnMapOpened(const Ref<ExpeditionOpenMapRecvPacket>& packet);

    bool m_SideListWasOpen = false;
    ReplyListener m_Replies;
};

}  // namespace Game
