// The layout of a field that belongs to no player: its buildings, opened areas and fish, kept as one JSON document.
// The built-in text "NPC_DATA" holds such a document.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "features/fish/models/fish_records.h"
#include "framework/core/object.h"
#include "platform/scene/node.h"

namespace Game {

// A building of a field that no player owns.
struct BuildingData {
    int building_UID = 0;
    int building_TID = 0;
    Vector3 pos{0};
    // Degrees about the vertical axis.
    int rotY = 0;
    int cropID = 0;

    bool operator==(const BuildingData&) const = default;
};

struct NPCData {
    struct AreaData {
        std::vector<int> area_TIlePos;
        int open = 0;
    };

    int npcID = 0;
    int npcLevel = 0;
    std::string npcName;
    std::vector<BuildingData> buildingArray;
    std::vector<AreaData> areaArray;
    std::vector<FishData> fishArray;
};

class NPCDataManager {
public:
    using AreaData = NPCData::AreaData;

    void AddBuildingData(const BuildingData& data) { buildingDatas.push_back(data); }
    // Takes out that record, once, when a record of its uid is listed.
    void RemoveBuildingData(const BuildingData& data);
    void AddFishData(const FishData& data);
    // A count that falls below 1 takes the fish out.
    void RemoveFishData(int id);
    int GetFishCount(int id) const;
    // The document stays as it is.
    void ResetData();
    // Both replace the document only; the lists stay as they are. Unreadable text throws.
    void LoadFromJson(const std::string& path);
    void LoadNpcData();
    // Writes the lists into the document first.
    std::string ToJson();

    std::vector<BuildingData> buildingDatas;
    std::vector<AreaData> areaDatas;
    // Fish id and count, in the order the ids came.
    std::vector<std::pair<int, int>> fishDatas;
    NPCData npcData;

private:
    void Parse(const std::string& text);
};

}  // namespace Game
