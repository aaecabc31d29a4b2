// The recipe carousel: a row of cards with one enlarged in the middle, area filters, a list of the festivals'
// recipes, and under the middle card the fish its recipe can call. The middle card of an open recipe leads to the
// recipe window; a locked one to the recipe's information.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/rows/enums.h"
#include "platform/canvas/controls/recycled_list.h"
#include "ui/widgets/objects/ui_object.h"
#include "ui/window/popup_ui.h"

namespace Platform {
class Animator;
class Image;
class Text;
class Toggle;
class ToggleGroup;
}  // namespace Platform

namespace Game {

class NRVWButton;
class NRVWToggle;

class UIRecipeCenterObject : public UIGridItemObject {
public:
    // The three sentinels share tID with real recipe ids, so a record's tID must be tested before
    // it is used as an id. They are negative, while a default-built record has tID 0 and is
    // therefore not a sentinel.
    static constexpr int kLeadingBlank = -1;
    static constexpr int kTrailingBlank = -999;
    static constexpr int kNextArea = -99;

    struct RecipeCenterContent {
        int tID = 0;
        int iconID = 0;
        std::string nameText;
        bool isOpen = false;
        eRecipeType getType = eRecipeType::None;
        bool isCenter = false;
        int16_t expendLevel = 0;

        // Covers the two end blanks only: tID -1 and -999 give true, while -99 (kNextArea) and 0
        // give false. Code that wants to skip every record that is not a recipe has to test
        // kNextArea as well.
        bool IsBlank() const { return tID == kLeadingBlank || tID == kTrailingBlank; }
    };

    static void Describe(Type<UIRecipeCenterObject>& type);

    // Only stores the position. The record comes separately through ScrollCellContent, so nothing
    // on the card is redrawn here.
    void ScrollCellIndex(int position) override { index = position; }
    // The list recycles its cards, so one object shows many records in turn. Whatever one record
    // switches on has to be set again, on or off, for the next.
    void ScrollCellContent(const Value& data) override;
    void ScrollCellReturn() override;
    void HideSubject(bool hide);
    void SetAbleScrollButton(bool enable, bool centred);
    void ResizeRectTrans(float size);
    void OnClickButtonScroll();
    void OnClickRecipeDetail();

    // The card's own copy of its record. Changing it leaves the window's lists as they were, and a
    // change made to a record in the window has to be sent to the card again before it shows.
    RecipeCenterContent recipeCenterContent;
    // 1 for a festival's recipe, 0 otherwise. Both kinds show the same name, count and details, so one layout of the
    // card serves them and no second set of texts is kept.
    int objectIndex = 0;
    // Separate from the isCenter inside recipeCenterContent: setting one does not change the
    // other, so code that moves the centre must know which of the two it reads.
    bool isCenter = false;
    int m_nCurFishCnt = 0;
    int m_nPermitFishCnt = 0;
    std::string typeText;
    Ref<Sprite> iconSprite;
    float preDistanceObj = -1;
    float MinSizeRate = 400;
    float MaxSizeRate = 700;

    Handle<Node> body;
    Handle<Text> nameText;
    Handle<Text> fishCountText;
    Handle<Node> subject;
    Handle<Image> whereIcon;
    Handle<Text> whereText;
    Handle<Text> recipePeaceCout;
    Handle<Node> decoPointNeed;
    Handle<Text> decoPointNeedText;
    Handle<Node> decoPointCover;
    Handle<Text> disabledText;
    Handle<Node> NotiRedPoint;
    Handle<Node> NotiNewPoint;
    Handle<Node> disabledMark;
    Handle<Node> lockMark;
    Handle<Node> fishInfoMark;
    Handle<Image> sectionImage;
    Handle<Text> txtExpendDec;
    Handle<Animator> cardAnimator;
    Handle<NRVWButton> buttonForScroll;
    std::vector<Handle<Node>> selected_Arr;

private:
    void Update() override;
    void DisplayPeaceOrIcon();
};

// Unlike the cards this is a plain component and no grid item, so it gets its data as a typed
// ToggleData through SetItemData and not as a Value from a recycled list.
class UIRecipeFilterToggle : public MonoBase {
public:
    NEROVA_NESTED_ENUM(ToggleType, All, Landmark, Lock);
    struct ToggleData {
        int Index = 0;
        ToggleType type = ToggleType::All;
        int IConID = 0;
        std::string AreaName;
    };

    static void Describe(Type<UIRecipeFilterToggle>& type);

    void SetItemData(const ToggleData& toggleData);
    void OnClickLockBtn();

    ToggleData data;
    Handle<NRVWToggle> toggle;
    Handle<Image> icon_image;
    Handle<Node> lock_image;
};

// One fish that the centred recipe can call.
class UIMakeableFishObject : public UIGridItemObject {
public:
    struct MakableFishContent {
        int iconID = 0;
        bool isOpen = false;
        Action<> action;
    };

    static void Describe(Type<UIMakeableFishObject>& type);

    void ScrollCellContent(const Value& data) override;

