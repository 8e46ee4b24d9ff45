#pragma once

#include <VORNBase/Export.h>
#include <VORNBase/FilePath.h>
#include <VORNBase/Result.h>
#include <VORNVeltrax/Document.h>

/// Makes documents by the name of their type, whatever its case, in the library that supplies it.
///
/// That library exports two `DocumentEntry`s, "<prefix>CreateReadDocument" and
/// "<prefix>CreateWriteDocument".
class VORN_API VORNDocumentFactory {
 public:
  /// A C function that makes a document and answers a result code.
  using DocumentEntry = unsigned(VORNDocument** document);

  /// Fails, and leaves `type`, for an extension that no format has. The file need not exist.
  static VORNResult GetTypeLowerCaseFromFilenameExtension(const VORNFilePath& path,
                                                          VORNString& type);

  /// An initialised, empty document. A failure leaves `document` alone.
  static VORNResult CreateReadDocument(const VORNString& type, VORNDocumentHandle& document);
  static VORNResult CreateWriteDocument(const VORNString& type, VORNDocumentHandle& document);

  static bool IsOrdoBasedDocumentType(const VORNString& type);
  /// Whether the "PELMOV5" writer takes parts of that type as they are.
  static bool IsFormatSupportedByPELMOV5Kerenl(const VORNString& type);
};
