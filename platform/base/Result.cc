#include <ostream>

#include <VORNBase/Result.h>

namespace {

const char* TextOf(VORNResult::Code code) {
  switch (code) {
    case VORNResult::Success:
      return "Success";
    case VORNResult::NothingToImport:
      return "Nothing to import";
    case VORNResult::Failure:
      return "Failure";
    case VORNResult::CannotCreate:
      return "An object cannot be made";
    case VORNResult::NotAvailable:
      return "Not available";
    case VORNResult::NotHandled:
      return "The operation is not handled";
    case VORNResult::NoImplementation:
      return "The handle is empty";
    case VORNResult::NoDocument:
      return "No document or context";
    case VORNResult::NotInitialized:
      return "The object is not initialised";
    case VORNResult::ExceptionRecorded:
      return "An exception was recorded";
    case VORNResult::AlreadyPreProcessed:
      return "Already pre-processed";
    case VORNResult::NothingToPreProcess:
      return "Nothing to pre-process";
    case VORNResult::CannotCreateDocument:
      return "The document of a reference cannot be made";
    case VORNResult::Aborted:
      return "Aborted";
    case VORNResult::Undetermined:
      return "Undetermined";
  }
  return "Unknown result";
}

}  // namespace

VORNResult::VORNResult(Code code, const VORNString& message)
    : code_(code), message_(std::make_shared<const VORNString>(message)) {}

VORNString VORNResult::GetMessage() const {
  const VORNString text = message_ ? *message_ : TextOf(code_);
  return partial_ ? text + " (partial)" : text;
}

VORNResult& VORNResult::operator&=(const VORNResult& step) {
  if (partial_ && step.IsDeterminedFailure()) return *this = step;
  KeepFirstFlaw(step);
  return *this;
}

VORNResult& VORNResult::operator|=(const VORNResult& item) {
  const bool some_succeeded = IsSuccess() || partial_ || item.IsSuccess() || item.partial_;
  KeepFirstFlaw(item);
  partial_ = IsFailure() && some_succeeded;
  return *this;
}

void VORNResult::KeepFirstFlaw(const VORNResult& other) {
  if (IsCompleteSuccess() || (IsSuccess() && other.IsFailure())) *this = other;
}

std::ostream& operator<<(std::ostream& out, const VORNResult& result) {
  return out << result.GetMessage() << VORNStringFormat(" (0x%x)", result.GetCode());
}
