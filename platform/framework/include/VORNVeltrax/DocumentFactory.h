#pragma once

#include <VORNBase/Export.h>
#include <VORNBase/FilePath.h>
#include <VORNBase/Result.h>
#include <VORNVeltrax/Document.h>

/// Makes documents by the name of their type, whatever its case, in the library that supplies it.
///
/// Besides the toolkit's own types, it knows those of the format libraries that it finds: in the
/// directory that holds the toolkit's libraries, then in each directory that the environment
/// variable "VORN_FORMAT_PATH" lists (absolute paths, separated as in "PATH"; any other entry is
/// passed over). A format library's base name begins with "VORNKelFormat", as in
/// "libVORNKelFormatStl.so" or "VORNKelFormatStl.dll", and it exports one `DeclareFormatEntry`,
/// "VORNDeclareFormat". The first library to declare a type or an extension keeps it. The
/// directories are looked through again whenever the variable changes; a library, once loaded,
/// stays for the rest of the process.
class VORN_API VORNDocumentFactory {
 public:
  /// A C function that makes a document and answers a result code.
  using DocumentEntry = unsigned(VORNDocument** document);

  /// What a format library declares of itself. The factory copies the texts at once.
  struct FormatDeclaration {
    /// The type of the format's documents, as their `GetType` gives it: "stl".
    const char* type = nullptr;
    /// The file name extensions, without dots and separated by spaces: "stl stla".
    const char* extensions = nullptr;
    /// Makes an empty document that reads files of the format; it must be given.
    DocumentEntry* create_read_document = nullptr;
    /// Makes one that writes them; null for a format that is only read.
    DocumentEntry* create_write_document = nullptr;
  };
  /// Fills in the declaration that it is given and answers a result code. Another code than
  /// success, a declaration without a type or without `create_read_document`, or a type that
  /// another library has or that is the toolkit's own, leaves the library out.
  using DeclareFormatEntry = unsigned(FormatDeclaration* declaration);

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
