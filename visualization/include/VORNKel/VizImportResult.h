#pragma once

#include <VORNKel/String.h>
#include <VORNKel/VizData.h>
#include <VORNMultiProc/Streams.h>

/// What the visualization import of one part gives.
class VORNKEL_API VORNKelVizImportResultImpl : public VORNUseCounted {
 public:
  VORNKelVizImportResultImpl() = default;
  VORNKelVizImportResultImpl(const VORNKelVizImportResultImpl&) = delete;
  VORNKelVizImportResultImpl& operator=(const VORNKelVizImportResultImpl&) = delete;

  /// Both are borrowed and never null. Take a reference to keep one beyond the result.
  VORNKelVizDataImpl* GetVisualizationData() const { return data_.get(); }
  VORNKelString* GetLogFilePath() const { return log_file_path_.get(); }

 private:
  friend VORNKEL_API VORNIPCInStream& operator>>(VORNIPCInStream& in,
                                                 VORNKelVizImportResultImpl& result);

  // Made by a function: g++ does not free the memory of a new-expression in a member's initializer
  // when the object's constructor throws.
  VORNUseCountedHolder<VORNKelVizDataImpl> data_ = VORNMakeHolder<VORNKelVizDataImpl>();
  VORNUseCountedHolder<VORNKelString> log_file_path_ = VORNMakeHolder<VORNKelString>();
};

/// The record in which a child process sends its result; docs/child-processes.md lists what that
/// leaves out. Read into a new result. A damaged record throws, and leaves the result as it was.
VORNKEL_API VORNIPCOutStream& operator<<(VORNIPCOutStream& out,
                                         const VORNKelVizImportResultImpl& result);
VORNKEL_API VORNIPCInStream& operator>>(VORNIPCInStream& in, VORNKelVizImportResultImpl& result);
