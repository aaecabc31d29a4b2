// The ETC objects: the list of all of them with their levels and pieces, and one object's details, from which it is
// obtained, upgraded, placed in the field or, for a bot, sent out.
#pragma once

#include <vector>

#include "features/production/windows/etc/etc_cells.h"
#include "ui/window/popup_ui.h"

namespace Platform {
class Animator;
class Canvas;
class Material;
class RecycledList;
}  // namespace Platform

namespace Game {

class Building_Table;
class GameEntitySystem;
class GameNetworkSystem;
class GameUserInputSystem;
class TimelineSystem;
class UIEventInteractiveSystem;
class UserAccountSystem;
class UserDatabase;
struct UpgradeEtcRecvPacket;

class UIETCManageWindow : public PopupUI {
public:
    using Row = Item_ManageETCInner::UIData;

    static void Describe(Type<UIETCManageWindow>& type);

    // Every ETC object by its priority, with the player's copy where there is one.
    std::vector<Row> MakeRows(const Action<Row>& clickAction) const;

    void UpdateUI();
    void OnClickBtnItem(Row row);
    void TutorialEtcSelectItem();
    void Hide(const Values& values = {}) override;

    Handle<RecycledList> itemScroll;
    Handle<Text> countText;
    std::vector<Row> itemList;

protected:
    void _OnInitialize(const Values& values) override;
    void Open(const Values& values) override;

private:
    Ref<Building_Table> buildingTable;
    Ref<UserDatabase> userDB;
};

class UIETCManageInfoWindow : public PopupUI, public DragHandler {
public:
    using Row = Item_ManageETCInner::UIData;

    static void Describe(Type<UIETCManageInfoWindow>& type);

    void UpdateUI();
    void OnClickBtnLeft();
    void OnClickBtnRight();
    void OnClickBtnBack() override;
    void OnClickBtnUpgrade();
    void OnClickBtnOutObject();
    void OnClickBtnDetailInfo();
    void RequestUpgradeEtc(int buildingUID, int buildingID);
    // The ETC tutorial's test: the shown object cannot be obtained yet.
    bool IsHaveTutorialEtc() const;
    void Hide(const Values& values = {}) override;
    void OnPrepareDrag(const Ref<PointerEvent>& pointer) override;
    void OnDrag(const Ref<PointerEvent>& pointer) override;

    Handle<Node> outObjDisableCover;
    Handle<Node> upgradeDisableCover;
    Handle<Node> nextLevelObj;
    Handle<Node> redDot;
    Handle<Node> modelRoot;
    Handle<Animator> objAnimator;
    Handle<Text> titleText;
    Handle<Text> descText;
    Handle<Text> currLvText;
    Handle<Text> nextLvText;
    Handle<Text> pieceCountText;
    Handle<Text> upgradeMessageText;
    Handle<Image> pieceCountGauge;
    Handle<Image> iconImage;
    Handle<Node> uIDragObj;
    std::vector<Handle<Item_EtcStat>> etcStatList;
    Handle<Node> detailInfo;
    float modelRotationSpeed = 1;

    std::optional<Row> etcUIData;
    int currentLoadIndex = -1;
    Handle<Node> etcModel;
    std::vector<Row> itemList;

    // Taken again at every show: the field's systems are made anew with each build of the world.
    Ref<UserDatabase> userDB;
    Handle<UserAccountSystem> userAccountSystem;
    Handle<GameNetworkSystem> gameNetSystem;
    Handle<UIEventInteractiveSystem> uiEventSystem;
    Handle<GameUserInputSystem> inputSystem;
    Handle<GameEntitySystem> entitySystem;

protected:
    void _OnInitialize(const Values& values) override;
    void AddEventListener() override;
    void Open(const Values& values) override;

private:
    void Set3DModel();
    void ShowNotice(const std::string& key, bool atCentre = false);
    void OnUpgraded(const Ref<UpgradeEtcRecvPacket>& reply);
    void Step(int offset);

    // Whether the present drag began on the drag area; only such a drag turns the model.
    bool m_DragOnStage = false;
};

// The box's cut-scene after an ETC box was bought. Its objects call ShowResult when the box opens.
class EtcBoxTimeline : public MonoBase {
public:
    static void Describe(Type<EtcBoxTimeline>& type);

    // Shows the cut-scene named by the box and keeps what to do at its end.
    void ShowPlayable(const std::string& timelineObjName, Action<> endCallback);
    void ShowResult();
    void ShakeRightSound();
    void ShakeLeftSound();
    void ShakeFastSound();
    void BoxBounce();
    void ShiningBox();

    Handle<Node> camTarget;
    std::vector<Handle<Node>> playableList;
    // Settings of the template; the map's own target colours are the ones the cut-scene shows.
    Ref<Material> map_baseMat;
    Color targetFogColor;
    Color targetDistanceFogColor;
    Color targetSkyboxColor;
    Handle<Canvas> canvas;
    Handle<TimelineSystem> timelineSystem;
    Action<> endCallback;

protected:
    void _OnStart() override;
    void _OnDisable() override;
};

// Marks the ETC window's model root for its animation events.
class UIEtc3DObjRoot : public MonoBase {
public:
    static void Describe(Type<UIEtc3DObjRoot>& type);
    void EndAnimation() {}
};

class UIEtcBtn : public MonoBase {};

}  // namespace Game
