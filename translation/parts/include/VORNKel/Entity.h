#pragma once

#include <VORNBase/String.h>
#include <VORNBase/UseCounted.h>
#include <VORNKel/BRepContainer.h>
#include <VORNKel/Export.h>
#include <VORNVeltrax/PersistentID.h>

/// Who gave an entity's persistent ID out.
enum class VORNKelEntityType : int {
  Unknown = 0,
  Source = 1,
  Instance = 2,
  Ordo = 3,
  QMX = 4,
  Parasolid = 5,
  Visualization = 6,
  ManufacturingFeature = 7,
};

/// One entity: a persistent ID, and the bodies in which it resolves, which it keeps alive.
class VORNKEL_API VORNKelEntity : public VORNUseCounted {
 public:
  /// `container` may be null.
  VORNKelEntity(VORNPersistentID id, VORNKelBRepContainer* container);

  VORNPersistentID GetPID() const { return id_; }
  /// Always answers true.
  bool GetEntityType(VORNKelEntityType& type) const;
  VORNKelBRepContainer* GetImportedBrepContainer() const { return container_.get(); }
  const char* GetDescription() const { return id_.GetDescription(); }

  /// The forms of the ID. Each answers false, and leaves its outputs, when the ID lacks the form.
  bool GetPIDUInt(unsigned& number) const;
  bool GetPIDParasolid(int& first, int& second, int& third) const;
  /// An ID that is a number gives it in decimal.
  bool GetPIDString(VORNString& text) const;
  /// `instance` points to a `VORNKelInputPSInstance` that lives as long as this entity.
  bool GetPIDInstance(void*& instance, VORNPersistentID& inner) const;

 private:
  VORNPersistentID id_;
  VORNUseCountedHolder<VORNKelBRepContainer> container_;
};

/// A body, face, edge or vertex.
class VORNKEL_API VORNKelTopologicalEntity : public VORNKelEntity {
 public:
  using VORNKelEntity::VORNKelEntity;
};
