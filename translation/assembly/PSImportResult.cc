/*
 * Holds the outcome of a structure import: a log path and the missing files, kept as a hash list
 * for counting and as a flat copy for walking.
 */
#include <VORNKel/PSImportResult.h>

int VORNKelInputPSMissingFileIterImpl::GetCount() const { return paths_.Size(); }

// Reading moves the cursor on, so keep the returned path if it is needed twice. At the end the
// result is an empty string.
VORNString VORNKelInputPSMissingFileIterImpl::Current() {
  return Next() ? walk_[cursor_++] : VORNString();
}

void VORNKelInputPSMissingFileIterImpl::SetMissingFileHashList(
    const VORNHashList<VORNString>& paths) {
  paths_ = paths;
  walk_.clear();
  for (const VORNString& path : paths_) walk_.push_back(path);
}

VORNKelPSImportResult::VORNKelPSImportResult()
    : missing_files_(VORNMakeHolder<VORNKelInputPSMissingFileIterImpl>()),
      log_file_path_(VORNMakeHolder<VORNKelString>()) {}
