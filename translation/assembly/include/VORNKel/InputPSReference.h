#pragma once

#include <VORNBase/Containers.h>
#include <VORNBase/String.h>
#include <VORNBase/UseCounted.h>
#include <VORNKel/Export.h>
#include <VORNKel/InputPSInstance.h>
#include <VORNKel/PartDocument.h>
#include <VORNVeltrax/Orientation.h>

class VORNKelInputPSOccurrenceDataImpl;
class VORNKelInputPSReferenceImpl;
class VORNKelMappingDataImpl;
class VORNKelPSReferenceMiscDataImpl;
class VORNOptions;
class VORNPersistentID;

/// A part or a sub-assembly, however often it is placed. A handle: copies share what they read, and
/// all are good for as long as the product structure lives.
///
/// An invalid handle gives empty values, and reports `NoImplementation` unless noted.
class VORNKEL_API VORNKelInputPSReference : public VORNUseCounted {
 public:
  /// An invalid handle.
  VORNKelInputPSReference();
  /// Takes a reference on `impl`; null gives an invalid handle.
  explicit VORNKelInputPSReference(const VORNKelInputPSReferenceImpl* impl);
  /// A copy shares the implementation, the user properties and the occurrences of the original.
  VORNKelInputPSReference(const VORNKelInputPSReference& other);
  VORNKelInputPSReference(VORNKelInputPSReference&& other) noexcept = default;
  VORNKelInputPSReference& operator=(const VORNKelInputPSReference& other);
  VORNKelInputPSReference& operator=(VORNKelInputPSReference&& other) noexcept = default;
  ~VORNKelInputPSReference() override;

  bool IsValid() const { return impl_.IsValid(); }

  VORNString GetReferenceName() const;
  /// Where the definition is stored; `is_file` says that the name is a path.
  VORNString GetStorageName(bool& is_file) const;
  VORNString GetDefinitionDocumentType() const;
  /// The source's ID, or else the unique ID in decimal: a valid handle always has one.
  bool GetPID(VORNString& pid) const;
  bool GetGUID(VORNString& guid) const;
  /// From 1, in the order in which a depth-first walk first meets the structure's references.
  unsigned GetUniqueID() const;
  /// Adds the options with which the assembly asks for this definition to be read.
  void GetOptions(VORNOptions& options) const;
  bool GetOrientation(VORNOrientation& orientation) const;
  bool IsPart() const;
  /// Whether the reader made the definition up, so that it has no file.
  bool IsGenerated() const;
  /// Whether this is a lone part, presented as an assembly. Never reports.
  bool IsFakeAssembly() const;

  /// A part has no instances. A source may place an assembly in itself, so a walk that follows
  /// every path must watch the unique IDs on its way.
  int GetInstancesCount() const;
  VORNKelInputPSInstance GetInstance(int index) const;
  /// Each gives the first such instance directly under this reference. Neither reports.
  bool FindInstanceNamed(const VORNString& name, VORNKelInputPSInstance& instance) const;
  bool FindInstanceWithPID(const VORNString& pid, VORNKelInputPSInstance& instance) const;

  /// What a part importer takes.
  VORNKelPartDocument GetDocument() const;
  /// Appends the entities that the part's last import made from the source entity `pid`.
  bool FindTargetPIDsFor(const VORNPersistentID& pid,
                         VORNDynamicArray<VORNPersistentID>& targets) const;

  // None of the next three reports.

  /// The user properties, read anew at each call. They belong to this handle and its copies.
  VORNKelPSReferenceMiscDataImpl* GetMiscDataImpl() const;
  /// The occurrences that this sub-assembly overrides, read once. They belong to this handle.
  VORNKelInputPSOccurrenceDataImpl* GetOccurrenceDataImpl() const;
  /// The ID mapping of the part's last import; null before the first.
  VORNKelMappingDataImpl* GetMappingDataImpl() const;

  VORNKelInputPSReferenceImpl* GetImpl() const { return impl_.get(); }

 private:
  /// Made on first use, so that a walk that reads no user properties makes none.
  VORNKelPSReferenceMiscDataImpl* MiscData() const;

  VORNUseCountedHolder<VORNKelInputPSReferenceImpl> impl_;
  mutable VORNUseCountedHolder<VORNKelPSReferenceMiscDataImpl> misc_data_;
  mutable VORNUseCountedHolder<VORNKelInputPSOccurrenceDataImpl> occurrence_data_;
};
