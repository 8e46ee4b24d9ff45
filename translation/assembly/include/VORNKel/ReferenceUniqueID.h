#pragma once

#include <cstddef>
#include <vector>

#include <VORNBase/Containers.h>
#include <VORNBase/HashIndex.h>
#include <VORNBase/UseCounted.h>
#include <VORNKel/Export.h>
#include <VORNVeltrax/Identifier.h>

class VORNKelInputPSReferenceImpl;

/// Numbers the definitions of one product structure, from 1 and without gaps in the order of first
/// request, and holds the first reference that asked for each. Copies share the references.
class VORNKEL_API VORNKelReferenceUniqueID {
 public:
  VORNKelReferenceUniqueID() = default;
  /// Neither takes over an enumeration.
  VORNKelReferenceUniqueID(const VORNKelReferenceUniqueID& other);
  VORNKelReferenceUniqueID& operator=(const VORNKelReferenceUniqueID& other);

  /// 0, and nothing is recorded, for null and for a reference without a definition.
  unsigned GetOrCreateUniqueID(VORNKelInputPSReferenceImpl* reference);
  /// `id` becomes 0 for an unknown definition.
  bool FindUniqueID(const VORNIdentifier& definition, unsigned& id) const;
  /// Null for a number that was not given out.
  VORNKelInputPSReferenceImpl* GetReferenceFromUniqueID(unsigned id) const;
  unsigned GetUniqueIDCount() const { return static_cast<unsigned>(references_.size()); }

  /// Starts a walk over the (definition, number) pairs, in no meaningful order: that of the slots
  /// of a VORNHashMap that took the definitions one after the other. Numbering a new definition
  /// ends the walk.
  void InitEnumeration();
  /// False at the end, and before `InitEnumeration`.
  bool GetNext(VORNPair<VORNIdentifier, unsigned>& pair) const;

 private:
  // A product structure of many parts numbers a definition for nearly every reference, so the
  // index of the numbers is probed once each, and holds no more than a hash and a position.
  std::vector<VORNIdentifier> definitions_;              // By ID - 1, as they were numbered.
  vorn::HashIndex<const void*, vorn::AddressHash> ids_;  // Entities, to their ID - 1.
  VORNDynamicArray<VORNUseCountedHolder<VORNKelInputPSReferenceImpl>> references_;  // By ID - 1.
  // The IDs - 1 in the order of the walk, and the next one; empty when there is no walk.
  mutable std::vector<int> enumeration_;
  mutable std::size_t cursor_ = 0;
};
