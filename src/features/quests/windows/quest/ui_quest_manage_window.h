// The quest window: the main chapters with the open quests of the current one, or the daily set, beside the panel
// that shows the selected entry. It only shows the player's quest state; the requests go through the quest system.
#pragma once

#include <vector>

#include "features/quests/models/quest_data_model.h"
#include "features/quests/systems/quest_system.h"
#include "framework/core/mono_base.h"
#include "ui/bus/ui_event.h"
#include "ui/widgets/objects/ui_object.h"
#include "ui/window/popup_ui.h"

namespace Platform {
// Names are enough for types held here only through Handle; a source file that calls into them has
// to include their headers.
class Animator;
class Image;
class RecycledList;
class Text;
}  // namespace Platform

namespace Game {

class GameUserInputSystem;
class UIEventInteractiveSystem;
class UIQuestDailyMngWindow;
class UIQuestDetailInfo;
class UIQuestMainMngWindow;

// A row of the main tab: a chapter, or a quest of the current chapter. The ids of the two never coincide.
class UIListItemQuest : public UIGridItemObject {
public:
    // What the tab passes to a cell for one row. The handle leads back to the tab, so a cell can
    // reach the shared selection and, through the tab, the window.
    struct UIQuestListItemInfo {
        Handle<UIQuestMainMngWindow> m_cUIQuestMainMngWindow;
        // The braces give the enum its zero value, so a default record never carries an
        // indeterminate chapter type.
        eReqQuestType m_eQuestChapterType{};
        int m_nQuestID = 0;
        bool m_isChapter = false;
    };

    static void Describe(Type<UIListItemQuest>& type);

    void ScrollCellContent(const Value& data) override;
    void UpdateUI();
    void UpdateUI_SelectImage();
    void OnClickQuestItem();
    // Both arguments are ignored: the call only redraws the selection image, so Selected(false, 7)
    // does the same as Selected(true, 0). The selection itself has to be changed before this is
    // called.
    void Selected(bool isEnable, int nSelectedID) { UpdateUI_SelectImage(); }
    void SetEffectOFF();
    void UnlockSubQuest();
    // Refers to the cell's own record, not a copy. A caller that needs the values after the cell
    // has been given another row must copy them first.
    const UIQuestListItemInfo& CurrentInfo() const { return m_cCurQuestListItemInfo; }

    Handle<Node> m_goChapterQuestUI;
    Handle<Node> m_goMainQuestLock;
    Handle<Node> m_goChapterEnableRewardFX;
    Handle<Node> m_goChapterOpenState;
    Handle<Node> m_goChapterCloseState;
    Handle<Node> m_goUnlockEffect;
    Handle<Animator> m_animChapterEnableReward;
    Handle<Image> m_imgChapterIcon;
    Handle<Image> m_imgChapterProgress;
    Handle<Text> m_txtChapterNo;
    Handle<Text> m_txtChapterProgress;
    Handle<Text> m_txtChapterComplete;
    Handle<Text> m_txtChapterTitle;
    Handle<Node> m_goSubQuestUI;
    Handle<Node> m_goSubQuestLock;
    Handle<Node> m_goSubQuestEnableRewardFX;
    Handle<Animator> m_animSubQuestEnableReward;
    Handle<Image> m_imgSubQuestIcon;
    Handle<Image> m_imgSubQuestProgress;
    Handle<Text> m_txtSubQuestTitle;
    Handle<Text> m_txtSubQuestComplete;
    std::vector<Handle<Node>> m_goSelected;
    std::vector<Handle<Node>> m_goRedPoints;
    std::vector<Handle<Node>> m_goNewPoints;
    Handle<Node> m_cLayoutElement;

private:
    void DrawChapter();
    void DrawSubQuest();
    // The clone comes in by non-const reference, so the call can replace the handle that the cell
    // keeps; the source and the animator are only read as handles.
    void ShowEffect(Handle<Node>& clone, const Handle<Node>& source, const Handle<Animator>& under, bool isShown);

    // Chapter and sub-quest effects have separate clones, since one cell class serves both kinds
    // of row.
    Handle<Node> m_goChapterEnableRewardFXClone;
    Handle<Node> m_goSubQuestEnableRewardFXClone;
    UIQuestListItemInfo m_cCurQuestListItemInfo;
};

// The main tab. It keeps the selected id, the open state of the sub-quest list and the row
// records, while the scroll list, detail panel and owning window are reached through handles.
class UIQuestMainMngWindow : public MonoBase {
public:
    static void Describe(Type<UIQuestMainMngWindow>& type);

