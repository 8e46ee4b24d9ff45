#pragma once

#include <optional>

#include <VORNBase/Containers.h>
#include <VORNBase/UseCounted.h>
#include <VORNKel/Export.h>
#include <VORNKel/HashMap.h>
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

  /// Starts a walk over the (definition, number) pairs, in no meaningful order. Numbering a new
  /// definition ends the walk.
  void InitEnumeration();
  /// False at the end, and before `InitEnumeration`.
  bool GetNext(VORNPair<VORNIdentifier, unsigned>& pair) const;

 private:
  using IDs = VORNHashMap<VORNIdentifier, unsigned>;

  IDs ids_;
  VORNDynamicArray<VORNUseCountedHolder<VORNKelInputPSReferenceImpl>> references_;  // By ID - 1.
  mutable std::optional<IDs::ConstIterator_t> enumeration_;
};
