// The pieces that the world map's template is made of: a node per zone with its route and picture, the marker over
// the picture, the cloud over a zone that is not open, a button that opens a grade, and the background that takes
// the taps no zone takes.
#pragma once

#include <vector>

#include "features/environment/tables/expedition_zone_data.h"
#include "framework/core/mono_base.h"
#include "platform/canvas/pointer.h"

namespace Platform {
class Animator;
struct SpriteAtlas;
class Image;
class Text;
}  // namespace Platform

namespace Game {

class ExpeditionPath;
class NRVWTimeText;
struct ExpeditionZoneGradeData;

// The marker over a zone: its name, its reward, its stars, and what it is doing.
class Hud_PGUI_WM : public MonoBase {
public:
    static void Describe(Type<Hud_PGUI_WM>& type);

    void SetData(const Ref<ExpeditionZoneData>& zone);
    void SetStarOn(int count);
    void SetStarOnAnimation(int count);
    void ShowHUDEx(bool show);
    void SetOnClickAction(Action<> action) { clickAction = std::move(action); }
    void OnClickBtnItem();

    Handle<Animator> mainAnimator;
    Handle<Node> rewardObject;
    Handle<Node> tourObject;
    Handle<Text> nameText;
    Handle<NRVWTimeText> tourTimeText;
    Handle<Node> activeObject;
    Handle<Image> rewardIconImage;
    Handle<Image> gradeIconImage;
    Handle<Node> rewardOnObj;
    Handle<Node> rewardOffObj;
    std::vector<Handle<Node>> startOnObj;
    std::vector<Handle<Node>> exObjs;
    // The marker's own pictures, looked up by icon name before the shared icons.
    Ref<SpriteAtlas> hudAtlas;
    Action<> clickAction;
};

// The zone's picture, which plays "Active" while a fish is out there.
class ExpeditionZoneItem : public MonoBase {
public:
    enum class ZoneAnimState { Idle, Tour };

    static void Describe(Type<ExpeditionZoneItem>& type);

    void SetData(const Handle<Node>& markerRoot, int zoneID, Action<int> action);
    void UpdateUI();
    void PlayAnimation(ZoneAnimState state);
    void ShowHUDEx(bool show);
    void ShowObject(bool show);
    void OnCilckBtnItem() { ClickBtnEvent(); }
    void ClickBtnEvent();

    Handle<Hud_PGUI_WM> hudObject;
    Handle<Animator> mainAnimator;
    Action<int> itemClickAction;
    Ref<ExpeditionZoneData> zoneTableData;
    int starCnt = 0;
};

// One per zone, tagged "Node" in the map's template.
class ExpeditionZoneNode : public MonoBase {
public:
    static void Describe(Type<ExpeditionZoneNode>& type);

    void SetData(const Handle<Node>& markerRoot, Action<int> action);
    void ShowPath(bool show);
    void ShowZone(bool show);
    void ShowHUDEx(bool show);
    void UpdateUI();

    Handle<ExpeditionPath> pathObject;
    Handle<Node> hudObjRoot;
    int zoneID = 0;
    Handle<ExpeditionZoneItem> zoneItem;
    Action<int> clickItemAction;
};

// Hangs over a zone until it opens, and lifts while the player watches.
class ExpeditionCloudItem : public MonoBase {
public:
    static constexpr float kLockedScale = 1.8f;

    static void Describe(Type<ExpeditionCloudItem>& type);

    void SetData(int zoneID);
    void UpdateUI();
    void RewardEffect();

    Handle<Node> scaleCtrlObject;
    Handle<Animator> cloudAnimator;
    eExpeditionZoneStatus preZoneStatus = eExpeditionZoneStatus::Lock;
    eExpeditionZoneStatus zoneStatus = eExpeditionZoneStatus::Lock;
    Ref<ExpeditionZoneData> zoneData;

private:
    Routine WaitForLift();
};

// A button that opens the grade it names once the player has the stars.
class ExpeditionOpenMapItem : public MonoBase {
public:
    static void Describe(Type<ExpeditionOpenMapItem>& type);

    void UpdateUI();
    void OnClickItem() { RequestOpenMap(); }
    void RequestOpenMap();

    Handle<Text> starCountText;
    Handle<Node> disableCover;
    int openLevel = 0;
    Ref<ExpeditionZoneGradeData> gradeData;

protected:
    void _OnEnable() override;
};

class UIWorldmapBGTouch : public MonoBase, public PressHandler {
public:
    static void Describe(Type<UIWorldmapBGTouch>& type);

    void SetOnPointDownAction(Action<> action) { pointDownAction = std::move(action); }
    void OnPointerDown(const Ref<PointerEvent>& pointer) override;

    Action<> pointDownAction;
};

}  // namespace Game
