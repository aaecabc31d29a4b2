// The nature page of the building shop: one cell per nature object and skin at level 1, counted with the crop fields
// against the player's room for such buildings.
#pragma once

#include <vector>

#include "features/shop/pages/ui_shop_page.h"

namespace Game {

class UIShopNature : public UIShopPage {
public:
    static void Describe(Type<UIShopNature>& type);

    void LoadData() override;
    void ShowPage() override;
    void ClosePage() override;

    std::vector<Ref<NatureBuilding_Data>> natureDataList;
};

class UIShopNatureItem : public UIShopBuildingItem {
public:
    static void Describe(Type<UIShopNatureItem>& type);

    void ScrollCellContent(const Value& value) override;
    void InitItemInfo(eUIMenuType kind) override;
    void AvailableItem() override;
    void UnavailableItem() override;
    void OnClickItem() override;

    Ref<NatureBuilding_Data> natureData;
    Handle<Text> text_Population;
    Handle<Node> functionContainer;
    Handle<Node> ownCountContainer;
};

}  // namespace Game
