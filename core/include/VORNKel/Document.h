#pragma once

#include <VORNBase/Result.h>
#include <VORNBase/String.h>
#include <VORNBase/UseCounted.h>
#include <VORNKel/DocumentInformation.h>
#include <VORNKel/Export.h>

class VORIDocumentImpl;
class VORNDocument;
class VORNFileHeader;

using VORNDocumentHandle = VORNReferenceHandle<VORNDocument>;

/// A source or target document: a file, or a document that the framework already holds. Copies
/// share it.
class VORNKEL_API VORNKelDocument : public VORNUseCounted {
 public:
  VORNKelDocument() = default;
  /// The file is not opened until something needs it.
  explicit VORNKelDocument(const VORNString& path);

  /// Fails for an empty document, and for a file of no known format.
  VORNResult GetFormatType(VORNString& type) const;

  /// A view of the file header, which is read without translating the document. When the file
  /// cannot be opened, that is reported to the system object and the view is empty.
  VORNKelDocumentInformation GetPartInformation();

 protected:
  /// Empty for an empty handle.
  explicit VORNKelDocument(const VORNDocumentHandle& document);

  /// The header belongs to the framework's document. Null when the answer is false.
  virtual bool GetFileHeader(VORNFileHeader*& header);

  /// Empty for a document without a file.
  VORNString GetFilePath() const;
  /// Gives an empty handle while the file is not open. An empty document leaves `document` alone.
  void GetDocumentHandle(VORNDocumentHandle& document) const;
  /// Null for an empty document.
  VORIDocumentImpl* GetDocumentImpl() const { return impl_.get(); }

  /// Each makes this object, and none of its copies, stand for another document.
  void InitializeDocument(const VORNString& path);
  void InitializeDocument(const VORNDocumentHandle& document);

 private:
  friend class VORNKelConverter;
  friend class VORNKelDocumentInformation;

  VORNUseCountedHolder<VORIDocumentImpl> impl_;
};
