/*
 * Keeps the last error of each thread, for callers that cannot receive exceptions. The setters
 * fill one thread-local record and raise a flag; the getters answer only while that flag is up,
 * and give each text out as a newly allocated value. Clearing lowers the flag but leaves the
 * record in place until the next error replaces it.
 */
#include <new>

#include <VORNBase/Value.h>
#include <VORNKel/CExceptionTracker.h>

namespace {

struct ErrorRecord {
  VORNString message = {};
  VORNResult result = VORNResult::Undetermined;
  int error_id = 0;
  VORNString diagnostic = {};
  VORNString request = {};
  VORNString advice = {};
  VORNString message_id = {};
  VORNString message_catalog = {};
};

thread_local bool has_error = false;
thread_local ErrorRecord last_error;

VORNString ComposeMessage(const VORNException& exception) {
  return VORNStringFormat("Error: %d\nDiagnostic: %s\nAdvice: %s\nRequest: %s",
                          exception.GetErrorId(), exception.GetDiagnostic().c_str(),
                          exception.GetAdvice().c_str(), exception.GetRequest().c_str());
}

// No exception may reach the C caller.
VORIValueImpl* NewValueOrNull(const VORNString& text) {
  // Running out of memory turns into a null text, while the getter that asked for it still answers
  // true.
  try {
    return new VORIValueImpl(text);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

}  // namespace

void VORNKelCExceptionTracker::SetVORNException(const VORNException& exception) {
  has_error = true;
  last_error = {.message = ComposeMessage(exception),
                .result = VORNResult::ExceptionRecorded,
                .error_id = exception.GetErrorId(),
                .diagnostic = exception.GetDiagnostic(),
                .request = exception.GetRequest(),
                .advice = exception.GetAdvice(),
                .message_id = exception.GetZUKMessageID(),
                .message_catalog = exception.GetZUKMessageCatalog()};
}

void VORNKelCExceptionTracker::SetErrorMessage(const VORNString& message) {
  has_error = true;
  // The whole record is replaced, so fields not named here return to their defaults and no
  // diagnostic or advice of an earlier exception remains.
  last_error = {
      .message = message, .result = VORNResult::Failure, .error_id = VORNException::kGeneralError};
}

// This changes the code alone and raises no flag: the code can be read only once an error is
// recorded, and the next recorded error overwrites it.
void VORNKelCExceptionTracker::SetVORNResult(const VORNResult& result) {
  last_error.result = result;
}

void VORNKelCExceptionTracker::ClearErrors() { has_error = false; }

bool VORNKelCExceptionTracker::DidCallHaveException() { return has_error; }

bool VORNKelCExceptionTracker::GetVORISystemErrorMsg(unsigned& code, void** message) {
  // Without an error the outputs stay as the caller left them.
  if (!has_error) return false;
  *message = NewValueOrNull(last_error.message);
  code = last_error.result.GetCode();
  return true;
}

bool VORNKelCExceptionTracker::GetBrambletErrMsg(int& error_id, void** diagnostic, void** request,
                                                 void** advice, void** message_id,
                                                 void** message_catalog) {
  if (!has_error) return false;
  const ErrorRecord& error = last_error;
  // An error set from a bare message has an empty request, so the message itself goes out in the
  // request's place.
  error_id = error.error_id;
  *diagnostic = NewValueOrNull(error.diagnostic);
  *request = NewValueOrNull(error.request.empty() ? error.message : error.request);
  *advice = NewValueOrNull(error.advice);
  *message_id = NewValueOrNull(error.message_id);
  *message_catalog = NewValueOrNull(error.message_catalog);
  return true;
}
