// The looks of a nature building: each skin with what it adds to the water, what it costs and whether the player
// has it. The chosen look is tried on the real building at once; buying or wearing it keeps it, closing the window
// puts the old look back. A building that is not awake yet wakes wearing the look bought.
#pragma once

#include <vector>

#include "features/production/tables/building_skin_table.h"
#include "framework/core/mono_base.h"
#include "framework/entity/entity_uid.h"
#include "ui/window/popup_ui.h"

namespace Platform {
class Image;
class Text;
}  // namespace Platform

namespace NN {
class ObjectEntity;
}

namespace Game {

class BuildingModel;
struct NatureBuilding_Data;

// One skin among the looks of the window.
class UINatureItem : public MonoBase {
public:
    static constexpr int kWornIcon = 2019;
    static constexpr int kOwnedIcon = 2018;
    static constexpr int kForSaleIcon = 2017;
    static constexpr int kLockedIcon = 2016;

    static void Describe(Type<UINatureItem>& type);

    void SetData(const Ref<Building_Skin_Data>& skin, int level, bool isDefault, int currentSkinID,
                 Action<Handle<UINatureItem>> action);
    void OnClickBtnItem();

    Ref<Building_Skin_Data> NatureSkinData;
    Ref<NatureBuilding_Data> NatureBuildingData;
    Handle<Image> mainImage;
    Handle<Image> stateIcon;
    Handle<Text> title;
    std::vector<Handle<Text>> assetPriceText;
    Handle<Node> newNoti;
    Action<Handle<UINatureItem>> buttonAction;
};

class UINatureManageWindow : public PopupUI {
public:
    static constexpr int kActivationIcon = 2008;
    static constexpr int kHudSound = 10001;

    static void Describe(Type<UINatureManageWindow>& type);

    // Argument: the building's unit id.
    void Show(const Values& values = {}) override;
    // A Force hide leaves the chosen look on the building.
    void Hide(const Values& values = {}) override;
    void OnClickBtnBuy();
    void OnClickBtnLevelUp() {}

    EntityUID entityUID = 0;
    Handle<ObjectEntity> entityObject;
    Ref<BuildingModel> buildingModel;
    Ref<NatureBuilding_Data> natureData;
    Ref<NatureBuilding_Data> orgBuildingData;
    Handle<UINatureItem> selectedItem;
    Handle<UINatureItem> focusedUIItem;
    std::vector<Handle<UINatureItem>> uiNatureItemList;
    std::vector<Handle<Node>> skinBillsObj;
    std::vector<Handle<Image>> skinBillsIcon;
    std::vector<Handle<Text>> skinBillsCount;
    Handle<Text> LvText;
    Handle<Text> natureNameText;
    Handle<Text> descript;
    Handle<Node> AssetGrid;
    Handle<Node> buttonObject;
    Handle<Image> buyButtonImage;
    Handle<Node> disableButton;
    Handle<Image> disableButtonImage;
    Handle<Node> focusedObject;
    Handle<Node> newNoti;

protected:
    void _OnInitialize(const Values& values) override;

private:
    void ShowSkinList();
    void OnItemClickAction(Handle<UINatureItem> cell);
    void UpdateBuildingObj();
    void UpdateHud();
    void UpdateUI();
    void ReqSetSkin();
    void Reskin(const Ref<NatureBuilding_Data>& row);
    int CurrentSkinID() const;
    // A developer's look at the next level, without asking the server.
    void TestUpgrade();
};

// Shows a building at another level, on the body and in the model, as the windows' level previews do.
void PreviewLevel(const Handle<NN::ObjectEntity>& entity, const Ref<BuildingModel>& model, int level);

// An older window that wakes a nature building with its first look; nothing opens it any more.
class UINatureWindow : public PopupUI {
public:
    static void Describe(Type<UINatureWindow>& type);

    void OnClickBtnBuy();
    void OnClickBtnLevelUp() {}

    EntityUID entityUID = 0;
    Handle<ObjectEntity> entityObject;
    Ref<BuildingModel> buildingModel;
    int tempLevel = 1;
    std::vector<Handle<Image>> skinImage;
    Handle<Node> buyObject;
    Ref<NatureBuilding_Data> currSkinData;

protected:
    void Open(const Values& values) override;

private:
    // A developer's look at the next level, without asking the server.
    void TestUpgrade();
};

}  // namespace Game
