#include <VORNVeltrax/DocumentFactory.h>

#include "platform/framework/Entry.h"

namespace {

struct DocumentType {
  const char* name;
  const char* library;
  const char* entry_prefix;
};

constexpr DocumentType kTypes[] = {
    {"vkel", "VORNKelFormat", "VORNKelFormat"},
    {"KelAsmDocImpl", "VORNKel", "VORNKelAsmDocImpl"},
    {"Visualization", "VORNKel", "VORNKelVisualization"},
    {"DxQMX", "VORNKelQMX", "VORNKelDxQMX"},
};

struct Extension {
  const char* extension;
  const char* type;
};

constexpr Extension kExtensions[] = {
    {"vkel", "vkel"}, {"qmx3d", "vkel"},  // The temporary part files of an export.
};

VORNResult Create(const VORNString& type, const char* entry_suffix, VORNDocumentHandle& document) {
  for (const DocumentType& known : kTypes) {
    if (type.compareToIgnoreCase(known.name) != 0) continue;
    VORNDocument* made = nullptr;
    VORNResult result = vorn::CallEntry<VORNDocumentFactory::DocumentEntry>(
        known.library, VORNString(known.entry_prefix) + entry_suffix, &made);
    const VORNDocumentHandle handle(made);
    if (result.IsSuccess()) result = handle ? handle->Initialize() : VORNResult::CannotCreate;
    if (result.IsSuccess()) document = handle;
    return result;
  }
  return {VORNResult::Failure, "No library supplies documents of the type \"" + type + "\""};
}

}  // namespace

VORNResult VORNDocumentFactory::GetTypeLowerCaseFromFilenameExtension(const VORNFilePath& path,
                                                                      VORNString& type) {
  const VORNString extension = path.GetExtension().toLowerCase();
  for (const Extension& known : kExtensions) {
    if (extension == known.extension) {
      type = known.type;
      return VORNResult::Success;
    }
  }
  return {VORNResult::Failure, path.GetPath() + ": no format has this file name extension"};
}

VORNResult VORNDocumentFactory::CreateReadDocument(const VORNString& type,
                                                   VORNDocumentHandle& document) {
  return Create(type, "CreateReadDocument", document);
}

VORNResult VORNDocumentFactory::CreateWriteDocument(const VORNString& type,
                                                    VORNDocumentHandle& document) {
  return Create(type, "CreateWriteDocument", document);
}

bool VORNDocumentFactory::IsOrdoBasedDocumentType(const VORNString& type) {
  return type.compareToIgnoreCase("Ordo") == 0;
}

bool VORNDocumentFactory::IsFormatSupportedByPELMOV5Kerenl(const VORNString& type) {
  return type.compareToIgnoreCase("PELMOV5") == 0;
}
