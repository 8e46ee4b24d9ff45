#pragma once

#include <optional>
#include <utility>
#include <vector>

#include <VORNBase/Containers.h>
#include <VORNKel/AsmDataDocument.h>
#include <VORNKel/Export.h>
#include <VORNKel/HashIndex.h>
#include <VORNKel/InputPSReference.h>
#include <VORNKel/PMIImporter.h>

class VORNKelInputProductStructure;

/// Imports the PMI of an assembly, whose owners lie inside its parts. Each owner becomes a
/// `VORNKelPersistentIDInstance` for every instance on the way down, outermost first, around the
/// entity's ID in the imported part. Owners have no source IDs.
class VORNKEL_API VORNKelAsmPMIImporter : public VORNKelPMIImporter {
 public:
  explicit VORNKelAsmPMIImporter(VORNKelAsmDataDocument& document) : VORNKelPMIImporter(document) {}

  /// Looks up every part entity that the assembly refers to; call it once, before the import. In a
  /// part that has not been imported yet, the innermost ID stays empty. An entity that cannot be
  /// read is passed over, and the answer is that of the last one.
  ///
  /// If the top product owns such an entity, the structure gains a reference for it.
  VORNResult ResolveComponentEntities(VORNKelInputProductStructure& structure);

 protected:
  VORNKelPMIDataImpl* GetPMIDataImplA() override;
  VORNKelMappingDataImpl* GetMappingDataImplA() override { return nullptr; }

  VORNResult ImportAnnotationSetGeometry(const VORNIdentifier& id,
                                         VORNKelPMIAnnotationSet& set) override;
  VORNResult ImportAnnotationOwners(const VORNIdentifier& id,
                                    VORNKelPMIAnnotationData& annotation) override;

  /// An assembly has no modeler, so these answer `NotHandled`.
  VORNResult ImportConstructionGeometry(const VORNIdentifier& source,
                                        VORNIdentifier& target) override;
  VORNResult DoNativeImportA(VORNExportRepresentation* exporter) override;
  VORNResult DoNativePostProcessA() override;

 private:
  /// An entity of a part, as seen through one path.
  struct PathEntity {
    VORNKelInputPSReference owner;  ///< Where the path starts.
    VORNDynamicArray<VORNPersistentID> pids;
  };

  VORNResult ResolveEntity(VORNKelInputProductStructure& structure, int index);
  VORNKelInputPSReference GetReferenceFor(VORNKelInputProductStructure& structure,
                                          const VORNIdentifier& path);
  VORNResult GetInstanceEntityPIDsFor(VORNKelInputProductStructure& structure,
                                      const VORNIdentifier& path, const VORNIdentifier& entity,
                                      VORNDynamicArray<VORNPersistentID>& pids) const;
  /// The qualified IDs of `entity`. The first entity that a set uses decides its reference.
  const VORNDynamicArray<VORNPersistentID>& UseEntity(const VORNIdentifier& entity,
                                                      VORNKelPMIAnnotationSetData* set);

  /// The position of the entity among the resolved ones, or vornkel::kNoPosition.
  int FindEntity(const VORNIdentifier& entity);

  VORNIdentifier root_definition_;
  std::optional<int> free_parts_index_;  // Among the root instances.
  // The resolved entities with their identifiers, in the order of the source.
  std::vector<std::pair<VORNIdentifier, PathEntity>> entities_;
  vornkel::HashIndex<VORNIdentifier> entity_index_;
  int next_entity_ = 0;  // Where FindEntity looks first.
};
