// The house, factory, farm and crop-field pages of the building shop: the first level of each such building, with
// how many the player has against how many the level allows, and what it asks of the player's level and fish.
#pragma once

#include <vector>

#include "features/shop/pages/ui_shop_page.h"

namespace Game {

// A page of level-1 records of one kind, each shown by a cell of the given type.
class UIShopBuildingPage : public UIShopRecordPage<Building_BaseData> {
public:
    static void Describe(Type<UIShopBuildingPage>& type) {}
};

class UIShopHousePage : public UIShopBuildingPage {
public:
    static void Describe(Type<UIShopHousePage>& type) {}
    void LoadData() override;
};

class UIShopFactoryPage : public UIShopBuildingPage {
public:
    static void Describe(Type<UIShopFactoryPage>& type) {}
    void LoadData() override;
};

class UIShopFarmPage : public UIShopBuildingPage {
public:
    static void Describe(Type<UIShopFarmPage>& type) {}
    void LoadData() override;
};

class UIShopFarmlandPage : public UIShopBuildingPage {
public:
    static void Describe(Type<UIShopFarmlandPage>& type) {}
    void LoadData() override;
};

// What the building cells share: the groups that their tests show and hide, and the price slots filled last.
class UIShopBuildingCell : public UIShopBuildingItem {
public:
    static void Describe(Type<UIShopBuildingCell>& type);

    void ScrollCellContent(const Value& value) override;

    Handle<Text> text_Population;
    Handle<Text> text_Requirement;
    Handle<Node> functionContainer;
    Handle<Node> ownCountContainer;
    Handle<Node> requirementContainer;

protected:
    virtual eUIMenuType Kind() const = 0;
    void SetRequirement();
    // The level and the fish that a factory or a farm asks for; true when it can be bought.
    bool InitProducer();
    // The requirement and own-count groups while the cell cannot be bought, and the tint once the limit is reached.
    void ShowUnavailableGroups(bool open, bool requirement);
};

class UIShopHouseItem : public UIShopBuildingCell {
public:
    static void Describe(Type<UIShopHouseItem>& type) {}
    void InitItemInfo(eUIMenuType kind) override;

protected:
    eUIMenuType Kind() const override { return eUIMenuType::House; }
};

class UIShopFactoryItem : public UIShopBuildingCell {
public:
    static void Describe(Type<UIShopFactoryItem>& type) {}
    void InitItemInfo(eUIMenuType kind) override;
    void UnavailableItem() override;

protected:
    eUIMenuType Kind() const override { return eUIMenuType::Factory; }
};

class UIShopFarmItem : public UIShopBuildingCell {
public:
    static void Describe(Type<UIShopFarmItem>& type) {}
    void InitItemInfo(eUIMenuType kind) override;
    void UnavailableItem() override;

protected:
    eUIMenuType Kind() const override { return eUIMenuType::Farm; }
};

class UIShopFarmlandItem : public UIShopBuildingCell {
public:
    static void Describe(Type<UIShopFarmlandItem>& type) {}
    void InitItemInfo(eUIMenuType kind) override;
    void UnavailableItem() override;

protected:
    eUIMenuType Kind() const override { return eUIMenuType::Farmland; }
};

}  // namespace Game
