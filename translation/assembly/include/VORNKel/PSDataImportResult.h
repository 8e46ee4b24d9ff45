#pragma once

#include <VORNBase/UseCounted.h>
#include <VORNKel/Export.h>
#include <VORNKel/String.h>

class VORNKelPMIDataImpl;

/// What the import of an assembly's own data answers. Copies share the store and the path.
class VORNKEL_API VORNKelPSDataImportResult : public VORNUseCounted {
 public:
  /// With a new, empty store.
  VORNKelPSDataImportResult();
  /// Holds `store`, which may be null.
  explicit VORNKelPSDataImportResult(VORNKelPMIDataImpl* store);

  VORNKelPMIDataImpl* GetPMIDataImpl() const { return pmi_.get(); }
  /// The text is empty when no log was written.
  VORNKelString* GetLogFilePath() const { return log_file_path_.get(); }

 private:
  VORNUseCountedHolder<VORNKelPMIDataImpl> pmi_;
  VORNUseCountedHolder<VORNKelString> log_file_path_;
};
