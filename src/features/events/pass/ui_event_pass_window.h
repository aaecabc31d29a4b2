// The running event pass: time left, the player's sea gems, the level gauge with the premium button, and four tabs:
// the levels with their normal and premium rewards, the daily and the main challenges, and the premium page.
#pragma once

#include <array>
#include <vector>

#include "features/events/pass/event_pass_records.h"
#include "ui/window/popup_ui.h"

namespace Platform {
class Image;
class ParticleSystem;
class RecycledList;
class Text;
}  // namespace Platform

namespace Game {

class EventPassTable;
class NRVWTimeText;
class NRVWToggle;
class UserAccountSystem;
struct BillingPackageGoodsRecvPacket;
struct EventpassChallengeRewardRecvPacket;
struct EventpassPointRewardRecvPacket;
struct ItemBuyWithCashReqRecvPacket;

class UIEventPassWindow : public PopupUI {
public:
    enum class eToggleBtn { Reward, Daily, Permanance, Premium };

    static void Describe(Type<UIEventPassWindow>& type);

    void Hide(const Values& values = {}) override;
    void OnClickBtnClose() override;
    void OnClickBtnBuyPremium();

    void RefleshCurrExpCount(bool isOpen);
    void SetTopSideUI();
    void SetRewardItemData();
    void SetDailyQuest();
    void SetMainQuest();
    void SetPremiumBonus();
    void onToggleValueChage(int index, bool isOn);
    void SetRewardScroll();
    void SetDailyQuestScroll();
    void SetMainQuestScroll();
    void SetTapRedNoti(bool _isOn, const std::vector<int>& _index);
    void MidGaugeEffect();
    void SendMsgNextItemChange();
    void SetEndGaugeEffect();
    void SetToggleBtns();
    void StartDailyTimer();
    void SetDailyTimer(const Handle<Text>& _timerText, int64_t remainTicks);
    void RefleshDailyChallenge();
    void TopGaugeEffect(int _prevPoint, int _prevLevel);

    static std::string GetRewardNameByType(eEventPassRewardType _type, int _tid);
    static int GetRewardIconIDByType(eEventPassRewardType _type, int _tid);
    static InfoPopupCategory GetItemInfoTypeDByType(eEventPassRewardType _type, int _tid);

    std::vector<Handle<NRVWToggle>> tapToggles;
    std::vector<Handle<Node>> redNoti_list;
    Handle<Image> passPointGauge;
    Handle<Node> gaugeEffcect;
    Handle<ParticleSystem> eff_ExpBar;
    Handle<ParticleSystem> eff_ExpIcon;
    Handle<Text> currLevelTxt;
    Handle<Text> nextLevelTxt;
    Handle<Text> passPointTxt;
    Handle<Text> currCashTxt;
    Handle<Node> buyPremiumBtn;
    Handle<NRVWTimeText> eventTimer;
    Handle<RecycledList> loopRect_Rewards;
    Handle<RecycledList> loopRect_DailyQuests;
    Handle<RecycledList> loopRect_PermananceQuests;
    Handle<Node> dailyBtnMask;
    Handle<Node> mainBtnMask;
    Handle<Text> dailyRefleshTime;
    Handle<Node> premiumBonusObj;
    Handle<Image> premiumBonusImage;
    Handle<Node> scrollMask;

    Ref<EventPassTable> currEventPassTable;
    Handle<UserAccountSystem> userAccountSystem;
    int currToggleIndex = 0;
    int eventpassPoint_ID = 0;
    int currExpCount = 0;
    int currProcessLevel = 0;
    int needExpNextLevel = 0;
    int expCountThisLevel = 0;
    bool isMaxCount = false;
    bool isBuyPremium = false;
    std::vector<Ref<Item_EvPassReward_Data>> rewardDataItems;
    std::vector<Ref<Item_EvPassChallenge_Data>> dailyQuests;
    std::vector<Ref<Item_EvPassChallenge_Data>> mainQuests;
    std::array<bool, 3> isRedNoti_list{};
    RoutineHandle topGaugeCo;
    float gaugeSpeed = 10;
    float gaugeWidth = 0;
    bool isEffectingGauge = false;
    int nextItemIndex = -1;
    RoutineHandle dailyQuestTimerCo;

protected:
    void _OnInitialize(const Values& values) override;
    void Open(const Values& values) override;
    void AddEventListener() override;

private:
    void StopEffects();
    void ShowGauge(int level, float count, float need);
    std::vector<Ref<Item_EvPassChallenge_Data>> MakeChallenges(eQuestDayType type, bool isDaily);
    void FillChallengeScroll(const Handle<RecycledList>& list, const Handle<Node>& mask,
                             const std::vector<Ref<Item_EvPassChallenge_Data>>& quests);
    Routine TopGaugeCo(int prevPoint, RoutineHandle earlier);
    Routine DailyTimer();
    Routine HideMaskWhenDone();

    // One for each reply the window listens for.
    void OnEventNet_Result(const Ref<EventpassChallengeRewardRecvPacket>& reply);
    void OnEventNet_Result(const Ref<EventpassPointRewardRecvPacket>& reply);
    void OnEventNet_Result(const Ref<ItemBuyWithCashReqRecvPacket>& reply);
    void OnEventNet_Result(const Ref<BillingPackageGoodsRecvPacket>& reply);
};

}  // namespace Game
