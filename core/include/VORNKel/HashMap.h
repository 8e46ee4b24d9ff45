#pragma once

#include <utility>

#include <VORNKel/HashTable.h>

/// Values under keys; a walk yields (key, value) pairs. A map of pointers never deletes what they
/// point to. See vornkel::HashTable for the operations that it shares with VORNHashList.
template <class Key, class Value>
class VORNHashMap : public vornkel::HashTable<Key, std::pair<Key, Value>> {
 public:
  struct HashPair_t {
    const Key* key = nullptr;
    Value* value = nullptr;
  };

  using vornkel::HashTable<Key, std::pair<Key, Value>>::HashTable;

  /// False, and nothing is stored, when the key is present.
  bool Add(const Key& key, Value value) { return this->Insert({key, std::move(value)}); }

  /// Adds or overwrites.
  bool Put(const Key& key, const Value& value) { return Set(key, value) || Add(key, value); }

  /// Only overwrites: false when the key is absent.
  bool Set(const Key& key, const Value& value) {
    Value* stored = FindValue(key);
    if (stored) *stored = value;
    return stored != nullptr;
  }

  /// False, with `out` untouched, when the key is absent.
  bool Get(const Key& key, Value& out) const {
    const Value* stored = FindValue(key);
    if (stored) out = *stored;
    return stored != nullptr;
  }

  /// The stored value, or null.
  const Value* FindValue(const Key& key) const {
    const auto* entry = this->FindEntry(key);
    return entry ? &entry->second : nullptr;
  }
  Value* FindValue(const Key& key) {
    return const_cast<Value*>(std::as_const(*this).FindValue(key));
  }

  /// Points `pair` at the caller's `key` and at the stored value. False when the key is absent.
  bool GetPairReference(const Key& key, HashPair_t& pair) {
    Value* stored = FindValue(key);
    if (stored) pair = {&key, stored};
    return stored != nullptr;
  }

  VORNHashMap Copy() const { return *this; }

 protected:
  /// The slot of `key`, or -1.
  int FindKey(const Key& key) const { return this->FindSlot(key); }
};
