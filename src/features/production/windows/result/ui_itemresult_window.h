// The common reward window: one reward to a page, the kinds in a fixed order, under a title that says why it was given.
// A recipe piece that completes its recipe hands over to the recipe window, which opens this window again at the
// next page.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "features/production/windows/result/reward_result.h"
#include "ui/window/popup_ui.h"

namespace Platform {
class Image;
class Text;
class Sprite;
}  // namespace Platform

namespace Game {

class NRVWButton;

class UIItemresultWindow : public PopupUI {
public:
    struct ItemResultData {
        int tid = 0;
        float count = 0;
        // The recipe's piece count for a recipe piece, and -1 for every other kind.
        float itemMaxCount = -1;
        Ref<Sprite> iconSprite;
        std::string itemName;
        bool isNewItem = false;
    };

    static void Describe(Type<UIItemresultWindow>& type);

    // Arguments: the rewards (a Ref<RewardMap>), the eResultOpenType, and, when coming back from the recipe window,
    // the place to resume at as {index in its kind, page}.
    void Hide(const Values& values = {}) override;
    void OnClickNext();
    void OnClickEndNext();
    void OnClickItemInfo();

    // The title of each reason; empty for those that have none.
    static std::string TitleKey(eResultOpenType type);

    Handle<NRVWButton> CloseButton;
    Handle<Node> NextButtonObject;
    Handle<Node> pieceObject;
    Handle<Node> pieceGageObject;
    Handle<Node> pieceGageBg;
    Handle<Image> pieceGage;
    Handle<Image> pieceIcon;
    Handle<Node> itemIconObject;
    Handle<Image> itemICon;
    Handle<Node> unLockSceneNode;
    Handle<Node> newMark;
    Handle<Text> titleText;
    Handle<Text> itemNameText;
    Handle<Text> itemCount;
    Handle<Node> MaxPieceParticle;
    // A page's dot, whose first child marks the current page.
    Handle<Node> selectNaviDot;
    Handle<Node> NaviDotParents;
    // Pieces a second.
    float GageSpeed = 35;

    std::map<eItemResult, std::vector<ItemResultData>> itemData;
    Ref<RewardMap> senditemData;
    eResultOpenType openType = eResultOpenType::None;
    int currIndex = 0;
    int currNaviIndex = 0;
    int InstantiateCount = 0;
    bool isMax = false;
    eItemResult currItemResult = eItemResult::None;
    eItemResult nextItemResult = eItemResult::None;

protected:
    void Open(const Values& values) override;

private:
    void Convert(RewardMap& rewards);
    int PagesOf(eItemResult kind) const;
    // The first kind with pages that comes after this one, or None.
    eItemResult KindAfter(eItemResult kind) const;
    void LayOutDots();
    void MarkDot(int page, bool isCurrent);
    void ShowPage();
    void ShowRecipePiece(const ItemResultData& page);
    int PageRecipeID() const;
    Routine FillGauge(float start, float held, float needed);
    void OpenRecipeWindow(bool withPosition);

    RoutineHandle thisCo;
    bool m_RecipeWindowQueued = false;
    // The opener's follow-up while the recipe window has the floor.
    Handlers<Handle<PopupUI>> m_FollowUp;
    std::vector<Handle<Node>> m_Dots;
};

}  // namespace Game
