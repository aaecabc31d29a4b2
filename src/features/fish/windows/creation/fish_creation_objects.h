// Older pieces of fish creation that no screen opens any more: a creation window with a background tap, the stone's
// window, the cell of one fish to create, and the panel of its price.
#pragma once

#include <vector>

#include "mainscreen/widgets/edit_panel_buttons.h"
#include "ui/bus/ui_event.h"
#include "ui/widgets/objects/ui_object.h"
#include "ui/window/popup_ui.h"

namespace Platform {
class Image;
class Text;
}  // namespace Platform

namespace Game {

class GameUserInputSystem;
class MaterialItemObject;

class UICreateFishWindow : public PopupUI {
public:
    void SetOnClickBackground(const Action<>& action) { onClickBackground = action; }
    void OnClickBackground();

protected:
    void _OnInitialize(const Values& values) override;

private:
    Handle<GameUserInputSystem> inputSystem;
    Action<> onClickBackground;
};

class UIStoneWindow : public PopupUI {};

class FishCreationSlotObject : public UIGridItemObject {
public:
    static void Describe(Type<FishCreationSlotObject>& type);

    void Initialize(int fishID);
    void OnClickSlot();
    void OnSelect(const Ref<UIEvent::Event_SelectUIItemData>& payload);

    Handle<Image> icon;
    Handle<UICategoryItem> categoryItem;
    Handle<Node> selectEffect;

protected:
    void _OnAwake() override;
    void _OnDestroy() override;
};

class FishCreationInfoObject : public MonoBase {
public:
    static void Describe(Type<FishCreationInfoObject>& type);

    void Initialize(int fishID, int price);
    void ShowRequiredMaterials(int price);

    Handle<Image> icon;
    Handle<Text> timeText;
    std::vector<Handle<MaterialItemObject>> materials;
};

}  // namespace Game
