#pragma once

#include <memory>

#include <VORNAssemblyRep/AssemblyExporter.h>
#include <VORNKel/Export.h>

/// Presents a lone part as an assembly: a dummy top product with one instance, whose definition is
/// the part. The two dummy roots have no entity; all other identifiers have the part's document.
class VORNKEL_API VORNKelPartFakeAssemblyExporter : public VORNAssemblyExporter {
 public:
  // The types of the identifiers. The part's instance and its definition have the same one.
  static const char VORNPartFakeAssemblyTypeDummyRootInstance[];
  static const char VORNPartFakeAssemblyTypeDummyRootDefinition[];
  static const char VORNPartFakeAssemblyTypeInstance[];
  static const char VORNPartFakeAssemblyTypeDefinition[];
  // Their class names.
  static const char VORNKelInputPSInstanceType[];
  static const char VORNKelInputPSReferenceType[];

  explicit VORNKelPartFakeAssemblyExporter(VORNDocument& part);
  ~VORNKelPartFakeAssemblyExporter() override;

  /// Takes the configuration name from the part's user option "*.Reader.ConfigName".
  VORNResult ProcessUserOptions() override;
  /// It knows only the GUID of the part's definition.
  VORNResult GetAttributeExporter(VORNAttributeExporter*& attributes) override;
  /// The same as `GetDefinitionName`.
  VORNResult GetPID(const VORNIdentifier& entity, VORNString& pid) override;
  VORNResult GetAssemblyFeatureExporter(VORNAssemblyFeatureExporter*& features) override;

  VORNResult GetComponentsCount(const VORNIdentifier& definition, int& count) override;
  VORNResult GetComponentsCount(int& count) override;
  VORNResult GetComponent(const VORNIdentifier& definition, int index,
                          VORNIdentifier& component) override;
  VORNResult GetComponent(int index, VORNIdentifier& component) override;
  VORNResult GetInstanceName(const VORNIdentifier& component, VORNString& name) override;
  VORNResult GetConfigName(const VORNIdentifier& component, VORNString& name) override;
  VORNResult GetTransform(const VORNIdentifier& component, double values[12],
                          double& scale) override;
  VORNResult GetDefinition(const VORNIdentifier& component, VORNIdentifier& definition) override;

  /// The part is named after its file, without the last extension.
  VORNResult GetDefinitionName(const VORNIdentifier& definition, VORNString& name) override;
  VORNResult GetDefinitionVisu(const VORNIdentifier& definition, VORNKelVizDataImpl* data,
                               const char* type) override;
  /// Fails for a part that has no file.
  VORNResult GetDefinitionStorageName(const VORNIdentifier& definition, bool save, VORNString& name,
                                      bool& is_file) override;
  VORNResult GetPartDefinitionQualifier(const VORNIdentifier& definition,
                                        VORNString& qualifier) override;
  VORNResult GetDefinitionDocumentType(const VORNIdentifier& definition, VORNString& type) override;
  VORNResult GetDefinitionOrientation(const VORNIdentifier& definition,
                                      VORNOrientation& orientation) const override;
  VORNResult IsSubAssembly(const VORNIdentifier& definition, bool& is_sub_assembly) override;
  VORNResult GetUniquePartsCount(const VORNIdentifier& definition, int& count) override;
  VORNResult GetUniquePartsCount(int& count) override;
  /// Leaves the part's own document as it is.
  VORNResult LoadDefinitionDocument(const VORNIdentifier& definition,
                                    VORNDocumentHandle& document) override;

 private:
  VORNString configuration_name_;
  std::unique_ptr<VORNAttributeExporter> attributes_;
};
