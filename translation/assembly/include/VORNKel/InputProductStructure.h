#pragma once

#include <VORNBase/Result.h>
#include <VORNBase/String.h>
#include <VORNBase/Unit.h>
#include <VORNBase/UseCounted.h>
#include <VORNKel/Export.h>
#include <VORNKel/InputPSInstance.h>
#include <VORNKel/InputPSReference.h>
#include <VORNVeltrax/Converter.h>
#include <VORNVeltrax/Orientation.h>

class VORNAssemblyExporter;
class VORNDocument;
class VORNImporterSummary;
class VORNKelInputProductStructureImpl;

/// The tree of a source assembly, which a `VORNKelProductStructureImporter` fills. It stands for
/// the top product; a lone part appears as a product with one instance.
///
/// Until it is filled, what needs the source reports `NotInitialized` and gives an empty value. The
/// references, instances, occurrences and part documents that it hands out do not keep the source:
/// once the structure is destroyed or filled again, they answer as empty ones do.
class VORNKEL_API VORNKelInputProductStructure : public VORNUseCounted {
 public:
  VORNKelInputProductStructure();

  /// The instances that are placed directly in the top product.
  int GetRootInstancesCount() const;
  VORNKelInputPSInstance GetRootInstance(int index) const;

  /// The parts, each once and in the order of their unique IDs; sub-assemblies are not listed. The
  /// count is -1 until the structure is filled.
  int GetUniqueReferencesCount() const;
  VORNKelInputPSReference GetUniqueReference(int index) const;

  /// Look-ups among parts and sub-assemblies; of several that match a text, the one with the lowest
  /// unique ID. When there is none, each reports `NoImplementation` and gives an invalid handle.
  VORNKelInputPSReference GetReferenceFromId(int unique_id) const;
  VORNKelInputPSReference FindExistingReferenceFor(const VORNIdentifier& definition) const;
  VORNKelInputPSReference FindExistingReferenceFor(const VORNString& pid) const;
  VORNKelInputPSReference FindExistingReferenceForRefName(const VORNString& name) const;
  /// The instance of a source component, at any depth.
  bool FindExistingInstanceFor(const VORNIdentifier& component,
                               VORNKelInputPSInstance& instance) const;

  // The top product.

  VORNString GetProductName() const;
  VORNString GetProductConfigurationName() const;
  bool GetPID(VORNString& pid) const;
  bool GetGUID(VORNString& guid) const;
  bool GetOrientation(VORNOrientation& orientation) const;
  /// Its user properties, read anew at each call. They belong to the structure.
  VORNKelPSReferenceMiscDataImpl* GetMiscDataImpl() const;
  /// The occurrences that it overrides, read once. They belong to the structure.
  VORNKelInputPSOccurrenceDataImpl* GetOccurrenceDataImpl() const;

  /// The unit of the instances' translations: the policy's, or else the modeler's own.
  VORNUnit GetModelerUnits() const;

  /// The counts that the log shows, in a new summary that the caller deletes. Occurrences and user
  /// properties are counted only once they were asked for.
  VORNResult GetSummary(VORNImporterSummary*& summary) const;

  // The source, for the toolkit's other libraries. Each is empty until the structure is filled.

  VORNConverterHandle GetAssemblyContext() const;
  VORNDocument* GetInputDocument() const;
  VORNAssemblyExporter* GetInputDocumentAssemblyExporter() const;

  /// Never null.
  VORNKelInputProductStructureImpl* GetImpl() const { return impl_.get(); }

 private:
  friend class VORNKelOutputProductStructureBuilder;
  friend class VORNKelProductStructureImporter;

  VORNKelInputProductStructure(const VORNKelInputProductStructure&) = default;
  VORNKelInputProductStructure& operator=(const VORNKelInputProductStructure&) = default;

  /// Also drops what was read from an earlier source.
  void SetAssemblyRep(VORNAssemblyExporter* exporter);

  VORNUseCountedHolder<VORNKelInputProductStructureImpl> impl_;
  VORNUseCountedHolder<VORNKelPSReferenceMiscDataImpl> misc_data_;
  mutable VORNUseCountedHolder<VORNKelInputPSOccurrenceDataImpl> occurrence_data_;
};