    // The word class in the parameter declares UIQuestManageWindow in this namespace, because its
    // definition comes further down.
    void Initialize(const Handle<class UIQuestManageWindow>& owner);
    void AddSubQuestListItem();
    void RemoveSubQuestListItem();
    void OpenSubQuest();
    void OnScrollStart(int targetIndex, float speed);
    void RefreshSelection();
    void SetEffectsOff();
    void ClearCells();

    int m_nSelectedQuestID = 0;
    bool m_isOpenSubQuestList = false;
    Handle<UIQuestDetailInfo> m_cUIQuestDetailInfo;
    Handle<RecycledList> m_cScrollRect;
    // Fetched when the tab wakes.
    Handle<UIEventInteractiveSystem> m_cUIEventInteractiveSystem;
    Handle<QuestSystem> m_cQuestSystem;
    Ref<QuestDataModel> m_cUserQuestInfo;
    Handle<class UIQuestManageWindow> m_cUIQuestMngWindow;

protected:
    void _OnAwake() override;
    void _OnStart() override;
    // Pairs with _OnRemoveEventListener: a handler added in one needs its removal in the other.
    void _OnAddEventListener() override;
    void _OnRemoveEventListener() override;

private:
    Ref<QuestDataModel> UserQuests();
    std::vector<UIListItemQuest::UIQuestListItemInfo> BuildRows();
    // With refill alone given, firstIndex is 0.
    void SetRows(bool refill, int firstIndex = 0);
    void OnEvent_SelectQuestSubItem(const Ref<UIEvent::SelectQuestItemEventData>& payload);
    void OnEvent_QuestReward(int nQuestID);

    // Records are held by value, so a copy of one does not follow later changes to this list.
    std::vector<UIListItemQuest::UIQuestListItemInfo> m_lstQuestItemInfos;
};

// The window owns the choice between the two tabs, starting on Main, and the reward flag that
// detail-panel actions can set through it.
class UIQuestManageWindow : public PopupUI {
public:
    static void Describe(Type<UIQuestManageWindow>& type);

    // A default argument comes from the static type of the call, so a call through a PopupUI
    // handle uses the default declared there, if any, and not this one.
    void Hide(const Values& values = {}) override;
    // Forwards unchanged to the base; nothing specific to this window happens here.
    void OnClickBtnClose() override { PopupUI::OnClickBtnClose(); }
    void OnClickRewardGetBtn(const Handle<UIQuestDetailInfo>& detail);
    // Sets the same flag as MarkRewardTaken, so calling both or repeating either changes nothing
    // more. Neither one clears it.
    void CompleteRewardGet() { m_isGetReward = true; }
    // The re-select animation, unless the window is still opening.
    void ReSelect();
    void SetEffectsOff();
    bool IsDailyTabShown() const;
    void MarkRewardTaken() { m_isGetReward = true; }

    Handle<Node> m_goMainQuest;
    Handle<Node> m_goDailyQuest;
    Handle<UIQuestMainMngWindow> m_cUIQuestMainMngWindow;
    Handle<UIQuestDailyMngWindow> m_cUIQuestDailyMngWindow;
    Handle<Text> m_txtTitle;
    Handle<Animator> m_cAnimator;
    Define_UI::eQuestChapterType m_eCurQuestChapterType = Define_UI::eQuestChapterType::Main;
    bool m_isCompleteMainQuestRewardTotalGet = false;
    bool m_isGetReward = false;
    // Fetched as the window is shown.
    Handle<GameUserInputSystem> m_cGameUserInputSystem;
    Handle<UIEventInteractiveSystem> m_cUIEventInteractiveSystem;
    // Naming the nested Event type needs the full definition of QuestSystem, so its include cannot
    // become a forward declaration.
    Ref<QuestSystem::Event> m_cQuestSystemEvent;

protected:
    void _OnInitialize(const Values& values) override;
    void AddEventListener() override;
    void Open(const Values& values) override;

private:
    void AdditionalHideAction(const Handle<PopupUI>& window);
    void OnEvent_QuestRewardTotal();
    void OnEvent_RefreshDailyQuest();
};

}  // namespace Game
