// The pages of the building shop and the cells they share: a page lists table records in a recycled list, and a cell
// shows a record's name, icon, owned count against its limit and prices, darkened when it cannot be bought. A tap on
// a cell that can be bought raises the shop's buy event. Nothing in the game opens the window yet.
#pragma once

#include <string>
#include <vector>

#include "data/rows/enums.h"
#include "features/production/tables/building_data.h"
#include "platform/canvas/controls/recycled_list.h"
#include "ui/widgets/objects/ui_object.h"
#include "ui/window/popup_ui.h"

namespace NN {
class StringMaker;
}

namespace Platform {
class Image;
class Sprite;
class Text;
}  // namespace Platform

namespace Game {

class Items_Table;
class UIEventInteractiveSystem;
class UserAccountSystem;

struct Building_Price_Data;

// The window that holds the pages; its controls show and close them.
class UIShopWindow : public PopupUI {
public:
    static void Describe(Type<UIShopWindow>& type) {}
};

class UIShopPage : public MonoBase {
public:
    static void Describe(Type<UIShopPage>& type);

    virtual void LoadData() {}
    virtual void ShowPage() {}
    virtual void ClosePage() {}

    Handle<RecycledList> scroll;
};

// A page that hands its records to its list as they are.
template <class Record>
class UIShopRecordPage : public UIShopPage {
public:
    void ShowPage() override {
        GetNode()->SetActive(true);
        scroll->SetItems(records);
        scroll->RefillCells();
    }
    void ClosePage() override { GetNode()->SetActive(false); }

    std::vector<Ref<Record>> records;
};

class UIShopItemObject : public UIGridItemObject {
public:
    static void Describe(Type<UIShopItemObject>& type);

    virtual void Initialize(int playerLevel, int itemID, eUIMenuType kind);
    virtual void SetShopItemInfo();
    // Item 0 leaves the slot empty and the first slot reading "free"; a price the player cannot pay locks the cell.
    virtual void SetPriceInfo(int slot, int itemID, int count);
    void SetLevelInfo(int requiredLevel);
    virtual void OnClickItem();
    virtual void AvailableItem();
    virtual void UnavailableItem();
    // Every slot from the copied price lists; slots past their end read "free".
    void FillPriceSlots();

    Handle<Text> text_ItemName;
    Handle<Node> Bg_Tint;
    std::vector<Handle<Image>> image_Price;
    std::vector<Handle<Text>> text_Price;
    Handle<Text> text_LevelCondition;
    Handle<Text> text_NewMark;
    Handle<Node> newMark;
    Handle<Node> priceContainer;
    Handle<Node> levelContainer;

    bool isLock = false;
    int curLevel = 0;
    int curHaveCount = 0;
    int curPopulation = 0;
    int itemTID = 0;
    int price = 0;
    std::string nameCode;
    eUIMenuType shopType = eUIMenuType::None;
    Ref<Sprite> iconSprite;
    Ref<Sprite> priceIconSprite;
    // The kinds of the price items. The slots are priced by item id, so nothing fills it.
    std::vector<int> costTypeList;
    std::vector<int> materialIDList;
    std::vector<int> countList;

protected:
    void _OnAwake() override;

    Ref<NN::StringMaker> stringMaker;
    Handle<UIEventInteractiveSystem> uiInteractiveSystem;
    Handle<UserAccountSystem> userAccountSystem;
    Ref<Items_Table> itemTable;
};

class UIShopBuildingItem : public UIShopItemObject {
public:
    static void Describe(Type<UIShopBuildingItem>& type);

    virtual void InitItemInfo(eUIMenuType kind);
    void SetHaveCount(int owned, int limit);

    // The record that the cell shows; a subclass sets it before InitItemInfo.
    Ref<Building_BaseData> buildingData;
    Ref<Building_Price_Data> buildingPriceData;
    int itemLevel = 0;
    int itemHaveCount = 0;
    int itemPopulation = 0;
    Handle<Text> text_HaveCount;
};

}  // namespace Game
