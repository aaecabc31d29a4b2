// The themes that building skins belong to.
#pragma once

#include <string>

#include "data/tables/keyed_table.h"

namespace Game {

struct SkinTheme_Data {
    int ID = 0;
    std::string skin_theme_name;
    int resource_icon_ID = 0;
};

class SkinTheme_Table : public KeyedTable<SkinTheme_Data> {
public:
    void Build() override;
};

}  // namespace Game
