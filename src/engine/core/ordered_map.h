#pragma once

#include <cstddef>
#include <deque>
#include <iterator>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

/// A hash map that is walked in insertion order, except that a new entry takes the most recently freed position.
/// Entries may be added and erased during a walk, and references to the others stay valid.
template <class Key, class Value>
class OrderedMap {
  template <class Map, class Entry>
  class Iterator {
   public:
    Iterator(Map& map, size_t position) : map_(&map), position_(position) { SkipGaps(); }

    Entry& operator*() const { return *map_->entries_[position_]; }
    Entry* operator->() const { return &**this; }
    Iterator& operator++() {
      ++position_;
      SkipGaps();
      return *this;
    }
    bool operator==(std::default_sentinel_t) const { return position_ >= map_->entries_.size(); }

   private:
    void SkipGaps() {
      while (position_ < map_->entries_.size() && !map_->entries_[position_]) ++position_;
    }

    Map* map_;
    size_t position_;
  };

 public:
  using key_type = Key;
  using mapped_type = Value;
  using value_type = std::pair<Key, Value>;

  size_t size() const { return positions_.size(); }
  bool empty() const { return positions_.empty(); }
  bool contains(const Key& key) const { return positions_.contains(key); }

  /// Null when the key is absent.
  const Value* Find(const Key& key) const {
    const auto found = positions_.find(key);
    return found == positions_.end() ? nullptr : &entries_[found->second]->second;
  }
  Value* Find(const Key& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }
  /// A copy of the key's value, or `fallback`.
  Value Get(const Key& key, Value fallback = {}) const {
    const Value* value = Find(key);
    return value ? *value : fallback;
  }

  Value& operator[](const Key& key) {
    const auto [found, added] = positions_.try_emplace(key);
    if (added) {
      found->second = TakePosition();
      entries_[found->second].emplace(key, Value());
    }
    return entries_[found->second]->second;
  }

  bool erase(const Key& key) {
    const auto found = positions_.find(key);
    if (found == positions_.end()) return false;
    gaps_.push_back(found->second);
    positions_.erase(found);
    entries_[gaps_.back()].reset();
    return true;
  }

  /// For a map of pointers: erases the entries that point nowhere.
  void EraseEmptyValues() {
    for (const auto& [key, value] : *this) {
      if (!value) erase(key);
    }
  }

  void clear() { *this = {}; }

  std::vector<Key> Keys() const {
    std::vector<Key> keys;
    for (const auto& entry : *this) keys.push_back(entry.first);
    return keys;
  }
  std::vector<Value> Values() const {
    std::vector<Value> values;
    for (const auto& entry : *this) values.push_back(entry.second);
    return values;
  }

  auto begin() { return Iterator<OrderedMap, value_type>(*this, 0); }
  auto begin() const { return Iterator<const OrderedMap, const value_type>(*this, 0); }
  std::default_sentinel_t end() const { return {}; }

 private:
  size_t TakePosition() {
    if (gaps_.empty()) {
      entries_.emplace_back();
      return entries_.size() - 1;
    }
    const size_t position = gaps_.back();
    gaps_.pop_back();
    return position;
  }

  std::deque<std::optional<value_type>> entries_;
  std::unordered_map<Key, size_t> positions_;
  std::vector<size_t> gaps_;
};

}  // namespace engine
