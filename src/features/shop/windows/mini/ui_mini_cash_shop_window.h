// A small shop over the recipe window that sells only the goods that give sea gems.
#pragma once

#include <vector>

#include "features/shop/windows/cash/shop_cells.h"
#include "ui/window/popup_ui.h"

namespace Platform {
class RecycledList;
}

namespace Game {

class UIMiniCashShopWindow : public PopupUI {
public:
    static void Describe(Type<UIMiniCashShopWindow>& type);

    void Hide(const Values& values = {}) override;

    std::vector<PublicShopData> cashShopData;
    ProductCounts netDataDic;
    Handle<RecycledList> list;
    Handle<Node> openHyperLinks;

protected:
    void AddEventListener() override;
    void Open(const Values& values) override;

private:
    void OnBuyResult(const Ref<EventData>& event);
};

}  // namespace Game
