// Small pieces: the camera that follows a dragged object to the screen's edge, the short popup of an item handed in
// on the world map, and the base of list items that show a purchasable structure.
#pragma once

#include <string>

#include "field/map/camera/component_wrapped.h"
#include "framework/core/mono_base.h"
#include "ui/window/popup_ui.h"

namespace Platform {
class Animator;
class Image;
class Sprite;
}  // namespace Platform

namespace Game {

class FieldPickingController;
class TouchCamera;
class UserDatabase;
struct StructureBaseData;

class DragItemAutoScroll : public ComponentWrapped {
public:
    static void Describe(Type<DragItemAutoScroll>& type);

    // The camera's move in this frame for a dragged object at that screen point; zero inside the border.
    static Vector3 Step(Vector2 screenPoint, Vector2 screenSize, float border, bool isTopDown, float distance);

    float relativeBorderSize = 0.1f;
    float autoScrollSpeed = 12;

protected:
    void OnCreate() override;
    void LateUpdate() override;

private:
    Handle<TouchCamera> touchCamera;
    Handle<FieldPickingController> fieldPickingController;
};

// Closes itself when its opening animation has ended.
class UIWMItemInputWindow : public PopupUI {
public:
    static void Describe(Type<UIWMItemInputWindow>& type);

    // Argument: the icon id of what is handed in.
    void Show(const Values& values = {}) override;
    void Hide(const Values& values = {}) override { PopupUI::Hide(values); }

    Handle<Animator> animator;
    Handle<Image> iconImage;
};

class UIWindowBaseItem : public MonoBase {
public:
    virtual void SetCategory(const Ref<StructureBaseData>& record) = 0;
    Ref<Sprite> ResourceLoad(const std::string& resourceName, const std::string& resourcePath) const;
    bool IsGold() const;
    bool IsCash() const;

    Ref<StructureBaseData> data;
    Ref<UserDatabase> usrData;

protected:
    void _OnAwake() override;
};

}  // namespace Game
