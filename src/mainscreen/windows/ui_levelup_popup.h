// The popup of a player level-up: it asks for the level's reward, shows the new level with the Life and cash that came
// with it, and gives the main screen back when it closes.
#pragma once

#include <vector>

#include "data/tables/item_records.h"
#include "platform/animation/tween.h"
#include "ui/window/popup_ui.h"

namespace Platform {
class Text;
}  // namespace Platform

namespace Game {

class KinetBase;
class ParticleController;
class UIObject;
class UserAccountSystem;
struct AccountLevelupRewardRecvPacket;

class UILevelupPopup : public PopupUI {
public:
    static void Describe(Type<UILevelupPopup>& type);

    void Hide(const Values& values = {}) override;
    void OnClickClose();
    void SetReward(int life, int cash);
    void ShowLevelupPage();

    const std::vector<ItemInfo>& Rewards() const { return rewardList; }

protected:
    void _OnInitialize(const Values& values) override;
    void AddEventListener() override;
    void Open(const Values& values) override;

private:
    void OnEventNet_Result(const Ref<AccountLevelupRewardRecvPacket>& packet);
    void AddTweenSequence(const std::vector<Handle<KinetBase>>& tweens, bool onlyJoin);

    Handle<UserAccountSystem> userAccountSystem;
    int lifeCount = 0;
    int cashCount = 0;
    std::vector<ItemInfo> rewardList;
    Tween levelUpSequence;
    std::vector<Handle<UIObject>> rewardObjects;
    Handle<Text> text_Level;
    Handle<ParticleController> fx_BGBubble;
    std::vector<Handle<KinetBase>> levelUpTweenIn;
    std::vector<Handle<KinetBase>> levelTweenIn;
    std::vector<Handle<KinetBase>> levelUpBtutton;
    Handle<Text> unlockTextF;
};

// Shows what its template holds; the main page opens and hides it.
class UILevelInfoWindow : public PopupUI {
public:
    static void Describe(Type<UILevelInfoWindow>& type) {}
};

}  // namespace Game
