// The sprites that icon ids and button icon ids stand for.
#pragma once

#include <string>

#include "data/tables/keyed_table.h"

namespace Game {

struct GUI_IConData {
    int id = 0;
    std::string path;
    std::string resName;
};

// Has the same fields as GUI_IConData but is a type of its own, so the two kinds of record cannot
// be mixed up by accident.
struct GUI_ButtonData {
    int id = 0;
    std::string path;
    std::string resName;
};

class GUITable : public TableDataBase {
public:
    void Build() override;

    Ref<GUI_IConData> GetIconData(int id) const { return iconDataContainer.Get(id); }

    // These ids are separate from those of GUIButtonTable: id 5 here and id 5 there are unrelated
    // records.
    RecordMap<GUI_IConData> iconDataContainer;

private:
    void Build_Icon();
};

class GUIButtonTable : public TableDataBase {
public:
    void Build() override;

    Ref<GUI_ButtonData> GetIconData(int id) const { return iconDataContainer.Get(id); }

    RecordMap<GUI_ButtonData> iconDataContainer;

private:
    void Build_Icon();
};

}  // namespace Game
