// The tooltip that shows while a finger holds an item of a HUD list: its name, a centre text, the ingredients with
// owned and needed counts, and the time it takes. It follows the item, keeps beside the finger and inside the screen,
// and goes when the finger lifts.
//
//     UIBus()->Send_Event_OnTooltip(info);  // info.attach = nullptr hides it
#pragma once

#include <string>
#include <vector>

#include "framework/core/system_mono_base.h"
#include "ui/bus/ui_event.h"

namespace Platform {
class Camera;
class Text;
}  // namespace Platform

namespace NN {
class StringMaker;
}  // namespace NN

namespace Game {

class MaterialItemObject;
class TouchInputController;
class UIEventInteractiveSystem;
class UserAccountSystem;

class UITooltipObject : public MonoBase {
public:
    static void Describe(Type<UITooltipObject>& type);

    void Initialize(const Handle<Camera>& cam, const Handle<Node>& pivot);
    void InitData(const ToolTipInfoData& data);
    void AttachToTarget(const Handle<Node>& target, const Vector3& offset);
    void SetTitle(const std::string& title);
    void SetCenterText(const std::string& text);
    void SetBottomText(const std::string& text);
    void SetItem(const std::vector<int>& itemID, const std::vector<int>& iconID, const std::vector<int>& count);
    void SetTime(int seconds);
    // "owned / needed", the owned count red while it is short.
    std::string SetItemCount(int myCount, int requiredCount);
    // The needed count alone, red while the player has less.
    std::string SetNonItemCount(const Handle<UserAccountSystem>& accounts, int iconID, int64_t curCount,
                                int requiredCount);
    void SetInScrollRect(const Handle<Node>& target);
    // Only forgets the target; the tooltip stays where it is.
    void OnRelease() { targetTransform = nullptr; }

    Vector3 offsetPos{0};
    Handle<Node> targetTransform;
    Handle<Node> container;
    Handle<Node> topGroup;
    Handle<Node> timeGroup;
    Handle<Node> center_ImageGroup_Top;
    Handle<Node> center_ImageGroup_Bottom;
    Handle<Node> center_TextGroup;
    Handle<Node> bottomGroup;
    Handle<Text> text_Title;
    Handle<Text> text_Time;
    Handle<Text> text_BotteomText;
    Handle<Text> text_Center;
    // Three slots in the upper row, the rest in the lower.
    std::vector<Handle<MaterialItemObject>> itemObject;
    Handle<Camera> uiCamera;
    Vector3 relativeUIPos{0};
    Handle<Node> tooltipPivot;
    Handle<Node> rect;
    Handle<Node> Pivotrect;
    Ref<NN::StringMaker> strMaker;
    bool fixedPos = false;
    bool followAttach = false;
    // The list the target sits in; no side is chosen while the finger is over it.
    Handle<Node> itemScrollRect;

protected:
    void Update() override;

private:
    void MoveOntoTarget();
    void ChooseSide(Vector2 pointer);
    void KeepInside();
};

class UITooltipSystem : public GameSystemMonoBase {
public:
    void Initialize() override;

    void SetTooltipRoot();
    void LoadTooltipObject();
    void OnToolTipEvent(const Ref<UIEvent::Event_TooltipData>& data);
    void OnTooltipChangeTarget(const Ref<UIEvent::TooltipTargetData>& data);
    void ToolTipOff();

    Handle<Camera> uiCam;
    Handle<Camera> mainCam;
    Handle<Node> tooltipPivot;
    Handle<UITooltipObject> tooltipObject;
    Handle<UIEventInteractiveSystem> uIEventInteractiveSystem;
    // Kept for reference; the tooltip reads the touches itself.
    Handle<TouchInputController> touchInputController;

protected:
    void _OnAddEventListener() override;
    void _OnRemoveEventListener() override;
};

}  // namespace Game
