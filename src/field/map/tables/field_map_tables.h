// The scenes of the field maps and the nodes of their placement grid.
#pragma once

#include "base/enum_names.h"

#include <string>

#include "data/tables/keyed_table.h"

namespace Game {

// The enumerations of a field scene's pages and views. The main scene names its pages after its own content
// (field_scene.h), so nothing opens these.
namespace Define::Field {
NEROVA_ENUM(eUIPage, Root, GameWorld, Dungeon);
NEROVA_ENUM(eStageView, Root, Main);
NEROVA_ENUM(eState, None);
NEROVA_ENUM(eEvent, None);
}  // namespace Define::Field

struct FieldMapData {
    int id = 0;
    std::string sceneName;
};

// The game does not register this table: its one map is named by the framework.
class FieldMapTable : public TableDataBase {
public:
    void Build() override;

    Ref<FieldMapData> GetFieldMapData(int index) const { return fieldDataContainer.Get(index); }

    RecordMap<FieldMapData> fieldDataContainer;
};

struct World_Node_Data {
    int ID = 0;
    int area_ID = 0;

    // No column fills these.
    float node_position_x = 0;
    float node_position_y = 0;
    float node_position_z = 0;
    int node_size = 0;
    int node_permit_num = 0;
};

class World_Node_Table : public KeyedTable<World_Node_Data> {
public:
    void Build() override;
};

}  // namespace Game
