// A format library for the tests of the document factory. It is built several times: as
// VORNKEL_PROBE_TYPE with the extensions VORNKEL_PROBE_EXTENSIONS, and its documents answer
// VORNKEL_PROBE_TYPE as their GUID, so that a test sees which library made a document. Built with
// VORNKEL_PROBE_ASKS_WHEN_LOADED, it asks the factory for the type of a ".vkel" file while it is
// being loaded, and its documents answer that instead.

#include <VORNBase/Entry.h>
#include <VORNVeltrax/DocumentFactory.h>

namespace {

#if defined(VORNKEL_PROBE_ASKS_WHEN_LOADED)
const VORNString kGuid = [] {
  VORNString type = "nothing";
  VORNDocumentFactory::GetTypeLowerCaseFromFilenameExtension(VORNFilePath("part.vkel"), type);
  return type;
}();
#else
const VORNString kGuid = VORNKEL_PROBE_TYPE;
#endif

class ProbeDocument final : public VORNDocument {
 public:
  ProbeDocument() : VORNDocument(/*for_reading=*/true, /*for_writing=*/false) {}

  VORNResult GetType(VORNString& type) const override {
    type = VORNKEL_PROBE_TYPE;
    return VORNResult::Success;
  }
  VORNResult GetGUID(VORNString& guid) const override {
    guid = kGuid;
    return VORNResult::Success;
  }
};

unsigned CreateProbeDocument(VORNDocument** document) noexcept {
  return vorn::CreateForEntry<ProbeDocument>(document);
}

}  // namespace

VORN_ENTRY_POINT unsigned VORNDeclareFormat(
    VORNDocumentFactory::FormatDeclaration* declaration) noexcept {
  declaration->type = VORNKEL_PROBE_TYPE;
  declaration->extensions = VORNKEL_PROBE_EXTENSIONS;
  declaration->create_read_document = CreateProbeDocument;
  return VORNResult::Success;
}
