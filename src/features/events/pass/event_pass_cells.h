// The rows of the event pass window: a level with its normal and premium reward, and a challenge. The cells send
// the claims and the purchase of points; the window applies the replies.
#pragma once

#include "features/events/pass/event_pass_records.h"
#include "protocol/messages/Event.pb.h"
#include "ui/widgets/objects/ui_object.h"

namespace Platform {
class Image;
class ParticleSystem;
class Text;
}  // namespace Platform

namespace Game {

class Item_EvPassReward : public UIGridItemObject {
public:
    static void Describe(Type<Item_EvPassReward>& type);

    void ScrollCellContent(const Value& value) override;
    void SetCellContents(bool isStopEffect);
    void OnClickBtnReward(int index);
    void OnClickBtnItemInfo(int index);
    void OnClickBtnBuyExp();
    // The row's level when it is the buy row and starts filling, else -1.
    int GaugeEffect();
    bool isTargetItem(int targetLevel) const { return data && data->currLevel == targetLevel; }
    void SetNextItemData();
    void SetIsGetReward(CommonLib::Protocol::eReqPassType type);

    Ref<Item_EvPassReward_Data> data;
    float gaugeEffectSpeed = 1;
    RoutineHandle gaugeEffectCo;
    Handle<Image> exp_Gauge;
    Handle<Node> full_Gauge_Obj;
    Handle<ParticleSystem> effectDummy;
    Handle<Text> level;
    Handle<Node> boostingCash_Obj;
    Handle<Text> boostingCash_txt;
    Handle<Node> normal_Reward_Obj;
    Handle<Image> normal_Reward_Icon;
    Handle<Text> normal_Reward_Name;
    Handle<Text> normal_Reward_Count;
    Handle<Node> normal_Reward_Get;
    Handle<Node> normal_Reward_Done;
    Handle<Node> premium_Reward_Obj;
    Handle<Image> premium_Reward_Icon;
    Handle<Text> premium_Reward_Name;
    Handle<Text> premium_Reward_Count;
    Handle<Node> premium_Reward_Get;
    Handle<Node> premium_Reward_Done;
    Handle<Node> premium_MaskObj;
    Handle<Node> startObject;
    Handle<Node> forDummyObj1;
    Handle<Node> forDummyObj2;

private:
    void ShowEffect(bool isShown);
    Routine FillGauge();
};

class Item_EvPassChallenge : public UIGridItemObject {
public:
    static void Describe(Type<Item_EvPassChallenge>& type);

    void ScrollCellContent(const Value& value) override;
    void SetUIItem();
    void OnClickQuestDone();

    Ref<Item_EvPassChallenge_Data> data;
    bool ableGetReward = false;
    Handle<Node> quest_RedDot;
    Handle<Node> disableCover;
    Handle<Image> quest_Process_Img;
    Handle<Text> quest_Desc_Txt;
    Handle<Text> quest_Reward_Txt;
    Handle<Text> quest_Process_Txt;
    Handle<Node> reward_Btn;
    Handle<Node> complete_Obj;
};

// The floating notices of the event pass.
void PassNotice(const std::string& key);

}  // namespace Game
