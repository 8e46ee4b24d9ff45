#pragma once

#include <VORNBase/Result.h>
#include <VORNKel/BRepContainer.h>
#include <VORNKel/Export.h>
#include <VORNKel/TopologicalEntityInspector.h>
#include <VORNKel/WeakLink.h>
#include <VORNVeltrax/Identifier.h>

class VORNAttributeExporter;
class VORNBRepExporter;
class VORNDefaultRepLinker;
class VORNDocument;
class VORNIPCInStream;
class VORNIPCOutStream;

/// The attributes of a part's entities, one inspector for each. Entities that reached the target
/// go by their target ID; the untranslated ones go by their source ID.
class VORNKEL_API VORNKelEntityDataImpl : public vornkel::PartStore, public vornkel::LinkTarget {
 public:
  /// What a walk over a conversion's entities works on.
  struct VORNKelEntityDataInterfaceParams {
    VORNDocument* target = nullptr;
    VORNDocument* source = nullptr;
    VORNDefaultRepLinker* linker = nullptr;
    VORNAttributeExporter* attributes = nullptr;
    VORNBRepExporter* brep = nullptr;

    bool IsComplete() const { return target && source && linker && attributes && brep; }
  };

  /// Fills the store from the links of the conversion that made `target`, whose source must still
  /// be loaded.
  VORNResult InitializeTopologicalEntityData(VORNDocument* target);

  /// The inspector of a translated entity, or null.
  VORNKelTopologicalEntityInspectorData* GetTopologicalEntityInspector(
      const VORNPersistentID& target_id) const;
  VORNKelTopologicalEntityInspectorDataIter GetTopologicalEntityInspectorIterator() const;
  VORNKelTopologicalEntityInspectorDataIter GetUntranslatedEntityInspectorIterator() const;
  bool HasData() const { return translated_.Size() > 0 || untranslated_.Size() > 0; }

 protected:
  using Params = VORNKelEntityDataInterfaceParams;

  // The walks. Each answers `NotInitialized` unless the parameters are complete.

  /// Over the linker's pairs, leaving out loops and auxiliary targets.
  VORNResult InitializeTranslatedBodiesEntityData(const Params& params);
  /// Over the source's bodies with their faces, edges and vertices, translated or not.
  VORNResult InitializeTopologicalBodiesEntityData(const Params& params);
  /// Over the source's free surfaces, curves and points.
  VORNResult InitializeTopologicalFreeEntityData(const Params& params);
  /// Over the given source entities, of whatever kind.
  VORNResult InitializeTopologicalConstructionEntityData(const VORNIdentifiers& entities,
                                                         const Params& params);

 private:
  friend VORNKEL_API VORNIPCInStream& operator>>(VORNIPCInStream&, VORNKelEntityDataImpl&);

  /// Both answer null when the list has an inspector for the ID already; the first one stands.
  VORNKelTopologicalEntityInspectorData* CreateTopologicalEntityInspector(
      const VORNPersistentID& target_id);
  VORNKelTopologicalEntityInspectorData* CreateUntranslatedEntityInspector(
      const VORNPersistentID& source_id);
  /// Drops the inspectors after the first of each list, and allocates nothing.
  void KeepFirstInspectors(int translated, int untranslated) noexcept;

  VORNResult InitializeBodyEntityData(const VORNIdentifier& body, const Params& params);
  void ProcessTopologicalEntityInfo(const VORNIdentifier& source, const Params& params);
  void InspectTranslated(const VORNIdentifier& source, const VORNIdentifier& target,
                         const Params& params);
  void InspectUntranslated(const VORNIdentifier& source, const Params& params);

  VORNKelTopologicalEntityInspectorHashList translated_;
  VORNKelTopologicalEntityInspectorHashList untranslated_;
};

VORNKEL_API VORNIPCOutStream& operator<<(VORNIPCOutStream& out, const VORNKelEntityDataImpl& data);
VORNKEL_API VORNIPCInStream& operator>>(VORNIPCInStream& in, VORNKelEntityDataImpl& data);
