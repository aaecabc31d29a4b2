// A fish in the lists of an expedition zone: the fish that may go there, or those that it buys. A kind that the
// player has none of is shown greyed, and a tap on it tells where to get one.
#pragma once

#include "features/environment/expedition/world_map/ui_world_map_window.h"
#include "platform/canvas/controls/recycled_list.h"
#include "platform/core/math.h"
#include "ui/widgets/objects/ui_object.h"

namespace Game {

struct Fish_Data;
struct NetFishData;
class UIEventInteractiveSystem;

class Item_WmFishSelect : public MonoBase, public ListCell {
public:
    struct UIFishSelectData {
        int index = 0;
        UIWorldMapWindow::PopupMode popupMode = UIWorldMapWindow::PopupMode::expeditionFish;
        Ref<Fish_Data> fishData;
        Ref<NetFishData> netFishData;  // empty for a kind that the player does not own
        Action<Handle<Item_WmFishSelect>> clickAction;
    };

    static constexpr int kLowestTravellingLevel = 3;

    static void Describe(Type<Item_WmFishSelect>& type);

    void ScrollCellContent(const Value& data) override;
    void UpdateUI();
    // Marks nothing.
    void SetSelected(bool) {}
    void OnClickItem();

    Handle<Node> disableCover;
    Handle<Node> expeditionMark;
    Handle<Node> expedition_Lock;
    Handle<Text> normalLvText;
    Handle<Image> iconImage;
    std::optional<UIFishSelectData> itemData;
    Ref<Fish_Data> fishData;
    Color orgColor;
    // Taken each time the cell shows an entry; its refusals are said on it.
    Handle<UIEventInteractiveSystem> uiEventInteractiveSystem;

protected:
    void _OnAwake() override;
};

}  // namespace Game
