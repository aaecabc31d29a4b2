/*
 * Parses comma-separated text into numbers and pairs two such lists by position.
 */
#include "server/model/lists.h"

#include <charconv>

namespace Server {
namespace {

template <class Number>
std::vector<Number> Numbers(const std::string& list) {
    std::vector<Number> numbers;
    for (size_t start = 0; start < list.size();) {
        const size_t end = std::min(list.find(',', start), list.size());
        // The new entry starts at 0 and stays so when nothing parses, which keeps the positions:
        // "1,,3" gives 1, 0, 3.
        std::from_chars(list.data() + start, list.data() + end, numbers.emplace_back());
        start = end + 1;
    }
    return numbers;
}

}  // namespace

std::vector<int> Ints(const std::string& list) {
    return Numbers<int>(list);
}

std::vector<float> Floats(const std::string& list) {
    return Numbers<float>(list);
}

std::vector<int> Ids(const std::string& list) {
    std::vector<int> ids = Ints(list);
    std::erase(ids, 0);
    return ids;
}

ItemCounts ItemsOf(const std::string& ids, const std::string& counts) {
    const std::vector<int> amounts = Ints(counts);
    ItemCounts items;
    // Ints, not Ids, so that a zero id still holds its place. With counts "5,6" a third id gets 6.
    for (const int id : Ints(ids)) items.push_back({id, At(amounts, items.size())});
    return items;
}

}  // namespace Server
