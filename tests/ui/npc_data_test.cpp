/*
 * Builds NPC data records in memory and checks how fish are counted, buildings are removed and the
 * whole is written to JSON and read back. Two sets of data meet in NPCDataManager: the working
 * lists that the Add and Remove calls change, and the document npcData that LoadNpcData fills.
 * ToJson takes the id and name from npcData but the arrays from the working lists, so a round trip
 * has to compare one manager's lists with another's document. The last tests pin down the record
 * types and the reading rules of the two-key dictionary.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>
#include <type_traits>

// With the placed buildings' records beside it, so that the field has one BuildingData.
#include "bootstrap/config/game_config.h"
#include "features/fish/models/fish_records.h"
#include "features/production/models/building_level_data.h"
#include "platform/assets/resources.h"
#include "ui/widgets/shared/npc_data_manager.h"
#include "ui/widgets/shared/shared_components.h"

namespace Game {
namespace {

using testing::ElementsAre;
using testing::Pair;

TEST(NPCDataDocument, CountsFishInTheOrderTheyCame) {
    NPCDataManager npc;
    // The ids arrive as 9, 7, 7, so a container sorted by id would list 7 first and fail the order
    // expected below.
    for (const int id : {9, 7, 7}) npc.AddFishData({.fish_TID = id});
    EXPECT_EQ(npc.GetFishCount(7), 2);
    EXPECT_THAT(npc.fishDatas, ElementsAre(Pair(9, 1), Pair(7, 2)));
    npc.RemoveFishData(9);
    // Fish 5 was never added, so this removal has to find nothing and leave the other counts
    // alone.
    npc.RemoveFishData(5);
    EXPECT_EQ(npc.GetFishCount(9), 0);
    // A removal takes off one fish, not the whole entry: the count of 7 goes from 2 to 1.
    npc.RemoveFishData(7);
    EXPECT_EQ(npc.GetFishCount(7), 1);
}

TEST(NPCDataDocument, RemovesTheGivenBuildingOnceEvenWhenItsUidRepeats) {
    NPCDataManager npc;
    const BuildingData first{.building_UID = 4, .building_TID = 100};
    // Both records share UID 4 and differ in their TID. Removing the first match by UID would
    // leave 200, and removing all matches would leave nothing; only the record with 100 may stay.
    const BuildingData second{.building_UID = 4, .building_TID = 200};
    npc.AddBuildingData(first);
    npc.AddBuildingData(second);
    npc.RemoveBuildingData(second);
    ASSERT_EQ(npc.buildingDatas.size(), 1u);
    EXPECT_EQ(npc.buildingDatas[0].building_TID, 100);
    npc.RemoveBuildingData({.building_UID = 5});
    EXPECT_EQ(npc.buildingDatas.size(), 1u);
}

TEST(NPCDataDocument, WritesItsKeysInOrderAndReadsTheBuiltInDocumentBack) {
    NPCDataManager empty;
    // ordered_json keeps the keys as they stand in the text. Plain nlohmann::json sorts them by
    // name and would hide a changed order.
    const auto blank = nlohmann::ordered_json::parse(empty.ToJson());
    std::vector<std::string> keys;
    for (const auto& [key, value] : blank.items()) keys.push_back(key);
    EXPECT_THAT(keys, ElementsAre("npcID", "npcLevel", "npcName", "buildingArray", "areaArray", "fishArray"));
    EXPECT_TRUE(blank["buildingArray"].empty());
    EXPECT_EQ(blank["npcName"], "");

    NPCDataManager npc;
    npc.npcData.npcID = 3;
    npc.npcData.npcName = "Old Reef";
    npc.AddBuildingData({.building_UID = 1, .building_TID = 101, .pos = {1.5f, 0, -2}, .rotY = 90, .cropID = 5});
    npc.areaDatas.push_back({.area_TIlePos = {1, 2}, .open = 1});
    npc.AddFishData({.fish_TID = 8});
    const std::string text = npc.ToJson();
    // A line break in the text shows that it is written indented and not on a single line.
    EXPECT_NE(text.find('\n'), std::string::npos);
    EXPECT_EQ(nlohmann::json::parse(text)["buildingArray"][0]["pos"]["z"], -2);

    // The text has to be in place before LoadNpcData, which reads the document from this resource.
    Resources::Provide("text/NPC_DATA.json", text);
    NPCDataManager loaded;
    loaded.LoadNpcData();
    EXPECT_EQ(loaded.npcData.npcName, "Old Reef");
    ASSERT_EQ(loaded.npcData.buildingArray.size(), 1u);
    EXPECT_EQ(loaded.npcData.buildingArray[0], npc.buildingDatas[0]);
    EXPECT_THAT(loaded.npcData.areaArray[0].area_TIlePos, ElementsAre(1, 2));
    // The fish was added without a count; the tally of one turns up in the written record as
    // fish_Count 1.
    EXPECT_EQ(loaded.npcData.fishArray[0].fish_Count, 1);
    // Loading fills only the document.
    EXPECT_TRUE(loaded.buildingDatas.empty());
}

// The document and the test mode list their fish in the fish records that everyone else uses, one type each.
TEST(NPCDataDocument, ListsItsFishInTheFieldsOneFishRecord) {
    // is_same_v compares the types themselves, so a second record with the same fields would
    // already stop the build.
    static_assert(std::is_same_v<decltype(NPCData::fishArray)::value_type, FishData>);
    static_assert(std::is_same_v<decltype(ModeConfigurationSystem::m_FishData)::value_type, BuiltInFishData>);
    static_assert(std::is_same_v<decltype(ModeConfigurationSystem::m_BreedFishData)::value_type, BuiltInBreedFishData>);
    NPCData document;
    document.fishArray.push_back(FishData{.fish_TID = 4, .fish_Count = 2});
    EXPECT_EQ(document.fishArray[0].fish_Count, 2);
}

TEST(NPCDataDocument, AMultiKeyDictionaryAddsAnEmptyInnerMapOnRead) {
    MultiKeyDictionary<int, std::string, int> tiles;
    tiles[1]["kelp"] = 3;
    EXPECT_TRUE(tiles.ContainsKey(1, "kelp"));
    EXPECT_FALSE(tiles.ContainsKey(2, "kelp"));
    // The subscript inserts an empty inner map for key 2. From then on contains(2) is true, while
    // ContainsKey still asks for the inner key as well and stays false.
    EXPECT_TRUE(tiles[2].empty());
    EXPECT_TRUE(tiles.contains(2));
    EXPECT_FALSE(tiles.ContainsKey(2, "kelp"));
}

}  // namespace
}  // namespace Game
