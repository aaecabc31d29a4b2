// The storage is kept as a count per item, which the server reports, and as the stacks that those counts make.
#include <algorithm>
#include <tuple>

#include "data/player/user_house_model.h"
#include "data/tables/game_rule_tables.h"
#include "data/tables/items_table.h"
#include "features/production/tables/building_table.h"
#include "features/quests/systems/quest_system.h"
#include "framework/core/framework.h"

namespace Game {
namespace {

int StackSize() {
    // At least 1, because ConvertStoreData subtracts this from a count until nothing is left and
    // would never finish with 0.
    return std::max(1, GameConstant(eConstantType::Storage_Box_Max));
}

// An item without a table row gives false and is treated as one that needs space.
bool TakesNoSpace(int itemID) {
    const auto item = Framework::GetTable<Items_Table>()->GetData(itemID);
    return item && item->storageFilterType == eStorageFilterType::None;
}

// The pieces of an ETC object are the item with its id.
std::vector<Ref<ETCData>> ObjectsWithPieces(const User_HouseModel& house) {
    const auto buildings = Framework::GetTable<Building_Table>();
    std::vector<Ref<ETCData>> objects;
    for (const auto& piece : house.GetStoreDataByType(eItemType::Piece)) {
        // Pieces whose id has no ETC object are skipped, so the result holds no null.
        if (const auto object = buildings->GetETCData(piece->id)) objects.push_back(object);
    }
    return objects;
}

}  // namespace

// Replaces the count and reports the difference to the quests.
void User_HouseModel::Set_Storage_Item_Count(int itemID, int count, bool fromServer) {
    // Counts each total that arrives, even one equal to the count already held.
    if (fromServer) ++storageTotalsTaken[itemID];
    // Has to be taken before the map changes: going from 5 to 8 gives 3, and from 8 to 0 gives -8.
    const int change = count - GetStoredProductCount(itemID);
    if (!user_Stored_Product_List.ContainsKey(itemID)) m_lstStorageNewItems.push_back(itemID);
    if (count == 0) {
        // An item at zero is removed rather than kept, so presence in the map can stand for owning
        // it. One that ran out is therefore listed as new again when it returns.
        user_Stored_Product_List.Remove(itemID);
    } else {
        user_Stored_Product_List.Set(itemID, count);
    }
    if (const auto quests = Framework::GetGameSystem<QuestSystem>()) quests->QuestCheck_ItemAdd(itemID, change);
    OnStorageChanged();
}

// Adds to the count without telling the quests or listing the item as new.
bool User_HouseModel::AddStoredProduct(int itemID, int count) {
    user_Stored_Product_List[itemID] += count;
    OnStorageChanged();
    return true;
}

bool User_HouseModel::RemoveStoredProduct(int itemID, int count) {
    if (!CheckStockCount(itemID, count)) return false;
    user_Stored_Product_List[itemID] -= count;
    // Keeps the rule that the map holds no item at zero.
    if (GetStoredProductCount(itemID) == 0) user_Stored_Product_List.Remove(itemID);
    OnStorageChanged();
    return true;
}

// The stacks are rebuilt first, so that the panel check works from the new state. Code that writes
// to user_Stored_Product_List directly has to call ConvertStoreData itself.
void User_HouseModel::OnStorageChanged() {
    ConvertStoreData();
    CheckGlobalPanelNoti();
}

// An item that is not held fails even for a count of 0.
bool User_HouseModel::CheckStockCount(int itemID, int count) const {
    return user_Stored_Product_List.ContainsKey(itemID) && GetStoredProductCount(itemID) >= count;
}

// Adds up pieces, not stacks, and includes items that take no space.
int User_HouseModel::GetAllStoredCount() const {
    int total = 0;
    for (const auto& [itemID, count] : user_Stored_Product_List) total += count;
    return total;
}

// Gives one entry per item, however many stacks it fills. Items without a table row are left out.
std::vector<Ref<Items_Data>> User_HouseModel::GetStoreDataByType(eItemType type) const {
    const auto items = Framework::GetTable<Items_Table>();
    std::vector<Ref<Items_Data>> found;
    for (const auto& [itemID, count] : user_Stored_Product_List) {
        const auto item = items->GetData(itemID);
        if (item && item->itemType == type) found.push_back(item);
    }
    return found;
}

bool User_HouseModel::CheckStoreSpace(bool ableAdditional, int itemID, int itemCount) const {
    // An item that takes no space fits however full the storage is, as its stacks are not counted either.
    if (!m_HasStacks || TakesNoSpace(itemID)) return true;
    const auto& stacks = GetConvertStoreData();
    const auto used = std::ranges::count_if(
        stacks, [](const ItemConvertData& stack) { return stack.type != eStorageFilterType::None; });
    // Capacity is in stacks, and one free place is enough here whatever itemCount is.
    if (used < maxStorageSpace) return true;
    if (!ableAdditional) return false;

    const int stackSize = StackSize();
    // An item has at most one stack that is not full. With a stack size of 100 and 250 stored,
    // that is the one of 50, which takes 50 more but not 51.
    const auto started = std::ranges::find_if(
        stacks, [&](const ItemConvertData& stack) { return stack.tid == itemID && stack.count < stackSize; });
    return started != stacks.end() && started->count + itemCount <= stackSize;
}

void User_HouseModel::ConvertStoreData() {
    const auto items = Framework::GetTable<Items_Table>();
    const int stackSize = StackSize();
    auto& stacks = convert_user_Sotoed_Product_List;
    stacks.clear();
    for (const auto& [itemID, count] : user_Stored_Product_List) {
        const auto item = items->GetData(itemID);
        // Without a row the filter type is unknown, so the item makes no stack, though its count
        // is kept.
        if (!item) continue;
        // A count of 250 with a stack size of 100 makes stacks 0, 1 and 2 holding 100, 100 and 50.
        for (int left = count, index = 0; left > 0; left -= stackSize, ++index) {
            stacks.push_back({itemID, item->storageFilterType, index, std::min(left, stackSize)});
        }
    }
    // The sort must be stable: type and item are equal for all stacks of one item, and their order
    // keeps the full ones first.
    std::ranges::stable_sort(stacks, {}, [](const ItemConvertData& stack) { return std::tie(stack.type, stack.tid); });
    // Until this is set, CheckStoreSpace lets everything in, since an empty stack list says
    // nothing yet.
    m_HasStacks = true;
}

int User_HouseModel::GetETCPieceCompleteCount() const {
    return static_cast<int>(std::ranges::count_if(ObjectsWithPieces(*this), &ETCData::IsObtainable));
}

// Stops at the first object that qualifies, and is false when there are no pieces.
bool User_HouseModel::IsETCPieceNotiOn() const {
    return std::ranges::any_of(ObjectsWithPieces(*this), [](const Ref<ETCData>& object) {
        const eEtcStatus status = object->GetStatus();
        return status == eEtcStatus::Obtainable || status == eEtcStatus::LevelupAble;
    });
}

}  // namespace Game
