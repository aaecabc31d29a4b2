// Planting a crop field: the seed list that the main screen opens over a field, and the crop icon of the object HUD
// that the player drags into the middle of the screen.
#pragma once

#include <string>

#include "features/production/models/production_building_models.h"
#include "ui/widgets/objects/ui_object.h"
#include "ui/window/popup_ui.h"

namespace Platform {
class Camera;
}  // namespace Platform

namespace Game {

class GameUserInputSystem;
class UIEventInteractiveSystem;
class UserAccountSystem;

class UICropWindow : public PopupUI, public PressHandler, public DragHandler {
public:
    static void Describe(Type<UICropWindow>& type);

    void OnClickBtnClose() override;
    void OnPointerDown(const Ref<PointerEvent>& pointer) override {}
    void OnDrag(const Ref<PointerEvent>& pointer) override { isDragging = true; }
    void OnPointerUp(const Ref<PointerEvent>& pointer) override;
    void OnCroppingEvent(EntityUID fieldUID);
    void OnPickingEvent(const Ref<EventData>& event);
    void OnSelectCrop(int itemID, const Handle<Node>& target);
    void MakeCropItem() {}

    bool isDragging = false;
    bool canBeClose = false;
    Handle<GameUserInputSystem> gameUserInputSystem;
    Handle<UIEventInteractiveSystem> uiEventInteractiveSystem;
    Handle<UserAccountSystem> userAccountSystem;

protected:
    void _OnInitialize(const Values& values) override;
    void AddEventListener() override;
    void RemoveEventListener() override;
    void Open(const Values& values) override;
};

class UICropPickingItem : public MonoBase, public PressHandler, public DragHandler {
public:
    static void Describe(Type<UICropPickingItem>& type);

    // Binds the field that a release plants.
    void SetUID(const Ref<FarmlandModel>& model);
    void OnPointerDown(const Ref<PointerEvent>& pointer) override;
    void OnDrag(const Ref<PointerEvent>& pointer) override;
    void OnPointerUp(const Ref<PointerEvent>& pointer) override;

    Ref<FarmlandModel> farmLandModel;
    // Held for a routine that would move the icon; the icon follows the finger on each drag instead.
    RoutineHandle dragImageCo;
    bool isSendPacket = false;
    // In screen pixels, centred on the screen.
    Vector2 releseRectSize{600, 400};
    std::string IconRoot = "GUI/Product/CropDragIcon";
    Handle<Camera> _guiCamera;
    // The release area in screen pixels, set when the item is made.
    Rect releaseRect;
    Handle<Node> dragImage;

protected:
    void _OnAwake() override;
    // A drag that the focus broke off has lost its release.
    void OnFocus(bool hasFocus) override;

private:
    bool InReleaseArea(Vector2 screen) const;
    void Place(Vector2 screen);
    void Refused(int aoTaken);
};

}  // namespace Game
