#pragma once

#include <VORNBase/Exception.h>
#include <VORNBase/Result.h>
#include <VORNBase/String.h>
#include <VORNKel/Export.h>

/// The last error of the calling thread, for a C binding: it records here what it caught, and its
/// own callers read that back. The library itself records nothing.
class VORNKEL_API VORNKelCExceptionTracker {
 public:
  VORNKelCExceptionTracker() = delete;

  /// Each replaces the whole record and marks the thread as having an error.
  static void SetVORNException(const VORNException& exception);
  static void SetErrorMessage(const VORNString& message);

  /// Changes the recorded code and nothing else.
  static void SetVORNResult(const VORNResult& result);

  static void ClearErrors();
  static bool DidCallHaveException();

  /// The readers answer false and write nothing while the thread has no error; they never clear
  /// it. Each `void*` output is a new VORIValueImpl holding a string, which the caller deletes, or
  /// null when memory ran out.
  static bool GetVORISystemErrorMsg(unsigned& code, void** message);
  /// `request` gets the message when the error has no request.
  static bool GetBrambletErrMsg(int& error_id, void** diagnostic, void** request, void** advice,
                                void** message_id, void** message_catalog);
};
