// The small item records that windows and models pass around.
#pragma once

#include "data/local_category.h"
#include "data/rows/enums.h"
#include "data/tables/actor_data.h"
#include "framework/core/object.h"
#include "platform/scene/component.h"
#include "ui/define_ui.h"

namespace Game {

namespace Define_Items {
enum class ItemType { None, ItemType01, ItemType02, ItemType03 };
enum class eMoneyItemID { BronzeScales = 1000, SilverScales = 1001, GoldScales = 1002, AncientCoin = 1011 };
}  // namespace Define_Items

struct ItemInfo {
    int TID = 0;
    int Count = 0;
    eLocalCategory category = eLocalCategory::None;
};

struct RewardInfo {
    int m_nID = 0;  // an item
    int m_nCount = 0;
};

// One reward of a mail, as it is shown.
struct ItemType {
    Define_UI::eItemCategory m_eItemCategory = Define_UI::eItemCategory::None;
    int m_nID = 0;
    int m_nCount = 0;
    int m_nUID = 0;
};

// One stack in the storage; index counts the stacks of its item from 0.
struct ItemConvertData {
    int tid = 0;
    eStorageFilterType type = eStorageFilterType::None;
    int index = 0;
    int count = 0;
};

// One cell of a production item list.
struct MakeItemData {
    Define_UI::eMenu menu = Define_UI::eMenu::None;
    Ref<ActorData> data;
    Handle<Component> parentList;
};

}  // namespace Game
