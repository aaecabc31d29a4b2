// The details of one fish on the field: its grade, level and progress, the AO it makes and how often, its air, and
// where its kind comes from. It follows the fish's touches and level-ups while it is open.
#pragma once

#include "ui/window/popup_ui.h"

namespace Platform {
class Image;
class Text;
}  // namespace Platform

namespace Game {

class FishModel;
class Item_Wheretoget;
struct Fish_Data;
struct FishGrowthTouchRecvPacket;
struct FishLevelUpRecvPacket;

class UIFieldFishWindow : public PopupUI {
public:
    static void Describe(Type<UIFieldFishWindow>& type);

    void Hide(const Values& values = {}) override;
    void InitUI();
    void SetInfo();

    Handle<Image> image_Rank;
    Handle<Image> image_ExpGauge;
    Handle<Text> text_Title;
    Handle<Text> text_Lv;
    Handle<Text> text_AOAmount;
    Handle<Text> text_AOInterval;
    Handle<Text> text_AirCount;
    Handle<Text> text_image_ExpGauge;
    Handle<Text> text_Desc;
    Handle<Text> m_txtWhereGetToFishLabel;
    Handle<Item_Wheretoget> item_Wheretoget;

    // The server's uid of the fish, which the window is opened with.
    int _currUID = 0;
    Ref<FishModel> _currFishModel;
    Ref<Fish_Data> _currFishData;

protected:
    void AddEventListener() override;
    void Open(const Values& values) override;

private:
    void OnGrowthTouched(const Ref<FishGrowthTouchRecvPacket>& reply);
    void OnLeveledUp(const Ref<FishLevelUpRecvPacket>& reply);
    void WaitUntilShown(int fishUID, int FishModel::* field, int value);
    Routine WaitForInputNetData(int fishUID, int FishModel::* field, int value);
    void Notice(const std::string& text);
    void OnClickRecipe(int recipeID);
    void OnClickLandmark(int landmarkID);
    bool IsNavigable(int landmarkID) const;

    RoutineHandle netRecvCo;
};

}  // namespace Game
