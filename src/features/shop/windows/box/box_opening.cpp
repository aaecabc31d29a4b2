/*
 * Carries a box's contents from the reply to the screen and into the storage. MakeBoxCountList
 * reads the stored counts to work out before and after, StoreBoxItems then overwrites them, and
 * PlayBoxOpening hands the list to the opening window.
 */
#include "features/shop/windows/box/box_opening.h"

#include "data/player/user_database.h"
#include "data/player/user_house_model.h"
#include "data/tables/items_table.h"
#include "features/events/noti/noti_point_system.h"
#include "features/shop/tables/shop_data.h"
#include "framework/core/framework.h"
#include "framework/core/map_container.h"
#include "ui/fx/timeline/timeline_system.h"
#include "ui/window/popup_manager.h"

namespace Game {

std::vector<EtcItemCountObject> MakeBoxCountList(const BoxItems& viewItems) {
    const auto house = UserDB()->userHouseModel;
    std::vector<EtcItemCountObject> counts;
    MapContainer<int, int> running;
    for (const auto& item : viewItems) {
        // The storage is asked only for an item's first entry. With 5 stored, entries of 2 and
        // then 3 give 5 to 7 and 7 to 10.
        const int before = running.ContainsKey(item.itemid()) ? running.Get(item.itemid())
                                                              : house->Get_Storage_Item_TIDCount(item.itemid());
        counts.push_back({item.itemid(), before, before + item.stack()});
        running.Set(item.itemid(), before + item.stack());
    }
    return counts;
}

void StoreBoxItems(const BoxItems& updatedItems) {
    const auto house = UserDB()->userHouseModel;
    const auto items = Framework::RequireTable<Items_Table>();
    for (const auto& item : updatedItems) {
        const auto row = items->GetData(item.itemid());
        const auto marks = NotiPointSystem::Get();
        // Tested before the new total is written below, since afterwards the count would no longer
        // be 0 and a first piece would go unnoticed.
        if (marks && row && row->itemType == eItemType::Piece && house->GetStoredProductCount(item.itemid()) == 0) {
            marks->SetNotiNewPoint(Define_UI::eNotiNewPoint::EtcPeace, true);
            marks->SetNotiNewPointEtcs(item.itemid());
        }
        house->Set_Storage_Item_Count(item.itemid(), item.stack());
    }
}

void PlayBoxOpening(const Ref<ShopBoxData>& box, int shopID, std::vector<EtcItemCountObject> list) {
    const auto timelines = Timelines();
    // Without the cut-scene system the window opens at once, so the player still sees the result.
    if (!timelines) {
        ShowWindow("UIETCSummonWindow", {list, shopID});
        return;
    }
    timelines->StartEtcBoxTimeline(
        box, {timelines, [list = std::move(list), shopID] { ShowWindow("UIETCSummonWindow", {list, shopID}); }});
}

}  // namespace Game
