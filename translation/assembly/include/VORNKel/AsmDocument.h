#pragma once

#include <unordered_map>

#include <VORNAssemblyRep/AssemblyExporter.h>
#include <VORNBase/TemporaryFile.h>
#include <VORNKel/AsmAttributeExporter.h>
#include <VORNKel/AsmProductStructure.h>
#include <VORNKel/Export.h>
#include <VORNVeltrax/Document.h>

/// A document of the type "KelAsmDocImpl": an assembly in memory, or one of its sub-assemblies, as
/// the source of a conversion. Its unit is the kernel's.
class VORNKEL_API VORNKelAsmDocument : public VORNDocument {
 public:
  static constexpr const char* kType = "KelAsmDocImpl";

  VORNKelAsmDocument(bool for_reading, bool for_writing);

  /// The document's own structure. Always succeeds.
  VORNResult GetProductStructureImpl(VORNKelAsmProductStructure*& structure);
  /// The sub-assembly, of another document's structure, that this document stands for; or null.
  VORNResult SetKelAsmPSReference(VORNKelAsmPSReference* reference);
  VORNResult GetKelAsmPSReference(VORNKelAsmPSReference*& reference) const;

  VORNResult GetType(VORNString& type) const override;
  VORNResult Initialize() override;
  /// Ignores `unit`.
  VORNResult SetUnit(const VORNUnit& unit) override;
  /// Does nothing.
  VORNResult SetNativeDocument(void* native, const VORNString& type) override;
  VORNResult GetSupportedExportRepTypes(VORNRepTypes& types) const override;
  VORNResult GetPreferredExportRepTypes(VORNRepTypes& types) const override;
  bool IsImportPartsMPSafe() const override { return false; }

 protected:
  VORNResult GetNorvaneExportRep(VORNRepType type, VORNExportRepresentation*& exporter) override;
  VORNResult DoSave() override { return VORNResult::Success; }

 private:
  VORNKelAsmProductStructure structure_;
  VORNKelAsmPSReference* sub_assembly_ = nullptr;
};

/// Answers a writer's questions from the assembly in memory.
class VORNKEL_API VORNKelAsmAssemblyExporter : public VORNAssemblyExporter {
 public:
  /// A document that stands for a sub-assembly gains that as its root.
  explicit VORNKelAsmAssemblyExporter(VORNKelAsmDocument& document);

  VORNResult GetAttributeExporter(VORNAttributeExporter*& attributes) override;
  /// A definition's unique ID in decimal, or an instance's ID if it has one.
  VORNResult GetPID(const VORNIdentifier& entity, VORNString& pid) override;

  VORNResult GetComponentsCount(const VORNIdentifier& definition, int& count) override;
  VORNResult GetComponentsCount(int& count) override;
  VORNResult GetComponent(const VORNIdentifier& definition, int index,
                          VORNIdentifier& component) override;
  VORNResult GetComponent(int index, VORNIdentifier& component) override;
  /// The name of the reference that is placed.
  VORNResult GetInstanceId(const VORNIdentifier& component, VORNString& id) override;
  VORNResult GetInstanceName(const VORNIdentifier& component, VORNString& name) override;
  VORNResult GetTransform(const VORNIdentifier& component, double values[12],
                          double& scale) override;
  VORNResult GetDefinition(const VORNIdentifier& component, VORNIdentifier& definition) override;

  VORNResult GetDefinitionName(const VORNIdentifier& definition, VORNString& name) override;
  VORNResult GetDefinitionVisu(const VORNIdentifier& definition, VORNKelVizDataImpl* data,
                               const char* type) override;
  /// With `save`, a part is written once, to a file that goes with this exporter. That fails for a
  /// sub-assembly, and for a part whose document cannot be saved.
  VORNResult GetDefinitionStorageName(const VORNIdentifier& definition, bool save, VORNString& name,
                                      bool& is_file) override;
  VORNResult GetDefinitionDocumentType(const VORNIdentifier& definition, VORNString& type) override;
  VORNResult GetDefinitionOrientation(const VORNIdentifier& definition,
                                      VORNOrientation& orientation) const override;
  VORNResult LoadDefinitionDocument(const VORNIdentifier& definition,
                                    VORNDocumentHandle& document) override;
  VORNResult IsSubAssembly(const VORNIdentifier& definition, bool& is_sub_assembly) override;
  /// Neither is handled; they write 0 and 1.
  VORNResult GetUniquePartsCount(const VORNIdentifier& definition, int& count) override;
  VORNResult GetUniquePartsCount(int& count) override;

 private:
  template <class Parent>
  VORNResult GetComponentOf(const Parent* parent, int index, VORNIdentifier& component);
  VORNResult LoadSubAssembly(VORNKelAsmPSReference& reference, VORNDocument& target) const;
  VORNResult SaveDefinition(const VORNIdentifier& definition, const VORNFilePath& path);

  VORNKelAsmProductStructure* structure_ = nullptr;
  VORNKelAsmAttributeExporter attributes_;
  std::unordered_map<VORNIdentifier, VORNTemporaryFile> definition_files_;
};
