// The field's fifty flying icons. It answers the bus's item-get event, and lends icons out to be dragged.
// A position that `isLocal` is in screen pixels; any other is a world position among the windows.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "data/local_category.h"
#include "field/map/input/game_user_input_system.h"
#include "framework/core/system_mono_base.h"
#include "platform/core/values.h"
#include "ui/bus/ui_event_payloads.h"
#include "ui/define_ui.h"

namespace Platform {
class Camera;
class Canvas;
class Image;
}  // namespace Platform

namespace Game {

class AnimatedUIObject;
class UIEventInteractiveSystem;
class UIScoreObject;

class UIAnimatedObjectSystem : public GameSystemMonoBase {
public:
    static constexpr int hudObjectCount = 50;
    static constexpr int defaultSortOrder = 0;
    static constexpr int lowSortOrder = 50;

    void Initialize() override;
    void Clear() override;

    // The reward is an item or building record, or a category. When no icon is free it still arrives, a frame later.
    // Icons that start on one spot spread out and take turns, whatever `order` says.
    void SetResultObject(bool isLocal, const Vector3& position, const Value& reward, int count, int order = 0,
                         const std::string& iconDesc = {}, const Action<>& callBack = {});
    void SetResultObject(bool isLocal, const Vector3& position, const Vector3& target, const Value& reward, int count,
                         const std::string& iconDesc = {}, int order = 0, const Action<>& callBack = {});
    // These two start at a pixel.
    void SetFishObject(const Vector3& position, const Value& fish, int order);
    void SetTargetItem(const Vector3& source, const Handle<UIScoreObject>& destination, const Ref<Items_Data>& item,
                       int count, const Action<>& callBack);
    // Never calls back.
    void SetFishBotAO(const Vector3& source, const Handle<Node>& target, const Action<>& callBack = {});

    Handle<Node> SetDraggableItem(const UIEventPayloads::UICropClickEventData& data);
    Handle<Node> SetDraggableItem(int id, const Vector3& position, Vector2 size, Define_UI::eMenu type);
    void SetCropObject(int itemID, const Handle<Node>& target, Vector2 size);

    // The world position of the category's counter.
    Vector3 SetTargetPos(eLocalCategory category) const;
    // The first free icon, activated.
    Handle<AnimatedUIObject> GetAnimatedUIObject();
    bool isWorkAniObject() const { return GetAnimaterUIObjListCount() > 0; }
    int GetAnimaterUIObjListCount() const;
    // Hides every icon. Without `stopEvent` their rewards still arrive.
    void FreeAllActiveObject(bool stopEvent);
    void FreeHud(const Handle<Node>& hud) { hud->SetActive(false); }
    void SetRootEnable(bool enable) { uiRoot->SetActive(enable); }
    void SetLowSortingOrder(bool isLow) {}

    void OnItemGetEvent(const Ref<UIEventPayloads::Event_ItemGetData>& data);
    // A press on a seed, a product or the harvest icon.
    void OnUIInputPick(Define_UI::eMenu menu, const Handle<Node>& pressed);
    void OnUIRelease(Define_UI::eMenu menu);
    void OnUIEvent(Define_UI::eMenu menu);
    void OnHubPick(const Ref<GameUserInputSystem::Event::UIInputControlEventData>& data);
    void OnHubRelease(const Ref<GameUserInputSystem::Event::UIInputControlEventData>& data);
    void OnHubMenu(const Ref<GameUserInputSystem::Event::UIMenuBtnEventData>& data);

    Define_UI::eMenu currentMenu = Define_UI::eMenu::None;
    Handle<Image> blockingImage;
    // Where icons that start on one spot move to, in turn.
    std::array<Vector3, 4> posPrefbs{{{0.2f, 0.2f, 0}, {-0.2f, -0.2f, 0}, {-0.2f, 0.2f, 0}, {0.2f, -0.2f, 0}}};
    // The engine's canvas scales itself; this is the root's canvas again.
    Handle<Canvas> canvasScaler;
    std::vector<Handle<AnimatedUIObject>> animatedUIObjList;
    Handle<Node> uiRoot;
    Handle<Node> selectedDragObject;
    Handle<Canvas> canvas;
    Handle<Camera> hudCamera;
    Handle<Camera> mainCamera;
    Handle<UIEventInteractiveSystem> uiEventInteractiveSystem;
    Handle<GameUserInputSystem> gameUserInputSystem;

private:
    void _OnAddEventListener() override;
    void _OnRemoveEventListener() override;
    void LoadAnimatedUIRootSystem();
    void LoadAnimatedUIObject();

    Handle<AnimatedUIObject> TakeFlyingIcon(bool isLocal, const Vector3& position);
    Handle<Node> TakeGroundedIcon();
    bool CheckSamePos(const Handle<Node>& icon);
    void Spread(const Handle<Node>& icon);

    int samePosIndex = 0;
};

// Empty while no field is loaded.
Handle<UIAnimatedObjectSystem> FlyingIcons();

}  // namespace Game
