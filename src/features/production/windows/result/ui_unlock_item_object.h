// One cell of the list of what a new player level unlocks: a fish, a building or an item, with its mark and a
// tooltip while it is pressed.
#pragma once

#include <any>

#include "data/local_category.h"
#include "platform/canvas/pointer.h"
#include "ui/bus/tooltip_info_data.h"
#include "ui/widgets/objects/ui_object.h"

namespace Platform {
class Text;
}  // namespace Platform

namespace Game {

class KinetBase;
struct Building_Price_Data;
struct Fish_Data;
struct Items_Data;

// `data` holds a Ref to the record of the category: Items_Data for Item, Building_Price_Data for Building, Fish_Data
// for Fish.
struct UnlockItemInfo {
    eLocalCategory category = eLocalCategory::None;
    std::any data;
};
using UnlockItemInfo_Temp = UnlockItemInfo;

class UIUnlockItemObject : public UIGridItemObject, public PressHandler {
public:
    static void Describe(Type<UIUnlockItemObject>& type);

    void ScrollCellContent(const Value& data) override;
    void OnPointerDown(const Ref<PointerEvent>& pointer) override;
    void OnPointerUp(const Ref<PointerEvent>& pointer) override {}

    Handle<KinetBase> tween;
    Handle<Node> image_MarkBG;
    Handle<Text> text_Mark;
    UnlockItemInfo itemInfo;
    ToolTipInfoData tooltipInfoData;

private:
    void Show();
};

}  // namespace Game
