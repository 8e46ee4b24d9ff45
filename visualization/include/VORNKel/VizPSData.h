#pragma once

#include <optional>

#include <VORNKel/Export.h>
#include <VORNKel/String.h>
#include <VORNKel/VizArrayIter.h>
#include <VORNKel/VizData.h>
#include <VORNVisualizationAsm/AsmExporter.h>

class VORNKelInputProductStructure;

/// The scene, views and captures that one definition of an assembly has of its own.
class VORNKEL_API VORNKelVizPSReferenceImpl : public VORNKelVisualizationDataImpl {
 public:
  using DataSharing = VORNVisualizationExporter::VORNVisualizationDataSharing;

  VORNKelVizPSReferenceImpl() = default;
  explicit VORNKelVizPSReferenceImpl(const VORNVisualizationAsmReferenceHandle& reference);

  void SetUnits(VORNUnit unit) override { unit_ = unit; }
  void SetSceneRoot(VORNKelVizNodeImpl* root) override { StoreSceneRoot(root); }
  void SetViews(VORNKelVizViewIterImpl* views) override { views_ = views; }
  void SetCaptures(VORNKelVizCaptureIterImpl* captures) override { captures_ = captures; }

  /// Each answers false, and leaves its output, when the source did not say.
  bool GetIsPart(bool& is_part) const;
  bool GetDataSharingMode(DataSharing& mode) const;
  bool GetVisualizationUnit(VORNUnit& unit) const;

  VORNString GetReferenceName() const { return name_; }
  void SetReferenceName(const VORNString& name) { name_ = name; }
  /// That of the input reference.
  VORNString GetPID() const { return pid_; }
  void SetReferencePID(const VORNString& pid) { pid_ = pid; }

 private:
  std::optional<bool> is_part_;
  DataSharing sharing_ = DataSharing::None;
  VORNString name_;
  VORNString pid_;
};

using VORNKelVizPSReferenceIterImpl =
    VORNKelVizArrayIter<VORNKelVizPSReferenceImpl,
                        &VORNVisualizationAsmReferenceArray::GetReferenceCount,
                        &VORNVisualizationAsmReferenceArray::GetReference>;

/// The visualization of an assembly above its parts. Copies share the references.
class VORNKEL_API VORNKelVizPSDataImpl : public VORNUseCounted {
 public:
  void SetPSReferences(VORNKelVizPSReferenceIterImpl* references) { references_ = references; }
  /// A new iterator at the start, which the caller releases; null only where null was set.
  VORNKelVizPSReferenceIterImpl* GetPSReferenceIterator() const;
  /// The count that the log shows. The caller deletes the summary.
  VORNResult GetSummary(VORNImporterSummary*& summary) const;

  /// Captures and annotations name entities deep in the assembly by texts such as
  /// "Gearbox!stage-1!wheel-1!bore": a reference's name, instance PIDs, and the entity. This turns
  /// each into a chain of `VORNKelPersistentIDInstance`s, and leaves those that lead nowhere. Of a
  /// scene's annotations, only those under the root's first PMI node are resolved.
  void ResolvePSLinkages(const VORNKelInputProductStructure& structure);

 private:
  class Linker;
  static void ResolvePSLinkagesOnPMI(const VORNKelVizNodeImpl& node, Linker& linker);

  // Made by a function: g++ does not free the memory of a new-expression in a member's initializer
  // when the object's constructor throws.
  VORNUseCountedHolder<VORNKelVizPSReferenceIterImpl> references_ =
      VORNMakeHolder<VORNKelVizPSReferenceIterImpl>();
};

/// What the import of an assembly's own visualization answers. What it hands out is borrowed.
class VORNKEL_API VORNKelVizPSImportResultImpl : public VORNUseCounted {
 public:
  VORNKelVizPSImportResultImpl() = default;
  VORNKelVizPSImportResultImpl(const VORNKelVizPSImportResultImpl&) = delete;
  VORNKelVizPSImportResultImpl& operator=(const VORNKelVizPSImportResultImpl&) = delete;

  /// Null when the source has none, and after the import of a saved scene.
  VORNKelVizPSDataImpl* GetVisualizationPSData() const { return data_.get(); }
  void SetVisualizationPSData(VORNKelVizPSDataImpl* data) { data_ = data; }

  /// False, with null, when there is none.
  bool GetSavedVisualizationData(VORNKelVizDataImpl*& data) const;
  void SetSavedVisualizationData(VORNKelVizDataImpl* data) { saved_ = data; }

  VORNKelString* GetLogFilePath() const { return log_file_path_.get(); }

 private:
  VORNUseCountedHolder<VORNKelVizPSDataImpl> data_;
  VORNUseCountedHolder<VORNKelVizDataImpl> saved_;
  VORNUseCountedHolder<VORNKelString> log_file_path_ = VORNMakeHolder<VORNKelString>();
};
