#pragma once

#include <VORNBase/Export.h>
#include <VORNBase/FilePath.h>
#include <VORNBase/Result.h>
#include <VORNBase/UseCounted.h>
#include <VORNVeltrax/Document.h>

/// The shared count under the names of the framework's outer objects.
class VORIObjectImpl : public VORNUseCounted {
 public:
  void Ref() const noexcept { AddRef(); }
  /// Answers the new count; deleting the object at 0 is up to the caller.
  int Unref() const noexcept { return DropRef(); }
};

/// Names a document (a file, data in memory, or a document that exists) and opens it on demand.
class VORN_API VORIDocumentImpl : public VORIObjectImpl {
 public:
  explicit VORIDocumentImpl(VORNFilePath path);
  explicit VORIDocumentImpl(VORNDocumentHandle document);
  /// A document of that type, which is given `native` (not owned) unless that is null.
  VORIDocumentImpl(VORNString type, void* native, VORNString native_type);

  /// Fails for a file whose extension no format has.
  VORNResult GetType(VORNString& type) const;
  /// Empty, with a failure, for a document without a file.
  VORNResult GetFilePath(VORNFilePath& path) const;
  /// Empty, with a failure, while the document is not open.
  VORNResult GetDocument(VORNDocumentHandle& document) const;

  /// Open the document with `converter` as its context, unless it is open. A source file has its
  /// header read. The document stays this object's; it is null after a failure.
  VORNResult GetSourceDocument(VORNConverter* converter, VORNDocument*& document);
  VORNResult GetTargetDocument(VORNConverter* converter, VORNDocument*& document);

  /// Sets the document's unit, now or when it is opened.
  VORNResult SetUnit(VORNUnit unit);
  VORNResult DetachNativeData();

 private:
  enum class Role { Source, Target };

  VORNResult GetOpenDocument(Role role, VORNConverter* converter, VORNDocument*& document);
  VORNResult Open(Role role, VORNConverter* converter);

  VORNFilePath path_;
  VORNString type_;
  void* native_ = nullptr;
  VORNString native_type_;
  VORNUnit unit_ = VORNUnit::Unknown;
  VORNDocumentHandle document_;
};
