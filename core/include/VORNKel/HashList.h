#pragma once

#include <VORNKel/HashTable.h>

/// A set of keys. See vornkel::HashTable for the operations that it shares with VORNHashMap.
template <class Key>
class VORNHashList : public vornkel::HashTable<Key, Key> {
 public:
  using vornkel::HashTable<Key, Key>::HashTable;

  /// False, and nothing is stored, when an equal key is present.
  bool Add(const Key& key) { return this->Insert(key); }

  /// Overwrites the stored key with `replacement`, which must equal it. False when it is absent.
  bool Set(const Key& key, const Key& replacement) {
    Key* stored = this->FindEntry(key);
    if (stored) *stored = replacement;
    return stored != nullptr;
  }

  /// Copies out the stored key that equals `key`. False, with `out` untouched, when it is absent.
  bool Get(const Key& key, Key& out) const {
    const Key* stored = this->FindEntry(key);
    if (stored) out = *stored;
    return stored != nullptr;
  }

 protected:
  /// The slot of `key`, or -1.
  int Find(const Key& key) const { return this->FindSlot(key); }
};
