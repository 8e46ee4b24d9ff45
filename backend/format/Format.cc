/*
 * Tells the document factory the format's type, its file extensions and the functions that create
 * its reading and writing documents.
 */
#include <VORNBase/Export.h>
#include <VORNVeltrax/DocumentFactory.h>

#include "backend/format/Document.h"
#include "backend/format/Model.h"
#include "backend/format/Writer.h"

// The temporary part files of an export are models too.
VORN_ENTRY_POINT unsigned VORNDeclareFormat(
    VORNDocumentFactory::FormatDeclaration* declaration) noexcept {
  declaration->type = vornkel::format::kFormatType;
  // One string holds both extensions, parted by a space.
  declaration->extensions = "vkel qmx3d";
  declaration->create_read_document = vornkel::format::CreateReadDocument;
  declaration->create_write_document = vornkel::format::CreateWriteDocument;
  return VORNResult::Success;
}
