#pragma once

#include <exception>

#include <VORNBase/Export.h>
#include <VORNBase/Result.h>
#include <VORNBase/String.h>

/// A failure that must reach the caller: what was requested, what went wrong, and what to do.
class VORN_API VORNException : public std::exception {
 public:
  /// The error ID of faults in the configuration or the environment.
  static constexpr int kGeneralError = 1110;

  VORNException() = default;
  explicit VORNException(VORNString request, VORNString diagnostic = {}, VORNString advice = {},
                         int error_id = kGeneralError, VORNString message_id = {},
                         VORNString message_catalog = {}, VORNString log_file_path = {});
  /// The failed translation of a document.
  VORNException(const VORNResult& result, const VORNString& file_name,
                const VORNString& document_type, VORNString log_file_path);

  /// The request.
  const char* what() const noexcept override;

  int GetErrorId() const { return error_id_; }
  const VORNString& GetRequest() const { return request_; }
  const VORNString& GetDiagnostic() const { return diagnostic_; }
  const VORNString& GetAdvice() const { return advice_; }
  const VORNString& GetZUKMessageID() const { return message_id_; }
  const VORNString& GetZUKMessageCatalog() const { return message_catalog_; }
  const VORNString& GetLogFilePath() const { return log_file_path_; }

  /// Names the log that tells more. An empty path changes nothing.
  void AddLogFilePath(const VORNString& path);

 private:
  VORNString request_;
  VORNString diagnostic_;
  VORNString advice_;
  int error_id_ = 0;
  VORNString message_id_;
  VORNString message_catalog_;
  VORNString log_file_path_;
};
