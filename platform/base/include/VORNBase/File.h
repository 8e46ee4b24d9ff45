#pragma once

#include <VORNBase/Export.h>
#include <VORNBase/FilePath.h>
#include <VORNBase/UseCounted.h>

/// The file that a document is read from or saved to. It names the file and does not keep it open.
class VORN_API VORNFile : public VORNUseCounted {
 public:
  explicit VORNFile(VORNFilePath path) : path_(std::move(path)) {}

  const VORNFilePath& GetFilePath() const { return path_; }
  /// The last name of the path, with its extension.
  VORNString GetFileName() const { return path_.GetName(); }

 private:
  VORNFilePath path_;
};

using VORNFileHandle = VORNUseCountedHolder<VORNFile>;
