#include "net/gateway/request_steps.h"
#include "protocol/messages/Buff.pb.h"
#include "protocol/messages/Item2.pb.h"
#include "protocol/messages/Store.pb.h"

namespace NetworkLayer {

using namespace Protocol;

void NetworkManager::RequestBuyMaterial(int shopID, ResultCallback done) {
    Material_Buy_Request request;
    request.set_shopid(shopID);
    Execute("POST", "Store/BuyMeterial/", request, ParseOrNoContents<Material_Buy_Response>(done));
}

void NetworkManager::RequestProductCount(ResultCallback done) {
    Execute("GET", "Store/GetProductCount/", Product_Count_Request(), ParseOrNoContents<Product_Count_Response>(done));
}

void NetworkManager::RequestRandomList(ResultCallback done) {
    Execute("GET", "Store/GetRandomList/", Random_List_Request(), ParseOrNoContents<Random_List_Response>(done));
}

void NetworkManager::RequestResetRandomList(ResultCallback done) {
    Execute("PUT", "Store/ResetRandom/", Random_Reset_Request(), ParseOrNoContents<Random_Reset_Response>(done));
}

void NetworkManager::RequestBuyRandom(int productID, ResultCallback done) {
    Random_Buy_Request request;
    request.set_productid(productID);
    Execute("POST", "Store/BuyRandom/", request, ParseOrNoContents<Random_Buy_Response>(done));
}

void NetworkManager::RequestFixedChargeReward(int productID, ResultCallback done) {
    FixedCharge_Reward_Request request;
    request.set_productid(productID);
    Execute("PUT", "Store/FixedChargeReward/", request, ParseOrNoContents<FixedCharge_Reward_Response>(done));
}

void NetworkManager::RequestBuyETC(int shopID, ResultCallback done) {
    ETC_Buy_Request request;
    request.set_shopid(shopID);
    Execute("POST", "Store/BuyETC/", request, ParseOrNoContents<ETC_Buy_Response>(done));
}

void NetworkManager::RequestBuyETCbyAD(int shopID, int isTicket, ResultCallback done) {
    ETC_AD_Buy_Request request;
    request.set_shopid(shopID);
    request.set_isticket(isTicket);
    Execute("POST", "Store/BuyETCAD/", request, ParseOrNoContents<ETC_AD_Buy_Response>(done));
}

void NetworkManager::RequestBoxList(ResultCallback done) {
    Execute("POST", "Store/GetBoxList/", Box_Refresh_Request(), ParseOrNoContents<Box_Refresh_Response>(done));
}

void NetworkManager::RequestBuyFunction(int shopID, ResultCallback done) {
    Function_Buy_Request request;
    request.set_shopid(shopID);
    Execute("POST", "Store/BuyFunction/", request, ParseOrNoContents<Function_Buy_Response>(done));
}

void NetworkManager::RequestBuyPackage(int shopID, ResultCallback done) {
    Package_Buy_Request request;
    request.set_shopid(shopID);
    Execute("POST", "Store/BuyPackage/", request, ParseOrNoContents<Package_Buy_Response>(done));
}

void NetworkManager::RequestItemList(ResultCallback done) {
    Execute("Get", "Items/", Item_List_Request(), Parse<Item_List_Response>(done));
}

void NetworkManager::RequestAddItem(int16_t itemID, int16_t count, ResultCallback done) {
    Item_Add_Request request;
    request.set_itemid(itemID);
    request.set_count(count);
    Execute("Put", "Item/", request, Parse<Item_Add_Response>(done));
}

void NetworkManager::RequestSellItem(int16_t itemID, int16_t count, ResultCallback done) {
    Item_Sell_Request request;
    request.set_itemid(itemID);
    request.set_count(count);
    Execute("Post", "Item/", request, Parse<Item_Sell_Response>(done));
}

void NetworkManager::RequestBuyItemWithCash(const ItemAmounts& purchaseItems, ResultCallback done) {
    Item_Buy_With_Cash_Request request;
    for (const auto& [itemID, count] : purchaseItems) {
        Item2* item = request.add_purchaseitem();
        item->set_itemid(itemID);
        item->set_stack(count);
    }
    Execute("Put", "Item/Cash/", request, Parse<Item_Buy_With_Cash_Response>(done));
}

void NetworkManager::RequestBuffList(ResultCallback done) {
    Execute("Get", "Buff/BuffList/", Buff_List_Request(), ParseOrNoContents<Buff_List_Response>(done));
}

}  // namespace NetworkLayer
