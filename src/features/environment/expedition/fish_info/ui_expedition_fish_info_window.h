// The side list of the fish that are out on expeditions, and the details of the one chosen: where it travels, how
// long it still takes, and the ways to bring it home now.
#pragma once

#include <optional>
#include <vector>

#include "ui/widgets/objects/ui_object.h"
#include "ui/window/popup_ui.h"

namespace Platform {
class Image;
class RecycledList;
class Text;
}  // namespace Platform

namespace Game {

class ExpeditionZoneTable;
class FishCreationSystem;
class NRVWTimeText;
class UserDatabase;
struct ExpeditionData;
struct ExpeditionZoneData;
struct Fish_Data;
struct NetFishData;

// One travelling fish in the side list.
class UIItemTourFish : public UIGridItemObject {
public:
    struct UIFishSelectData {
        Ref<Fish_Data> fishData;
        Ref<ExpeditionData> expeditionData;
        Action<Handle<UIItemTourFish>> clickAction;
        bool isSelected = false;
    };

    static void Describe(Type<UIItemTourFish>& type);

    void ScrollCellContent(const Value& data) override;
    void SetSelected(bool value);
    void SetData(const Ref<ExpeditionData>& record);
    void UpdateUI();
    void SetRewardIcon(bool value);
    void OnClickBtnItem();

    Handle<Node> selectObject;
    Handle<Node> rewardIconObject;
    UIFishSelectData fishSelectData;
};

class UIExpeditionFishInfoWindow : public PopupUI {
public:
    static constexpr int64_t kTicksPerSecond = 10'000'000;

    static void Describe(Type<UIExpeditionFishInfoWindow>& type);

    void OnClickBtnClose() override;
    void SetOnClickAction(Action<Handle<UIItemTourFish>> action) { selectSideFishAction = std::move(action); }
    void SetOnCancelTargetAction(Action<> action) { cancelTargetAction = std::move(action); }
    void SetData(const Ref<ExpeditionData>& selected, bool refresh);
    void UpdateUI(bool refresh);
    void UpdateFishInfoUI();
    void CreateFish(const Ref<NetFishData>& fish);
    void OnClickBtnCompleteRequest();
    void OnClickBtnRewardRequest();
    void RequestExpeditionSubTime(int fishUID, bool isTicket);

    Handle<RecycledList> sideFishScroll;
    Handle<Text> titleText;
    Handle<Text> secondTitleText;
    Handle<NRVWTimeText> remainTimeText;
    Handle<Image> gaugeImage;
    Handle<Image> tierImage;
    Handle<Node> fishRoot;
    Handle<Node> bottomObject;
    // A trip under way offers its early finish, one that has ended its reward: each button is shown only when its
    // request is one the server grants, as in the popup of a single travelling fish.
    Handle<Node> sendButtonObject;
    Handle<Node> rewardButtonObject;
    // Said in place of the empty list, which would otherwise leave the panel an empty box.
    Handle<Node> noVoyageText;
    Handle<Node> adSkipToolTipObj;
    float fishScale = 3;

    Ref<ExpeditionZoneData> zoneData;
    // Taken at every show.
    Ref<ExpeditionZoneTable> zoneTable;
    Ref<UserDatabase> userDB;
    int64_t expeditionTotalTime = 0;
    Handle<Node> fishObject;
    Ref<ExpeditionData> selectedExpedition;
    Action<Handle<UIItemTourFish>> selectSideFishAction;
    Action<> cancelTargetAction;
    std::vector<UIItemTourFish::UIFishSelectData> uiFishList;
    RoutineHandle gaugeCoroutine;

protected:
    void _OnInitialize(const Values& values) override;

private:
    void OnCellClicked(Handle<UIItemTourFish> cell);
    void OnPopupButton(int button);
    Routine Gauge(int64_t endTick);
    Routine PopupAdGauge();
    void SetGauge();

    Handle<FishCreationSystem> creationSystem;
    RoutineHandle m_PopupAdGauge;
};

}  // namespace Game
