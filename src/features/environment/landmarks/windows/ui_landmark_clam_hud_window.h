// The giant clam's window, a slot machine of two reels. The player puts in up to ten pulls, each paid with a coin or
// with cash on a daily ladder of prices, and starts; the server draws every pull, and the reels land on each draw in
// turn: the first shows the item, the second how many of it.
#pragma once

#include <map>

#include "data/account/held_totals.h"
#include "platform/animation/curve.h"
#include "protocol/messages/Landmark.pb.h"
#include "ui/window/popup_ui.h"

namespace Platform {
class Image;
class ParticleSystem;
class Text;
}  // namespace Platform

namespace Game {

class ActorEntity;
class NRVWButton;
class NRVWTimeText;
class UIScoreObject;
class UISlotmachineRotate;
struct LandmarkData;
struct LandmarkGiantCalmRecvPacket;

// One cell of a reel: an item with its count, or a multiplier.
class UIClamSlotItem : public Component {
public:
    static void Describe(Type<UIClamSlotItem>& type);

    void SetItemData(int index, int itemID, int itemCount, const Handle<Node>& reel);
    void SetNumData(int number, const Handle<Node>& reel);
    int ResultValue() const { return resultValue; }
    void Update() override;

    Handle<Node> itemObj;
    Handle<Node> numObj;
    Handle<Image> itemImage;
    Handle<Text> itemCntText;
    Handle<Text> itemCntText2;
    Handle<UISlotmachineRotate> parentSlot;
    bool playFxSound = false;
    float xCenterPos = 0;
    int resultValue = 0;
    int slotKind = 0;
};

class UISlotmachineRotate : public Component {
public:
    NEROVA_NESTED_ENUM(SlotMachineState, Init, Rotate, Deceleate, Result);
    static constexpr float blockWidth = 300;
    static constexpr float rightBount = 800;
    static constexpr float preRotateTime = 0.5f;
    static constexpr const char* templateName = "GUI/Product/UIClamSlotItem";

    static void Describe(Type<UISlotmachineRotate>& type);

    void InitUI(const std::vector<int>& values, const std::vector<int>& counts, Action<SlotMachineState> callback);
    void StartSlotmachine(int resultValue, float delay);
    void StopSlotmachine();
    SlotMachineState State() const { return state; }

    int slotKind = 0;
    Handle<Node> slotRoot;
    Handle<Node> resultEffect;
    std::map<int, Handle<UIClamSlotItem>> objDic;
    Curve animCurve = Curve::Parse("0 1, 1 0.1");
    float elapse = 0;
    int resultIndex = 0;
    SlotMachineState state = SlotMachineState::Init;
    float maxSpeed = 2500;
    float maxSpeedDelta = 100;
    int decelateTurn = 1;
    float defaultRotationTime = 3;
    float resultDestPosX = 0;
    float resultCurrPosX = 0;
    Action<SlotMachineState> setStateAction;

private:
    Routine Spin(float delay);
    void MoveCells(float step);
    void SetDeceleate();
    void Notify();
    float XOf(int key) const;

    RoutineHandle spinCo;
};

class UILandmarkClamHudWindow : public PopupUI {
public:
    NEROVA_NESTED_ENUM(State, Init, PreRotate, Rotate, Decelate, Result, None);
    NEROVA_NESTED_ENUM(ClamRewardType, RedClam, BlueClam, YellowClam, GreenClam, RainbowClam, AncientCurrency, Item,
                       Max);
    static ClamRewardType ConvertRewardType(int itemID);
    // The price of a cash pull when `counted` pulls have been paid with cash today, those inserted included.
    static int GetCashGachaCost(int counted);

    static void Describe(Type<UILandmarkClamHudWindow>& type);

    void Show(const Values& values = {}) override;
    void Hide(const Values& values = {}) override;
    void OnClickBtnClose() override;
    void OnClickBtnInsertCash();
    void OnClickBtnInsertCoin();
    void OnClickBtnStart();
    void OnClickBtnSkip();

    Handle<UISlotmachineRotate> slotMachineRotate01;
    Handle<UISlotmachineRotate> slotMachineRotate02;
    Handle<NRVWButton> startButton;
    Handle<NRVWButton> skipButton;
    Handle<Node> skipButtonDiscover;
    Handle<NRVWButton> closeButton;
    Handle<Node> cashDisableCover;
    Handle<Node> coinDisableCover;
    Handle<Node> startDisableCover;
    Handle<ParticleSystem> insertCashParticle;
    Handle<ParticleSystem> insertCoinParticle;
    Handle<Text> tryCountLeftText;
    Handle<Text> insertedCashText;
    Handle<Text> insertedItemText;
    Handle<Text> userCashText;
    Handle<Text> cashCostText;
    Handle<Text> coinCostText;
    Handle<Text> cashLimitText;
    Handle<NRVWTimeText> cashCoolTimeLeft;
    std::vector<Handle<UIScoreObject>> scoreObjects;
    Handle<Image> redClamImage;
    Handle<Image> blueClamImage;
    Handle<Image> yellowClamImage;
    Handle<Image> greenClamImage;
    Handle<Image> rainbowClamImage;
    State state = State::None;
    Ref<LandmarkData> landmarkData;
    int insertedItemCount = 0;
    int insertedCashCount = 0;
    int buildingTid = 0;
    int gachaTurn = 0;
    int useItemID = 0;
    Handle<ActorEntity> actorEntity;
    Ref<CommonLib::Protocol::Landmark_Gacha_GiantClam_Response> netResponse;
    // The draw's totals, paid once the last pull has landed.
    HeldTotals heldTotals;

protected:
    void _OnInitialize(const Values& values) override;
    void AddEventListener() override;

private:
    void OnStart() override;
    void InitUI();
    void UpdateUI();
    void SetState(State next);
    void DoStart();
    void DoRotate();
    void SlotStateCallback(UISlotmachineRotate::SlotMachineState reelState);
    void OnEventNet_Result(const Ref<LandmarkGiantCalmRecvPacket>& reply);
    void OnResultArrived();
    void ApplyReply();
    int GetCashGachaCount() const;
    int InsertedCashSum() const;
    int DailyLimit() const;
    int StoredCoins() const;
    bool CanInsertCash() const;
    bool CanInsertCoin() const;
    void Notice(const std::string& text);
};

}  // namespace Game
