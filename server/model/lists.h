// Small helpers for the lists in messages and rows.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

namespace Server {

struct ItemCount {
    int item = 0;
    int64_t count = 0;
};

using ItemCounts = std::vector<ItemCount>;

// The entries of a list column.
std::vector<int> Ints(const std::string& list);
std::vector<float> Floats(const std::string& list);

// A list column of ids, without the zeros that stand for nothing.
std::vector<int> Ids(const std::string& list);

// Pairs a list column of item ids with one of counts.
ItemCounts ItemsOf(const std::string& ids, const std::string& counts);

// The entry at a position, the last one beyond the end, and zero for an empty list.
template <class T>
T At(const std::vector<T>& list, int position) {
    return list.empty() ? T() : list[std::clamp<int>(position, 0, list.size() - 1)];
}

template <class List, class Value>
bool Contains(const List& list, const Value& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// False when the value was there already.
template <class List, class Value>
bool AddOnce(List& list, Value value) {
    if (Contains(list, value)) return false;
    list.Add(value);
    return true;
}

// The first element whose member (a getter or a field) has this value, or null.
template <class List, class Member, class Value>
auto* FindBy(List& list, Member member, const Value& value) {
    const auto found =
        std::find_if(list.begin(), list.end(), [&](auto& it) { return std::invoke(member, it) == value; });
    return found == list.end() ? nullptr : &*found;
}

template <class List, class Predicate>
void EraseIf(List& list, Predicate predicate) {
    list.erase(std::remove_if(list.begin(), list.end(), predicate), list.end());
}

template <class List, class Member, class Value>
void EraseBy(List& list, Member member, Value value) {
    EraseIf(list, [&](auto& it) { return std::invoke(member, it) == value; });
}

}  // namespace Server
