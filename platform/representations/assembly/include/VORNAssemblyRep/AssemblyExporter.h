#pragma once

#include <VORNBase/Export.h>
#include <VORNBase/Options.h>
#include <VORNBase/Q9System.h>
#include <VORNVeltrax/Document.h>
#include <VORNVeltrax/Orientation.h>
#include <VORNVeltrax/Representation.h>

class VORNKelVizDataImpl;

/// Reads the features that an assembly applies across its parts. No source here has any.
class VORNAssemblyFeatureExporter;

/// Reads an assembly. A *definition* is a part or a sub-assembly; a *component* is one placement of
/// a definition in another; a *path* is a chain of components that leads down from a definition,
/// its owner. The top product is the definition of the first root component.
class VORN_API VORNAssemblyExporter : public VORNExportRepresentation {
 public:
  // The types of the identifiers.
  static const char VORNAssemblyTypeComponentInstance[];
  static const char VORNAssemblyTypeComponentDefinition[];
  static const char VORNAssemblyTypeComponentDefinitionPath[];
  static const char VORNAssemblyTypePartEntityWithComponentDefinitionPath[];

  explicit VORNAssemblyExporter(VORNDocument& document) : VORNExportRepresentation(&document) {}

  VORNRepType GetType() const override { return VORNRepType::Assembly; }

  virtual VORNResult GetAssemblyFeatureExporter(VORNAssemblyFeatureExporter*& features);

  // Components: those of a definition, and the roots.

  virtual VORNResult GetComponentsCount(const VORNIdentifier& definition, int& count);
  virtual VORNResult GetComponentsCount(int& count);
  virtual VORNResult GetComponent(const VORNIdentifier& definition, int index,
                                  VORNIdentifier& component);
  virtual VORNResult GetComponent(int index, VORNIdentifier& component);
  virtual VORNResult GetInstanceId(const VORNIdentifier& component, VORNString& id);
  virtual VORNResult GetInstanceName(const VORNIdentifier& component, VORNString& name);
  /// The persistent name.
  virtual VORNResult GetInstancePName(const VORNIdentifier& component, VORNString& name);
  virtual VORNResult GetConfigName(const VORNIdentifier& component, VORNString& name);
  virtual VORNResult GetRootConfigName(const VORNString& root_name, VORNString& name);
  /// Of a component or a path: three rows of a rotation, then a translation in the document's unit.
  virtual VORNResult GetTransform(const VORNIdentifier& component, double values[12],
                                  double& scale);
  virtual VORNResult GetDefinition(const VORNIdentifier& component, VORNIdentifier& definition);

  // Definitions.

  virtual VORNResult GetDefinitionName(const VORNIdentifier& definition, VORNString& name);
  /// Succeeds when the definition holds visualization data.
  virtual VORNResult GetDefinitionVisu(const VORNIdentifier& definition, VORNKelVizDataImpl* data,
                                       const char* type);
  /// The file that holds the definition; `is_file` says that `name` is a path, whether or not the
  /// file exists. With `save`, a definition in memory is first written to a temporary file.
  virtual VORNResult GetDefinitionStorageName(const VORNIdentifier& definition, bool save,
                                              VORNString& name, bool& is_file);
  /// The path of the definition's file as the assembly spells it.
  virtual VORNResult GetDefinitionReferredSavedPath(const VORNIdentifier& definition,
                                                    VORNString& path);
  virtual VORNResult GetPartDefinitionQualifier(const VORNIdentifier& definition,
                                                VORNString& qualifier);
  virtual VORNResult GetDefinitionDocumentType(const VORNIdentifier& definition, VORNString& type);
  /// Adds the options with which the definition is to be read.
  virtual VORNResult GetDefinitionOptions(const VORNIdentifier& definition, VORNOptions& options);
  virtual VORNResult GetDefinitionOrientation(const VORNIdentifier& definition,
                                              VORNOrientation& orientation) const;
  virtual VORNResult IsSubAssembly(const VORNIdentifier& definition, bool& is_sub_assembly);
  /// Whether the reader made the definition up, so that it has no file.
  virtual VORNResult IsGeneratedComponent(const VORNIdentifier& definition, bool& is_generated);
  virtual VORNResult GetUniquePartsCount(const VORNIdentifier& definition, int& count);
  virtual VORNResult GetUniquePartsCount(int& count);

  // The documents of definitions.

  /// Makes a document of the definition's type, with `context` (which may be null) as its context.
  VORNResult CreateDefinitionEmptyDocument(const VORNIdentifier& definition, VORNConverter* context,
                                           VORNDocumentHandle& document);
  /// Fills such a document.
  virtual VORNResult LoadDefinitionDocument(const VORNIdentifier& definition,
                                            VORNDocumentHandle& document);
  /// Ends a reading of the document. Its header and its identifiers stay good.
  virtual VORNResult ReleaseDefinitionDocument(const VORNDocumentHandle& document);
  /// Whether child processes can read these definitions from their files.
  virtual bool CanPartsBeRunInParallel(const VORNIdentifiers& definitions, int processor_count,
                                       VORNSystemType kernel);

  // Paths that have attributes or a placement of their own.

  virtual VORNResult GetComponentDefinitionPathCount(int& count);
  virtual VORNResult GetComponentDefinitionPath(int index, VORNIdentifier& path);
  virtual VORNResult GetOwnerComponentDefinition(const VORNIdentifier& path, VORNIdentifier& owner);
  virtual VORNResult GetLength(const VORNIdentifier& path, int& length);
  /// Depth 0 is a component of the owner.
  virtual VORNResult GetComponentInstance(const VORNIdentifier& path, int depth,
                                          VORNIdentifier& component);

  // Entities inside parts, each reached through a path, to which the assembly's own data refers.

  virtual VORNResult GetPartEntityWithComponentDefinitionPathCount(int& count);
  virtual VORNResult GetPartEntityWithComponentDefinitionPath(int index,
                                                              VORNIdentifier& entity_with_path);
  virtual VORNResult GetComponentDefinitionPath(const VORNIdentifier& entity_with_path,
                                                VORNIdentifier& path);
  /// The entity gives the same persistent ID as it does in its part.
  virtual VORNResult GetPartEntity(const VORNIdentifier& entity_with_path, VORNIdentifier& entity);
};
