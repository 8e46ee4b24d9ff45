#pragma once

#include <iosfwd>
#include <memory>

#include <VORNBase/Export.h>
#include <VORNBase/String.h>

/// The outcome of an operation. Results compare by their code alone.
class VORN_API VORNResult {
 public:
  enum Code : unsigned {
    Success = 0,
    NothingToImport = 2,  ///< A success, but not a complete one.
    Failure = 0x1000001,
    CannotCreate = 0x1000002,
    NotAvailable = 0x1000004,  ///< No converter manager, or a value that the source does not have.
    NotHandled = 0x1000005,
    NoImplementation = 0x1000008,  ///< An empty handle, or a missing store.
    NoDocument = 0x100000a,        ///< No document or no context to work on.
    NotInitialized = 0x100000b,    ///< Also a source of the wrong representation type.
    ExceptionRecorded = 0x100000c,
    AlreadyPreProcessed = 0x1000011,
    NothingToPreProcess = 0x1000012,
    CannotCreateDocument = 0x1000016,
    Aborted = 0x2000003,
    Undetermined = 0x3000006,
  };

  VORNResult(Code code = Success) : code_(code) {}
  /// A result that says in its own words what happened, such as which file is at fault and where.
  VORNResult(Code code, const VORNString& message);

  Code GetCode() const { return code_; }
  /// The message that the result was made with, else a short text for its code.
  VORNString GetMessage() const;

  bool IsSuccess() const { return code_ < Failure; }
  bool IsCompleteSuccess() const { return code_ == Success; }
  bool IsFailure() const { return !IsSuccess(); }
  /// A failure that is neither partial (see `|=`) nor `Undetermined`.
  bool IsDeterminedFailure() const { return IsFailure() && !partial_ && code_ != Undetermined; }

  /// Joins the steps of one operation. The first failure stays, except that a determined failure
  /// displaces a partial one.
  VORNResult& operator&=(const VORNResult& step);

  /// Joins the items of a list. The first failure stays; joined with a success or with a partial
  /// failure it becomes partial, so one bad item shows in the result without failing the whole.
  VORNResult& operator|=(const VORNResult& item);

  friend bool operator==(const VORNResult& a, const VORNResult& b) { return a.code_ == b.code_; }

 private:
  /// Takes `other` if it is the first failure, or the first success that is not complete.
  void KeepFirstFlaw(const VORNResult& other);

  Code code_;
  bool partial_ = false;
  std::shared_ptr<const VORNString> message_;  // Null for the code's own text.
};

/// Writes the message and the code.
VORN_API std::ostream& operator<<(std::ostream& out, const VORNResult& result);
