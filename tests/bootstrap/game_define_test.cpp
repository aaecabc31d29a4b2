/*
 * Checks which reward category a value falls into, whether it holds an item record, a decoration
 * record, a category, a text or null.
 */
#include "bootstrap/game_define.h"

#include <gtest/gtest.h>

#include "data/tables/items_table.h"
#include "features/production/tables/building_data.h"
#include "platform/core/values.h"

namespace Game {
namespace {

Ref<Items_Data> Item(eItemType type, int id) {
    const auto item = MakeRef<Items_Data>();
    item->itemType = type;
    item->id = id;
    return item;
}

// For goods the id decides: 5 is coral, 2005 is seaweed and 6 is a plain item. The type comes
// first, as a seaweed with id 6 stays seaweed. A category passes through unchanged, and text or
// null gives None.
TEST(GameDefine, RecordsHaveTheirRewardCategory) {
    const std::pair<Value, eLocalCategory> cases[] = {
        {Item(eItemType::Seaweed, 6), eLocalCategory::Seaweeds},
        {Item(eItemType::Goods, 5), eLocalCategory::Coral},
        {Item(eItemType::Goods, 2005), eLocalCategory::Seaweeds},
        {Item(eItemType::Goods, 6), eLocalCategory::Item},
        {MakeRef<Deco_Info_Data>(), eLocalCategory::Building},
        {eLocalCategory::AO, eLocalCategory::AO},
        {"text", eLocalCategory::None},
        {nullptr, eLocalCategory::None},
    };
    for (const auto& [record, category] : cases) EXPECT_EQ(ConvertItemTypeToLocalCategory(record), category);
}

}  // namespace
}  // namespace Game
