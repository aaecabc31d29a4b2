/*
 * Joins the base row of each building with the rows of its kind and its resource row, and files
 * the resulting records for lookup. A build empties the containers, loads the source rows into a
 * temporary builder and hands it the base rows one by one; the builder picks the path for the
 * kind. Each path creates a record, fills it, copies its look and adds it to the container of its
 * kind and to the common one. Kinds with levels get a record per level, whose id is derived from
 * the building's id and the level. The lookups afterwards derive the same ids and keys, so both
 * sides must change together.
 */
#include "features/production/tables/building_table.h"

#include "data/rows/building_rows.h"
#include "data/rows/fish_rows.h"
#include "data/tables/table_building.h"
#include "framework/core/object.h"
#include "framework/util/std.h"
#include "platform/text/format.h"

namespace Game {
namespace {

using namespace SQLite::Data;

// Used both for filing and for looking up: building 120 at level 3 in skin 5 is "120_3_5". A
// change of order or separator has to stay in this one place.
std::string NatureKey(int tid, int level, int skinID) {
    return Format("{0}_{1}_{2}", tid, level, skinID);
}

// Of several rows with one id, the last counts.
template <class Row>
const Row* FindRow(const std::vector<Row>& rows, int id) {
    // The result points into the given vector and is valid only while that vector is unchanged; it
    // is null when no row has the id. The loop runs to the end because a later row replaces an
    // earlier one.
    const Row* found = nullptr;
    for (const Row& row : rows) {
        if (row.ID == id) found = &row;
    }
    return found;
}

// The recipe is not copied here, since the plain stone shares this function; the level path adds
// it itself.
void Fill(Stone_Data& data, const Building_Stone& row) {
    data.product_Time = row.Product_Time;
    data.product_Item_ID = row.Product_Item_ID;
    data.product_Item_Count = row.Product_Item_Count;
    data.storage_item_count = row.Storage_Item_Count;
}

// Also sets the level, which a record made without levels would otherwise leave at 0.
void Fill(FarmlandData& data, const Building_Farmland& row) {
    data.building_level = row.Building_Level;
    // A field without levels takes its row's clean value too: leaving it at 0 would count no clean value for a field
    // whose row holds one.
    data.environment_clean = row.Environment_Clean;
    data.input_item_ID = row.Product_Input_Item_ID;
    data.input_item_count = row.Product_Input_Item_Count;
    data.time = row.Product_Time;
    data.output_item_ID = row.Product_Output_Item_ID;
    data.output_item_count = row.Product_Output_Item_Count;
    data.resource_ID = row.Resource_ID;
}

// Replaces the id that the level record was given with the row's own id. The type id stays the
// building's, so price ids are still derived from the building and its level.
void Fill(NatureBuilding_Data& data, const Building_Nature& row) {
    data.id = row.ID;
    data.building_level = row.Building_Level;
    data.permit_Building_ID = row.Permit_Building_ID;
    data.skin_ID = row.Skin_ID;
    data.skin_Theme_ID = row.Skin_Theme_ID;
    data.resource_ID = row.Resource_ID;
    data.enviroment_Air = row.Environment_Air;
    data.enviroment_Clean = row.Environment_Clean;
    data.joinID = NatureKey(row.Permit_Building_ID, row.Building_Level, row.Skin_ID);
}

void Fill(DecoData& data, const Building_Decoration& row) {
    // A record made without levels has no type id yet, so the building's own id goes in here.
    data.typeID = row.ID;
    data.DecoType = row.Deco_Type;
    data.Deco_Desc = row.Deco_Desc;
    data.Buff_ID = row.Buff_ID;
    data.SetGroup = row.Set_Group;
    data.Ingame_Scale = row.Ingame_Scale;
    data.UI_Scale = row.UI_Scale;
    data.OpenAreas = IntList(row.Open_Areas);
    data.AreaPermitCounts = IntList(row.Area_Permit_Counts);
    data.Priority = row.Priority;
    data.Display_Check = row.Display_Check;
    data.Version_Check = row.Version_Check;
    data.Production_IDs = IntList(row.Product_IDs);
}

// The id and the description are each stored twice, in the fields shared with other records and in
// those of this kind; both copies have to stay equal.
void Fill(ETCData& data, const Building_ETC& row) {
    data.typeID = row.ID;
    data.desc = row.ETC_Desc;
    data.ID = row.ID;
    data.Name = row.Name;
    data.ETC_Desc = row.ETC_Desc;
    data.etcType = row.ETC_Type;
    data.MaxLevel = row.MaxLevel;
    data.Environment_Clean_List = IntList(row.Environment_Cleans);
    data.Environment_Air_List = IntList(row.Environment_Airs);
    data.Piece_Counts = IntList(row.Piece_Counts);
    data.Replace_Item_ID = row.Replace_Item_ID;
    data.Replace_Item_Count = row.Replace_Item_Count;
    data.Ingame_Scale = row.Ingame_Scale;
    data.UI_Scale = row.UI_Scale;
    data.UI_Rotate = FloatList(row.UI_Rotate);
    data.UI_Offset = row.UI_Offset;
    data.Shop_UI_Scale = row.Shop_UI_Scale;
    data.Shop_UI_Rotate = FloatList(row.Shop_UI_Rotate);
    data.Shop_UI_Offset = row.Shop_UI_Offset;
    data.AnimWeight = IntList(row.AnimWeight);
    data.IdleAnimPlayCountMin = row.IdleAnimPlayCountMin;
    data.IdleAnimPlayCountMax = row.IdleAnimPlayCountMax;
    data.Priority = row.Priority;
    data.Version_Check = row.Version_Check;
}

// Takes no id or level from the row: the row is a level's, while the record stands for the whole
// landmark.
void Fill(LandmarkData& data, const Building_Landmark& row) {
    data.contentsType = row.Contents_Type;
    data.CoolTime = row.Cooltime;
    data.RewardItemID = IntList(row.Reward_Item_IDs);
    data.RewardItemCount = IntList(row.Reward_Item_Counts);
    data.TargetFamilyIDs = IntList(row.Target_FamilyIDs);
    data.Input_Item_IDs = IntList(row.Input_Item_IDs);
    data.Input_Item_Counts = IntList(row.Input_Item_Counts);
    data.Gacha_Item_IDs = IntList(row.Gacha_Item_IDs);
    data.Gacha_Item_ID_Ratios = IntList(row.Gacha_Item_ID_Ratios);
    data.Gacha_Counts = IntList(row.Gacha_Counts);
    data.Gacha_Count_Ratios = IntList(row.Gacha_Count_Ratios);
    data.Gacha_Item_Counts = IntList(row.Gacha_Item_Counts);
    data.ContentsObjectRate = row.Contents_Object_Rate;
    data.ContentsObjectCount = row.Contents_Object_Counts;
    data.ContentsObjectNum = row.Contents_Object_Num;
    data.AnnounceUpperString = row.Announce_Upper_String;
    data.AnnounceUnderString = row.Announce_Under_String;
}

// Sets what the base row knows about any kind. The type id, the level and the upgrade flag keep
// their defaults, for the level variant or the kind's own code to set.
template <class Record>
Ref<Record> MakeRecord(const Building_Base& base) {
    const auto data = MakeRef<Record>();
    data->id = base.ID;
    data->nameCode = base.Local_String;
    data->buildingType = base.Building_Type;
    data->Max_Level = base.Max_Level;
    return data;
}

// The record's id names one level, while the type id keeps the building's id, from which the ids
// of other levels can be derived.
template <class Record>
Ref<Record> MakeLevelRecord(const Building_Base& base, int level) {
    const auto data = MakeRecord<Record>(base);
    data->id = STD::ConvertTIDbyLevel(base.ID, level);
    data->typeID = base.ID;
    data->Upgrade_Type = true;
    data->building_level = level;
    return data;
}

// Joins the rows of the building tables into the records of a Building_Table.
class BuildingTableBuilder {
public:
    // Keeps a reference, so the table must outlive the builder.
    explicit BuildingTableBuilder(Building_Table& table) : m_Table(table) {}

