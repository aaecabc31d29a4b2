// What opening the next area costs and brings, and the button that opens it. The reply starts the area's opening on
// the field; the new totals and the recipes follow when its cut-scene ends.
#pragma once

#include <vector>

#include "base/enum_names.h"
#include "ui/window/popup_ui.h"

namespace Platform {
class Button;
class Image;
class Text;
}  // namespace Platform

namespace Game {

class ActorEntity;
struct OpenAreaRecvPacket;
struct World_Area_Data;
class AccountModel;
class GameNetworkSystem;
class UIEventInteractiveSystem;
class UserAccountSystem;
class World_Area_Table;

// The confirm, reward and ingredient handlers share one set of stored flags and one current state,
// so a change to how any of these is set affects what State() tells callers.
class UIAreaExpandWindow : public PopupUI {
public:
    // Max doubles as the value a new window holds before a state has been chosen, so code that
    // switches on the state has to expect it beside the four real ones.
    NEROVA_NESTED_ENUM(eState, NonClearSubQuest, ChapterRewardNotGet, NotEnoughIngredient, EnableExpandArea, Max);

    static void Describe(Type<UIAreaExpandWindow>& type);

    void Hide(const Values& values = {}) override;
    void OnClickButton();
    // These two handlers take no argument and fix the index themselves, so reward slots 0 and 1
    // both end in ShowRewardInfo. A further slot needs another such handler or the form that takes
    // an index.
    void OnClickReward_00() { ShowRewardInfo(0); }
    void OnClickReward_01() { ShowRewardInfo(1); }
    void OnClickReward(int index);
    void OnClickIngredient(int index);
    void OnClickIngredient_2();
    void RequestOpenArea();
    // Returns the stored state without working it out again, so it is as fresh as the last
    // assignment to m_eCurState.
    eState State() const { return m_eCurState; }

    Handle<Text> Title;
    Handle<Text> m_txtLandMarkDesc;
    Handle<Text> m_txtUserAir;
    Handle<Text> m_txtUserClean;
    Handle<Text> m_txtQuestConditionDesc;
    Handle<Text> m_txtQuestConditionRate;
    Handle<Image> m_imgLandBg;
    // The ingredient parts lie in separate vectors and nothing here ties their lengths together,
    // so an index that fits one must be checked against the others before use.
    std::vector<Handle<Node>> m_arrIngredients;
    std::vector<Handle<Image>> m_arrIngredientIcons;
    std::vector<Handle<Text>> m_arrIngredientCnts;
    std::vector<Handle<Button>> m_arrIngredientAction;
    std::vector<Handle<Node>> rewardObject;
    std::vector<Handle<Image>> rewardImage;
    Handle<Node> Disable_cover;

protected:
    void _OnInitialize(const Values& values) override;
    void AddEventListener() override;
    void Open(const Values& values) override;

private:
    void SetData();
    void UpdateUI(Ref<World_Area_Data> row);
    Ref<World_Area_Data> NextArea() const;
    void ShowRewardInfo(int index);
    void OnOpenArea(const Ref<OpenAreaRecvPacket>& reply);

    Ref<World_Area_Table> world_area_table;
    Handle<UserAccountSystem> userAccountSystem;
    Ref<AccountModel> m_cUserAccountInfo;
    Handle<UIEventInteractiveSystem> uiEventInteractiveSystem;
    // One network system, under both of its names.
    Handle<GameNetworkSystem> netSystem;
    Handle<GameNetworkSystem> gameNetSystem;
    Handle<ActorEntity> entity;
    // These initial values apply once, when the object is made. A window object that is shown a
    // second time keeps what the previous showing left, unless the opening code sets them again.
    bool isOpenArea = false;
    bool checkIngredient = true;
    eState m_eCurState = eState::Max;
};

// The title card over an area's opening, and over a newly reachable expedition zone.
class UIExpandResultWindow : public PopupUI {
public:
    static void Describe(Type<UIExpandResultWindow>& type);

    void Show(const Values& values = {}) override;
    void OnClickBtnClose() override;
    // The body is empty on purpose of the call alone: reaching it changes no member, touchToHide
    // included.
    void AnimatorFinished() {}

    Handle<Text> Title;
    Handle<Text> Desc;
    Handle<Node> topLetterBox;
    Handle<Node> bottomLetterBox;
    bool touchToHide = false;

protected:
    void _OnInitialize(const Values& values) override;
    void AddEventListener() override;

private:
    void OpenAreaEvent(const Ref<EventData>& data);
    void TimelineClose(const Ref<EventData>& data);

    // Writing "class" inside the type also declares the name in namespace Game, which is why it
    // has no forward declaration at the top.
    Handle<class MapExpandManager> mapExpandManager;
    Ref<World_Area_Table> world_area_table;
    Handle<UserAccountSystem> userAccountSystem;
    Handle<UIEventInteractiveSystem> uiEventInteractiveSystem;
};

}  // namespace Game
