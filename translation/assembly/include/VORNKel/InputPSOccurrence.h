#pragma once

#include <VORNBase/Containers.h>
#include <VORNBase/String.h>
#include <VORNBase/Unit.h>
#include <VORNBase/UseCounted.h>
#include <VORNKel/DataIter.h>
#include <VORNKel/Export.h>
#include <VORNKel/InstancePIDIterImpl.h>
#include <VORNKel/SourceLink.h>
#include <VORNVeltrax/Identifier.h>

class VORNAssemblyExporter;

/// What an occurrence says about a colour.
enum class VORNKelPropertyResultType : int {
  NoValue = 1,
  Value = 2,
  Unset = 3,  ///< The source's value works out as 256, the mark of a channel that is not set.
};

/// One path of instances below a sub-assembly or the top product, its owner, with the attributes
/// and the placement that hold for this path alone. It reads them from the source, so it is good
/// for as long as the product structure lives.
///
/// A host may also make one by hand. Such an occurrence has only the PIDs that it was given.
class VORNKEL_API VORNKelInputPSOccurrenceInfo : public VORNUseCounted {
 public:
  explicit VORNKelInputPSOccurrenceInfo(bool user_created = false) : user_created_(user_created) {}

  bool IsUserCreated() const { return user_created_; }

  /// Unless the occurrence is user-created, each of these reports `NoDocument` and changes nothing.
  void SetOwnerReferencePID(const VORNString& pid);
  void AddInstancePID(const VORNString& pid);
  void SetPartEntityMechPID(const VORNString& pid);
  void SetPartEntityVisuPID(const VORNString& pid);

  bool GetOwnerReferencePID(VORNString& pid) const;
  /// A new iterator that the caller deletes; null when there is no path. Instances without a PID
  /// are left out.
  [[nodiscard]] VORNKelInstancePIDIterImpl* GetInstancePathPIDs() const;
  /// The owner's PID, U+25C6, then the instances' PIDs with U+25C7 between them.
  bool GetPID(VORNString& pid) const;

  /// Where the occurrence overrides nothing these answer false or `NoValue`, and give the defaults:
  /// shown, pickable, the identity, and channels of 256.
  bool GetHidden(bool& hidden) const;
  bool GetPickable(bool& pickable) const;
  /// The translation is in the modeler's unit.
  bool GetPositionMatrix(double rotation[3][3], double translation[3]) const;
  VORNKelPropertyResultType GetRGBColor(unsigned short& red, unsigned short& green,
                                        unsigned short& blue) const;
  VORNKelPropertyResultType GetAlphaColor(unsigned short& alpha) const;

  /// An occurrence cannot be suppressed: gives and answers false.
  bool GetSuppressed(bool& suppressed) const;
  /// Both always answer false, also for a PID that was set by hand.
  bool GetPartEntityMechPID(VORNString& pid) const;
  bool GetPartEntityVisuPID(VORNString& pid) const;

 protected:
  VORNIdentifier path_;
  vornkel::SourceLink source_;
  VORNUnit modeler_units_ = VORNUnit::Unknown;

 private:
  /// The reader of the path; null for an occurrence that has none.
  VORNAssemblyExporter* GetExporter() const;
  VORNUnit GetSystemTargetUnit() const;
  bool RequireUserCreated() const;

  bool user_created_;
  VORNString owner_pid_;
  VORNDynamicArray<VORNString> instance_pids_;
  VORNString part_entity_mech_pid_;
  VORNString part_entity_visu_pid_;
};

class VORNKEL_API VORNKelInputPSOccurrence : public VORNKelInputPSOccurrenceInfo {
 public:
  /// A path of an assembly exporter, or one of its part entities with a path. It is not read once
  /// `source` is cut.
  void SetComponentDefinitionPath(const VORNIdentifier& path,
                                  const vornkel::SourceLink& source = {}) {
    path_ = path;
    source_ = source;
  }
  void SetModelerUnits(VORNUnit unit) { modeler_units_ = unit; }
};

using VORNKelInputPSOccurrenceInfoIter = vornkel::DataIter<VORNKelInputPSOccurrenceInfo>;