    void Add(const Building_Base& base) {
        switch (base.Building_Type) {
            case eBuildingType::Stone:
                return base.Upgrade_Type ? AddStoneLevels(base) : AddPlainStone(base);
            case eBuildingType::Farmland:
                return base.Upgrade_Type ? AddFarmlandLevels(base) : AddPlainFarmland(base);
            case eBuildingType::Storage:
                return AddStorage(base);
            case eBuildingType::Deco:
                return AddDeco(base);
            case eBuildingType::Nature:
                return AddNatureLevels(base);
            case eBuildingType::ETC:
            case eBuildingType::Bot:
                return AddETC(base);
            case eBuildingType::Landmark:
                return AddLandmark(base);
            // Kinds without a case leave no record at all, and a lookup for them finds nothing.
            default:
                return;
        }
    }

private:
    void AddPlainStone(const Building_Base& base) {
        const auto data = MakeRecord<Stone_Data>(base);
        // Without a stone row the record is still added, with the base values alone.
        if (const auto* row = FindRow(m_Stones, base.ID)) Fill(*data, *row);
        AddStone(data, base.ID);
    }

    // There is only one stone, so every row is a level of it.
    void AddStoneLevels(const Building_Base& base) {
        for (const Building_Stone& row : m_Stones) {
            const auto data = MakeLevelRecord<Stone_Data>(base, row.Building_Level);
            Fill(*data, row);
            data->RecipeID = row.Recipe_ID;
            AddStone(data, base.ID);
        }
    }

