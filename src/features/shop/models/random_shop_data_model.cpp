/*
 * Turns product messages into the model's own records and finds them by id to mark them bought; an
 * unknown id is ignored.
 */
#include "features/shop/models/random_shop_data_model.h"

#include "protocol/messages/Store.pb.h"

namespace Game {

// Only 1 in ispurchased counts as bought; 0 or 2 leaves the product open.
RandomShopProduct::RandomShopProduct(const CommonLib::Protocol::RandomProduct& product)
    : m_nID(product.productid()),
      m_nGoodsIdx(product.goodsindex()),
      m_nCountIdx(product.countindex()),
      m_isCompleteBuy(product.ispurchased() == 1) {}

Ref<RandomShopProduct> RandomShopDataModel::GetProduct(int id) const {
    for (const auto& product : m_lstRandomShopProduct) {
        if (product->m_nID == id) return product;
    }
    return nullptr;
}

void RandomShopDataModel::BuyComplete(int id) {
    if (const auto product = GetProduct(id)) product->m_isCompleteBuy = true;
}

}  // namespace Game