    Handle<NRVWButton> button;
    Handle<Node> checkMark;
};

namespace Shop {

// Much of the state comes in pairs, a plain member for the normal list and an _Event one for the
// festivals' list, while selectRecipe and selectFilter exist once and are shared. A change to one
// half of a pair usually needs its counterpart in the other.
class UIRecipeSelectWindow : public PopupUI {
public:
    static constexpr int kEventFilter = 99;
    static constexpr int kBlanks = 3;
    static constexpr float kScrollSpeed = 1000;

    static void Describe(Type<UIRecipeSelectWindow>& type);

    void Hide(const Values& values = {}) override;
    void ScrollByRecipeID(int recipeID);
    void ScrollByRecipeID_Event(int recipeID);
    int GetFilterIndex() const { return selectFilter; }
    void OnClickFilter(int areaID);
    void OnClickDecoInfo();
    void OnChangeEventToggle(bool isOn);
    // Returns the record by value and, being const, cannot add it to the window's lists; the
    // caller stores it.
    UIRecipeCenterObject::RecipeCenterContent SetEachRecipe(int recipeID) const;

    int selectRecipe = 0;
    int selectFilter = 0;
    bool isEvent = false;
    bool isEventScrollOpen = false;
    bool initToggle = false;
    bool openScroll = false;
    std::vector<int> haverecipeID;
    std::vector<UIRecipeCenterObject::RecipeCenterContent> recipeCenterObjList;
    std::vector<UIRecipeCenterObject::RecipeCenterContent> recipeCenterObjList_Event;
    std::vector<UIRecipeCenterObject::RecipeCenterContent> disCenterObjList;
    std::vector<UIRecipeCenterObject::RecipeCenterContent> disCenterObjList_Event;
    std::vector<Handle<UIRecipeFilterToggle>> toogleChildList;
    Vector3 screenCenterPoint{0};

    Handle<RecycledList> loopHorizontalScrollRect;
    Handle<RecycledList> loopHorizontalScrollRect_Event;
    Handle<Node> filterToggle;
    Handle<Node> togglePrebfs;
    Handle<Node> eventToogleButton;
    Handle<NRVWToggle> eventToggle;
    std::vector<Handle<Node>> m_arrEventRecipeNotiRedPoints;
    Handle<Node> emptyDesc;
    Handle<Node> decoPointScore;
    Handle<Text> decoPointLabel;
    Handle<Text> decoPointValue;
    Handle<Text> filterTitle;
    Handle<Text> filterCount;
    Handle<Node> makeableFishPanel;
    std::vector<Handle<UIMakeableFishObject>> makeableFishList;
    Handle<Animator> windowAnimator;

protected:
    void _OnInitialize(const Values& values) override;
    void AddEventListener() override;
    // UIRecipeWindow::BackToSelect opens this window with three values told apart by position: the
    // recipe id, the filter, and whether that filter is the event one. A new order or type here
    // has to be matched there.
    void Open(const Values& values) override;

private:
    void Update() override;
    void FixedUpdate() override;
    void SetRecipe();
    void SetFilterToggle();
    void OnChangeToggle(int index, bool isOn);
    void ScrollSetting(bool reselect);
    void ScrollSetting_Event(bool reselect);
    void ShowList(bool isEventList, bool reselect);
    Handle<RecycledList> ShownList() const;
    Handle<RecycledList> ListOf(bool isEventList) const;
    // Hands out a reference to a member vector, so writes go straight into the window's records.
    // References to single records do not survive an insertion that makes the vector grow.
    std::vector<UIRecipeCenterObject::RecipeCenterContent>& ShownRecords();
    int CentredPosition();
    int CentredPosition(bool isEventList) const;
    // Each list has its own scroll start; the normal list's does nothing while the event list is shown.
    void OnScrollStart(int targetIndex, float speed);
    void OnScrollStart_Event(int targetIndex, float speed);
    void ScrollStarted(bool isEventList, int targetIndex, float speed);
    void ScrollStartOf(bool isEventList, int targetIndex);
    void MarkCards(bool scrolling);
    // Beware of the one-argument overload: a single bool there means scrolling, not which list.
    // Dropping an argument here still compiles but changes the meaning.
    void MarkCards(bool isEventList, bool scrolling);
    // Each list has its own handlers, which act only while that list is shown.
    void OnScrollEnd();
    void OnScrollEnd_Event();
    void ScrollEnded(bool isEventList);
    void OnDragAction();
    void OnDragAction_Event();
    void Dragged(bool isEventList);
    void OnEndDragAction();
    void OnEndDragAction_Event();
    void DragEnded(bool isEventList);
    Routine StopScroll(bool isEventList);
    void CanGetFishList();
    void OnClickScroll(int recipeID);
    void OnClickScroll_Event(int recipeID);
    // Takes a recipe id, whereas ScrollStarted takes a target index. Both are plain ints, so the
    // compiler does not catch one passed for the other.
    void ScrollClicked(bool isEventList, int recipeID);
    void OnRevCenterRecipe(int recipeID);
    void CloseUI(const Ref<EventData>& event);
    void RefreshDecoPoints();
    // Static, so it cannot touch screenCenterPoint itself; the caller stores the result.
    static Vector3 ScreenCentre();

    // Empty means that no scroll is waiting. Since 0 is a value it can hold, test it with
    // has_value and not against zero.
    std::optional<int> pendingScroll;
};

}  // namespace Shop

using Shop::UIRecipeSelectWindow;

}  // namespace Game
