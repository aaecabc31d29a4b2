// The cells of the make list: a good, seed or crop that is dragged out of the list, and a crop field's actions; and
// the crop icon that pops up over a field, and a crop's name, price and time.
#pragma once

#include "data/tables/item_records.h"
#include "platform/animation/curve.h"
#include "ui/bus/tooltip_info_data.h"
#include "ui/widgets/objects/ui_object.h"

namespace Platform {
class Camera;
class RectTransform;
class Text;
}  // namespace Platform

namespace Game {

struct Items_Data;
struct ProductionObjectData;
class UIMovableObject;

class UIProductItem : public UIGridItemObject, public PressHandler, public DragHandler {
public:
    static void Describe(Type<UIProductItem>& type);

    void ScrollCellContent(const Value& data) override;
    void Initialize();
    void OnPointerDown(const Ref<PointerEvent>& pointer) override;
    void OnPointerUp(const Ref<PointerEvent>& pointer) override;
    void OnDrag(const Ref<PointerEvent>& pointer) override;
    void OnEndDrag(const Ref<PointerEvent>& pointer) override {}
    void OnPick(const Ref<PointerEvent>& pointer);
    void OnDragNoPick(const Ref<PointerEvent>& pointer);
    void OnReleasePick(const Ref<PointerEvent>& pointer);
    // A seed picked from the seed list is carried to a field by the crop-seed event.
    void PickInCrop();
    // A pick in crop mode and a pick for a factory need nothing beyond the pick itself.
    void DragInCropMode() {}
    void PickInFactory() {}
    // Whether a drag from the press to here picks the cell up, given whether its list scrolls.
    static bool Picks(Vector2 pointer, Vector2 press, Vector2 cellScreen, float imageSize, float pickDistance,
                      bool listScrolls, bool isDrag, bool isLocked);

    MakeItemData makeItemData;
    Ref<Items_Data> itemData;
    Handle<Component> parentList;
    Handle<RectTransform> rectTransform;
    Handle<Node> ownCountObject;
    Handle<Text> text_OwnCount;
    Vector3 tooltipOffset{0, 120, 0};
    float pickDistance = 20;
    Vector2 screenPos{0};
    float imageSize = 0;
    bool isLocked = false;
    bool isDrag = false;
    ToolTipInfoData toolTipData;

protected:
    void _OnAwake() override;

private:
    bool ListScrolls() const;
};

class UIFarmlandHudItem : public UIGridItemObject, public PressHandler {
public:
    static void Describe(Type<UIFarmlandHudItem>& type);

    void ScrollCellContent(const Value& data) override;
    void Initialize();
    void OnPointerDown(const Ref<PointerEvent>& pointer) override;
    void OnPointerUp(const Ref<PointerEvent>& pointer) override;
    void SetDelegate(Action<> action) { clickButton = std::move(action); }
    void ShowInfo();
    void ShowCrop();

    MakeItemData makeItemData;
    Ref<ActorData> itemData;
    Handle<Component> parentList;
    Handle<RectTransform> rectTransform;
    ToolTipInfoData toolTipData;
    float pickDistance = 20;
    // Kept as the product cell keeps them; a crop field's action is only tapped, never dragged out.
    Vector2 screenPos{0};
    float imageSize = 0;
    Vector3 tooltipOffset{0, 120, 0};
    Action<> clickButton;

protected:
    void _OnAwake() override;
};

// A crop's icon that pops up over a field and fades into it.
class CropUIObject : public MonoBase {
public:
    static void Describe(Type<CropUIObject>& type);

    void Initialize(int iconID, const Handle<Camera>& camera, const Handle<Node>& followed, float scaleX, float scaleY,
                    float ratio);
    void EndSequence();

    Vector2 offset{0};
    float duration = 1;
    float appearDuration = 1;
    float appearScale = 1;
    Curve appearCurve = Ease::Linear;
    // The flying icon on the same object, whose icon this shows.
    Handle<UIMovableObject> ui_MovableObject;
    Handle<Image> image;
    Handle<Camera> cam;
    Handle<Node> target;
    float aspectRatio = 1;

protected:
    void _OnAwake() override;

private:
    static Routine posRoutine(Handle<CropUIObject> self);
    static Routine CropSequence(Handle<CropUIObject> self);
    void Follow();

    RoutineHandle m_Follow;
};

class CropInfoObject : public MonoBase {
public:
    static void Describe(Type<CropInfoObject>& type);
    void Initialize(const ProductionObjectData& crop);

    Handle<Text> cropName;
    Handle<Image> priceIcon;
    Handle<Text> cropPrice;
    Handle<Text> time;
};

}  // namespace Game
