/*
 * Maps a value of unknown type to a local category: an item by its type or id, fish and buildings
 * by their class alone.
 */
#include "bootstrap/game_define.h"

#include "data/tables/items_table.h"
#include "features/fish/tables/fish_table.h"
#include "features/production/tables/building_data.h"
#include "platform/core/values.h"

namespace Game {
namespace {

eLocalCategory CategoryOf(const Items_Data& item) {
    switch (item.itemType) {
        case eItemType::Life:
            return eLocalCategory::Life;
        case eItemType::NerovaCash:
            return eLocalCategory::NerovaCash;
        case eItemType::Exp:
            return eLocalCategory::Exp;
        case eItemType::AO:
            return eLocalCategory::AO;
        case eItemType::Coral:
            return eLocalCategory::Coral;
        case eItemType::Seaweed:
            return eLocalCategory::Seaweeds;
        default:
            break;
    }
    // Two items are known by id rather than type. The ids are reached only when the type has not
    // decided, so a type listed above takes precedence.
    if (item.id == Constant::CropCoral) return eLocalCategory::Coral;
    return item.id == Constant::SeaweedIConID ? eLocalCategory::Seaweeds : eLocalCategory::Item;
}

}  // namespace

eLocalCategory ConvertItemTypeToLocalCategory(const Value& obj) {
    if (obj.Is<Ref<Items_Data>>()) return CategoryOf(*obj.Get<Ref<Items_Data>>());
    if (obj.Is<Ref<Fish_Data>>()) return eLocalCategory::Fish;
    if (obj.Is<Ref<Building_BaseData>>()) return eLocalCategory::Building;
    // A value that already is a category passes through unchanged, and anything else, an empty
    // value included, becomes None.
    return obj.TryGet<eLocalCategory>().value_or(eLocalCategory::None);
}

}  // namespace Game
