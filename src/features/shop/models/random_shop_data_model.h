// What the random shop offers the player until its next redraw.
#pragma once

#include <cstdint>
#include <vector>

#include "framework/core/data_model.h"
#include "framework/core/object.h"

namespace CommonLib::Protocol {
class RandomProduct;
}

namespace Game {

struct RandomShopProduct {
    RandomShopProduct() = default;
    explicit RandomShopProduct(const CommonLib::Protocol::RandomProduct& product);

    int m_nID = 0;        // a ShopItemListData
    int m_nGoodsIdx = 0;  // into its Price_IDs and Price_Costs
    int m_nCountIdx = 0;  // into its Sell_Counts
    bool m_isCompleteBuy = false;
};

class RandomShopDataModel : public DataModelBase {
public:
    void Add(Ref<RandomShopProduct> product) { m_lstRandomShopProduct.push_back(std::move(product)); }
    void ClearAll() { m_lstRandomShopProduct.clear(); }
    Ref<RandomShopProduct> GetProduct(int id) const;
    void BuyComplete(int id);
    void SetResetCnt(int count) { m_nResetCnt = count; }
    void SetResetRemainTime(int64_t endTick) { m_lResetRemainTime = endTick; }

    std::vector<Ref<RandomShopProduct>> m_lstRandomShopProduct;
    int m_nResetCnt = 0;
    int64_t m_lResetRemainTime = 0;  // the moment of the next redraw, not the span until then
};

}  // namespace Game
