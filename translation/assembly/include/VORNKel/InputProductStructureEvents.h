#pragma once

#include <VORNBase/Result.h>
#include <VORNCommon/TaskEvent.h>
#include <VORNKel/Export.h>

class VORNKelInputProductStructure;
class VORNKelPSDataImportResult;
class VORNKelPSImportResult;

// The events around the import of a product structure, and around that of the assembly's own data.
// They only point to the objects that they are given, and so do their clones.

class VORNKEL_API VORNKelStartInputProductStructureEvent : public VORCStartTaskEvent {
 public:
  explicit VORNKelStartInputProductStructureEvent(const VORNKelInputProductStructure& structure);

  void GetFormattedDescription(VORNOutputStream* stream) const override;
  VORCEvent* Clone() const override;

 protected:
  VORNKelStartInputProductStructureEvent(const VORNKelStartInputProductStructureEvent&) = default;
};

/// Described by the conversion summary, the missing files and the result.
class VORNKEL_API VORNKelEndInputProductStructureEvent : public VORNEndTaskEvent {
 public:
  VORNKelEndInputProductStructureEvent(const VORNResult& result,
                                       const VORNKelPSImportResult& import_result,
                                       const VORNKelInputProductStructure& structure);

  void GetFormattedDescription(VORNOutputStream* stream) const override;
  VORCEvent* Clone() const override;

 protected:
  VORNKelEndInputProductStructureEvent(const VORNKelEndInputProductStructureEvent&) = default;

 private:
  const VORNKelPSImportResult* import_result_;
  const VORNKelInputProductStructure* structure_;
};

class VORNKEL_API VORNKelStartInputProductStructureDataEvent : public VORCStartTaskEvent {
 public:
  explicit VORNKelStartInputProductStructureDataEvent(
      const VORNKelInputProductStructure& structure);

  void GetFormattedDescription(VORNOutputStream* stream) const override;
  VORCEvent* Clone() const override;

 protected:
  VORNKelStartInputProductStructureDataEvent(const VORNKelStartInputProductStructureDataEvent&) =
      default;
};

/// Described by the number of annotation sets and the result.
class VORNKEL_API VORNKelEndInputProductStructureDataEvent : public VORNEndTaskEvent {
 public:
  VORNKelEndInputProductStructureDataEvent(const VORNResult& result,
                                           const VORNKelPSDataImportResult& import_result,
                                           const VORNKelInputProductStructure& structure);

  void GetFormattedDescription(VORNOutputStream* stream) const override;
  VORCEvent* Clone() const override;

 protected:
  VORNKelEndInputProductStructureDataEvent(const VORNKelEndInputProductStructureDataEvent&) =
      default;

 private:
  const VORNKelPSDataImportResult* import_result_;
};
