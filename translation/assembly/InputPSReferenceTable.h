#pragma once

#include <optional>
#include <unordered_map>
#include <vector>

#include <VORNBase/String.h>
#include <VORNKel/HashIndex.h>
#include <VORNKel/ReferenceUniqueID.h>
#include <VORNVeltrax/Identifier.h>

class VORNKelInputProductStructureImpl;

/// The references of one product structure, and the indexes that find them and their instances.
/// Most hosts search for nothing, so an index is built only as far as a search needs it.
class VORNKelInputPSReferenceTable {
 public:
  explicit VORNKelInputPSReferenceTable(VORNKelInputProductStructureImpl& owner) : owner_(owner) {}
  ~VORNKelInputPSReferenceTable();

  /// Numbers every definition that the owner's tree places, and lists the parts.
  void Initialize();

  VORNKelReferenceUniqueID& GetNumbering() { return numbering_; }
  /// In the order of their unique IDs.
  const std::vector<VORNKelInputPSReferenceImpl*>& GetParts() const { return parts_; }

  /// Each gives the first match, or null.
  VORNKelInputPSReferenceImpl* FindByDefinition(const VORNIdentifier& definition) const;
  VORNKelInputPSReferenceImpl* FindByPID(const VORNString& pid);
  VORNKelInputPSReferenceImpl* FindByName(const VORNString& name);
  /// The tree's own identifier that equals `component`.
  const VORNIdentifier* FindComponent(const VORNIdentifier& component);

  void ForgetPIDs() { by_pid_ = {}; }

 private:
  struct TextIndex {
    std::unordered_map<VORNString, VORNKelInputPSReferenceImpl*> first;
    unsigned last_id = 0;  // References up to this one are in `first`.
  };
  using TextReader = bool (*)(const VORNKelInputPSReferenceImpl& reference, VORNString& text);
  // The components of the instances in the order of a walk, each indexed where first met.
  struct Components {
    std::vector<VORNIdentifier> in_order;
    vornkel::HashIndex<VORNIdentifier> first;
    std::size_t next = 0;  // Where FindComponent looks first.
  };

  VORNKelInputPSReferenceImpl* Find(TextIndex& index, TextReader read, const VORNString& text);

  VORNKelInputProductStructureImpl& owner_;
  VORNKelReferenceUniqueID numbering_;  // Owns the references.
  std::vector<VORNKelInputPSReferenceImpl*> parts_;
  TextIndex by_pid_;
  TextIndex by_name_;
  std::optional<Components> components_;
};
