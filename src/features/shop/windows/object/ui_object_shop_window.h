// The decoration shop: four tabs of decorations, each cell with its owned count against the areas' limit, its price,
// buff and points. A tap shows the details; dragging a cell upward starts placing it in the field, where the purchase
// is confirmed.
#pragma once

#include <vector>

#include "features/production/tables/building_data.h"
#include "platform/canvas/pointer.h"
#include "ui/define_ui.h"
#include "ui/widgets/objects/ui_object.h"
#include "ui/window/popup_ui.h"

namespace Platform {
class Image;
class Text;
class Toggle;
class ToggleGroup;
class RecycledList;
}  // namespace Platform

namespace Game {

class UIMoneyBar;
class NRVWButton;
class UIObjectShopWindow;
struct Building_Price_Data;

class UIObjectShopItem : public UIGridItemObject, public PressHandler {
public:
    struct ObjectShopItemData {
        Ref<DecoData> decoData;
        int currIndex = 0;
    };

    static void Describe(Type<UIObjectShopItem>& type);

    void ScrollCellContent(const Value& value) override;
    void OnPointerDown(const Ref<PointerEvent>& pointer) override;
    void OnPointerUp(const Ref<PointerEvent>& pointer) override;
    void OnPointerClick(const Ref<PointerEvent>& pointer) override;

    // The price of the next one of a decoration not priced in cash: it grows with the number owned and with the area
    // of the stage that allows it. 0 where no stage allows that many.
    static int DecoPrice(const DecoData& deco, float priceWeight, int baseCount, float productWeight,
                         const std::vector<float>& localWeight, int owned);
    // What the next one costs of the price's item at that index: its count where the first item is cash, else the
    // grown price above.
    static int PriceOf(const DecoData& deco, const Building_Price_Data& price, size_t index, int owned);

    Handle<Text> nameText;
    Handle<Node> lockIcon;
    Handle<Node> disableMask;
    Handle<Node> newMark;
    Handle<Node> redMark;
    Handle<Node> m_goDisableBuyGroup;
    Handle<Node> openConditionGroup;
    Handle<Text> openConditionText;
    Handle<Image> openConditionIcon;
    std::vector<Handle<Image>> m_arrBuyMaterialImges;
    std::vector<Handle<Text>> m_arrBuyMaterialCntTexts;
    Handle<Image> priceIcon;
    Handle<Text> priceText;
    Handle<NRVWButton> button;

    float dragDistance = 20;
    float setupDistance = 160;
    float dragAngle = 30;
    Color m_cNormalBuyCntColor = Color::White();
    Color m_cNormalMaterialCntColor = Color::White();
    Color m_cNotEnoughColor = Color::Red();
    Color m_cNormalObjectNameColor = Color::White();
    Color m_cLockObjectNameColor = Color::White();

    int TID = 0;
    Define_UI::eMenu shopType = Define_UI::eMenu::Shop_Sub_Deco;
    Define_UI::eShopSubMenu subType = Define_UI::eShopSubMenu::DECO;
    std::vector<int> notEnoughID;
    bool isLockContents = false;
    bool isMaxContents = false;
    bool isNotEnoughtMaterial = false;
    int currIndex = 0;

protected:
    void _OnStart() override;

private:
    void SetDecoItem(const DecoData& deco);
    void CloseDetail();
    void Notice(const std::string& text);
    Routine DragRoutine(Ref<PointerEvent> pointer);
    Routine PlacementRoutine(Ref<PointerEvent> pointer);

    Vector2 firstTouchPos{0};
    float dragAngleRange[2] = {30, 150};
    int m_LastStageArea = 0;
    int m_NextArea = 0;
    Handle<UIObjectShopWindow> m_Shop;
    RoutineHandle m_Drag;
    RoutineHandle m_Place;
};

class UIObjectShopWindow : public PopupUI {
public:
    enum class ToggleType { None, Tap_ObjLive, Tap_ObjToy, Tap_ObjStone, Tap_EvDeco };

    static void Describe(Type<UIObjectShopWindow>& type);

    void OnToggleChange(bool isOn);
    void OnClickBtnBronze();
    void OnClickBtnSilver();
    void OnClickBtnGold();
    void OnClickDim();
    void SetToggleTap(ToggleType type);
    ToggleType GetCurToggleType() const;
    // The sub-menu that edit mode gets for the current tab.
    Define_UI::eShopSubMenu CurrentSubMenu() const;
    // The entry that the list is refilled from: the position given, or else the first entry of the decoration asked
    // for; stepped back two cells so that it stands in view, and two more when it is among the last entries.
    static int ScrollTarget(const std::vector<UIObjectShopItem::ObjectShopItemData>& entries, int position, int decoID);
    void Hide(const Values& values = {}) override;

    Handle<ToggleGroup> toggleGroup;
    Handle<RecycledList> decoScroll;
    Handle<Node> decoTopBar;
    Handle<Node> bronzeButton;
    Handle<Node> silverButton;
    Handle<Node> goldButton;
    Handle<Text> bronzeText;
    Handle<Text> silverText;
    Handle<Text> goldText;
    std::vector<Handle<UIMoneyBar>> flexibleAssets;
    // The list of field objects and its bar, which no tab shows.
    Handle<RecycledList> etcScroll;
    Handle<Node> etcTopBar;
    Handle<Node> detailPopup;
    Handle<Node> detailPanel;
    Handle<Text> detailTitle;
    Handle<Text> detailDesc;
    Handle<Node> detailBuff;
    Handle<Image> detailBuffIcon;
    Handle<Text> detailBuffText;
    Handle<Node> detailPoint;
    Handle<Image> detailPointIcon;
    Handle<Text> detailPointText;
    std::vector<Handle<Node>> detailCharge_Object_Arry;
    std::vector<Handle<Image>> detailChargeIcons;
    std::vector<Handle<Text>> detailChargeTexts;

    std::vector<Ref<DecoData>> decoDataList;
    Handle<Toggle> _toggle;
    ToggleType _toggleType = ToggleType::Tap_ObjToy;
    int initIndex = 0;
    int m_nStartDecoID = 0;
    bool isInit = false;

protected:
    void AddEventListener() override;
    void Open(const Values& values) override;

private:
    void OpenDetailPopup(const Ref<EventData>& event);
    void DetailSetDeco(int tid, const std::vector<int>& notEnough);
    void RefreshTopBar();
    void InitDecoScroll();
    void SelectTab(ToggleType type);
    void ShowScaleTip(const Handle<Node>& button, const char* title, const char* text);
};

}  // namespace Game
