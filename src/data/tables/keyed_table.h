// What the data tables share: records kept by key in the order of their rows, and searches over them. Records are
// shared with every caller. A look-up that misses gives an empty reference, as does any look-up before the build.
#pragma once

#include <vector>

#include "data/rows/enums.h"
#include "framework/core/map_container.h"
#include "framework/core/object.h"
#include "framework/core/system_base.h"

namespace Game {

template <class Record, class Key = int>
using RecordMap = MapContainer<Key, Ref<Record>>;

template <class Record, class Key>
Ref<Record> RecordAt(const RecordMap<Record, Key>& records, int index) {
    for (const auto& [key, record] : records) {
        if (index-- == 0) return record;
    }
    return nullptr;
}

template <class Record, class Key, class Predicate>
Ref<Record> FirstRecord(const RecordMap<Record, Key>& records, Predicate matches) {
    for (const auto& [key, record] : records) {
        if (matches(*record)) return record;
    }
    return nullptr;
}

template <class Record, class Key, class Predicate>
std::vector<Ref<Record>> AllRecords(const RecordMap<Record, Key>& records, Predicate matches) {
    std::vector<Ref<Record>> found;
    for (const auto& [key, record] : records) {
        if (matches(*record)) found.push_back(record);
    }
    return found;
}

// A table of one kind of record.
template <class Record, class Key = int>
class KeyedTable : public TableDataBase {
public:
    Ref<Record> GetData(const Key& key) const { return dataContainer.Get(key); }
    Ref<Record> GetDataByIndex(int index) const { return RecordAt(dataContainer, index); }
    const RecordMap<Record, Key>& GetContainer() const { return dataContainer; }

    RecordMap<Record, Key> dataContainer;
};

}  // namespace Game
