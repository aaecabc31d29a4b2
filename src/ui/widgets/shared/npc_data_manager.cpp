/*
 * Edits the lists of a field and converts them to and from JSON text. Buildings, areas and fish
 * are held twice: in the working lists that the Add and Remove methods change, and in npcData,
 * which mirrors the document. ToJson copies the working lists over npcData, so arrays that were
 * loaded but not copied into the lists are lost from it there.
 */
#include "ui/widgets/shared/npc_data_manager.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "framework/util/io.h"
#include "platform/assets/resources.h"

namespace Game {
namespace {

using Document = nlohmann::ordered_json;

constexpr const char* kBuiltInDocument = "NPC_DATA";
constexpr int kIndent = 4;

// The ordered document type writes its keys in the order given here, not alphabetically.
Document ToDocument(const NPCData& data) {
    Document buildings = Document::array();
    for (const auto& building : data.buildingArray) {
        buildings.push_back({{"building_UID", building.building_UID},
                             {"building_TID", building.building_TID},
                             {"pos", {{"x", building.pos.x}, {"y", building.pos.y}, {"z", building.pos.z}}},
                             {"rotY", building.rotY},
                             {"cropID", building.cropID}});
    }
    Document areas = Document::array();
    for (const auto& area : data.areaArray) areas.push_back({{"area_TIlePos", area.area_TIlePos}, {"open", area.open}});
    Document fish = Document::array();
    for (const auto& entry : data.fishArray) {
        fish.push_back({{"fish_TID", entry.fish_TID}, {"fish_Count", entry.fish_Count}});
    }
    return {{"npcID", data.npcID},        {"npcLevel", data.npcLevel}, {"npcName", data.npcName},
            {"buildingArray", buildings}, {"areaArray", areas},        {"fishArray", fish}};
}

// Keys that are missing keep their defaults.
NPCData FromDocument(const Document& document) {
    // A missing array reads as an empty one, so its loop does nothing. Text where a number belongs
    // still throws.
    NPCData data;
    data.npcID = document.value("npcID", 0);
    data.npcLevel = document.value("npcLevel", 0);
    data.npcName = document.value("npcName", std::string());
    for (const auto& building : document.value("buildingArray", Document::array())) {
        // A building without a position lands at the origin, and a partial position gets 0 for
        // each axis it lacks.
        const Document pos = building.value("pos", Document::object());
        data.buildingArray.push_back({.building_UID = building.value("building_UID", 0),
                                      .building_TID = building.value("building_TID", 0),
                                      .pos = {pos.value("x", 0.0f), pos.value("y", 0.0f), pos.value("z", 0.0f)},
                                      .rotY = building.value("rotY", 0),
                                      .cropID = building.value("cropID", 0)});
    }
    for (const auto& area : document.value("areaArray", Document::array())) {
        data.areaArray.push_back(
            {.area_TIlePos = area.value("area_TIlePos", std::vector<int>()), .open = area.value("open", 0)});
    }
    for (const auto& fish : document.value("fishArray", Document::array())) {
        data.fishArray.push_back({.fish_TID = fish.value("fish_TID", 0), .fish_Count = fish.value("fish_Count", 0)});
    }
    return data;
}

}  // namespace

void NPCDataManager::RemoveBuildingData(const BuildingData& data) {
    const bool listed = std::ranges::any_of(
        buildingDatas, [&](const BuildingData& building) { return building.building_UID == data.building_UID; });
    if (!listed) return;
    // The uid alone is not enough: the record must be equal in every field. If uid 7 is listed
    // with another rotY, nothing is erased.
    if (const auto same = std::ranges::find(buildingDatas, data); same != buildingDatas.end())
        buildingDatas.erase(same);
}

void NPCDataManager::AddFishData(const FishData& data) {
    const auto found = std::ranges::find(fishDatas, data.fish_TID, &std::pair<int, int>::first);
    if (found == fishDatas.end()) {
        // Each call adds one fish, whatever fish_Count says. Two calls with id 5 leave the pair
        // {5, 2}.
        fishDatas.emplace_back(data.fish_TID, 1);
    } else {
        ++found->second;
    }
}

void NPCDataManager::RemoveFishData(int id) {
    const auto found = std::ranges::find(fishDatas, id, &std::pair<int, int>::first);
    if (found == fishDatas.end()) return;
    // A fish counted once leaves the list here, so GetFishCount then gets its 0 from the absence
    // of the id.
    if (--found->second < 1) fishDatas.erase(found);
}

int NPCDataManager::GetFishCount(int id) const {
    const auto found = std::ranges::find(fishDatas, id, &std::pair<int, int>::first);
    return found == fishDatas.end() ? 0 : found->second;
}

void NPCDataManager::ResetData() {
    buildingDatas.clear();
    fishDatas.clear();
    areaDatas.clear();
}

void NPCDataManager::Parse(const std::string& text) {
    // The new document is complete before it is assigned, so text that throws leaves the old
    // npcData in place.
    npcData = FromDocument(Document::parse(text));
}

void NPCDataManager::LoadFromJson(const std::string& path) {
    Parse(IO::ReadAllBytes(path));
}

void NPCDataManager::LoadNpcData() {
    if (const auto text = Resources::LoadText(kBuiltInDocument)) Parse(*text);
}

std::string NPCDataManager::ToJson() {
    // npcID, npcLevel and npcName have no working copy and keep what npcData holds.
    npcData.buildingArray = buildingDatas;
    npcData.areaArray = areaDatas;
    // Cleared first, as the loop appends and a second call would otherwise double the fish.
    npcData.fishArray.clear();
    for (const auto& [id, count] : fishDatas) npcData.fishArray.push_back({id, count});
    return ToDocument(npcData).dump(kIndent);
}

}  // namespace Game
