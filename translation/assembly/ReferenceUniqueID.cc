/*
 * Numbers references by the entity of their definition, and holds each one it numbers. Three
 * containers run in step: the definition and reference at position p belong to ID p + 1, and
 * `ids_` finds p from the entity. ID 0 means none. Enumeration is a separate snapshot of
 * positions, which InitEnumeration must build before GetNext can give anything.
 */
#include <VORNKel/Hash.h>
#include <VORNKel/HashTable.h>
#include <VORNKel/InputPSReferenceImpl.h>
#include <VORNKel/ReferenceUniqueID.h>

VORNKelReferenceUniqueID::VORNKelReferenceUniqueID(const VORNKelReferenceUniqueID& other)
    : definitions_(other.definitions_), ids_(other.ids_), references_(other.references_) {}

VORNKelReferenceUniqueID& VORNKelReferenceUniqueID::operator=(
    const VORNKelReferenceUniqueID& other) {
  // All copying happens before the swaps, so an exception leaves this object as it was, and
  // self-assignment works.
  VORNKelReferenceUniqueID copy(other);
  definitions_.swap(copy.definitions_);
  std::swap(ids_, copy.ids_);
  references_.swap(copy.references_);
  enumeration_.clear();
  return *this;
}

unsigned VORNKelReferenceUniqueID::GetOrCreateUniqueID(VORNKelInputPSReferenceImpl* reference) {
  const VORNIdentifier* definition = reference ? reference->GetDefinition() : nullptr;
  if (!definition) return 0;
  const void* entity = definition->GetEntity();
  const auto entity_at = [this](int position) { return definitions_[position].GetEntity(); };
  // An entity already numbered keeps its ID, and the new reference is not held.
  if (const int known = ids_.Find(entity, entity_at); known != vorn::kNoPosition) {
    return static_cast<unsigned>(known) + 1;
  }

  // Room for the new number everywhere first, so that a failure to allocate numbers nothing.
  const std::size_t count = definitions_.size();
  // Growth is by doubling, to 8, 16, 32 and so on, as reserving one more each time could
  // reallocate on every call.
  if (definitions_.capacity() == count) definitions_.reserve(count < 8 ? 8 : 2 * count);
  if (references_.capacity() == count) references_.reserve(count < 8 ? 8 : 2 * count);
  ids_.Reserve(static_cast<int>(count) + 1);
  // Nothing below allocates. The reference is usually still being constructed. It is held last,
  // and by the vector itself: a holder that an exception unwound would delete it.
  definitions_.push_back(*definition);
  ids_.Add(entity, static_cast<int>(count));
  references_.emplace_back(reference);
  // A new entry makes the snapshot stale; GetNext answers false until InitEnumeration runs again.
  enumeration_.clear();
  return GetUniqueIDCount();
}

bool VORNKelReferenceUniqueID::FindUniqueID(const VORNIdentifier& definition, unsigned& id) const {
  const int position = ids_.Find(
      definition.GetEntity(), [this](int position) { return definitions_[position].GetEntity(); });
  id = position == vorn::kNoPosition ? 0 : static_cast<unsigned>(position) + 1;
  return id != 0;
}

VORNKelInputPSReferenceImpl* VORNKelReferenceUniqueID::GetReferenceFromUniqueID(unsigned id) const {
  // ID 0 and IDs beyond the count give null; ID 1 is position 0.
  return id >= 1 && id <= GetUniqueIDCount() ? references_[id - 1].get() : nullptr;
}

void VORNKelReferenceUniqueID::InitEnumeration() {
  std::vector<unsigned> hashes;
  hashes.reserve(definitions_.size());
  for (const VORNIdentifier& definition : definitions_) {
    hashes.push_back(vornkel::DefaultHash(definition));
  }
  // The order holds positions, not IDs, so GetNext adds 1: position 4 is given out as ID 5.
  enumeration_ = vornkel::HashSlotOrder(hashes);
  cursor_ = 0;
}

bool VORNKelReferenceUniqueID::GetNext(VORNPair<VORNIdentifier, unsigned>& pair) const {
  if (cursor_ >= enumeration_.size()) return false;
  const int position = enumeration_[cursor_++];
  pair = {definitions_[position], static_cast<unsigned>(position) + 1};
  return true;
}
