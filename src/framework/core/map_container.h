// The keyed container of the framework and the game: Add never overwrites, a look-up never fails, and the order of a
// walk is defined.
#pragma once

#include <cstddef>
#include <functional>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

namespace NN {

// A walk yields (key, value) pairs in the order of adding, except that a new entry takes the place that was freed
// last. Adding or removing during a walk makes the walk throw at its next step.
template <class TKey, class TValue>
class MapContainer {
public:
    using Entry = std::pair<TKey, TValue>;
    using Callback = std::function<void(TValue)>;

    class Iterator {
    public:
        using value_type = Entry;
        using difference_type = std::ptrdiff_t;
        using iterator_category = std::forward_iterator_tag;

        Iterator() = default;
        Iterator(const MapContainer* map, size_t place) : m_Map(map), m_Place(place), m_Version(map->m_Version) {
            SkipFreePlaces();
        }

        const Entry& operator*() const { return m_Map->m_Places.at(m_Place).value(); }
        const Entry* operator->() const { return &**this; }
        bool operator==(const Iterator& other) const { return m_Place == other.m_Place; }

        Iterator& operator++() {
            if (m_Version != m_Map->m_Version) throw std::logic_error("A MapContainer was changed during a walk");
            ++m_Place;
            SkipFreePlaces();
            return *this;
        }

        Iterator operator++(int) {
            Iterator before = *this;
            ++*this;
            return before;
        }

    private:
        void SkipFreePlaces() {
            while (m_Place < m_Map->m_Places.size() && !m_Map->m_Places[m_Place]) ++m_Place;
        }

        const MapContainer* m_Map = nullptr;
        size_t m_Place = 0;
        unsigned m_Version = 0;
    };

    // False when the key is taken; the first value then stays.
    bool Add(const TKey& key, TValue value) {
        const size_t place = m_FreePlaces.empty() ? m_Places.size() : m_FreePlaces.back();
        if (!m_PlaceOfKey.emplace(key, place).second) return false;
        if (m_FreePlaces.empty()) {
            m_Places.emplace_back(std::in_place, key, std::move(value));
        } else {
            m_FreePlaces.pop_back();
            m_Places[place].emplace(key, std::move(value));
        }
        ++m_Version;
        return true;
    }

    // Adds the entry, or replaces its value in place.
    void Set(const TKey& key, TValue value) {
        if (ContainsKey(key)) {
            At(key) = std::move(value);
        } else {
            Add(key, std::move(value));
        }
    }

    // A copy of the value, or the empty value (an empty reference, zero) for an absent key.
    TValue Get(const TKey& key) const { return ContainsKey(key) ? At(key) : TValue(); }
    TValue Find(const TKey& key) const { return Get(key); }

    // The stored value itself, valid until the next change; throws for an absent key.
    TValue& At(const TKey& key) { return m_Places[m_PlaceOfKey.at(key)]->second; }
    const TValue& At(const TKey& key) const { return m_Places[m_PlaceOfKey.at(key)]->second; }

    // The stored value itself, added empty when the key is absent.
    TValue& operator[](const TKey& key) {
        if (!ContainsKey(key)) Add(key, TValue());
        return At(key);
    }

    int count() const { return static_cast<int>(m_PlaceOfKey.size()); }
    bool ContainsKey(const TKey& key) const { return m_PlaceOfKey.contains(key); }

    bool ContainsValue(const TValue& value) const {
        for (const Entry& entry : *this) {
            if (entry.second == value) return true;
        }
        return false;
    }

    bool Remove(const TKey& key) {
        const auto found = m_PlaceOfKey.find(key);
        if (found == m_PlaceOfKey.end()) return false;
        const size_t place = found->second;
        m_PlaceOfKey.erase(found);
        m_FreePlaces.push_back(place);
        ++m_Version;
        // The value dies last, as its destructor may come back to this container.
        std::exchange(m_Places[place], std::nullopt);
        return true;
    }

    bool TryRemove(const TKey& key) { return Remove(key); }

    void Clear() {
        m_PlaceOfKey.clear();
        m_FreePlaces.clear();
        ++m_Version;
        std::exchange(m_Places, {});
    }

    void DoSomething(const Callback& callback) const {
        for (const Entry& entry : *this) {
            TValue value = entry.second;
            callback(value);
        }
    }

    // Copies in walking order, for callers that sort them or change the container meanwhile.
    std::vector<TKey> Keys() const { return Column(&Entry::first); }
    std::vector<TValue> Values() const { return Column(&Entry::second); }

    Iterator begin() const { return Iterator(this, 0); }
    Iterator end() const { return Iterator(this, m_Places.size()); }
    // The entries, for callers that walk them themselves.
    const MapContainer& container() const { return *this; }

private:
    template <class T>
    std::vector<T> Column(T Entry::* member) const {
        std::vector<T> column;
        column.reserve(m_PlaceOfKey.size());
        for (const Entry& entry : *this) column.push_back(entry.*member);
        return column;
    }

    // The entries are kept in places beside a hash map of their keys, not in one hash map, so that a walk has the
    // order described above whatever the standard library's map does.
    std::vector<std::optional<Entry>> m_Places;
    std::vector<size_t> m_FreePlaces;
    std::unordered_map<TKey, size_t> m_PlaceOfKey;
    unsigned m_Version = 0;
};

// A set with the order of a MapContainer.
template <class TValue>
class KeyOnlyMapContainer : public MapContainer<TValue, TValue> {
public:
    using MapContainer<TValue, TValue>::Add;
    bool Add(const TValue& value) { return Add(value, value); }
};

}  // namespace NN
