#pragma once

#include <VORNBase/String.h>
#include <VORNKel/DataIter.h>
#include <VORNKel/MiscItem.h>

class VORNIdentifier;

/// Entities that are shown together.
class VORNKEL_API VORNKelMiscDisplaySetData : public vornkel::MiscEntitySet {
 public:
  /// False, with `name` untouched, when the set has none.
  bool GetName(VORNString& name) const;
  bool IsActive() const { return active_; }

  int GetEntitiesCount() const { return Count(); }
  /// An imported set holds the IDs of the source's entities; the ID mapping leads to the modeler's.
  VORNKelEntityPIDIter GetEntityIter() const { return Iterate(); }

 protected:
  using MiscEntitySet::MiscEntitySet;

  VORNString name_;
  bool active_ = false;
};

class VORNKEL_API VORNKelMiscDisplaySet : public VORNKelMiscDisplaySetData {
 public:
  explicit VORNKelMiscDisplaySet(VORNKelMiscDataImpl* owner) : VORNKelMiscDisplaySetData(owner) {}

  void SetName(const VORNString& name) { name_ = name; }
  void SetIsActive(bool active) { active_ = active; }
  void AddEntity(const VORNPersistentID& id) { Append(id); }
  /// Adds the entity's persistent ID, if it has one.
  void AddEntity(const VORNIdentifier& entity);
};

using VORNKelMiscDisplaySetDataIter = vornkel::DataIter<VORNKelMiscDisplaySetData>;
