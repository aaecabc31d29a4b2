/*
 * Creates the store, item and buff requests and forwards each to Execute along with the callback.
 * Purchases identify goods by shopID, productID or a list of item amounts, depending on the call,
 * and no price or balance is looked at before sending. List queries send empty messages. Since no
 * stock or inventory is updated here, callers handle any such change in their callback.
 */
#include "net/gateway/request_steps.h"
#include "protocol/messages/Buff.pb.h"
#include "protocol/messages/Item2.pb.h"
#include "protocol/messages/Store.pb.h"

namespace NetworkLayer {

using namespace Protocol;

void NetworkManager::RequestBuyMaterial(int shopID, ResultCallback done) {
    Material_Buy_Request request;
    request.set_shopid(shopID);
    // The enumerator is spelled Meterial and has a Store prefix that the Material_Buy message
    // lacks.
    Execute<ProtocolType::Store_Buy_Meterial>(request, done);
}

void NetworkManager::RequestProductCount(ResultCallback done) {
    Execute<ProtocolType::Store_Get_Product_Count>(Product_Count_Request(), done);
}

void NetworkManager::RequestRandomList(ResultCallback done) {
    Execute<ProtocolType::Store_Get_Random_List>(Random_List_Request(), done);
}

void NetworkManager::RequestResetRandomList(ResultCallback done) {
    Execute<ProtocolType::Store_Reset_Random>(Random_Reset_Request(), done);
}

// Selects by productID, as RequestFixedChargeReward does, while the material, ETC, function and
// package purchases use shopID. Both are plain int, so the compiler cannot catch one being passed
// for the other.
void NetworkManager::RequestBuyRandom(int productID, ResultCallback done) {
    Random_Buy_Request request;
    request.set_productid(productID);
    Execute<ProtocolType::Store_Buy_Random>(request, done);
}

void NetworkManager::RequestFixedChargeReward(int productID, ResultCallback done) {
    FixedCharge_Reward_Request request;
    request.set_productid(productID);
    Execute<ProtocolType::Store_FixedCharge_Reward>(request, done);
}

void NetworkManager::RequestBuyETC(int shopID, ResultCallback done) {
    ETC_Buy_Request request;
    request.set_shopid(shopID);
    Execute<ProtocolType::Store_Buy_ETC>(request, done);
}

// Differs from RequestBuyETC by its own message and the extra isTicket value; the shopID is passed
// in the same way.
void NetworkManager::RequestBuyETCbyAD(int shopID, int isTicket, ResultCallback done) {
    ETC_AD_Buy_Request request;
    request.set_shopid(shopID);
    request.set_isticket(isTicket);
    Execute<ProtocolType::Store_Buy_ETC_AD>(request, done);
}

void NetworkManager::RequestBoxList(ResultCallback done) {
    // The box list is asked for with a message named Box_Refresh, so search for that name when
    // tracing this request.
    Execute<ProtocolType::Store_Get_BOX_List>(Box_Refresh_Request(), done);
}

void NetworkManager::RequestBuyFunction(int shopID, ResultCallback done) {
    Function_Buy_Request request;
    request.set_shopid(shopID);
    Execute<ProtocolType::Store_Buy_Function>(request, done);
}

void NetworkManager::RequestBuyPackage(int shopID, ResultCallback done) {
    Package_Buy_Request request;
    request.set_shopid(shopID);
    Execute<ProtocolType::Store_Buy_Package>(request, done);
}

void NetworkManager::RequestItemList(ResultCallback done) {
    Execute<ProtocolType::Item_List>(Item_List_Request(), done);
}

// count is int16_t, so a caller's total of 40000 arrives as -25536. Larger amounts have to be
// split before this call; the same limit applies to RequestSellItem.
void NetworkManager::RequestAddItem(int16_t itemID, int16_t count, ResultCallback done) {
    Item_Add_Request request;
    request.set_itemid(itemID);
    request.set_count(count);
    Execute<ProtocolType::Item_Add>(request, done);
}

void NetworkManager::RequestSellItem(int16_t itemID, int16_t count, ResultCallback done) {
    Item_Sell_Request request;
    request.set_itemid(itemID);
    request.set_count(count);
    Execute<ProtocolType::Item_Sell>(request, done);
}

// Buys several items with one message, adding one Item2 per entry of purchaseItems. Entries of 101
// with 2 and 205 with 1 become two elements with stacks 2 and 1. Zero counts are not filtered out,
// and an empty collection still results in a request.
void NetworkManager::RequestBuyItemWithCash(const ItemAmounts& purchaseItems, ResultCallback done) {
    Item_Buy_With_Cash_Request request;
    for (const auto& [itemID, count] : purchaseItems) {
        // The new element belongs to request, so item is just a borrowed pointer for filling it
        // in.
        Item2* item = request.add_purchaseitem();
        item->set_itemid(itemID);
        item->set_stack(count);
    }
    Execute<ProtocolType::Item_Buy_With_Cash>(request, done);
}

void NetworkManager::RequestBuffList(ResultCallback done) {
    Execute<ProtocolType::Buff_List>(Buff_List_Request(), done);
}

}  // namespace NetworkLayer