    void AddStone(const Ref<Stone_Data>& data, int tid) {
        // The look is searched by the record's own id, so a stone with levels can look different
        // at each one and a plain stone uses its building id. The name of the look replaces that
        // of the base row.
        if (const auto* look = CopyLook(*data, data->id)) data->nameCode = look->Name_Code;
        m_Table.stoneDataContainer.Add(data->id, data);
        // The levels of one stone all come here with the same building id, unlike in the container
        // above, where each has its own key.
        m_Table.buildingBaseDataContainer.Add(tid, data);
    }

    void AddPlainFarmland(const Building_Base& base) {
        const auto data = MakeRecord<FarmlandData>(base);
        if (const auto* row = FindRow(m_Farmlands, base.ID)) Fill(*data, *row);
        AddFarmland(data, base.ID);
    }

    void AddFarmlandLevels(const Building_Base& base) {
        for (const Building_Farmland& row : m_Farmlands) {
            const auto data = MakeLevelRecord<FarmlandData>(base, row.Building_Level);
            // The rows of all fields pass through here. A row belongs to this field only if its id
            // equals the one derived from the field's id and the row's level, so the record is
            // made first and dropped on a mismatch.
            if (row.ID != data->id) continue;
            Fill(*data, row);
            data->AreaID = base.Area_ID;
            AddFarmland(data, base.ID);
        }
    }

    void AddFarmland(const Ref<FarmlandData>& data, int tid) {
        // The look comes from the resource id in the field's row, not from the building id, so the
        // row must have been filled in before this call.
        CopyWorkingLook(*data, data->resource_ID);
        m_Table.farmlandDataContainer.Add(data->id, data);
        m_Table.buildingBaseDataContainer.Add(tid, data);
    }

    void AddStorage(const Building_Base& base) {
        const auto data = MakeRecord<Storage_Data>(base);
        // Storage does not go through the level variant, so the flag has to be carried over by
        // hand; the single record stands for the building at any level.
        data->Upgrade_Type = base.Upgrade_Type != 0;
        if (const auto* look = CopyLook(*data, base.ID)) {
            data->nameCode = look->Name_Code;
            data->AnimationLevel = look->Animation_Level;
        }
        m_Table.Storage_DataContainer.Add(base.ID, data);
        m_Table.buildingBaseDataContainer.Add(base.ID, data);
    }

