// Asks whether to send a fish to a zone, with the chart it costs, or to sell it there, with what it brings.
#pragma once

#include "features/environment/expedition/world_map/ui_world_map_window.h"
#include "platform/core/math.h"
#include "ui/window/popup_ui.h"

namespace Platform {
class Image;
class Text;
}  // namespace Platform

namespace Game {

class ExpeditionZoneTable;
class FishTable;
class Items_Table;
class UserDatabase;
struct NetFishData;

// One window serves both questions: each side has its own root, button, icon and discover node,
// while the title and description texts are shared.
class UIExpeditionSystemWindow : public PopupUI {
public:
    static void Describe(Type<UIExpeditionSystemWindow>& type);

    void Show(const Values& values = {}) override;
    // Mode, zone, fish and action come in together, matching popupMode, zoneData, netFishData and
    // okButtonAction below, so a caller states the whole question in one call.
    void SetData(UIWorldMapWindow::PopupMode mode, const Ref<ExpeditionZoneData>& zone, const Ref<NetFishData>& fish,
                 Action<> okAction);
    void OnClickBtnSendFish();
    void OnClickBtnSellFish();
    void OnClickBtnSendFishByTutorial();

    Handle<Node> expeditionObject;
    Handle<Node> sellFishObject;
    Handle<Node> expeditionButton;
    Handle<Node> sellFishButton;
    Handle<Node> expeditionDiscover;
    Handle<Node> sellFishDiscover;
    Handle<Image> expeditionIconImage;
    Handle<Image> sellFishIconImage;
    Handle<Image> sellFishRewardImage;
    Handle<Image> expeditionCostIconImage;
    Handle<Text> expeditionCostText;
    Handle<Text> sellFishRewardName;
    Handle<Text> sellFishRewardCount;
    Handle<Text> titleText;
    Handle<Text> descText;

    // Taken at every show.
    Ref<UserDatabase> userDB;
    Ref<FishTable> fishTable;
    Ref<ExpeditionZoneTable> expeditionTable;
    // Needed to turn an item id into a displayable row, since zones refer to their charts and sale
    // rewards by id.
    Ref<Items_Table> itemTable;
    Color orgTextColor;
    Ref<ExpeditionZoneData> zoneData;
    Ref<NetFishData> netFishData;
    // Starts as the dispatch question, so the field holds a definite mode even before SetData is
    // called.
    UIWorldMapWindow::PopupMode popupMode = UIWorldMapWindow::PopupMode::expeditionFish;
    // Takes no arguments, so whatever the caller needs on confirmation has to be captured in the
    // action itself.
    Action<> okButtonAction;

protected:
    void _OnInitialize(const Values& values) override;

private:
    void UpdateUI();
    bool IsZoneBusy() const;
};

}  // namespace Game
