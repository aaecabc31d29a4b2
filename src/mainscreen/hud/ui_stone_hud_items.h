// The icon cells of a make-item list attached for the stone or a nature object: the stone's info, heart and
// fish-summon buttons, and a nature object's info button. Each shows a tooltip while pressed and acts on release.
#pragma once

#include "data/tables/item_records.h"
#include "platform/canvas/pointer.h"
#include "ui/bus/tooltip_info_data.h"
#include "ui/widgets/objects/ui_object.h"

namespace Platform {
class Material;
class RectTransform;
}  // namespace Platform

namespace Game {

struct Items_Data;
class UIEventInteractiveSystem;
class GameUserInputSystem;
class UIMakeItemList;

class UIHudItemBase : public UIGridItemObject, public PressHandler {
public:
    using ClickButtonEvent = Action<>;

    void ScrollCellContent(const Value& data) override;
    virtual void Initialize();
    void OnPointerDown(const Ref<PointerEvent>& pointer) override;
    void OnPointerUp(const Ref<PointerEvent>& pointer) override;
    void SetDelegate(ClickButtonEvent action) { clickButton = std::move(action); }
    virtual void ShowInfo() = 0;

    const MakeItemData& makeItemData() const { return m_MakeItemData; }
    const Ref<Items_Data>& itemData() const { return m_ItemData; }

    Vector3 tooltipOffset{0};
    float pickDistance = 20;

protected:
    void _OnAwake() override;
    // Runs the close button of the object HUD.
    static void CloseObjectHud();

    MakeItemData m_MakeItemData;
    Ref<Items_Data> m_ItemData;
    ToolTipInfoData toolTipData;
    Handle<RectTransform> rectTransform;
    Handle<UIMakeItemList> parentList;
    Handle<UIEventInteractiveSystem> uiEventInteractiveSystem;
    Handle<GameUserInputSystem> gameUserInputSystem;
    ClickButtonEvent clickButton;
};

class UIStoneHudItem : public UIHudItemBase {
public:
    NEROVA_NESTED_ENUM(StoneHud, Info, Onlife, Offlife, Notdelivery, Delivery, ReciveFish);

    static void Describe(Type<UIStoneHudItem>& type);

    void Initialize() override;
    void SetGrayscale(float value);
    float GetGrayscale() const;
    void SetIConState(StoneHud state);
    void ShowInfo() override;
    void GetHeart();

private:
    Ref<Material> m_Grayscale;
};

class UINatureHudItem : public UIHudItemBase {
public:
    static void Describe(Type<UINatureHudItem>& type);

    void Initialize() override;
    void ShowInfo() override;
};

}  // namespace Game