    void AddDeco(const Building_Base& base) {
        const auto data = MakeRecord<DecoData>(base);
        // A decoration without a row of its own is still filed, with the base values and its look.
        if (const auto* row = FindRow(m_Decorations, base.ID)) Fill(*data, *row);
        CopyLook(*data, base.ID);
        m_Table.decoDataContainer.Add(base.ID, data);
        m_Table.buildingBaseDataContainer.Add(base.ID, data);
    }

    // A nature object without levels has no records.
    void AddNatureLevels(const Building_Base& base) {
        if (!base.Upgrade_Type) return;
        for (const Building_Nature& row : m_Natures) {
            // One record arises per level and skin: a building with 3 levels and 2 skins gives 6,
            // each under its own joined key.
            if (row.Permit_Building_ID != base.ID) continue;
            const auto data = MakeLevelRecord<NatureBuilding_Data>(base, row.Building_Level);
            Fill(*data, row);
            data->AreaID = base.Area_ID;
            // Must follow the fill, which supplies the resource id.
            CopyLook(*data, data->resource_ID);
            m_Table.natureBuilding_DataContainer.Add(data->joinID, data);
            m_Table.buildingBaseDataContainer.Add(base.ID, data);
        }
    }

    void AddETC(const Building_Base& base) {
        const auto data = MakeRecord<ETCData>(base);
        if (const auto* row = FindRow(m_ETCs, base.ID)) {
            Fill(*data, *row);
            // The bot's row is copied into the record, so it stays available after the builder and
            // its rows are gone.
            if (const auto* bot = FindRow(m_Bots, row->Bot_ID)) data->etcBot = *bot;
        }
        // The type in the row decides where the look comes from: ordinary objects use the building
        // resources, bots the resources of their fish. A bot whose row was not found gets no look,
        // and other types get none here either.
        if (data->etcType == eEtcType::ETC) CopyLook(*data, base.ID);
        if (data->etcType == eEtcType::Bot && data->etcBot) CopyFishLook(*data, data->etcBot->Fish_ID);
        m_Table.etcDataContainer.Add(base.ID, data);
        m_Table.buildingBaseDataContainer.Add(data->typeID, data);
    }

    void AddLandmark(const Building_Base& base) {
        const auto data = MakeRecord<LandmarkData>(base);
        // Landmark rows are keyed by level id, and the record takes its contents from level 1. Its
        // look, by contrast, is found under the plain building id.
        if (const auto* row = FindRow(m_Landmarks, STD::ConvertTIDbyLevel(base.ID, 1))) Fill(*data, *row);
        CopyWorkingLook(*data, base.ID);
        m_Table.landmarkDatacontainer.Add(base.ID, data);
        m_Table.buildingBaseDataContainer.Add(base.ID, data);
    }

    // Copies what every kind takes from its resource row, and returns the row for what only some take.
    const Builing_Resource_Info* CopyLook(Building_BaseData& data, int resourceID) const {
        const auto* look = FindRow(m_Looks, resourceID);
        // Null tells the caller that the record was left untouched, so the extra fields must not
        // be read either.
        if (!look) return nullptr;
        data.CopyResources(*look);
        data.iconID = look->IconID;
        data.Fx_IdleID = look->Fx_Idle;
        return look;
    }

    // For the kinds that also show a running effect and an animation level, the farmlands and
    // landmarks.
    void CopyWorkingLook(Building_BaseData& data, int resourceID) const {
        if (const auto* look = CopyLook(data, resourceID)) {
            data.Fx_RunID = look->Fx_RunID;
            data.AnimationLevel = look->Animation_Level;
        }
    }

