// Turns the numbers of a price or ingredient list into the kinds that they stand for.
#pragma once

#include <vector>

#include "data/local_category.h"
#include "data/rows/enums.h"

namespace Game {

// Both append to the second list.
struct EnumLists {
    static void ConvertCategoryEnum(const std::vector<int>& numbers, std::vector<eLocalCategory>& categories) {
        for (const int number : numbers) categories.push_back(static_cast<eLocalCategory>(number));
    }

    static void ConvertItemTypeEnum(const std::vector<int>& numbers, std::vector<eItemType>& types) {
        for (const int number : numbers) types.push_back(static_cast<eItemType>(number));
    }
};

}  // namespace Game
