/*
 * Builds the library's exception, either from its separate texts or from a failed translation's
 * result, and lets a log path be added later.
 */
#include <utility>

#include <VORNBase/Exception.h>

// Defined here too, so that a host of the library can bind them by reference.
constexpr int VORNException::kGeneralError;

VORNException::VORNException(VORNString request, VORNString diagnostic, VORNString advice,
                             int error_id, VORNString message_id, VORNString message_catalog,
                             VORNString log_file_path)
    : request_(std::move(request)),
      diagnostic_(std::move(diagnostic)),
      advice_(std::move(advice)),
      error_id_(error_id),
      message_id_(std::move(message_id)),
      message_catalog_(std::move(message_catalog)),
      log_file_path_(std::move(log_file_path)) {}

// For type "X" and file "a.prt" the request reads "Could not translate the X document a.prt"; the
// result's message becomes the diagnostic.
VORNException::VORNException(const VORNResult& result, const VORNString& file_name,
                             const VORNString& document_type, VORNString log_file_path)
    : VORNException("Could not translate the " + document_type + " document " + file_name,
                    result.GetMessage(), "Check the document and the log.", kGeneralError, {}, {},
                    std::move(log_file_path)) {}

// The pointer is into `request_`, so it must not be used after the exception is gone.
const char* VORNException::what() const noexcept { return request_.c_str(); }

void VORNException::AddLogFilePath(const VORNString& path) {
  // An empty path keeps the one already recorded.
  if (!path.empty()) log_file_path_ = path;
}