    // Fish resources are a different row type, and only the shared resources and the icon are
    // taken; the effect ids keep their values.
    void CopyFishLook(Building_BaseData& data, int fishID) const {
        if (const auto* look = FindRow(m_FishLooks, fishID)) {
            data.CopyResources(*look);
            data.iconID = look->IconID;
        }
    }

    // The rows below are loaded once per builder, not once per building, and serve the many
    // searches of a build. The pointers that the searches return lead into these vectors, so
    // nothing may alter them while building.
    Building_Table& m_Table;
    std::vector<Building_Stone> m_Stones = DataManager::GetBuilding_Stones();
    std::vector<Building_Farmland> m_Farmlands = DataManager::GetBuilding_Farmlands();
    std::vector<Building_Nature> m_Natures = DataManager::GetBuilding_Natures();
    std::vector<Building_Decoration> m_Decorations = DataManager::GetBuilding_Decorations();
    std::vector<Building_ETC> m_ETCs = DataManager::GetBuilding_ETCs();
    std::vector<ETC_Bot> m_Bots = DataManager::GetETC_Bots();
    std::vector<Building_Landmark> m_Landmarks = DataManager::GetBuilding_Landmarks();
    std::vector<Builing_Resource_Info> m_Looks = DataManager::GetBuiling_Resource_Infos();
    std::vector<Fish_Resource_Info> m_FishLooks = DataManager::GetFish_Resource_Infos();
};

}  // namespace

void Building_Table::Build() {
    TableDataBase::Build();
    Build_Building_Table();
}

// Emptying the containers first lets the table be built again without records of the previous
// build remaining among the new ones.
void Building_Table::Build_Building_Table() {
    buildingBaseDataContainer.Clear();
    stoneDataContainer.Clear();
    farmlandDataContainer.Clear();
    natureBuilding_DataContainer.Clear();
    decoDataContainer.Clear();
    etcDataContainer.Clear();
    landmarkDatacontainer.Clear();
    Storage_DataContainer.Clear();

    // Loads the source rows on construction and frees them when this function returns; the records
    // keep copies.
    BuildingTableBuilder builder(*this);
    for (const Building_Base& base : DataManager::GetBuilding_Bases()) builder.Add(base);
}

Ref<Stone_Data> Building_Table::GetStoneData(int tid, int level) const {
    return GetStoneData(STD::ConvertTIDbyLevel(tid, level));
}

// Gives 0 when no stone level grants the recipe.
int Building_Table::StoneLevelWhenGetRecipe(int recipeID) const {
    const auto found = FirstRecord(stoneDataContainer, [&](const auto& stone) { return stone.RecipeID == recipeID; });
    return found ? found->building_level : 0;
}

Ref<FarmlandData> Building_Table::GetFarmlandData(int tid, int level) const {
    return GetFarmlandData(STD::ConvertTIDbyLevel(tid, level));
}

// Looks at the level alone, whichever field it belongs to; when several fields have that level,
// the first in the container is returned.
Ref<FarmlandData> Building_Table::GetFarmlandDatabyLevel(int level) const {
    return FirstRecord(farmlandDataContainer, [&](const auto& field) { return field.building_level == level; });
}

// All three parts must match a row exactly; there is no fallback to another skin or level.
Ref<NatureBuilding_Data> Building_Table::GetNatureData(int tid, int level, int skinID) const {
    return GetNatureData(NatureKey(tid, level, skinID));
}

// The same level in each of its skins; empty for an unknown building or level.
std::vector<Ref<NatureBuilding_Data>> Building_Table::GetNatureSkinList(int tid, int level) const {
    return AllRecords(natureBuilding_DataContainer, [&](const auto& nature) {
        return nature.permit_Building_ID == tid && nature.building_level == level;
    });
}

// Selects by the type in the object's own row, not by the building type, since both building types
// that lead here share one container.
std::vector<Ref<ETCData>> Building_Table::GetBotList() const {
    return AllRecords(etcDataContainer, [](const auto& etc) { return etc.etcType == eEtcType::Bot; });
}

}  // namespace Game
