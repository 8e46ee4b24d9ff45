#pragma once

#include <cstddef>

#include <VORNBase/Containers.h>
#include <VORNBase/String.h>
#include <VORNBase/UseCounted.h>
#include <VORNKel/Export.h>
#include <VORNKel/HashList.h>
#include <VORNKel/String.h>

/// The files that an assembly names but that do not exist, each once, in no meaningful order. While
/// `Next()` is true, take `Current()`. A copy goes on from the same position, on its own.
class VORNKEL_API VORNKelInputPSMissingFileIterImpl : public VORNUseCounted {
 public:
  /// These two answer for the whole list, whatever the position.
  virtual int GetCount() const;
  bool ContainsPath(const VORNString& path) const { return paths_.Contains(path); }

  /// Whether a path is left; does not move.
  bool Next() const { return cursor_ < walk_.size(); }
  /// The path at the position, which then moves on; empty when none is left.
  VORNString Current();

 protected:
  void SetMissingFileHashList(const VORNHashList<VORNString>& paths);

 private:
  friend class VORNKelProductStructureImporter;

  VORNHashList<VORNString> paths_;
  VORNDynamicArray<VORNString> walk_;  // `paths_` in slot order.
  std::size_t cursor_ = 0;
};

/// What the import of a product structure answers. Copies share the iterator, with its position,
/// and the path.
class VORNKEL_API VORNKelPSImportResult : public VORNUseCounted {
 public:
  VORNKelPSImportResult();

  VORNKelInputPSMissingFileIterImpl* GetMissingFileIterator() const { return missing_files_.get(); }
  /// The text is empty when no log was written, and after a failed import.
  VORNKelString* GetLogFilePath() const { return log_file_path_.get(); }

 private:
  VORNUseCountedHolder<VORNKelInputPSMissingFileIterImpl> missing_files_;
  VORNUseCountedHolder<VORNKelString> log_file_path_;
};
