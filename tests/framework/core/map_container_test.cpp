/*
 * Checks the containers' rules for duplicate and missing keys, for the order of their entries and
 * for changes made during a walk.
 */
#include "framework/core/map_container.h"

#include <gtest/gtest.h>

namespace NN {

TEST(MapContainer, KeepsTheFirstValueAndNeverFailsALookUp) {
    MapContainer<std::string, int> map;
    EXPECT_TRUE(map.Add("a", 1));
    EXPECT_FALSE(map.Add("a", 2));
    EXPECT_EQ(map.Get("a"), 1);
    // A missing key gives int's zero value and no failure.
    EXPECT_EQ(map.Get("b"), 0);
    EXPECT_FALSE(map.Remove("b"));
    EXPECT_TRUE(map.Remove("a"));
    EXPECT_TRUE(map.Add("a", 3));
    EXPECT_TRUE(map.ContainsValue(3));
    EXPECT_EQ(map.count(), 1);
}

TEST(MapContainer, NewEntriesTakeThePlaceFreedLast) {
    KeyOnlyMapContainer<int> set;
    for (int value : {1, 2, 3, 4}) set.Add(value);
    set.Remove(1);
    set.Remove(3);
    for (int value : {5, 6, 7}) set.Add(value);
    // Removing 1 and then 3 frees places 0 and 2. The place freed last goes first, so 5 lands in
    // 2, 6 in 0, and 7 goes to the end.
    EXPECT_EQ(set.Values(), (std::vector{6, 2, 5, 4, 7}));
    std::vector<int> visited;
    set.DoSomething([&](int value) { visited.push_back(value); });
    for (const auto& [key, value] : set.container()) visited.push_back(key);
    EXPECT_EQ(visited, (std::vector{6, 2, 5, 4, 7, 6, 2, 5, 4, 7}));

    set.Remove(2);
    // Clear also forgets the place that 2 left.
    set.Clear();
    for (int value : {8, 9}) set.Add(value);
    EXPECT_EQ(set.Keys(), (std::vector{8, 9}));
}

TEST(MapContainer, AChangeDuringAWalkThrows) {
    KeyOnlyMapContainer<int> set;
    set.Add(1);
    EXPECT_THROW(set.DoSomething([&](int value) { set.Add(value + 1); }), std::logic_error);
    EXPECT_THROW(set.DoSomething([&](int) { set.Clear(); }), std::logic_error);
}

}  // namespace NN
