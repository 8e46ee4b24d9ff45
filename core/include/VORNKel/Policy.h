#pragma once

#include <array>

#include <VORNBase/Result.h>
#include <VORNBase/String.h>
#include <VORNBase/Unit.h>
#include <VORNBase/UseCounted.h>
#include <VORNKel/Export.h>
#include <VORNKel/HashMap.h>
#include <VORNKel/Options.h>

class VORNIPCInStream;
class VORNIPCOutStream;

/// The settings of a translation.
///
/// Options fall into six categories. In each, lists of options are stored under a key: the name of
/// a format or modeler, or "*" for all. Keys are case-sensitive. An option's name has four fields,
/// format, scope, category and name, as in "*.*.*.LoggingMode".
///
/// Copies are deep, but their options carry no exchange records.
class VORNKEL_API VORNKelPolicy : public VORNUseCounted {
 public:
  VORNKelPolicy() = default;
  VORNKelPolicy(const VORNKelPolicy& other);
  VORNKelPolicy& operator=(const VORNKelPolicy& other);

  /// The name is "N/A" until it is set.
  VORNResult GetPolicyName(VORNString& name) const;
  VORNResult SetPolicyName(const VORNString& name);

  /// Each stores a copy of `options` under `key`, in place of what was there. Null fails.
  VORNResult AddOrUpdateGeneralOptions(const VORNString& key, const VORNKelOptions* options);
  VORNResult AddOrUpdateImportOptions(const VORNString& key, const VORNKelOptions* options);
  VORNResult AddOrUpdateExportOptions(const VORNString& key, const VORNKelOptions* options);
  VORNResult AddOrUpdateGraphicalOptions(const VORNString& key, const VORNKelOptions* options);
  VORNResult AddOrUpdateMechanicalOptions(const VORNString& key, const VORNKelOptions* options);
  /// When the list holds the int option `key` + ".*.Modeler.Units", `key` also becomes the
  /// policy's one modeler, with that unit.
  VORNResult AddOrUpdateModelerOptions(const VORNString& key, const VORNKelOptions* options);

  /// Each gives the list stored under `key`, or fails and gives null. The list belongs to the
  /// policy and shows later updates of that key; it lives until the policy is assigned to, read
  /// into or destroyed.
  VORNResult GetCurrentGeneralOptions(const VORNString& key, VORNKelOptions*& options) const;
  VORNResult GetCurrentFormatImportOptions(const VORNString& key, VORNKelOptions*& options) const;
  VORNResult GetCurrentFormatExportOptions(const VORNString& key, VORNKelOptions*& options) const;
  VORNResult GetCurrentModelerOptions(const VORNString& key, VORNKelOptions*& options) const;
  VORNResult GetCurrentGraphicalOptions(const VORNString& key, VORNKelOptions*& options) const;
  VORNResult GetCurrentMechanicalOptions(const VORNString& key, VORNKelOptions*& options) const;

  /// The unit of the policy's modeler when `modeler` names it, in any case; else no unit.
  void GetModelerUnits(const VORNString& modeler, VORNUnit& unit) const;

  /// Each adds the options of all lists of one category to `target`, going on after a failure.
  VORNResult TransferGeneralOptionsTo(VORIOptionsImpl& target) const;
  VORNResult TransferGeneralOptionsTo(VORNOptions& target) const;
  VORNResult TransferImportOptionsTo(VORIOptionsImpl& target) const;
  VORNResult TransferImportOptionsTo(VORNOptions& target) const;
  VORNResult TransferExportOptionsTo(VORIOptionsImpl& target) const;
  VORNResult TransferExportOptionsTo(VORNOptions& target) const;
  VORNResult TransferModelerOptionsTo(VORIOptionsImpl& target) const;
  VORNResult TransferModelerOptionsTo(VORNOptions& target) const;
  VORNResult TransferGraphicalOptionsTo(VORIOptionsImpl& target) const;
  VORNResult TransferGraphicalOptionsTo(VORNOptions& target) const;
  VORNResult TransferMechanicalOptionsTo(VORIOptionsImpl& target) const;
  VORNResult TransferMechanicalOptionsTo(VORNOptions& target) const;

  /// All categories: general, import, export, modeler, graphical, mechanical.
  VORNResult TransferAllOptionsTo(VORIOptionsImpl& target) const;
  VORNResult TransferAllOptionsTo(VORNOptions& target) const;

  /// The inter-process record. Reading replaces all that the policy held.
  friend VORNKEL_API VORNIPCOutStream& operator<<(VORNIPCOutStream& out,
                                                  const VORNKelPolicy& policy);
  friend VORNKEL_API VORNIPCInStream& operator>>(VORNIPCInStream& in, VORNKelPolicy& policy);

 private:
  // In the order of transfers and of the record.
  enum Category { kGeneral, kImport, kExport, kModeler, kGraphical, kMechanical, kCategoryCount };

  // No list is null.
  std::array<VORNHashMap<VORNString, VORNUseCountedHolder<VORNKelOptions>>, kCategoryCount> lists_;
  VORNString name_ = "N/A";
  VORNString modeler_name_;
  VORNUnit modeler_unit_ = VORNUnit::Unknown;
};
